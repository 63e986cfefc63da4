#include "rules/PlaylistFile.h"

#include "rules/CodePage1250.h"
#include "rules/FileErrors.h"
#include "rules/ProgramError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include <optional>

#include <algorithm>

namespace PlaylistFile {
namespace {

// The words the user reads, in the translations' context "PlaylistFile".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PlaylistFile)
};

QByteArray markOf(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return QByteArrayLiteral("\xEF\xBB\xBF");
    case Encoding::Utf16LE:
        return QByteArrayLiteral("\xFF\xFE");
    case Encoding::Utf16BE:
        return QByteArrayLiteral("\xFE\xFF");
    case Encoding::Utf8NoMark:
    case Encoding::Ansi:
        break;
    }
    return {};
}

// The decoders keep a second mark right after the first as a character of the first item:
// only the mark that names the encoding is not part of the text. Stateless, so that a
// sequence cut off at the end of the file counts as an error instead of vanishing.
constexpr auto DecoderFlags =
    QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom;

bool isAscii(const QByteArray &bytes)
{
    return std::all_of(bytes.cbegin(), bytes.cend(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The characters of Czech and Slovak text and of the Latin-script languages around them, as a
// playlist holds them whichever of the two encodings it was saved in:
// - U+0000 to U+007F, ASCII;
// - U+00A0 to U+017F: Latin-1's letters and signs (the no-break space, « », §, °, ×, ä ö ü ß,
//   á é í ó ú ý ô) and Latin Extended-A (č ď ě ĺ ľ ň ŕ ř š ť ů ž, the Polish and Hungarian
//   letters). Not the control characters U+0080 to U+009F in between, which no text holds;
// - U+2000 to U+206F, general punctuation: spaces, dashes, the quotes „ “ ‚ ‘ ” ’ ‹ ›, the
//   ellipsis, bullets, per mille;
// - the rest of Windows-1250: the spacing accents ˇ ˘ ˙ ˛ ˝, the euro sign and ™, so that
//   whatever a Czech or Slovak Windows can type reads the same from UTF-8.
bool isPlaylistCharacter(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0x17F) || (c >= 0x2000 && c <= 0x206F))
        return true;
    switch (c) {
    case 0x02C7: // ˇ
    case 0x02D8: // ˘
    case 0x02D9: // ˙
    case 0x02DB: // ˛
    case 0x02DD: // ˝
    case 0x20AC: // €
    case 0x2122: // ™
        return true;
    default:
        return false;
    }
}

// Text without a mark is UTF-8 when it is valid UTF-8, is not plain ASCII (which reads the same
// either way and keeps being saved as it was on Windows), and every character it decodes to is
// one of isPlaylistCharacter. Windows-1250 text is valid UTF-8 only by chance, and then it
// decodes to characters no Czech or Slovak playlist holds. A capital with an accent, ß or ×
// (bytes C6 to DF) followed by Š Ť Ž š ť ž Ľ ľ, a Polish letter or a quote (80 to BF) becomes
// a letter of Latin Extended-B, a combining mark, or Greek, Cyrillic, Hebrew, Arabic or Syriac:
// "Čš" (C8 9A) becomes "Ț", "VÝŠKA" "V݊KA". A small letter with an accent (E0 to EF) followed
// by two such bytes becomes a character of another script or a symbol, "píšťalka" "p횝alka",
// and punctuation only after "â"; ð ń ň ó ô (F0 to F4) followed by three become characters
// beyond U+FFFF; "Â" followed by € ‚ „ … Š Ť Ž and the like becomes a control character. Only
// "Â" followed by A0 to BF, and "Ă", "Ä" and "Ĺ" (C3 to C5) followed by any of them, stay
// ambiguous: the capitals "PÄŤ" read as UTF-8 "Pč". What this program saves in Windows-1250 is
// never read so: fileContent gives such text its UTF-8 mark.
bool readsAsUtf8(const QByteArray &bytes)
{
    if (isAscii(bytes))
        return false;
    QStringDecoder decoder(QStringConverter::Utf8, DecoderFlags);
    const QString text = decoder.decode(bytes);
    return !decoder.hasError() && std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return isPlaylistCharacter(c.unicode());
    });
}

