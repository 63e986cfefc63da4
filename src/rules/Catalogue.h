#pragma once

#include "rules/ContentTree.h"
#include "rules/Season.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The poem catalogue MP3/list.txt: one poem per line, "English / Slovak / Czech / page".
namespace Catalogue {

inline const QString DefaultPath = ContentTree::CatalogueFile;

// Lines beyond this one are not read: ranges are 8-bit line numbers.
constexpr int MaxLines = 255;

// One catalogue line taken apart from the right.
struct SplitLine
{
    QString listEntry; // the three names joined by " / "
    Poem poem;
};

// How the names of a catalogue line are written. The page field is always read byte by byte in
// Windows-1250.
enum class Encoding
{
    Utf8,        // the catalogue's own encoding, with or without a byte-order mark
    Windows1250, // "ANSI" as a Czech or Slovak Windows editor saves it
};

// Each line is read on its own: a line that is valid UTF-8 is read as UTF-8, any other as
// Windows-1250, so one line pasted from another editor garbles only itself. Text that is
// valid UTF-8 as a whole is Utf8 here, any other Windows1250.
Encoding encodingOf(const QByteArray &line);

// Splits one line (without its line end) as the reader does. Lines that break the format are
// split by the same arithmetic, never refused.
SplitLine splitLine(const QByteArray &line, Encoding encoding = Encoding::Utf8);

// Splits raw catalogue bytes into lines: CR LF, LF or a lone CR end a line, a final line end
// adds no empty line, a UTF-8 byte-order mark at the start is dropped, and only the first
// `maxLines` lines are kept: the reader's MaxLines, or more where the lines it leaves out are
// to be counted.
QList<QByteArray> lines(const QByteArray &bytes, int maxLines = MaxLines);

// A poem of a screen's range, as the screen lists, shows and plays it.
struct Item
{
    int line = 0;      // its catalogue line, from 1
    QString listEntry; // as the lists show it
    Poem poem;
    // The recording (audioPath); none where the name would lead out of the MP3 folder.
    std::optional<QString> recording;
};

// The poems of a season's range, in file order: item n of a list is poems[n].
struct Range
{
    int firstLine = 0; // the range's first catalogue line
    QList<Item> poems;

    QStringList listEntries() const;
    // The poem of list row `row`; none for a row the list does not have.
    const Item *at(qsizetype row) const
    {
        return row >= 0 && row < poems.size() ? &poems[row] : nullptr;
    }
};

// Reads the poems of `season`'s range (at most MaxPoems) from the catalogue at `path`, found
// through `names` as content tree names are; each line in its own encoding (see encodingOf).
// No poems when the catalogue has no line in the range: then there is nothing to select or
// load. Raises ProgramError when the file cannot be opened or read.
Range read(const Season &season, NameLookup &names, const QString &path = DefaultPath);

// The recording of the poem on catalogue line `lineNumber` with English name `english`:
// "MP3/" + two-digit line number + " " + the name cut before its last "?" + ".mp3".
// No path when the name would lead out of the MP3 folder.
std::optional<QString> audioPath(int lineNumber, const QString &english);

} // namespace Catalogue
