#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Windows-1250, the "ANSI" code page of Czech and Slovak Windows, in which catalogues and
// playlists made there are written. Every byte is one character. The code page's table is our
// own, the same on every system: it reads every byte as Windows' own conversion does, the five
// bytes the code page leaves unassigned (0x81, 0x83, 0x88, 0x90, 0x98) as the control characters
// of the same number, as Windows and ICU both read them.
namespace CodePage1250 {

QString decode(const QByteArray &bytes);
// The text in the code page; nothing when it holds a character the code page lacks.
std::optional<QByteArray> encode(QStringView text);

} // namespace CodePage1250
