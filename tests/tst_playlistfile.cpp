/*
 * Tests reading, writing, loading and saving playlists under PlaylistFile, and the CodePage1250
 * table beneath them. Data-driven: QtTest runs a slot once for each row that its `_data` partner
 * adds. Byte-level rules are checked in memory through a QBuffer, while loading, saving and their
 * failures work on real files in a temporary folder. Expected bytes are spelled out by small
 * helpers here, so that reading and writing are each held against fixed values before the round
 * trips combine them. The failure tests take rights away or lower a limit of the process, and must
 * undo that before they compare results and before the folder is removed.
 */
#include "TestFiles.h"

#include "rules/CodePage1250.h"
#include "rules/PlaylistFile.h"
#include "rules/ProgramError.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <optional>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using PlaylistFile::Encoding;

// Lets QtTest keep an Encoding in a table column and fetch it again. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace below.
Q_DECLARE_METATYPE(PlaylistFile::Encoding)

namespace {

// Bytes as written, embedded zero bytes included.
template <std::size_t N> QByteArray raw(const char (&bytes)[N])
{
    // N counts the literal's closing zero, hence N - 1: "b\0c" is an array of 4 and gives 3 bytes.
    // Without the length, QByteArray would stop at the first zero. In the literals passed here, a
    // \x escape swallows every hex digit after it, so "V\xe8" "eli" is split to keep the e out of
    // the escape.
    return QByteArray(bytes, N - 1);
}

// Writes each UTF-16 code unit as two bytes, whatever the byte order of the machine: č (U+010D)
// becomes 0D 01 in little-endian and 01 0D in big-endian. A character beyond U+FFFF is two units,
// each swapped on its own and kept in order. No mark is added; rows that need one put it in front.
QByteArray utf16(const QString &text, bool littleEndian)
{
    QByteArray out;
    for (const QChar c : text) {
        const char low = char(c.unicode() & 0xFF);
        const char high = char(c.unicode() >> 8);
        out.append(littleEndian ? low : high).append(littleEndian ? high : low);
    }
    return out;
}

const QByteArray Utf8Mark = raw("\xEF\xBB\xBF");
const QByteArray Utf16LEMark = raw("\xFF\xFE");
const QByteArray Utf16BEMark = raw("\xFE\xFF");

// Every character of Bee, Drop and Hooks has a byte in Windows-1250, so these three can be saved
// in any of the encodings.
const QString Bee = QStringLiteral("Včielka / Včelička");
const QString Drop = QStringLiteral("Ľadová kvapka");
const QString Hooks = QStringLiteral("ď ť ň ů ř");
// Has no byte in Windows-1250 and lies beyond U+FFFF: two code units in a QString (D83D DE00),
// four bytes in UTF-8. One sample thus covers both the fallback to UTF-8 and surrogate pairs, and
// left(1) of it is half a pair.
const QString Smile = QStringLiteral("\U0001F600");

#ifndef Q_OS_WIN
// File permissions do not bind root, and the tests run as root in the build containers: there
// the file system is used as an ordinary user (nobody), who is given the folder, until this
// goes out of scope. The saved user id stays root, so root comes back afterwards.
class AsOrdinaryUser
{
public:
    explicit AsOrdinaryUser(const QStringList &ownPaths)
    {
        // A process that is not root is already bound by permissions and could not change owners
        // anyway.
        if (geteuid() != 0)
            return;
        // Ownership has to change while still root. If one path cannot be handed over, the process
        // stays root and bound() tells the caller.
        for (const QString &path : ownPaths) {
            if (chown(QFile::encodeName(path).constData(), Nobody, Nobody) != 0)
                return;
        }
        m_switched = setresuid(Nobody, Nobody, 0) == 0;
    }
    ~AsOrdinaryUser()
    {
        // Undoes only a switch made here; for a process that started as an ordinary user there is
        // nothing to return to.
        if (m_switched)
            (void)setresuid(0, 0, 0);
    }
    // Asks for the effective user instead of m_switched, so it also holds when the tests were
    // started by an ordinary user. Callers check it first: as root, the forbidden writes would
    // succeed and the test would say nothing about permissions.
    bool bound() const { return geteuid() != 0; }

private:
    static constexpr uid_t Nobody = 65534;
    bool m_switched = false;
};

// Tells a file rewritten in place (same number) from one replaced by a new file (another number).
// 0 stands for a path that cannot be examined, such as one with no file yet.
ino_t inodeOf(const QString &path)
{
    struct stat st = {};
    return stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}
#endif

} // namespace

