#include "art/BuiltinArt.h"

#include "platform/Picture.h"
#include "rules/ProgramError.h"

#include <QCache>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>
#include <QtConcurrent/QtConcurrentRun>
#include <QThreadPool>

namespace BuiltinArt {
namespace {

struct Art
{
    const char *name;
    const char *source; // in ":/art/"
    QSize size;
    bool onWhite;
};

// clang-format off
const Art arts[] = {
    {"menu_summer.png",       "menu_summer.svg",       {234, 202},   false},
    {"menu_spring.png",       "menu_spring.svg",       {222, 230},   false},
    {"menu_winter.png",       "menu_winter.svg",       {235, 203},   false},
    {"menu_autumn.png",       "menu_autumn.svg",       {217, 230},   false},
    {"menu_year.png",         "menu_year.svg",         {197, 200},   false},
    {"menu_magicbox.png",     "menu_magicbox.svg",     {209, 81},    false},
    {"menu_coloringbook.png", "menu_coloringbook.svg", {200, 81},    false},
    {"back.png",              "back.svg",              {50, 50},     false},
    {"listframe.jpg",         "listframe.svg",         {576, 768},   true},
    {"listframe.png",         "listframe.svg",         {1062, 1417}, false},
    {"flower.png",            "flower.svg",            {500, 489},   false},
    {"flower2.png",           "flower2.svg",           {719, 709},   false},
    {"btn_play.jpg",          "btn_play.svg",          {100, 100},   true},
    {"btn_pause.jpg",         "btn_pause.svg",         {100, 100},   true},
    {"btn_stop.jpg",          "btn_stop.svg",          {100, 100},   true},
    {"btn_replay.jpg",        "btn_replay.svg",        {100, 100},   true},
    {"arrow_right.png",       "arrow_right.svg",       {100, 46},    false},
    {"arrow_left.png",        "arrow_left.svg",        {100, 46},    false},
    {"save.png",              "save.svg",              {215, 87},    false},
    {"load.png",              "load.svg",              {215, 87},    false},
    {"print.png",             "print.svg",             {55, 30},     false},
};
// clang-format on

const Art &find(const QString &name)
{
    for (const Art &art : arts)
        if (name == QLatin1String(art.name))
            return art;
    throw ProgramError(
        QStringLiteral("Vestavěný obrázek %1 v programu chybí nebo je poškozený.").arg(name));
}

QImage draw(const Art &art, QSize pixels)
{
    const QString source = path(QLatin1String(art.source));
    QSvgRenderer renderer(source);
    if (!renderer.isValid())
        throw ProgramError(
            QStringLiteral("Vestavěný obrázek %1 v programu chybí nebo je poškozený.").arg(source));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(art.onWhite ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing |
                           QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(QPointF(), pixels));
    painter.end();
    return art.onWhite ? image.convertToFormat(QImage::Format_RGB32) : image;
}

// Built-in pictures never change: each is drawn once for each pixel size and ratio and shared
// by every control, for as long as the application object lives. A screen's frame is drawn
// again for every size its window is given; the sizes used longest ago are forgotten beyond
// 64 MiB (the pictures shown now live on in their controls).
struct Drawn : QObject
{
    using QObject::QObject;
    QCache<QString, QPixmap> pictures{64 * 1024}; // KiB
    // Pictures being drawn ahead, by the same keys, one after another on a thread of their
    // own: a thread loads the pictures' fonts once for all of them.
    QHash<QString, QFuture<QImage>> pending;
    QThreadPool ahead;
};

Drawn &drawn()
{
    static QPointer<Drawn> store;
    if (!store) {
        store = new Drawn(QCoreApplication::instance());
        store->ahead.setMaxThreadCount(1);
    }
    return *store;
}

QString keyOf(const QString &name, QSize pixels, qreal ratio)
{
    return QStringLiteral("%1 %2x%3 %4")
        .arg(name)
        .arg(pixels.width())
        .arg(pixels.height())
        .arg(ratio);
}

} // namespace

QString path(const QString &name)
{
    return QStringLiteral(":/art/") + name;
}

QSize designSize(const QString &name)
{
    return find(name).size;
}

QPixmap picture(const QString &name, QSize size, qreal ratio)
{
    const Art &art = find(name);
    const QSize pixels = size * ratio;
    if (pixels.isEmpty())
        return {};
    Drawn &store = drawn();
    const QString key = keyOf(name, pixels, ratio);
    if (const QPixmap *found = store.pictures.object(key))
        return *found;
    QImage image;
    if (store.pending.contains(key))
        image = store.pending.take(key).result();
    if (image.isNull()) // not drawn ahead, or failed there: drawn here, raising the error
        image = draw(art, pixels);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    store.pictures.insert(key, new QPixmap(pixmap),
                          qMax<qsizetype>(1, qsizetype(pixels.width()) * pixels.height() / 256));
    return pixmap;
}

void prefetch(const QString &name, QSize size, qreal ratio)
{
    const Art &art = find(name);
    const QSize pixels = size * ratio;
    Drawn &store = drawn();
    const QString key = keyOf(name, pixels, ratio);
    if (pixels.isEmpty() || store.pictures.contains(key) || store.pending.contains(key))
        return;
    store.pending.insert(key, QtConcurrent::run(&store.ahead, [art, pixels] {
                             try {
                                 return draw(art, pixels);
                             } catch (const ProgramError &) {
                                 return QImage();
                             }
                         }));
}

QPixmap picture(const QString &name)
{
    return picture(name, designSize(name), 1);
}

void show(Picture *target, const QString &name)
{
    target->setScalablePicture(
        designSize(name), [name](QSize size, qreal ratio) { return picture(name, size, ratio); });
}

} // namespace BuiltinArt
