#include "art/BuiltinArt.h"

#include "platform/Picture.h"
#include "rules/ProgramError.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>

namespace BuiltinArt {
namespace {
struct Decoded : QObject
{
    using QObject::QObject;
    QHash<QString, QPixmap> pictures;
};
} // namespace

QString path(const QString &name)
{
    return QStringLiteral(":/art/") + name;
}

QPixmap picture(const QString &name)
{
    // Built-in pictures never change: each is decoded once and shared by every control, for
    // as long as the application object lives.
    static QPointer<Decoded> store;
    if (!store)
        store = new Decoded(QCoreApplication::instance());
    QHash<QString, QPixmap> &decoded = store->pictures;
    const auto found = decoded.constFind(name);
    if (found != decoded.cend())
        return *found;
    QPixmap pixmap;
    if (!pixmap.load(path(name)))
        throw ProgramError(
            QStringLiteral("Vestavěný obrázek %1 v programu chybí nebo je poškozený.")
                .arg(path(name)));
    decoded.insert(name, pixmap);
    return pixmap;
}

void show(Picture *target, const QString &name)
{
    target->setDeferredPicture([name] { return picture(name); });
}

} // namespace BuiltinArt
