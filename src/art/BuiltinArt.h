#pragma once

#include <QPixmap>
#include <QString>

class Picture;

// The pictures built into the program: menu tiles, the screen frame, the playback buttons,
// the magic box and colouring book buttons. Their SVG sources (src/art/svg/, checked at build
// time) are stored as resources under ":/art/" and drawn at run time at the size and device
// pixel ratio they are shown at, so that they are as sharp on a screen at 200 % as at 100 %.
// A picture's name keeps the suffix it once had as a file: a ".jpg" picture is drawn on
// white, a ".png" one keeps its transparent parts. The window icon's pixel sizes are drawn at
// build time ("icon_16.png" and so on) and are read through path().
namespace BuiltinArt {

// The resource path of a file built into the program, e.g. ":/art/icon_32.png".
QString path(const QString &name);

// The size, in the layout's pixels, the picture of that name was made for. Raises
// ProgramError when the program has no picture of that name.
QSize designSize(const QString &name);

// The picture of that name drawn at `size` layout pixels for a screen of device pixel ratio
// `ratio`: round(size * ratio) pixels, with that ratio set, so that it is drawn at `size`.
// Drawn once for each name, pixel size and ratio, and shared. Raises ProgramError when the
// program has no picture of that name. GUI thread only.
QPixmap picture(const QString &name, QSize size, qreal ratio);
// The picture at its design size, one pixel per layout pixel.
QPixmap picture(const QString &name);

// Starts drawing the picture of that name at `size` and `ratio` on Qt's thread pool, for
// picture() to take when it is first shown. GUI thread only.
void prefetch(const QString &name, QSize size, qreal ratio);

// Gives `target` the picture of that name, drawn at the size and ratio the control shows it at.
void show(Picture *target, const QString &name);

} // namespace BuiltinArt
