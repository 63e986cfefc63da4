#pragma once

#include <QPixmap>
#include <QString>

class Picture;

// The pictures built into the program: menu tiles, the screen frame, the playback buttons,
// the magic box and colouring book buttons and the icon. They are drawn at build time from
// the SVG sources in src/art/svg/ and stored as resources under ":/art/".
namespace BuiltinArt {

// The resource path of a built-in picture, e.g. ":/art/menu_summer.png" for
// "menu_summer.png".
QString path(const QString &name);

// The built-in picture of that name at its own pixel size. Raises ProgramError when the
// program was built without it.
QPixmap picture(const QString &name);
// The same scaled to `drawn` (device pixels; an empty size gives it at its own size). Each
// picture is decoded once per size it is asked for and shared by everyone who asks for it at
// that size; a few sizes of each are kept.
QPixmap picture(const QString &name, QSize drawn);

// The built-in picture's own pixel size, read without decoding it; invalid when the program
// was built without it.
QSize naturalSize(const QString &name);

// Gives `target` the built-in picture of that name, decoded when it is first drawn, at the
// size it is drawn at. The control lets it go when its screen is left
// (Picture::releaseDecoded) and takes it from here again when it is next drawn.
void show(Picture *target, const QString &name);

} // namespace BuiltinArt
