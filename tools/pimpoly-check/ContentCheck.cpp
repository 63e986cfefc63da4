#include "ContentCheck.h"

#include "audio/Mp3Reader.h"
#include "rules/Catalogue.h"
#include "rules/CodePage1250.h"
#include "rules/ContentTree.h"
#include "rules/Mp3Stream.h"
#include "rules/PageName.h"
#include "rules/Season.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace ContentCheck {
namespace {

// The catalogue lines that the screens list, 1 to the end of the furthest range of the season
// table (the colouring book lists no poems).
int catalogueLines()
{
    static const int last = [] {
        int end = seasonTable(SeasonEntry::MagicBox).lastPoem;
        for (const SeasonEntry entry : SeasonPlayerEntries)
            end = std::max(end, int(seasonTable(entry).lastPoem));
        return end;
    }();
    return last;
}

class Checker
{
public:
    explicit Checker(const QString &folder) : m_root(folder) {}

    QList<Finding> findings;

    // The path of a file of the tree as the user wrote the folder.
    QString path(const QString &relative) const
    {
        return m_root.isEmpty() || m_root == QLatin1String(".")
                   ? relative
                   : QDir::cleanPath(m_root + QLatin1Char('/') + relative);
    }
    void report(const QString &relative, int line, const QString &message,
                Kind kind = Kind::Problem)
    {
        findings.append({kind, QStringLiteral("%1:%2: %3%4")
                                   .arg(path(relative))
                                   .arg(line)
                                   .arg(prefix(kind), message)});
    }
    void report(const QString &relative, const QString &message, Kind kind = Kind::Problem)
    {
        findings.append(
            {kind, QStringLiteral("%1: %2%3").arg(path(relative), prefix(kind), message)});
    }

    // Where the program finds the file or folder `relative`: its own name, or one that differs
    // only in letter case, which is reported once for each name that differs.
    QString locate(const QString &relative);

    void catalogue();
    // Whether the catalogue's lines are written in one encoding: a note for a catalogue in
    // Windows-1250, a problem for each line that is not UTF-8 in a UTF-8 catalogue.
    void encodings(const QString &list, const QList<QByteArray> &lines);
    void catalogueLine(int number, const QByteArray &line);
    // Lines after the last one a screen lists: a warning that no screen shows them, and another
    // for those after Catalogue::MaxLines, which are never read. Blank lines at the end count
    // for neither.
    void unshownLines(const QString &list, const QList<QByteArray> &lines);
    // A recording that Pimpoly would refuse to play: not MP3 audio, no sound, or cut off.
    void recordingPlays(const QString &list, int number, const QString &audio, const QString &path);
    void pictures();
    void fonts();
    void coloringBook();
    // The page numbers of the thumbnails (`thumbnails`, their names case-folded; `numbered`, the
    // first name of each number) and of the colouring pages: one finding for each page missing.
    void pageNumbers(const QSet<QString> &thumbnails, QMap<int, QString> numbered);

private:
    static QString prefix(Kind kind)
    {
        switch (kind) {
        case Kind::Warning:
            return QStringLiteral("warning: ");
        case Kind::Note:
            return QStringLiteral("note: ");
        case Kind::Problem:
            break;
        }
        return {};
    }

    QString m_root;
    NameLookup m_names;
    QSet<QString> m_caseReported;
};

QString Checker::locate(const QString &relative)
{
    const NameLookup::Found found = m_names.find(path(relative));
    if (!found.caseOnly)
        return found.path;
    const QString base = path(QString());
    const QString foundRelative =
        base.isEmpty() || base == QLatin1String(".") ? found.path : found.path.mid(base.size() + 1);
    const QStringList asked = relative.split(QLatin1Char('/'));
    const QStringList got = foundRelative.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < asked.size() && i < got.size(); ++i) {
        if (asked[i] == got[i])
            continue;
        const QString name = asked.mid(0, i + 1).join(QLatin1Char('/'));
        if (m_caseReported.contains(name))
            continue;
        m_caseReported.insert(name);
        report(name,
               QStringLiteral("found only as \"%1\", whose letter case differs; Pimpoly finds it, "
                              "but name it exactly so")
                   .arg(path(got.mid(0, i + 1).join(QLatin1Char('/')))),
               Kind::Warning);
    }
    return found.path;
}

