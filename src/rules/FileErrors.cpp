/*
 * Picks the Czech source text that tells the user why a file operation failed: first from what is
 * on disk at the time of the call, then from the error code, and last from the system's own text.
 */
#include "rules/FileErrors.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// The words the user reads, in the translations' context "FileErrors".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(FileErrors)
};
} // namespace

QString describeFileProblem(const QString &path, QFileDevice::FileError error,
                            const QString &systemText)
{
    const QFileInfo info(path);
    // After a write error a missing file is not the reason given; the switch below answers
    // instead.
    if (!info.exists() && error != QFileDevice::WriteError)
        return Texts::tr("soubor neexistuje");
    if (info.isDir())
        return Texts::tr("je to složka, ne soubor");
    switch (error) {
    case QFileDevice::PermissionsError:
        return Texts::tr("chybí oprávnění");
    case QFileDevice::ReadError:
        return Texts::tr("soubor nelze přečíst");
    case QFileDevice::WriteError:
        return Texts::tr("soubor nelze zapsat");
    default:
        break;
    }
    if (!info.isReadable())
        return Texts::tr("chybí oprávnění ke čtení");
    return systemText.isEmpty() ? Texts::tr("neznámá chyba") : systemText;
}
