// The playlist reader on arbitrary bytes, and the writer on whatever it read: what the program
// saves must read back as the same items, in the same encoding.
#include "FuzzCheck.h"

#include "rules/PlaylistFile.h"
#include "rules/ProgramError.h"

#include <QBuffer>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>

using PlaylistFile::Encoding;

namespace {

const QString FileName = QStringLiteral("fuzz.txt");

QByteArray written(const QStringList &items, Encoding encoding)
{
    QByteArray bytes;
    QBuffer out(&bytes);
    out.open(QIODevice::WriteOnly);
    PlaylistFile::write(out, items, encoding);
    return bytes;
}

PlaylistFile::Contents readBack(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer in(&copy);
    in.open(QIODevice::ReadOnly);
    try {
        return PlaylistFile::read(in, FileName);
    } catch (const ProgramError &e) {
        fuzzFail("a file the writer made is refused", e.message());
    }
}

QString describe(const QStringList &a, const QStringList &b)
{
    QString out = QStringLiteral("%1 items, read back %2").arg(a.size()).arg(b.size());
    for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) {
            out += QStringLiteral("; item %1: %2 became %3").arg(i).arg(shown(a[i]), shown(b[i]));
            break;
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    try {
        QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
        QBuffer in(&bytes);
        in.open(QIODevice::ReadOnly);
        PlaylistFile::Contents first;
        try {
            first = PlaylistFile::read(in, FileName);
        } catch (const ProgramError &) {
            return 0; // a damaged file is refused with a message: allowed
        }
        for (const QString &item : first.items) {
            FUZZ_CHECK(!item.contains(u'\r') && !item.contains(u'\n') && !item.contains(QChar(0)),
                       shown(item));
        }

        const QByteArray saved = written(first.items, first.encoding);
        const PlaylistFile::Contents second = readBack(saved);
        // The same encoding, but for two cases that read alike: text without a mark that would
        // read back in the other encoding (Windows-1250 bytes that form UTF-8 of Czech or Slovak
        // letters) is written as UTF-8 with its mark, and UTF-8 without a mark that the zero
        // character cut down to plain ASCII reads back as Windows-1250.
        Encoding expected = first.encoding;
        if ((first.encoding == Encoding::Ansi || first.encoding == Encoding::Utf8NoMark) &&
            saved.startsWith("\xEF\xBB\xBF"))
            expected = Encoding::Utf8;
        const bool ascii = std::all_of(saved.cbegin(), saved.cend(),
                                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (first.encoding == Encoding::Utf8NoMark && ascii)
            expected = Encoding::Ansi;
        FUZZ_CHECK(second.encoding == expected, QStringLiteral("encoding %1 became %2")
                                                    .arg(int(first.encoding))
                                                    .arg(int(second.encoding)));

        if (first.encoding == Encoding::Ansi) {
            // Every character read from Windows-1250 is written as a byte that reads back as
            // the same character; only bytes that name no character come back as "?".
            bool same = second.items.size() == first.items.size();
            for (qsizetype i = 0; same && i < first.items.size(); ++i) {
                const QString &a = first.items[i];
                const QString &b = second.items[i];
                same = a.size() == b.size();
                for (qsizetype j = 0; same && j < a.size(); ++j)
                    same = a[j] == b[j] || (a[j] == QChar::ReplacementCharacter && b[j] == u'?');
            }
            FUZZ_CHECK(same, describe(first.items, second.items));
        } else {
            FUZZ_CHECK(second.items == first.items, describe(first.items, second.items));
        }

        // Saving what was loaded from a saved file changes nothing.
        const QByteArray savedAgain = written(second.items, second.encoding);
        FUZZ_CHECK(savedAgain == saved, shown(saved) + " then " + shown(savedAgain));
    } catch (const ProgramError &e) {
        fuzzFail("ProgramError outside reading", e.message());
    } catch (const std::exception &e) {
        fuzzFail("an exception other than ProgramError", QString::fromUtf8(e.what()));
    } catch (...) {
        fuzzFail("an exception other than ProgramError");
    }
    return 0;
}
