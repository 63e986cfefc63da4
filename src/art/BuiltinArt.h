#pragma once

#include <QPixmap>
#include <QString>

class Picture;

// The pictures built into the program: menu tiles, the screen frame, the playback buttons,
// the magic box and colouring book buttons. Their SVG sources (src/art/svg/, checked at build
// time) are stored as resources under ":/art/" and drawn at run time at the size and device
// pixel ratio they are shown at, so that they are as sharp on a screen at 200 % as at 100 %.
// A picture is asked for by its name, which the compiler checks; one table in BuiltinArt.cpp
// gives each name its source, the size its layouts were made for and whether it is drawn on
// white or keeps its transparent parts.
namespace BuiltinArt {

enum class Name
{
    MenuSummer,
    MenuSpring,
    MenuWinter,
    MenuAutumn,
    MenuYear,
    MenuMagicBox,
    MenuColoringBook,
    Back,
    // The list frame on white, for the screens whose frame covers what lies beneath it.
    ListFrameOnWhite,
    ListFrame,
    Flower,
    Flower2,
    Play,
    Pause,
    Stop,
    Replay,
    ArrowRight,
    ArrowLeft,
    Save,
    Load,
    Print,
};

// Every name, in the table's order.
const QList<Name> &names();

// The resource path of the SVG source the picture is drawn from, e.g. ":/art/back.svg".
QString path(Name name);

// The window icon: its pixel sizes, drawn at build time for the window icon, the icon theme and
// the Windows icon, and the scalable source beside them for the icon theme.
enum class Icon
{
    Px16,
    Px32,
    Px48,
    Px256,
    Scalable
};

// The resource path of the icon, e.g. ":/art/icon_32.png".
QString path(Icon icon);

// The size, in the layout's pixels, the picture was made for.
QSize designSize(Name name);

// The picture drawn at `size` layout pixels for a screen of device pixel ratio `ratio`:
// round(size * ratio) pixels, with that ratio set, so that it is drawn at `size`. Drawn once for
// each name, pixel size and ratio, and shared. Raises ProgramError naming the source when the
// program's resource is missing or broken. GUI thread only.
QPixmap picture(Name name, QSize size, qreal ratio);
// The picture at its design size, one pixel per layout pixel.
QPixmap picture(Name name);

// Starts drawing the picture at `size` and `ratio` on Qt's thread pool, for picture() to take
// when it is first shown. GUI thread only.
void prefetch(Name name, QSize size, qreal ratio);

// Gives `target` the picture, drawn at the size and ratio the control shows it at.
void show(Picture *target, Name name);

} // namespace BuiltinArt