bool isPicture(const QString &file)
{
    QImageReader reader(file);
    return reader.canRead();
}

void Checker::catalogue()
{
    const QString list = Catalogue::DefaultPath;
    QFile file(locate(list));
    if (!file.open(QIODevice::ReadOnly)) {
        report(list, QStringLiteral("cannot read the catalogue: %1").arg(file.errorString()));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        report(list, 1,
               QStringLiteral("starts with a byte-order mark, which Pimpoly skips; other programs "
                              "may take it for part of the first name"),
               Kind::Note);
    // All lines, also those beyond the ones the program reads, to count them.
    const QList<QByteArray> lines = Catalogue::lines(bytes, std::numeric_limits<int>::max());
    encodings(list, lines);
    for (int i = 0; i < lines.size() && i < catalogueLines(); ++i)
        catalogueLine(i + 1, lines[i]);
    if (lines.size() < catalogueLines())
        report(list, QStringLiteral("has %1 lines; the seasons need lines 1 to %2")
                         .arg(lines.size())
                         .arg(catalogueLines()));
    unshownLines(list, lines);
}

void Checker::unshownLines(const QString &list, const QList<QByteArray> &lines)
{
    int last = int(lines.size()); // the last line that is not blank
    while (last > catalogueLines() && lines[last - 1].trimmed().isEmpty())
        --last;
    // One warning for the lines first to end, at the first of them; `one` and `many` say the
    // rest, for one line and for several.
    const auto span = [&](int first, int end, const QString &one, const QString &many) {
        report(list, first,
               first == end ? QStringLiteral("line %1 is %2").arg(first).arg(one)
                            : QStringLiteral("lines %1 to %2 (%3 lines) are %4")
                                  .arg(first)
                                  .arg(end)
                                  .arg(end - first + 1)
                                  .arg(many),
               Kind::Warning);
    };
    const QString range = QStringLiteral("beyond the last season's range, which ends at line %1")
                              .arg(catalogueLines());
    if (last > catalogueLines())
        span(catalogueLines() + 1, std::min(last, Catalogue::MaxLines),
             range + QStringLiteral(": no screen shows it"),
             range + QStringLiteral(": no screen shows them"));
    const QString read =
        QStringLiteral("beyond line %1, the last that Pimpoly reads").arg(Catalogue::MaxLines);
    if (last > Catalogue::MaxLines)
        span(Catalogue::MaxLines + 1, last, read + QStringLiteral(": it is never read"),
             read + QStringLiteral(": they are never read"));
}

void Checker::encodings(const QString &list, const QList<QByteArray> &lines)
{
    // A line of plain ASCII reads alike in both and counts for neither.
    QList<int> utf8, ansi; // line numbers
    for (int i = 0; i < lines.size() && i < catalogueLines(); ++i) {
        const QByteArray &line = lines[i];
        if (std::all_of(line.begin(), line.end(), [](char c) { return uchar(c) < 0x80; }))
            continue;
        (Catalogue::encodingOf(line) == Catalogue::Encoding::Utf8 ? utf8 : ansi).append(i + 1);
    }
    if (ansi.isEmpty())
        return;
    if (utf8.isEmpty()) {
        report(list, ansi.first(),
               QStringLiteral("not UTF-8 (from this line on): the whole catalogue is read as "
                              "Windows-1250, as Czech and Slovak Windows save \"ANSI\" text"),
               Kind::Note);
        return;
    }
    // Each line is read in its own encoding: a stray byte or a line pasted from another editor
    // is read as Windows-1250, whatever it was written in.
    for (const int number : std::as_const(ansi))
        report(list, number,
               QStringLiteral("not UTF-8 while the other lines are: Pimpoly reads this line "
                              "alone as Windows-1250; save the whole catalogue as UTF-8"));
}

void Checker::catalogueLine(int number, const QByteArray &line)
{
    const QString list = Catalogue::DefaultPath;
    const Catalogue::Encoding encoding = Catalogue::encodingOf(line);
    const QString text = encoding == Catalogue::Encoding::Utf8
                             ? QStringDecoder(QStringDecoder::Utf8).decode(line)
                             : CodePage1250::decode(line);
    if (text.trimmed().isEmpty()) {
        report(
            list, number,
            QStringLiteral("blank line; every line from 1 to %1 is a poem").arg(catalogueLines()));
        return;
    }
    const QStringList fields = text.split(QStringLiteral(" / "));
    if (fields.size() != 4) {
        report(list, number,
               QStringLiteral("expected four fields \"English / Slovak / Czech / page\", found %1")
                   .arg(fields.size()));
        return;
    }
    if (text.count(QLatin1Char('/')) != 3) {
        report(list, number,
               QStringLiteral("a \"/\" inside a name; only the separators \" / \" may hold one"));
        return;
    }
    const char *const names[] = {"English name", "Slovak name", "Czech name", "page"};
    for (int f = 0; f < 4; ++f) {
        if (fields[f].trimmed().isEmpty())
            report(list, number, QStringLiteral("empty %1").arg(QLatin1String(names[f])));
    }
    // The page is read byte by byte in the 8-bit code page, not as UTF-8.
    for (const QChar c : fields[3]) {
        if (c.unicode() > 0x7E || c.unicode() < 0x20) {
            report(list, number,
                   QStringLiteral("the page \"%1\" is not plain ASCII").arg(fields[3]));
            break;
        }
    }
    const Poem poem = Catalogue::splitLine(line, encoding).poem;
    const std::optional<QString> audio = Catalogue::audioPath(number, poem.english);
    if (!audio) {
        report(list, number, QStringLiteral("the English name cannot name a recording"));
        return;
    }
    // The same tree serves Windows, where these characters cannot stand in a file name.
    static const QRegularExpression forbidden(QStringLiteral("[\\\\:*?\"<>|]"));
    const QString fileName = QFileInfo(*audio).fileName();
    if (fileName.contains(forbidden))
        report(list, number,
               QStringLiteral("the recording's name \"%1\" holds a character that Windows does not "
                              "allow in file names")
                   .arg(fileName));
    const QFileInfo recording(locate(*audio));
    if (!recording.isFile())
        report(list, number, QStringLiteral("missing recording \"%1\"").arg(*audio));
    else if (recording.size() == 0)
        report(list, number, QStringLiteral("empty recording \"%1\"").arg(*audio));
    else
        recordingPlays(list, number, *audio, recording.filePath());
}

void Checker::recordingPlays(const QString &list, int number, const QString &audio,
                             const QString &path)
{
    // Read and decoded through the player's own reader: what fails here fails there.
    const Mp3Reader::Problem problem = Mp3Reader::check(path);
    switch (problem.kind) {
    case Mp3Reader::Problem::Kind::None:
        return;
    case Mp3Reader::Problem::Kind::Unreadable: {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        report(list, number,
               QStringLiteral("unreadable recording \"%1\": %2").arg(audio, file.errorString()));
        return;
    }
    case Mp3Reader::Problem::Kind::Undecodable:
        report(
            list, number,
            QStringLiteral("recording \"%1\" cannot be decoded: it cannot be played").arg(audio));
        return;
    case Mp3Reader::Problem::Kind::Frames:
        break;
    }
    switch (problem.verdict) {
    case Mp3Stream::Verdict::Playable:
        break;
    case Mp3Stream::Verdict::Empty:
        report(list, number, QStringLiteral("recording \"%1\" holds no sound").arg(audio));
        break;
    case Mp3Stream::Verdict::NotAudio:
        report(list, number,
               QStringLiteral("recording \"%1\" is not MP3 audio: it cannot be played").arg(audio));
        break;
    case Mp3Stream::Verdict::Truncated:
        report(
            list, number,
            QStringLiteral("recording \"%1\" is cut off: its last frame is incomplete").arg(audio));
        break;
    }
}

void Checker::pictures()
{
    QStringList names;
    for (const SeasonEntry entry : SeasonPlayerEntries) {
        const Season s = seasonTable(entry);
        names << s.picture << s.strip.file;
    }
    for (const ContentTree::ButtonPictures &b : ContentTree::PlaybackButtons)
        names << b.plain << b.hover;
    for (const ContentTree::ButtonPictures &b : {ContentTree::ArrowRight, ContentTree::ArrowLeft})
        names << b.plain << b.hover;
    for (const QString &name : std::as_const(names)) {
        const QString rel = ContentTree::picture(name);
        const QString file = locate(rel);
        if (!QFileInfo(file).isFile())
            report(rel, QStringLiteral("missing picture"));
        else if (!isPicture(file))
            report(rel, QStringLiteral("not a picture that can be read"));
    }
}

void Checker::fonts()
{
    for (const QString &name : ContentTree::FontFiles) {
        const QString rel = ContentTree::font(name);
        if (!QFileInfo(locate(rel)).isFile())
            report(rel, QStringLiteral("missing font file"));
    }
}

void Checker::coloringBook()
{
    const QString previews = ContentTree::PreviewFolder;
    const QDir dir(locate(previews));
    if (!dir.exists()) {
        report(previews, QStringLiteral("missing folder; the colouring book would be empty"));
        return;
    }
    // Every file but those desktops add becomes a thumbnail, in the folder's order; each opens
    // the page its own name says.
    const QFileInfoList entries = ContentTree::contentFiles(dir.path());
    QSet<QString> thumbnails;    // their names, letter case aside
    QMap<int, QString> numbered; // page number: the first thumbnail or page of that number
    for (const QFileInfo &entry : entries) {
        const QString name = entry.fileName();
        const QString rel = ContentTree::preview(name);
        thumbnails.insert(name.toCaseFolded());
        if (PageName::isWellFormed(name) && !numbered.contains(*PageName::number(name)))
            numbered.insert(*PageName::number(name), name);
        if (!isPicture(entry.filePath())) {
            report(rel, QStringLiteral("not a picture; the colouring book stops at it"));
            continue;
        }
        if (!PageName::isWellFormed(name))
            report(rel, QStringLiteral("the name is not \"NN#page.ext\": two digits, \"#\", the "
                                       "page, a dot and the picture type"));
        const QString page = ContentTree::page(name);
        const QString pageFile = locate(page);
        if (!QFileInfo(pageFile).isFile())
            report(rel, QStringLiteral("no full page \"%1\"").arg(page));
        else if (!isPicture(pageFile))
            report(page, QStringLiteral("not a picture that can be read"));
    }
    pageNumbers(thumbnails, numbered);
}

void Checker::pageNumbers(const QSet<QString> &thumbnails, QMap<int, QString> numbered)
{
    // A page is missing once: where the book still has one of its two pictures, by the name of
    // the other; where it has neither, by its number between its neighbours.
    const QDir pages(locate(ContentTree::PageFolder));
    for (const QFileInfo &entry : ContentTree::contentFiles(pages.path())) {
        const QString name = entry.fileName();
        if (!PageName::isWellFormed(name))
            continue;
        if (!numbered.contains(*PageName::number(name)))
            numbered.insert(*PageName::number(name), name);
        if (!thumbnails.contains(name.toCaseFolded()))
            report(ContentTree::preview(name),
                   QStringLiteral("missing thumbnail of the page \"%1\"; the colouring book "
                                  "cannot show that page")
                       .arg(ContentTree::page(name)));
    }
    if (numbered.isEmpty())
        return;
    for (int n = 1; n < numbered.lastKey(); ++n) {
        if (numbered.contains(n))
            continue;
        const auto next = numbered.upperBound(n);
        const QString after =
            next == numbered.begin()
                ? QString()
                : QStringLiteral("after \"%1\" and ").arg(std::prev(next).value());
        report(ContentTree::PreviewFolder,
               QStringLiteral("no page %1, %2before \"%3\": neither its thumbnail nor its page "
                              "is there; number the pages 01, 02, ... without gaps")
                   .arg(n, 2, 10, QLatin1Char('0'))
                   .arg(after, next.value()));
    }
}

} // namespace

QList<Finding> findings(const QString &folder)
{
    Checker c(folder);
    c.catalogue();
    c.pictures();
    c.fonts();
    c.coloringBook();
    return c.findings;
}

QStringList check(const QString &folder)
{
    QStringList problems;
    for (const Finding &f : findings(folder))
        if (f.kind == Kind::Problem)
            problems << f.text;
    return problems;
}

} // namespace ContentCheck