Encoding detect(const QByteArray &bytes)
{
    for (Encoding e : {Encoding::Utf8, Encoding::Utf16LE, Encoding::Utf16BE}) {
        if (bytes.startsWith(markOf(e)))
            return e;
    }
    return readsAsUtf8(bytes) ? Encoding::Utf8NoMark : Encoding::Ansi;
}

[[noreturn]] void refuse(const QString &fileName, const QString &cause)
{
    throw ProgramError(Texts::tr("Nelze načíst playlist „%1“: %2.").arg(fileName, cause));
}

QString decode(const QByteArray &body, Encoding encoding, const QString &fileName)
{
    switch (encoding) {
    case Encoding::Utf8:
    case Encoding::Utf8NoMark: {
        QStringDecoder decoder(QStringConverter::Utf8, DecoderFlags);
        QString text = decoder.decode(body);
        if (decoder.hasError())
            refuse(fileName, Texts::tr("text za značkou UTF-8 není platný text v UTF-8"));
        return text;
    }
    case Encoding::Utf16LE:
    case Encoding::Utf16BE: {
        if (body.size() % 2 != 0)
            refuse(fileName, Texts::tr("text v UTF-16 je poškozený (lichý počet bajtů)"));
        QStringDecoder decoder(encoding == Encoding::Utf16LE ? QStringConverter::Utf16LE
                                                             : QStringConverter::Utf16BE,
                               DecoderFlags);
        QString text = decoder.decode(body);
        // The UTF-16 decoder passes unpaired surrogates through without complaint.
        if (decoder.hasError() || !QStringView(text).isValidUtf16())
            refuse(fileName, Texts::tr("text v UTF-16 je poškozený (neúplný znak)"));
        return text;
    }
    case Encoding::Ansi:
        break;
    }
    return CodePage1250::decode(body);
}

QStringList splitLines(QStringView text)
{
    QStringList items;
    qsizetype start = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n') {
            ++i;
            continue;
        }
        items.append(text.mid(start, i - start).toString());
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = ++i;
    }
    if (start < n) // the last line had no line break
        items.append(text.mid(start).toString());
    return items;
}

// The text in an encoding that holds every character; nothing for Windows-1250 when it lacks one.
std::optional<QByteArray> encode(const QString &text, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
    case Encoding::Utf8NoMark:
        return QStringEncoder(QStringConverter::Utf8).encode(text);
    case Encoding::Utf16LE:
        return QStringEncoder(QStringConverter::Utf16LE).encode(text);
    case Encoding::Utf16BE:
        return QStringEncoder(QStringConverter::Utf16BE).encode(text);
    case Encoding::Ansi:
        break;
    }
    return CodePage1250::encode(text);
}

QByteArray fileContent(const QStringList &items, Encoding encoding)
{
    QByteArray bytes = markOf(encoding);
    for (const QString &item : items) {
        const std::optional<QByteArray> line = encode(item + QStringLiteral("\r\n"), encoding);
        // A name Windows-1250 cannot hold would be lost: the playlist is written as UTF-8 with
        // its mark instead, which this program and the old one both read.
        if (!line)
            return fileContent(items, Encoding::Utf8);
        bytes += *line;
    }
    // Text without a mark must read back in the encoding it was written in: Windows-1250 bytes
    // that read as UTF-8 ("PÄŤ" as "Pč") or begin like a mark, and UTF-8 with a character
    // beyond those of Czech and Slovak text (a name from the catalogue), are written as UTF-8
    // with its mark too. Plain ASCII reads the same either way.
    if ((encoding == Encoding::Ansi || encoding == Encoding::Utf8NoMark) && !isAscii(bytes) &&
        detect(bytes) != encoding)
        return fileContent(items, Encoding::Utf8);
    return bytes;
}

