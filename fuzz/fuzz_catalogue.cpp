// The catalogue reader on arbitrary bytes: the line splitter, the field splitter on every line
// and the reader of a catalogue file for every season entry (and one range over all lines).
#include "FuzzCheck.h"

#include "rules/Catalogue.h"
#include "rules/ProgramError.h"
#include "rules/Season.h"

#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <exception>

namespace {

// What the line splitter promises, said another way: every line end becomes one LF, one line
// end at the very end is dropped, and what is left splits at every LF.
QList<QByteArray> expectedLines(QByteArray bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.isEmpty())
        return {};
    bytes.replace("\r\n", "\n");
    bytes.replace('\r', '\n');
    if (bytes.endsWith('\n'))
        bytes.chop(1);
    QList<QByteArray> out = bytes.split('\n');
    if (out.size() > Catalogue::MaxLines)
        out.resize(Catalogue::MaxLines);
    return out;
}

Catalogue::SplitLine checkSplitLine(const QByteArray &line, Catalogue::Encoding encoding)
{
    static QStringDecoder pageDecoder("windows-1250", QStringConverter::Flag::Stateless);
    // Text as it stands in the file: a U+FEFF is a character wherever it is.
    static QStringDecoder utf8Decoder(QStringConverter::Utf8,
                                      QStringConverter::Flag::Stateless |
                                          QStringConverter::Flag::ConvertInitialBom);
    Catalogue::SplitLine s = Catalogue::splitLine(line, encoding);
    // Fields right of a separator never hold "/"; the English name keeps at most the one it
    // starts with.
    FUZZ_CHECK(!s.poem.slovak.contains(u'/'), shown(s.poem.slovak));
    FUZZ_CHECK(!s.poem.czech.contains(u'/'), shown(s.poem.czech));
    FUZZ_CHECK(!s.poem.page.contains(u'/'), shown(s.poem.page));
    const qsizetype englishSlashes = s.poem.english.count(u'/');
    FUZZ_CHECK(englishSlashes == 0 || (englishSlashes == 1 && s.poem.english.startsWith(u'/')),
               shown(s.poem.english));

    // A line in the book's format ("E / S / C / page", no other "/") gives its four fields,
    // the text between the separators, and the list entry is the line up to the page field.
    if (line.count('/') == 3) {
        const QList<QByteArray> f = line.split('/');
        // Each separator has its own two spaces: the middle fields are at least "  " long.
        const bool wellFormed = f[0].endsWith(' ') && f[1].size() >= 2 && f[1].startsWith(' ') &&
                                f[1].endsWith(' ') && f[2].size() >= 2 && f[2].startsWith(' ') &&
                                f[2].endsWith(' ') && f[3].startsWith(' ');
        if (wellFormed) {
            // The three names decoded in one piece, then cut at the separators.
            const QByteArray nameBytes = line.left(line.size() - f[3].size() - 2); // "E / S / C"
            const QString names = encoding == Catalogue::Encoding::Utf8
                                      ? utf8Decoder.decode(nameBytes)
                                      : pageDecoder.decode(nameBytes);
            const QStringList n = names.split(QStringLiteral(" / "));
            FUZZ_CHECK(n.size() == 3, shown(names));
            const QString page = pageDecoder.decode(f[3].mid(1));
            FUZZ_CHECK(s.listEntry == names, shown(s.listEntry) + " " + shown(names));
            FUZZ_CHECK(s.poem.english == n[0], shown(s.poem.english) + " " + shown(n[0]));
            FUZZ_CHECK(s.poem.slovak == n[1], shown(s.poem.slovak) + " " + shown(n[1]));
            FUZZ_CHECK(s.poem.czech == n[2], shown(s.poem.czech) + " " + shown(n[2]));
            FUZZ_CHECK(s.poem.page == page, shown(s.poem.page) + " " + shown(page));
        }
    }
    return s;
}

// `lines`: the catalogue's lines as splitLine took them apart.
void checkRead(const Season &entry, const QString &path, const QList<Catalogue::SplitLine> &lines)
{
    Catalogue::Range range;
    NameLookup names;
    try {
        range = Catalogue::read(entry, names, path);
    } catch (const ProgramError &) {
        return; // the one error a reader may raise
    }
    const qsizetype count = range.poems.size();
    FUZZ_CHECK(count <= MaxPoems, QString::number(count));
    FUZZ_CHECK(range.firstLine == entry.firstPoem, QString::number(range.firstLine));

    qsizetype inRange = 0;
    for (qsizetype n = 1; n <= lines.size(); ++n) {
        if (entry.firstPoem <= n && n <= entry.lastPoem)
            ++inRange;
    }
    FUZZ_CHECK(count == qMin<qsizetype>(inRange, MaxPoems),
               QStringLiteral("%1 poems, %2 lines in %3..%4")
                   .arg(count)
                   .arg(inRange)
                   .arg(entry.firstPoem)
                   .arg(entry.lastPoem));

    // Item k is catalogue line max(firstPoem, 1) + k, with that line's names and recording.
    for (qsizetype k = 0; k < count; ++k) {
        const Catalogue::Item &got = range.poems[k];
        const int line = qMax<int>(entry.firstPoem, 1) + int(k);
        const Catalogue::SplitLine &want = lines[line - 1];
        FUZZ_CHECK(got.line == line, QStringLiteral("item %1 is line %2").arg(k).arg(got.line));
        FUZZ_CHECK(got.listEntry == want.listEntry, shown(got.listEntry));
        FUZZ_CHECK(got.poem.english == want.poem.english && got.poem.slovak == want.poem.slovak &&
                       got.poem.czech == want.poem.czech && got.poem.page == want.poem.page,
                   QStringLiteral("poem %1").arg(k));
        FUZZ_CHECK(got.recording == Catalogue::audioPath(line, want.poem.english),
                   got.recording.value_or(QStringLiteral("-")));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        fuzzFail("no temporary folder", dir.errorString());
    const QString path = dir.filePath(QStringLiteral("list.txt"));

    try {
        const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

        const QList<QByteArray> lines = Catalogue::lines(bytes);
        FUZZ_CHECK(lines.size() <= Catalogue::MaxLines, QString::number(lines.size()));
        for (const QByteArray &line : lines)
            FUZZ_CHECK(!line.contains('\r') && !line.contains('\n'), shown(line));
        const QList<QByteArray> expected = expectedLines(bytes);
        if (lines != expected) {
            QString detail =
                QStringLiteral("%1 lines, expected %2").arg(lines.size()).arg(expected.size());
            fuzzFail("lines(bytes) == expectedLines(bytes)", detail);
        }
        // A line's names are UTF-8 when the line is, else Windows-1250.
        QList<Catalogue::SplitLine> split;
        for (const QByteArray &line : lines)
            split.append(checkSplitLine(line, Catalogue::encodingOf(line)));

        {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
                file.write(bytes) != bytes.size())
                fuzzFail("cannot write the catalogue file", file.errorString());
        }
        for (int e = 0; e < SeasonEntryCount; ++e)
            checkRead(seasonTable(SeasonEntry(e)), path, split);
        // A range over every line the reader keeps: more than MaxPoems of them are cut.
        Season all = seasonTable(SeasonEntry::WholeYear);
        all.firstPoem = 1;
        all.lastPoem = 255;
        checkRead(all, path, split);
    } catch (const ProgramError &) {
        // the one error the program lets through to the user
    } catch (const std::exception &e) {
        fuzzFail("an exception other than ProgramError", QString::fromUtf8(e.what()));
    } catch (...) {
        fuzzFail("an exception other than ProgramError");
    }
    return 0;
}
