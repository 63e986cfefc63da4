#include "art/BuiltinArt.h"

#include "platform/Picture.h"
#include "rules/ProgramError.h"

#include <QCoreApplication>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#ifndef PIMPOLY_PRERENDERED_ART
#include <QSvgRenderer>
#endif

#include <cstddef>
#include <iterator>

namespace BuiltinArt {
namespace {

// The words the user reads, in the translations' context "BuiltinArt".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(BuiltinArt)
};

enum class Background
{
    Transparent,
    White
};

// Whether the words on a picture differ between the languages the program speaks, and so it has
// a drawing for each: a picture without words, or with words the languages share ("Zima"),
// has one.
enum class Words
{
    Shared,
    PerLanguage,
};

struct Art
{
    Name name;
    const char *source; // in ":/art/" (other languages than Czech: ":/art/<code>/"), no type
    QSize size;
    Background background;
    Words words;
};

constexpr auto Transparent = Background::Transparent;
constexpr auto White = Background::White;
constexpr auto Shared = Words::Shared;
constexpr auto PerLanguage = Words::PerLanguage;

// clang-format off
constexpr Art arts[] = {
    {Name::MenuSummer,        "menu_summer",       {234, 202},   Transparent, PerLanguage},
    {Name::MenuSpring,        "menu_spring",       {222, 230},   Transparent, PerLanguage},
    {Name::MenuWinter,        "menu_winter",       {235, 203},   Transparent, Shared},
    {Name::MenuAutumn,        "menu_autumn",       {217, 230},   Transparent, PerLanguage},
    {Name::MenuYear,          "menu_year",         {197, 200},   Transparent, Shared},
    {Name::MenuMagicBox,      "menu_magicbox",     {209, 81},    Transparent, PerLanguage},
    {Name::MenuColoringBook,  "menu_coloringbook", {200, 81},    Transparent, PerLanguage},
    {Name::Back,              "back",              {50, 50},     Transparent, Shared},
    {Name::ListFrameOnWhite,  "listframe",         {576, 768},   White,       Shared},
    {Name::ListFrame,         "listframe",         {1062, 1417}, Transparent, Shared},
    {Name::Flower,            "flower",            {500, 489},   Transparent, Shared},
    {Name::Flower2,           "flower2",           {719, 709},   Transparent, Shared},
    {Name::Play,              "btn_play",          {100, 100},   White,       Shared},
    {Name::Pause,             "btn_pause",         {100, 100},   White,       Shared},
    {Name::Stop,              "btn_stop",          {100, 100},   White,       Shared},
    {Name::Replay,            "btn_replay",        {100, 100},   White,       Shared},
    {Name::ArrowRight,        "arrow_right",       {100, 46},    Transparent, Shared},
    {Name::ArrowLeft,         "arrow_left",        {100, 46},    Transparent, Shared},
    {Name::Save,              "save",              {215, 87},    Transparent, PerLanguage},
    {Name::Load,              "load",              {215, 87},    Transparent, PerLanguage},
    {Name::Print,             "print",             {55, 30},     Transparent, PerLanguage},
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
        Texts::tr("Vestavěný obrázek %1 v programu chybí nebo je poškozený.").arg(what));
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

constexpr const char *SourceType = "svg";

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
constexpr const char *SourceType = "png";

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

// The resource the picture is drawn from in `language`.
QString sourcePath(const Art &art, Language language)
{
    const QString folder = art.words == Words::PerLanguage && language != Language::Czech
                               ? languageCode(language) + QLatin1Char('/')
                               : QString();
    return QStringLiteral(":/art/%1%2.%3")
        .arg(folder, QLatin1String(art.source), QLatin1String(SourceType));
}

QImage draw(const Art &art, Language language, QSize pixels)
{
    Source source(sourcePath(art, language));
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

QString path(Name name, Language language)
{
    return sourcePath(find(name), language);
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

Cache::Cache(Language language) : m_language(language)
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
        image = draw(art, m_language, pixels);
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
    m_pending.insert(key, QtConcurrent::run(&m_ahead, [art, language = m_language, pixels] {
                         try {
                             return draw(art, language, pixels);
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
