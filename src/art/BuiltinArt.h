#pragma once

#include <QCache>
#include <QFuture>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QThreadPool>
#include <QTranslator>

#include "rules/Language.h"

class Picture;

// The pictures built into the program: menu tiles, the screen frame, the playback buttons,
// the magic box and colouring book buttons. Their SVG sources (src/art/svg/, checked at build
// time) are stored as resources under ":/art/" and drawn at run time at the size and device
// pixel ratio they are shown at, so that they are as sharp on a screen at 200 % as at 100 %.
// A picture is asked for by its name, which the compiler checks; one table in BuiltinArt.cpp
// gives each name its source, the size its layouts were made for and whether it is drawn on
// white or keeps its transparent parts. The words on a picture are written in Czech in its
// drawing and translated in the program's translation files (ArtWords.h): one drawing serves
// every language.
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

// The resource path of the source the picture is drawn from in `language`, e.g. ":/art/save.svg",
// the same in every language: the words of the language are put into it when it is drawn. On a
// build without Qt SVG, a drawing at twice the design size, with the words of the language where
// it has words: ":/art/save.png" in Czech, ":/art/sk/save.png" in Slovak.
QString path(Name name, Language language = Language::Czech);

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

// The built-in pictures as drawn for the controls that show them. Built-in pictures never
// change: each is drawn once for each name, pixel size and device pixel ratio and shared by every
// control that shows it so. A screen's frame is drawn again for every size its window is given;
// the sizes used longest ago are forgotten beyond 64 MiB (the pictures shown now live on in
// their controls). Pictures asked for ahead are drawn one after another on a thread of the
// cache's own; when the cache goes, those not yet begun are dropped and the one being drawn is
// waited for. The program has one, which it hands to every window that shows built-in art; a
// test makes one per case. A control given a picture by show() draws it again through the cache
// when its size or screen changes: the cache outlives every such control. GUI thread only.
class Cache
{
public:
    // The pictures with words in `language`, from the program's translation into it
    // (":/i18n/pimpoly_<code>.qm"), whether installed or not.
    explicit Cache(Language language = Language::Czech);
    ~Cache();
    Cache(const Cache &) = delete;
    Cache &operator=(const Cache &) = delete;

    // The picture drawn at `size` layout pixels for a screen of device pixel ratio `ratio`:
    // round(size * ratio) pixels, with that ratio set, so that it is drawn at `size`. Raises
    // ProgramError naming the source when the program's resource is missing or broken.
    QPixmap picture(Name name, QSize size, qreal ratio);
    // The picture at its design size, one pixel per layout pixel.
    QPixmap picture(Name name);

    // Starts drawing the picture at `size` and `ratio` ahead, for picture() to take when it is
    // first shown.
    void prefetch(Name name, QSize size, qreal ratio);

    // Gives `target` the picture, drawn at the size and ratio the control shows it at.
    void show(Picture *target, Name name);

    Language language() const { return m_language; }

private:
    Language m_language;
    // The words of the pictures in the language; read by the drawings ahead too.
    QTranslator m_words;
    // By name, pixel size and ratio.
    QCache<QString, QPixmap> m_pictures{64 * 1024}; // KiB
    // Pictures being drawn ahead, by the same keys.
    QHash<QString, QFuture<QImage>> m_pending;
    // One thread, which loads the pictures' fonts once for all of them.
    QThreadPool m_ahead;
};

} // namespace BuiltinArt