// Slots that touch the disk make their own temporary folder, so they do not depend on one
// another's files or on their order.
class TestPlaylistFile : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // How a playlist file's bytes become items, or why they are refused (`error`: a part of
    // the message; the message also names the file).
    void read_data()
    {
        // Values in a row must follow the order and the types of these columns. An empty `error`
        // means the bytes are accepted; in a row with an error, `items` and `encoding` only fill
        // their columns, as read() compares them only after a successful read.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<Encoding>("encoding");
        QTest::addColumn<QString>("error");
        using L = QStringList;

        // clang-format off
        QTest::addRow("no mark: Slovak and Czech in Windows-1250") << raw("V\xe8ielka / V\xe8" "eli\xe8ka\r\n\xbc" "adov\xe1 kvapka\r\n\xef \x9d \xf2 \xf9 \xf8\r\n") << L{Bee, Drop, Hooks} << Encoding::Ansi << QString();
        QTest::addRow("no mark: valid UTF-8 is UTF-8, as editors here save it") << (Bee + "\n" + Drop + "\n").toUtf8() << L{Bee, Drop} << Encoding::Utf8NoMark << QString();
        // C5 BD alone would be Ž in UTF-8, but the final E8 opens a sequence that never continues.
        // The whole text is therefore taken byte by byte: C5 is Ĺ, BD is ˝, E8 is č.
        QTest::addRow("no mark: one byte that is not UTF-8 makes it all Windows-1250") << raw("\xc5\xbd \xe8") << L{QStringLiteral("Ĺ˝ č")} << Encoding::Ansi << QString();
        // ASCII bytes mean the same either way; the row fixes which encoding is reported, and so
        // which one a later save would be given.
        QTest::addRow("no mark: plain ASCII stays Windows-1250") << raw("Rain\r\nSnow") << L{"Rain", "Snow"} << Encoding::Ansi << QString();
        QTest::addRow("UTF-8 mark skipped") << Utf8Mark + (Bee + "\r\n" + Drop + "\r\n").toUtf8() << L{Bee, Drop} << Encoding::Utf8 << QString();
        QTest::addRow("UTF-16LE mark skipped") << Utf16LEMark + utf16(Drop + "\r\n" + Smile + "\r\n", true) << L{Drop, Smile} << Encoding::Utf16LE << QString();
        QTest::addRow("UTF-16BE mark skipped") << Utf16BEMark + utf16(Hooks + "\r\n" + Smile + "\r\n", false) << L{Hooks, Smile} << Encoding::Utf16BE << QString();
        // Only the first three bytes are taken as the mark. The next three decode to U+FEFF, which
        // stays at the start of the item.
        QTest::addRow("a second mark is text") << Utf8Mark + Utf8Mark + "a" << L{QStringLiteral("\uFEFFa")} << Encoding::Utf8 << QString();

        QTest::addRow("CR LF") << raw("a\r\nb\r\n") << L{"a", "b"} << Encoding::Ansi << QString();
        QTest::addRow("lone CR") << raw("a\rb\r") << L{"a", "b"} << Encoding::Ansi << QString();
        QTest::addRow("lone LF") << raw("a\nb\n") << L{"a", "b"} << Encoding::Ansi << QString();
        // Only CR followed by LF counts as a pair. Here LF ends "a", CR ends an empty line, and
        // "b" is left.
        QTest::addRow("LF CR is two line ends") << raw("a\n\rb") << L{"a", "", "b"} << Encoding::Ansi << QString();
        QTest::addRow("no break after the last line") << raw("a\r\nb") << L{"a", "b"} << Encoding::Ansi << QString();
        QTest::addRow("empty line in between") << raw("a\r\n\r\nb\r\n") << L{"a", "", "b"} << Encoding::Ansi << QString();
        // A line break ends a line and does not open another: two breaks give two items, "a" and
        // "", not three. By the same rule a single break is one empty item, while an empty file
        // has none.
        QTest::addRow("empty line at the end") << raw("a\r\n\r\n") << L{"a", ""} << Encoding::Ansi << QString();
        QTest::addRow("only a line break") << raw("\r\n") << L{""} << Encoding::Ansi << QString();
        QTest::addRow("empty file") << QByteArray() << L{} << Encoding::Ansi << QString();
        QTest::addRow("only a mark") << Utf16BEMark << L{} << Encoding::Utf16BE << QString();
        // Everything from the zero on is dropped, later lines included: "b" keeps what stood
        // before it, "c" and "d" are gone.
        QTest::addRow("zero character ends the text") << raw("a\r\nb\0c\r\nd\r\n") << L{"a", "b"} << Encoding::Ansi << QString();
        // The zero is a whole code unit here, two zero bytes. The zero high bytes of plain letters
        // such as "a" (61 00) must not end the text.
        QTest::addRow("zero character in UTF-16") << Utf16LEMark + utf16(QStringLiteral("a\r\nb") + QChar(0) + "c\r\n", true) << L{"a", "b"} << Encoding::Utf16LE << QString();

        // A mark settles the encoding, so there is no falling back to Windows-1250: E8 followed by
        // "i" is not UTF-8, and the file is refused although its first line is fine.
        QTest::addRow("UTF-8 mark, invalid byte") << Utf8Mark + raw("ok\r\nV\xe8ielka\r\n") << L{} << Encoding::Utf8 << "UTF-8";
        QTest::addRow("UTF-8 mark, sequence cut off at the end") << Utf8Mark + raw("ok\r\n\xc5") << L{} << Encoding::Utf8 << "UTF-8";
        // "ab" takes four bytes after the mark; the extra "c" is a fifth, half a code unit.
        QTest::addRow("UTF-16 with an odd number of bytes") << Utf16LEMark + utf16(QStringLiteral("ab"), true) + "c" << L{} << Encoding::Utf16LE << "UTF-16";
        // The first half of the pair, D83D, is followed by "a" instead of its second half.
        QTest::addRow("UTF-16 with half a surrogate pair") << Utf16BEMark + utf16(Smile.left(1) + "a\r\n", false) << L{} << Encoding::Utf16BE << "UTF-16";
        // clang-format on
    }
    void read()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, error);
        // QBuffer works on `bytes` itself, not on a copy, so the array has to outlive it.
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        try {
            const PlaylistFile::Contents contents =
                PlaylistFile::read(buffer, QStringLiteral("můj playlist.txt"));
            // Reached only if read() did not throw, so a row that expects an error fails here.
            QVERIFY2(error.isEmpty(), "no error raised");
            QTEST(contents.items, "items");
            QTEST(contents.encoding, "encoding");
        } catch (const ProgramError &e) {
            // The other way round: an error in a row that expects none fails, and shows its
            // message.
            QVERIFY2(!error.isEmpty(), qPrintable(e.message()));
            QVERIFY2(e.message().contains(QStringLiteral("„můj playlist.txt“")),
                     qPrintable(e.message()));
            QVERIFY2(e.message().contains(error), qPrintable(e.message()));
        }
    }

    // The mark first, then every item with CR LF; a playlist Windows-1250 cannot hold whole is
    // written as UTF-8 with its mark.
    void write_data()
    {
        // `encoding` is what the caller asks for. The bytes may come out in another one where the
        // asked-for encoding could not be read back as the same text.
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<Encoding>("encoding");
        QTest::addColumn<QByteArray>("bytes");
        using L = QStringList;

        // clang-format off
        QTest::addRow("Windows-1250 without a mark") << L{Bee, Drop, Hooks} << Encoding::Ansi << raw("V\xe8ielka / V\xe8" "eli\xe8ka\r\n\xbc" "adov\xe1 kvapka\r\n\xef \x9d \xf2 \xf9 \xf8\r\n");
        // In Windows-1250 Ä and Ť are C4 8D, which is č in UTF-8. Written without a mark, the item
        // would be read back as "Pč".
        QTest::addRow("Windows-1250 that would read as UTF-8: UTF-8 with its mark") << L{QStringLiteral("PÄŤ")} << Encoding::Ansi << Utf8Mark + QStringLiteral("PÄŤ\r\n").toUtf8();
        // These three characters are EF BB BF in Windows-1250, the UTF-8 mark itself: a reader
        // would skip them as a mark and lose the text.
        QTest::addRow("Windows-1250 that begins like the UTF-8 mark: UTF-8 with its mark") << L{QStringLiteral("ď»ż")} << Encoding::Ansi << Utf8Mark + QStringLiteral("ď»ż\r\n").toUtf8();
        // ţ˙ is FE FF, which would make the rest of the file UTF-16BE.
        QTest::addRow("Windows-1250 that begins like a UTF-16 mark: UTF-8 with its mark") << L{QStringLiteral("ţ˙")} << Encoding::Ansi << Utf8Mark + QStringLiteral("ţ˙\r\n").toUtf8();
        // € and ä have their bytes in Windows-1250, but ø, Ж and the smile do not. One such
        // character moves the whole file to UTF-8, the first item included.
        QTest::addRow("characters Windows-1250 lacks: UTF-8 with its mark") << L{Bee, QStringLiteral("ø Ж ") + Smile + QStringLiteral(" € ä")} << Encoding::Ansi << Utf8Mark + (Bee + QStringLiteral("\r\nø Ж ") + Smile + QStringLiteral(" € ä\r\n")).toUtf8();
        // Each item gets its own CR LF, the last one too; that is what lets an empty last item
        // survive reading.
        QTest::addRow("empty items keep their line") << L{"", "a", ""} << Encoding::Ansi << raw("\r\na\r\n\r\n");
        QTest::addRow("no items, no mark: an empty file") << L{} << Encoding::Ansi << QByteArray();
        QTest::addRow("no items: only the mark") << L{} << Encoding::Utf16LE << Utf16LEMark;
        QTest::addRow("UTF-8") << L{Drop, Smile} << Encoding::Utf8 << Utf8Mark + (Drop + "\r\n" + Smile + "\r\n").toUtf8();
        QTest::addRow("UTF-8 without a mark") << L{Drop, Hooks} << Encoding::Utf8NoMark << (Drop + "\r\n" + Hooks + "\r\n").toUtf8();
        // Without a mark, text with a character such as the smile is taken for Windows-1250, so
        // the mark is added to keep it readable.
        QTest::addRow("UTF-8 without a mark that would read as Windows-1250: with its mark") << L{Drop, Smile} << Encoding::Utf8NoMark << Utf8Mark + (Drop + "\r\n" + Smile + "\r\n").toUtf8();
        QTest::addRow("UTF-16LE") << L{Drop, Smile} << Encoding::Utf16LE << Utf16LEMark + utf16(Drop + "\r\n" + Smile + "\r\n", true);
        QTest::addRow("UTF-16BE") << L{Drop, Smile} << Encoding::Utf16BE << Utf16BEMark + utf16(Drop + "\r\n" + Smile + "\r\n", false);
        // clang-format on
    }
    void write()
    {
        QFETCH(QStringList, items);
        QFETCH(Encoding, encoding);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        PlaylistFile::write(buffer, items, encoding);
        // Compares the whole output, so a missing mark, an extra one or a wrong line end fails the
        // row.
        QTEST(bytes, "bytes");
    }

    // Saved and loaded again, a playlist comes back item for item in the encoding it was saved in.
    void roundTrip_data()
    {
        QTest::addColumn<Encoding>("encoding");
        QTest::addColumn<QStringList>("items");
        // The null QString has to come back as an empty item (the two compare equal), and the
        // blanks around "spaces" must not be trimmed.
        const QStringList common{Bee, QString(), Drop, Hooks, QStringLiteral("  spaces  ")};
        QTest::addRow("Windows-1250") << Encoding::Ansi << common + QStringList{"€ ä ô ĺ ŕ"};
        const QStringList wide = common + QStringList{Smile, QStringLiteral("ø Ж")};
        QTest::addRow("UTF-8") << Encoding::Utf8 << wide;
        // Cannot use `wide`: Ж and the smile would force a mark, and the file would come back as
        // Utf8 instead of Utf8NoMark. ø is within the characters accepted without one.
        QTest::addRow("UTF-8 without a mark")
            << Encoding::Utf8NoMark << common + QStringList{QStringLiteral("„Zima“ – ø …")};
        QTest::addRow("UTF-16LE") << Encoding::Utf16LE << wide;
        QTest::addRow("UTF-16BE") << Encoding::Utf16BE << wide;
    }
    void roundTrip()
    {
        QFETCH(Encoding, encoding);
        QFETCH(QStringList, items);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("playlist1.txt"));
        PlaylistFile::save(path, items, encoding);
        const PlaylistFile::Contents contents = PlaylistFile::load(path);
        QCOMPARE(contents.items, items);
        QCOMPARE(contents.encoding, encoding);
    }

    // Without a mark, valid UTF-8 is UTF-8 only when every character is one of Czech or Slovak
    // text and the Latin-script languages around it; any other is Windows-1250.
    void withoutMark_data()
    {
        // `utf8` is the expected verdict. The rows come in part as pairs on either side of a
        // limit, such as U+017F accepted and U+0180 not, so a limit moved by one character shows
        // up.
        QTest::addColumn<QString>("text"); // written as UTF-8
        QTest::addColumn<bool>("utf8");
        // clang-format off
        QTest::addRow("Czech") << "Příliš žluťoučký kůň úpěl ďábelské ódy" << true;
        QTest::addRow("Slovak") << "Kŕdeľ šťastných ďatľov učí pri ústí Váhu mĺkveho koňa obhrýzať kôru a žrať čerstvé mäso" << true;
        QTest::addRow("quotes, dash, ellipsis") << "„Zima“ – ‚sníh‘ » Vánoce…" << true;
        QTest::addRow("no-break space, euro, caron, trademark") << "5\u00A0€ ˇ Pimpoly™" << true;
        QTest::addRow("German, Polish, Hungarian") << "Größe, żółw, tűz, Ő" << true;
        QTest::addRow("U+017F, the last of Latin Extended-A") << "Čas ſ" << true;
        QTest::addRow("U+0180, beyond Latin Extended-A") << "Čas ƀ" << false;
        QTest::addRow("a control character U+0085") << "Čas\u0085" << false;
        QTest::addRow("U+2070, beyond general punctuation") << "Čas ⁰" << false;
        QTest::addRow("Romanian ș and ț") << "Ștefan și Țara" << false;
        QTest::addRow("Cyrillic") << "Жаба" << false;
        QTest::addRow("beyond U+FFFF") << "Čas " + Smile << false;
        // clang-format on
    }
    void withoutMark()
    {
        QFETCH(QString, text);
        QFETCH(bool, utf8);
        QByteArray bytes = text.toUtf8();
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        const PlaylistFile::Contents contents = PlaylistFile::read(buffer, QStringLiteral("p.txt"));
        // A refused text is still read, only differently: "Čas ƀ" is C4 8C 61 73 20 C6 80 in UTF-8
        // and becomes "ÄŚas Ć€". The rows hold no line break, hence exactly one item.
        QCOMPARE(contents.items, QStringList{utf8 ? text : CodePage1250::decode(text.toUtf8())});
        QCOMPARE(contents.encoding, utf8 ? Encoding::Utf8NoMark : Encoding::Ansi);
    }

    // Windows-1250 text whose bytes happen to be valid UTF-8 (a capital with an accent before
    // Š Ž ľ, í before š ť) reads as typed, and is saved again byte for byte, without a mark.
    void windows1250ThatFormsUtf8_data()
    {
        QTest::addColumn<QString>("typed");
        // clang-format off
        QTest::addRow("Čš: C8 9A, in UTF-8 Ț") << "Čš";
        QTest::addRow("Úľ: DA BE, in UTF-8 Arabic") << "Úľ";
        QTest::addRow("Úžina: DA 9E, in UTF-8 Arabic") << "Strait / Úžina / Úžina";
        QTest::addRow("VÝŠKA: DD 8A, in UTF-8 Syriac") << "Height / VÝŠKA / VÝŠKA";
        QTest::addRow("MÔŽE, MŮŽE: D4 8E, D9 8E, in UTF-8 Cyrillic, Arabic") << "Can / MÔŽE / MŮŽE";
        QTest::addRow("PÍŠE, NÍŽINA: CD 8A, CD 8E, in UTF-8 combining marks") << "PÍŠE NÍŽINA";
        QTest::addRow("Polish WÓŁ: D3 A3, in UTF-8 Cyrillic") << "Ox / WÓŁ";
        // Three bytes form one character here, where the other rows have pairs.
        QTest::addRow("Píšťalka: ED 9A 9D, in UTF-8 Hangul") << "Whistle / Píšťalka / Píšťalka";
        // clang-format on
    }
    void windows1250ThatFormsUtf8()
    {
        QFETCH(QString, typed);
        // encode() gives an empty optional for text that does not fit, so a row may only use
        // characters of Windows-1250. CR LF is included because save() ends each item with it, and
        // the bytes are compared whole below.
        const QByteArray bytes = *CodePage1250::encode(typed + QStringLiteral("\r\n"));
        // Guards the row itself: bytes that are not valid UTF-8 would be read as Windows-1250 in
        // any case and would prove nothing.
        QVERIFY(QByteArrayView(bytes).isValidUtf8());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("playlist1.txt"));
        QVERIFY(writeFile(path, bytes));
        const PlaylistFile::Contents contents = PlaylistFile::load(path);
        QCOMPARE(contents.items, QStringList{typed});
        QCOMPARE(contents.encoding, Encoding::Ansi);
        // No mark is needed here, unlike for "PÄŤ" in write_data(): these bytes are valid UTF-8
        // too, but for characters outside the accepted set, so they read back as Windows-1250.
        PlaylistFile::save(path, contents.items, contents.encoding);
        QCOMPARE(readFile(path), bytes);
    }

    // The code page's own table reads every byte as the system's conversion does (Windows' own
    // there, ICU's elsewhere), and writes each character back as the byte it was read from.
    void codePageAsTheSystemReadsIt()
    {
        for (int b = 0; b < 256; ++b) {
            const QByteArray byte(1, char(b));
#ifdef Q_OS_WIN
            wchar_t wide[2] = {};
            // With an explicit input length no closing zero is written, so the returned count is
            // needed to build the string.
            const int n = MultiByteToWideChar(1250, 0, byte.constData(), 1, wide, 2);
            const QString system = QString::fromWCharArray(wide, n);
#else
            QStringDecoder decoder("windows-1250", QStringDecoder::Flag::Stateless);
            // Leaves the whole slot, the checks after the loop included.
            if (!decoder.isValid())
                QSKIP("this Qt has no Windows-1250 conversion to compare with");
            const QString system = decoder.decode(byte);
#endif
            const QString ours = CodePage1250::decode(byte);
            QVERIFY2(ours == system, qPrintable(QString::number(b, 16)));
            // Together with the comparison above, this shows that the 256 bytes map to 256
            // different characters, so no byte is lost by reading and saving.
            QCOMPARE(CodePage1250::encode(ours), std::optional<QByteArray>(byte));
        }
        // The zero in the middle is decoded like any other byte; ending the text at a zero is the
        // playlist reader's rule, not the table's.
        QCOMPARE(CodePage1250::decode(QByteArrayLiteral("\x8a\xe8\0\xfe")),
                 QStringLiteral("Šč\0ţ"));
        // All or nothing: Š and € have a byte, ø has none, so the result is empty instead of a
        // shortened or altered text.
        QVERIFY(!CodePage1250::encode(QStringLiteral("Š€ø")));
    }

    // A playlist that Windows-1250 cannot hold whole comes back equal, as UTF-8.
    void nothingLostOnSave()
    {
        const QStringList items{Bee, QStringLiteral("Żaba ø Ж ") + Smile, QStringLiteral("?")};
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("playlist1.txt"));
        PlaylistFile::save(path, items, Encoding::Ansi);
        const PlaylistFile::Contents contents = PlaylistFile::load(path);
        QCOMPARE(contents.items, items);
        // load() reports what is on the disk, which here differs from the encoding save() was
        // asked for.
        QCOMPARE(contents.encoding, Encoding::Utf8);
    }

    // Saving over a longer file leaves nothing of it behind.
    void saveReplacesWholeFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("playlist1.txt"));
        QVERIFY(writeFile(path, QByteArray(500, 'x')));
        PlaylistFile::save(path, {QStringLiteral("a")}, Encoding::Ansi);
        QCOMPARE(readFile(path), QByteArray("a\r\n"));
        // Hidden files are listed too, so a temporary file left under a dotted name would be
        // found.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"playlist1.txt"});
    }

    // A save that fails leaves what was there byte for byte, and no stray temporary file.
    void failedSaveKeepsOldFile_data()
    {
        // `failure` picks the obstacle set up below. An empty `cause` is contained in any message,
        // so for those rows only the start of the message is checked.
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("cause");
        // clang-format off
#ifdef Q_OS_WIN
        QTest::addRow("read-only file") << "readonly" << QString();
        QTest::addRow("file open in another program") << "open" << QString();
#else
        QTest::addRow("neither folder nor file writable") << "readonly" << "jen pro čtení";
        QTest::addRow("file size limit reached while writing") << "fsize" << QString();
#endif
        QTest::addRow("a folder at the target path") << "folder" << "složka";
        QTest::addRow("the parent is a file") << "parent" << "soubor místo složky";
        // clang-format on
    }
    void failedSaveKeepsOldFile()
    {
        QFETCH(QString, failure);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("playlist1.txt"));
        // The two paths part in two cases. For "folder" the target is a directory and the kept
        // file lies inside it; for "parent" the target lies beneath playlist1.txt, which is an
        // ordinary file.
        QString target = path; // where the playlist is saved
        QString kept = path;   // what was there before and must stay as it was
        if (failure == QLatin1String("folder")) {
            QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("playlist1.txt")));
            kept = path + QStringLiteral("/inside.txt");
        } else if (failure == QLatin1String("parent")) {
            target = path + QStringLiteral("/playlist2.txt");
        }
        const QByteArray old = raw("star\xe9 \r\nV\xe8ielka\r\n");
        QVERIFY(writeFile(kept, old));
        const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
        // Taken before any rights are withdrawn, and compared with the same filter at the end.
        const QStringList before = QDir(dir.path()).entryList(all);