QString describeSaveProblem(const QString &path, QFileDevice::FileError error,
                            const QString &systemText)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (info.isDir())
        return Texts::tr("je to složka, ne soubor");
    if (!folder.exists())
        return Texts::tr("složka neexistuje");
    if (!folder.isDir())
        return Texts::tr("v cestě je soubor místo složky");
    // A file that exists is rewritten in place when its folder takes no new files: then only
    // its own permission matters.
    if (info.exists() && !info.isWritable())
        return Texts::tr("soubor je jen pro čtení");
    if (!folder.isWritable())
        return Texts::tr("chybí oprávnění k zápisu do složky");
    if (error == QFileDevice::PermissionsError)
        return Texts::tr("chybí oprávnění");
    if (error == QFileDevice::ResourceError)
        return Texts::tr("na disku není dost místa");
    if (systemText.isEmpty())
        return Texts::tr("soubor nelze zapsat");
    return Texts::tr("soubor nelze zapsat (%1)").arg(systemText);
}

[[noreturn]] void refuseSave(const QString &path, const QString &cause)
{
    throw ProgramError(Texts::tr("Nelze uložit playlist „%1“: %2.").arg(path, cause));
}

[[noreturn]] void refuseSave(const QString &path, const QSaveFile &file)
{
    refuseSave(path, describeSaveProblem(path, file.error(), file.errorString()));
}

} // namespace

Contents read(QIODevice &in, const QString &fileNameForMessages)
{
    const auto *file = qobject_cast<const QFileDevice *>(&in);
    const auto failed = [&] {
        const QString cause =
            file ? describeFileProblem(fileNameForMessages, file->error(), file->errorString())
                 : Texts::tr("soubor nelze přečíst");
        return ProgramError(
            Texts::tr("Nelze přečíst playlist „%1“: %2.").arg(fileNameForMessages, cause));
    };
    if (!in.isReadable())
        throw failed();
    const QByteArray bytes = in.readAll();
    if (file && file->error() != QFileDevice::NoError)
        throw failed();

    Contents contents;
    contents.encoding = detect(bytes);
    QString text =
        decode(bytes.mid(markOf(contents.encoding).size()), contents.encoding, fileNameForMessages);
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0)
        text.truncate(zero);
    contents.items = splitLines(text);
    return contents;
}

void write(QIODevice &out, const QStringList &items, Encoding encoding)
{
    out.write(fileContent(items, encoding));
}

Contents load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ProgramError(
            Texts::tr("Nelze otevřít playlist „%1“: %2.")
                .arg(path, describeFileProblem(path, file.error(), file.errorString())));
    return read(file, path);
}

void save(const QString &path, const QStringList &items, Encoding encoding)
{
    // The new content goes to a temporary file beside the old one and takes its place only
    // when all of it was written. A folder that takes no new files (a shared folder, a
    // read-only one with a writable playlist in it) still lets the file itself be rewritten in
    // place: there the save is no longer all or nothing, but it works as the user expects.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        refuseSave(path, file);
    // Every byte must be in the file before it replaces the old one. Qt takes a short write
    // (a full disk, a file size limit) for success and reports it only from flush(): commit()
    // would put the cut-off file in place.
    const QByteArray bytes = fileContent(items, encoding);
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // The temporary file goes with `file`; the system's reason is lost by then.
        refuseSave(path, file.error() == QFileDevice::ResourceError
                             ? Texts::tr("na disku není dost místa")
                             : Texts::tr("soubor se nepodařilo zapsat celý (plný disk "
                                         "nebo příliš velký soubor)"));
    }
    if (!file.commit())
        refuseSave(path, file);
}

} // namespace PlaylistFile
