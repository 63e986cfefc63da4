#include "art/BuiltinArt.h"

#include "platform/Picture.h"
#include "rules/ProgramError.h"

#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#ifndef PIMPOLY_PRERENDERED_ART
#include <QSvgRenderer>
#endif

#include <cstddef>
#include <iterator>

namespace BuiltinArt {
namespace {

enum class Background
{
    Transparent,
    White
};

struct Art
{
    Name name;
    const char *source; // in ":/art/", without the file type
    QSize size;
    Background background;
};

constexpr auto Transparent = Background::Transparent;
constexpr auto White = Background::White;

// clang-format off
constexpr Art arts[] = {
    {Name::MenuSummer,       "menu_summer",       {234, 202},   Transparent},
    {Name::MenuSpring,       "menu_spring",       {222, 230},   Transparent},
    {Name::MenuWinter,       "menu_winter",       {235, 203},   Transparent},
    {Name::MenuAutumn,       "menu_autumn",       {217, 230},   Transparent},
    {Name::MenuYear,         "menu_year",         {197, 200},   Transparent},
    {Name::MenuMagicBox,     "menu_magicbox",     {209, 81},    Transparent},
    {Name::MenuColoringBook, "menu_coloringbook", {200, 81},    Transparent},
    {Name::Back,             "back",              {50, 50},     Transparent},
    {Name::ListFrameOnWhite, "listframe",         {576, 768},   White},
    {Name::ListFrame,        "listframe",         {1062, 1417}, Transparent},
    {Name::Flower,           "flower",            {500, 489},   Transparent},
    {Name::Flower2,          "flower2",           {719, 709},   Transparent},
    {Name::Play,             "btn_play",          {100, 100},   White},
    {Name::Pause,            "btn_pause",         {100, 100},   White},
    {Name::Stop,             "btn_stop",          {100, 100},   White},
    {Name::Replay,           "btn_replay",        {100, 100},   White},
    {Name::ArrowRight,       "arrow_right",       {100, 46},    Transparent},
    {Name::ArrowLeft,        "arrow_left",        {100, 46},    Transparent},
    {Name::Save,             "save",              {215, 87},    Transparent},
    {Name::Load,             "load",              {215, 87},    Transparent},
    {Name::Print,            "print",             {55, 30},     Transparent},
};
// clang-format on

// A name is its row's place in the table, so that a lookup is an index.
constexpr bool inNameOrder()
{
    for (std::size_t i = 0; i < std::size(arts); ++i)
        if (arts[i].name != Name(i))
            return false;
    return true;
}
static_assert(inNameOrder(), "the table lists the names in the order of their enumeration");
static_assert(std::size(arts) == std::size_t(Name::Print) + 1,
              "the table has a row for every name, Print being the last");

// What the user is told when a built-in picture cannot be drawn, naming it.
ProgramError missing(const QString &what)
{
    return ProgramError(
        QStringLiteral("Vestavěný obrázek %1 v programu chybí nebo je poškozený.").arg(what));
}

// A name made by a cast from a number outside the enumeration has no row: that is told like
// a missing picture rather than read past the table.
const Art &find(Name name)
{
    const auto row = std::size_t(name);
    if (row >= std::size(arts))
        throw missing(QString::number(int(name)));
    return arts[row];
}

#ifndef PIMPOLY_PRERENDERED_ART

QString sourcePath(const Art &art)
{
    return QStringLiteral(":/art/%1.svg").arg(QLatin1String(art.source));
}

// The source, ready to be drawn at any size into a painter's rectangle.
class Source
{
public:
    explicit Source(const QString &path) : m_renderer(path)
    {
        if (!m_renderer.isValid())
            throw missing(path);
    }
    void draw(QPainter &painter, QSize pixels)
    {
        m_renderer.render(&painter, QRectF(QPointF(), pixels));
    }

private:
    QSvgRenderer m_renderer;
};

#else

// Built against a Qt without its SVG module (the Windows build), the program carries each
// picture drawn at build time at twice its design size, and scales that: exact at 200 %,
// averaged down below it.
QString sourcePath(const Art &art)
{
    return QStringLiteral(":/art/%1.png").arg(QLatin1String(art.source));
}

class Source
{
public:
    explicit Source(const QString &path) : m_image(path)
    {
        if (m_image.isNull())
            throw missing(path);
    }
    void draw(QPainter &painter, QSize pixels)
    {
        painter.drawImage(QPoint(), m_image.size() == pixels
                                        ? m_image
                                        : m_image.scaled(pixels, Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation));
    }

private:
    QImage m_image;
};

#endif

QImage draw(const Art &art, QSize pixels)
{
    Source source(sourcePath(art));
    const bool onWhite = art.background == White;
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(onWhite ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    source.draw(painter, pixels);
    painter.end();
    return onWhite ? image.convertToFormat(QImage::Format_RGB32) : image;
}

QString keyOf(Name name, QSize pixels, qreal ratio)
{
    return QStringLiteral("%1 %2x%3 %4")
        .arg(int(name))
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(ratio);
}

} // namespace

const QList<Name> &names()
{
    static const QList<Name> all = [] {
        QList<Name> list;
        for (const Art &art : arts)
            list << art.name;
        return list;
    }();
    return all;
}

QString path(Name name)
{
    return sourcePath(find(name));
}

QString path(Icon icon)
{
    // The pixel sizes are drawn by src/art/CMakeLists.txt under these names.
    switch (icon) {
    case Icon::Px16:
        return QStringLiteral(":/art/icon_16.png");
    case Icon::Px32:
        return QStringLiteral(":/art/icon_32.png");
    case Icon::Px48:
        return QStringLiteral(":/art/icon_48.png");
    case Icon::Px256:
        return QStringLiteral(":/art/icon_256.png");
    case Icon::Scalable:
        break;
    }
    return QStringLiteral(":/art/icon.svg");
}

QSize designSize(Name name)
{
    return find(name).size;
}

Cache::Cache()
{
    m_ahead.setMaxThreadCount(1);
}

Cache::~Cache()
{
    // Drawings not begun are dropped, as nothing would take them; the one being drawn is waited
    // for, so that no drawing goes on after the windows and the cache are gone.
    m_ahead.clear();
    m_ahead.waitForDone();
}

QPixmap Cache::picture(Name name, QSize size, qreal ratio)
{
    const Art &art = find(name);
    const QSize pixels = size * ratio;
    if (pixels.isEmpty())
        return {};
    const QString key = keyOf(name, pixels, ratio);
    if (const QPixmap *found = m_pictures.object(key))
        return *found;
    QImage image;
    if (m_pending.contains(key))
        image = m_pending.take(key).result();
    if (image.isNull()) // not drawn ahead, or failed there: drawn here, raising the error
        image = draw(art, pixels);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    m_pictures.insert(key, new QPixmap(pixmap),
                      qMax<qsizetype>(1, qsizetype(pixels.width()) * pixels.height() / 256));
    return pixmap;
}

void Cache::prefetch(Name name, QSize size, qreal ratio)
{
    const Art &art = find(name);
    const QSize pixels = size * ratio;
    const QString key = keyOf(name, pixels, ratio);
    if (pixels.isEmpty() || m_pictures.contains(key) || m_pending.contains(key))
        return;
    m_pending.insert(key, QtConcurrent::run(&m_ahead, [art, pixels] {
                         try {
                             return draw(art, pixels);
                         } catch (const ProgramError &) {
                             return QImage();
                         }
                     }));
}

QPixmap Cache::picture(Name name)
{
    return picture(name, designSize(name), 1);
}

void Cache::show(Picture *target, Name name)
{
    target->setScalablePicture(designSize(name), [this, name](QSize size, qreal ratio) {
        return picture(name, size, ratio);
    });
}

} // namespace BuiltinArt