#ifdef Q_OS_WIN
        // The read-only attribute; another program that opened the file and shares it with no
        // one who would write or delete it.
        if (failure == QLatin1String("readonly"))
            QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner));
        // Runs also when a check below returns early. Declared after `dir`, it acts before the
        // folder is deleted, which would fail on a read-only file.
        const auto writable = qScopeGuard(
            [&kept] { QFile::setPermissions(kept, QFile::ReadOwner | QFile::WriteOwner); });
        HANDLE other = INVALID_HANDLE_VALUE;
        if (failure == QLatin1String("open")) {
            other = CreateFileW(
                reinterpret_cast<const wchar_t *>(QDir::toNativeSeparators(kept).utf16()),
                GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                nullptr);
            QVERIFY(other != INVALID_HANDLE_VALUE);
        }
        // Copies the handle, so it has to come after the file has been opened.
        const auto closed = qScopeGuard([other] {
            if (other != INVALID_HANDLE_VALUE)
                CloseHandle(other);
        });
#else
        // Declared before the guard below, so on an early return the folder's rights come back
        // first, which its new owner may do, then root, and last the folder is removed.
        std::optional<AsOrdinaryUser> user;
        if (failure == QLatin1String("readonly")) {
            QVERIFY(QFile::setPermissions(kept, QFile::ReadOwner));
            // No writing in the folder means no new file can be created in it; the execute right
            // is kept so that the files inside can still be reached.
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
            // Built in place: a temporary assigned to `user` would switch back to root in its own
            // destructor.
            user.emplace(QStringList{dir.path(), kept});
            QVERIFY2(user->bound(), "cannot act as an ordinary user");
        }
        const auto writable = qScopeGuard([&dir] {
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        rlimit oldLimit{};
        // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
        // ignored, the write fails with an error that save() can report.
        if (failure == QLatin1String("fsize")) {
            // The temporary file can be created, but not written beyond 8 bytes.
            std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &oldLimit), 0);
            rlimit small = oldLimit;
            // Only the soft limit is lowered. The hard one stays, so the process may raise the
            // soft one again afterwards.
            small.rlim_cur = 8;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
#endif
        // Stays empty if save() raises nothing, and then the check of its beginning fails: a save
        // that succeeds is a failed row.
        QString message;
        try {
            PlaylistFile::save(target, {Bee, Drop, Hooks, QString(200, u'x')}, Encoding::Utf8);
        } catch (const ProgramError &e) {
            message = e.message();
        }
#ifndef Q_OS_WIN
        // Has to be lifted before the checks, since it binds every file this process writes, not
        // just the playlist.
        if (failure == QLatin1String("fsize"))
            setrlimit(RLIMIT_FSIZE, &oldLimit);
        // Root again, if it was root before, for reading back the file and listing the folder.
        user.reset();
#endif

        QVERIFY2(message.startsWith(QStringLiteral("Nelze uložit playlist „%1“").arg(target)),
                 qPrintable(message));
        QVERIFY2(message.contains(cause), qPrintable(message));
        QCOMPARE(readFile(kept), old);
        QCOMPARE(QDir(dir.path()).entryList(all), before);
    }

