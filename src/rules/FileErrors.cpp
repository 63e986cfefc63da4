#include "rules/FileErrors.h"

#include <QFileInfo>

QString describeFileProblem(const QString &path, QFileDevice::FileError error,
                            const QString &systemText)
{
    const QFileInfo info(path);
    if (!info.exists() && error != QFileDevice::WriteError)
        return QStringLiteral("soubor neexistuje");
    if (info.isDir())
        return QStringLiteral("je to složka, ne soubor");
    switch (error) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("chybí oprávnění");
    case QFileDevice::ReadError:
        return QStringLiteral("soubor nelze přečíst");
    case QFileDevice::WriteError:
        return QStringLiteral("soubor nelze zapsat");
    default:
        break;
    }
    if (!info.isReadable())
        return QStringLiteral("chybí oprávnění ke čtení");
    return systemText.isEmpty() ? QStringLiteral("neznámá chyba") : systemText;
}
