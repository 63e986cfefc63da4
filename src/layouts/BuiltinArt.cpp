/*
 * Loads pictures built into the program as Qt resources; one that cannot be loaded raises
 * ProgramError naming its full resource path.
 */
#include "layouts/BuiltinArt.h"

#include "platform/ProgramError.h"

namespace BuiltinArt {

QString path(const QString &name)
{
    return QStringLiteral(":/layouts/") + name;
}

QPixmap picture(const QString &name)
{
    QPixmap pixmap;
    if (!pixmap.load(path(name)))
        throw ProgramError(
            QStringLiteral("Vestavěný obrázek %1 v programu chybí nebo je poškozený.")
                .arg(path(name)));
    return pixmap;
}

} // namespace BuiltinArt