#ifndef Q_OS_WIN
    // Saving in a folder the user can write to puts a complete new file in the old one's place;
    // in a folder that takes no new files, a writable playlist is rewritten where it is, and a
    // new one cannot be made there. Nothing else is left in the folder either way.
    void saveByFolder_data()
    {
        // `sameFile` matters only where a file was there and the save succeeds; in the other rows
        // it fills the column.
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<QString>("cause"); // empty: the save succeeds
        QTest::addColumn<bool>("sameFile"); // rewritten in place rather than replaced
        // clang-format off
        QTest::addRow("writable folder, file there") << true << true << QString() << false;
        QTest::addRow("writable folder, new file") << true << false << QString() << false;
        QTest::addRow("read-only folder, writable file there") << false << true << QString() << true;
        QTest::addRow("read-only folder, new file") << false << false << "oprávnění k zápisu do složky" << false;
        // clang-format on
    }
    void saveByFolder()
    {
        QFETCH(bool, folderWritable);
        QFETCH(bool, fileThere);
        QFETCH(QString, cause);
        QFETCH(bool, sameFile);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("playlist1.txt"));
        // If a rewrite in place did not cut the file to its new length, the tail of these 300
        // bytes would remain after the new text.
        const QByteArray old(300, 'x'); // longer than the new content
        if (fileThere)
            QVERIFY(writeFile(path, old));
        // Must be read before saving. A replacement is made while the old file still exists, so it
        // cannot have the same number.
        const ino_t oldInode = inodeOf(path);
        const auto writable = qScopeGuard([&dir] {
            QFile::setPermissions(dir.path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        // Done before the switch of user, while the folder still belongs to this process.
        QVERIFY(QFile::setPermissions(
            dir.path(), folderWritable ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                       : QFile::ReadOwner | QFile::ExeOwner));
        QString message;
        {
            // The inner block ends the switch before the checks. The file is handed over along
            // with the folder; left with root, it would not be writable for the ordinary user.
            AsOrdinaryUser user(fileThere ? QStringList{dir.path(), path}
                                          : QStringList{dir.path()});
            QVERIFY2(user.bound(), "cannot act as an ordinary user");
            try {
                PlaylistFile::save(path, {Bee, Drop}, Encoding::Utf8);
            } catch (const ProgramError &e) {
                message = e.message();
            }
        }
        const QDir::Filters all = QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot;
        if (cause.isEmpty()) {
            QVERIFY2(message.isEmpty(), qPrintable(message));
            QCOMPARE(readFile(path), Utf8Mark + (Bee + "\r\n" + Drop + "\r\n").toUtf8());
            QCOMPARE(QDir(dir.path()).entryList(all), QStringList{"playlist1.txt"});
            // The contents are the same whichever way they were saved; only the inode number shows
            // which way was taken.
            if (fileThere)
                QCOMPARE(inodeOf(path) == oldInode, sameFile);
        } else {
            QVERIFY2(message.startsWith(QStringLiteral("Nelze uložit playlist „%1“").arg(path)),
                     qPrintable(message));
            QVERIFY2(message.contains(cause), qPrintable(message));
            // The failed rows start with an empty folder, so even an empty playlist or a temporary
            // file left there is an error.
            QCOMPARE(QDir(dir.path()).entryList(all), QStringList());
        }
    }
#endif

    // A file that cannot be opened names itself and the cause.
    void loadFailure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cause");
        // clang-format off
        QTest::addRow("missing file") << "chybí.txt" << "neexistuje";
        QTest::addRow("a folder") << "složka.txt" << "složka";
        // clang-format on
    }
    void loadFailure()
    {
        QFETCH(QString, name);
        QFETCH(QString, cause);
        QTemporaryDir dir;
        // Made for both rows; the row with the missing file just names another path.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("složka.txt")));
        const QString path = dir.filePath(name);
        try {
            PlaylistFile::load(path);
            // Without this, a load() that quietly returned something would pass.
            QFAIL("no error raised");
        } catch (const ProgramError &e) {
            QVERIFY2(
                e.message().startsWith(QStringLiteral("Nelze otevřít playlist „%1“").arg(path)),
                qPrintable(e.message()));
            QVERIFY2(e.message().contains(cause), qPrintable(e.message()));
        }
    }
};

// Supplies main() with a QCoreApplication, so the tests need no display. The .moc file has to be
// included after it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestPlaylistFile)
#include "tst_playlistfile.moc"
