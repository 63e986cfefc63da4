#include "rules/Catalogue.h"

#include "rules/CodePage1250.h"
#include "rules/FileErrors.h"
#include "rules/ProgramError.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace Catalogue {
namespace {

// The words the user reads, in the translations' context "Catalogue".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Catalogue)
};

// substring(t, start, count) with 1-based positions: a start below 1 counts as 1, a start
// past the end or a count of 0 or less gives nothing, the count is cut at the end.
QByteArray substring(const QByteArray &t, qsizetype start, qsizetype count)
{
    if (start < 1)
        start = 1;
    if (start > t.size() || count <= 0)
        return {};
    return t.mid(start - 1, count);
}

qsizetype lastSlash(const QByteArray &t)
{
    return t.lastIndexOf('/') + 1; // 0 when there is none
}

// A field is all the text between its separators. QString::fromUtf8 would drop a U+FEFF
// at the start of a field (the list entry, decoded in one piece, keeps it) and the English
// name would then name another recording.
QString decodeUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                       QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

} // namespace

Encoding encodingOf(const QByteArray &line)
{
    return QByteArrayView(line).isValidUtf8() ? Encoding::Utf8 : Encoding::Windows1250;
}

SplitLine splitLine(const QByteArray &line, Encoding encoding)
{
    // The page field is always in the 8-bit code page; the names of a line that is not UTF-8 too.
    const auto decodeField = encoding == Encoding::Utf8 ? decodeUtf8 : CodePage1250::decode;
    SplitLine out;
    QByteArray s = line;
    qsizetype pos = lastSlash(s);
    out.listEntry = decodeField(substring(s, 1, pos - 2));
    out.poem.page = CodePage1250::decode(substring(s, pos + 2, s.size()));

    s = substring(s, 1, pos - 2);
    pos = lastSlash(s);
    out.poem.czech = decodeField(substring(s, pos + 2, s.size()));

    s = substring(s, 1, pos - 2);
    pos = lastSlash(s);
    out.poem.slovak = decodeField(substring(s, pos + 2, s.size()));

    s = substring(s, 1, pos - 2);
    pos = lastSlash(s);
    // The whole rest when it holds no "/", else from its last "/" on.
    out.poem.english = decodeField(substring(s, pos, s.size()));
    return out;
}

QList<QByteArray> lines(const QByteArray &bytes, int maxLines)
{
    QList<QByteArray> out;
    qsizetype i = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype n = bytes.size();
    while (i < n && out.size() < maxLines) {
        qsizetype end = i;
        while (end < n && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        out.append(bytes.mid(i, end - i));
        if (end < n && bytes[end] == '\r' && end + 1 < n && bytes[end + 1] == '\n')
            ++end;
        i = end + 1;
    }
    return out;
}

QStringList Range::listEntries() const
{
    QStringList entries;
    entries.reserve(poems.size());
    for (const Item &item : poems)
        entries.append(item.listEntry);
    return entries;
}

Range read(const Season &season, NameLookup &names, const QString &path)
{
    const QString found = names.resolve(path);
    QFile file(found);
    if (!file.open(QIODevice::ReadOnly))
        throw ProgramError(
            Texts::tr("Nelze otevřít seznam básniček „%1“: %2.")
                .arg(path, describeFileProblem(found, file.error(), file.errorString())));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw ProgramError(
            Texts::tr("Nelze přečíst seznam básniček „%1“: %2.")
                .arg(path, describeFileProblem(found, file.error(), file.errorString())));

    Range range;
    range.firstLine = season.firstPoem;
    int lineNumber = 1;
    for (const QByteArray &line : lines(bytes)) {
        if (season.firstPoem <= lineNumber && lineNumber <= season.lastPoem &&
            range.poems.size() < MaxPoems) {
            SplitLine split = splitLine(line, encodingOf(line));
            Item item;
            item.line = lineNumber;
            item.listEntry = std::move(split.listEntry);
            item.recording = audioPath(lineNumber, split.poem.english);
            item.poem = std::move(split.poem);
            range.poems.append(std::move(item));
        }
        ++lineNumber;
    }
    return range;
}

std::optional<QString> audioPath(int lineNumber, const QString &english)
{
    QString name = english;
    const qsizetype q = name.lastIndexOf(QLatin1Char('?'));
    if (q >= 0)
        name.truncate(q);
    // A separator in the name would lead the path out of MP3/ (or into a subfolder of it).
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) ||
        name.contains(QChar(0)))
        return std::nullopt;
    const QString nn =
        lineNumber < 10 ? QStringLiteral("0%1").arg(lineNumber) : QString::number(lineNumber);
    return ContentTree::RecordingFolder + QStringLiteral("/%1 %2.mp3").arg(nn, name);
}

} // namespace Catalogue
