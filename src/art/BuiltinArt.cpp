#include "art/BuiltinArt.h"

#include "art/ArtWords.h"
#include "platform/Picture.h"
#include "rules/ProgramError.h"

#include <QCoreApplication>
#include <QFile>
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

struct Art
{
    Name name;
    const char *source; // in ":/art/", no type; the drawing's name for its words' translations
    QSize size;
    Background background;
};

constexpr auto Transparent = Background::Transparent;
constexpr auto White = Background::White;

// clang-format off
constexpr Art arts[] = {
    {Name::MenuSummer,        "menu_summer",       {234, 202},   Transparent},
    {Name::MenuSpring,        "menu_spring",       {222, 230},   Transparent},
    {Name::MenuWinter,        "menu_winter",       {235, 203},   Transparent},
    {Name::MenuAutumn,        "menu_autumn",       {217, 230},   Transparent},
    {Name::MenuYear,          "menu_year",         {197, 200},   Transparent},
    {Name::MenuMagicBox,      "menu_magicbox",     {209, 81},    Transparent},
    {Name::MenuColoringBook,  "menu_coloringbook", {200, 81},    Transparent},
    {Name::Back,              "back",              {50, 50},     Transparent},
    {Name::ListFrameOnWhite,  "listframe",         {576, 768},   White},
    {Name::ListFrame,         "listframe",         {1062, 1417}, Transparent},
    {Name::Flower,            "flower",            {500, 489},   Transparent},
    {Name::Flower2,           "flower2",           {719, 709},   Transparent},
    {Name::Play,              "btn_play",          {100, 100},   White},
    {Name::Pause,             "btn_pause",         {100, 100},   White},
    {Name::Stop,              "btn_stop",          {100, 100},   White},
    {Name::Replay,            "btn_replay",        {100, 100},   White},
    {Name::ArrowRight,        "arrow_right",       {100, 46},    Transparent},
    {Name::ArrowLeft,         "arrow_left",        {100, 46},    Transparent},
    {Name::Save,              "save",              {215, 87},    Transparent},
    {Name::Load,              "load",              {215, 87},    Transparent},
    {Name::Print,             "print",             {55, 30},     Transparent},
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

// The drawing with the words of the translation, Czech where it has none.
QByteArray withWords(const Art &art, const QString &path, const QTranslator &words)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw missing(path);
    return ArtWords::translated(file.readAll(), [&art, &words](const QString &czech) {
        return words.translate(ArtWords::Context, czech.toUtf8().constData(), art.source);
    });
}

// The source, with its words in the language, ready to be drawn at any size into a painter's
// rectangle.
class Source
{
public:
    Source(const Art &art, const QString &path, const QTranslator &words)
        : m_renderer(withWords(art, path, words))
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
// averaged down below it. A picture with words is drawn in every language, with the words of
// its translation.
constexpr const char *SourceType = "png";

class Source
{
public:
    Source(const Art &, const QString &path, const QTranslator &) : m_image(path)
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

// The resource the picture is drawn from in `language`: its drawing, into which the words of
// the language are put; or, drawn at build time, the drawing in that language where it has
// words.
QString sourcePath(const Art &art, Language language)
{
    const QString czech =
        QStringLiteral(":/art/%1.%2").arg(QLatin1String(art.source), QLatin1String(SourceType));
#ifdef PIMPOLY_PRERENDERED_ART
    if (language != Language::Czech) {
        const QString translated =
            QStringLiteral(":/art/%1/%2.%3")
                .arg(languageCode(language), QLatin1String(art.source), QLatin1String(SourceType));
        if (QFile::exists(translated))
            return translated;
    }
#else
    Q_UNUSED(language)
#endif
    return czech;
}

QImage draw(const Art &art, Language language, const QTranslator &words, QSize pixels)
{
    Source source(art, sourcePath(art, language), words);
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
    // The program's own translation, as Translations installs it; Czech, the language the
    // drawings are written in, needs none.
    if (language != Language::Czech)
        (void)m_words.load(QStringLiteral(":/i18n/pimpoly_%1.qm").arg(languageCode(language)));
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
        image = draw(art, m_language, m_words, pixels);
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
    m_pending.insert(key, QtConcurrent::run(&m_ahead, [this, art, pixels] {
                         try {
                             return draw(art, m_language, m_words, pixels);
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
