#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

// The magic box's playlist file: one item per line, every line ended by CR LF, in the encoding
// that a byte-order mark at the start names. Without a mark: UTF-8 when the text is UTF-8, not
// plain ASCII, and holds only the letters and punctuation of Czech, Slovak and the Latin-script
// languages around them (as text editors on Linux save it), else Windows-1250 (the code page of
// Czech and Slovak Windows systems), whose bytes form such UTF-8 only in rare cases.
namespace PlaylistFile {

enum class Encoding
{
    Ansi,       // Windows-1250, no mark
    Utf8,       // EF BB BF
    Utf8NoMark, // UTF-8 without a mark
    Utf16LE,    // FF FE
    Utf16BE,    // FE FF
};

struct Contents
{
    QStringList items;
    Encoding encoding = Encoding::Ansi;
};

// Reads the whole of `in`. The mark is skipped; a line ends at CR LF, a lone CR or a lone LF; a
// line break at the very end adds no item, an empty line in between is an empty item; the text
// ends at its first zero character. Text after a UTF-8 mark that is not valid UTF-8, and UTF-16
// text with an odd number of bytes or a broken surrogate pair, are refused with ProgramError,
// which names `fileNameForMessages`; so is a device that cannot be read.
Contents read(QIODevice &in, const QString &fileNameForMessages);

// Writes the mark of `encoding` (none for Ansi and Utf8NoMark) and then every item followed by CR
// LF. Items that Windows-1250 cannot hold, or whose Windows-1250 bytes would read as UTF-8, are
// written as UTF-8 with its mark instead of Ansi; so are items for Utf8NoMark that would read
// as Windows-1250. Nothing is lost, and the file reads back equal.
void write(QIODevice &out, const QStringList &items, Encoding encoding);

// Opens the file at `path` and reads it; ProgramError names the file and the cause.
Contents load(const QString &path);

// Replaces the file at `path` as a whole: either the new content is there afterwards or the old
// file is left untouched and ProgramError names the file and the cause. In a folder that takes
// no new files, a writable file there is rewritten in place instead; a failure while writing
// can then leave it cut short.
void save(const QString &path, const QStringList &items, Encoding encoding);

} // namespace PlaylistFile
