/*
 * Turns the slash-separated text file of rhymes into a list and writes such a list back out as the
 * catalogue. Reading is strict: the first line that breaks the form ends it with an exception
 * naming the file and line, so a returned list is complete. Reading and writing both report
 * failure through one helper that throws.
 */
#include "Poems.h"

#include <QFile>
#include <QSaveFile>

#include <stdexcept>

namespace {

[[noreturn]] void fail(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

} // namespace

QList<CataloguePoem> readPoems(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
    QList<CataloguePoem> poems;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Trimming also drops the CR of a CR LF file.
        const QByteArray line = lines[i].trimmed();
        // A final line break leaves one empty piece after the split; an empty line anywhere else
        // fails the field check below.
        if (line.isEmpty() && i == lines.size() - 1)
            break;
        const QString text = QString::fromUtf8(line);
        const QStringList fields = text.split(QStringLiteral(" / "));
        const int number = int(i) + 1;
        // Counting slashes as well rejects "a/b / c / d / e", which splits into four fields but
        // holds four slashes.
        if (fields.size() != 4 || text.count(QLatin1Char('/')) != 3)
            fail(QStringLiteral("%1:%2: not four fields separated by \" / \"")
                     .arg(path)
                     .arg(number));
        for (const QString &f : fields) {
            if (f.trimmed().isEmpty() || f != f.trimmed())
                fail(QStringLiteral("%1:%2: an empty field or spaces around one")
                         .arg(path)
                         .arg(number));
        }
        // The page field is read byte by byte in the 8-bit code page: keep it ASCII.
        for (const QChar c : fields[3]) {
            if (c.unicode() > 0x7E)
                fail(QStringLiteral("%1:%2: the page is not ASCII").arg(path).arg(number));
        }
        poems.append({number, fields[0], fields[1], fields[2], fields[3]});
    }
    return poems;
}

void writeCatalogue(const QList<CataloguePoem> &poems, const QString &path)
{
    QByteArray bytes;
    for (const CataloguePoem &p : poems)
        bytes += QStringLiteral("%1 / %2 / %3 / %4\r\n")
                     .arg(p.english, p.slovak, p.czech, p.page)
                     .toUtf8();
    // QSaveFile writes to a temporary file and replaces `path` at commit, so a failed write leaves
    // an existing catalogue as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        fail(QStringLiteral("%1: %2").arg(path, file.errorString()));
}
