#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Windows-1250, the "ANSI" code page of Czech and Slovak Windows, in which catalogues and
// playlists made there are written. On Windows the system's own conversion does it; elsewhere
// Qt's (through ICU). Every byte is one character.
namespace CodePage1250 {

// Whether this system can convert the code page at all.
bool available();
QString decode(const QByteArray &bytes);
// The text in the code page; nothing when it holds a character the code page lacks.
std::optional<QByteArray> encode(QStringView text);

} // namespace CodePage1250
