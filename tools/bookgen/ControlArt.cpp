#include "ControlArt.h"

#include "art/BuiltinArt.h"
#include "rules/ContentTree.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <stdexcept>

namespace {

void save(const QImage &image, const QString &path, const char *format)
{
    if (!image.save(path, format, qstrcmp(format, "JPEG") == 0 ? 95 : -1))
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

enum class Symbol
{
    Play,
    Pause,
    Stop,
    Replay
};

QPainterPath symbolPath(Symbol s)
{
    QPainterPath path;
    switch (s) {
    case Symbol::Play: {
        QPainterPath tri(QPointF(38, 30));
        tri.lineTo(72, 50);
        tri.lineTo(38, 70);
        tri.closeSubpath();
        QPainterPathStroker round;
        round.setWidth(10);
        round.setJoinStyle(Qt::RoundJoin);
        path = round.createStroke(tri).united(tri).simplified();
        break;
    }
    case Symbol::Pause:
        path.addRoundedRect(QRectF(33, 29, 12, 42), 5, 5);
        path.addRoundedRect(QRectF(55, 29, 12, 42), 5, 5);
        break;
    case Symbol::Stop:
        path.addRoundedRect(QRectF(32, 32, 36, 36), 7, 7);
        break;
    case Symbol::Replay: {
        // A circular arrow: most of a ring, its end sharpened into a head.
        const QPointF c(50, 52);
        QPainterPath arc;
        arc.arcMoveTo(QRectF(c.x() - 19, c.y() - 19, 38, 38), 70);
        arc.arcTo(QRectF(c.x() - 19, c.y() - 19, 38, 38), 70, 270);
        QPainterPathStroker ring;
        ring.setWidth(9);
        ring.setCapStyle(Qt::RoundCap);
        path = ring.createStroke(arc);
        const qreal a = qDegreesToRadians(70.0);
        const QPointF tip(c.x() + 19 * std::cos(a), c.y() - 19 * std::sin(a));
        QPainterPath head(tip + QPointF(-2, -13));
        head.lineTo(tip + QPointF(14, 1));
        head.lineTo(tip + QPointF(-2, 14));
        head.closeSubpath();
        path = path.united(head).simplified();
        break;
    }
    }
    return path;
}

QImage button(Symbol s, bool hover)
{
    // Strong friendly colours for the active look, one per button.
    const QColor strong[] = {QColor(46, 160, 67), QColor(245, 140, 20), QColor(225, 60, 60),
                             QColor(40, 130, 225)};
    const QColor color = strong[int(s)];
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF tile(5, 5, 89, 89);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 28));
    p.drawRoundedRect(tile.translated(1.5, 2.5), 20, 20);
    if (hover) {
        QLinearGradient g(0, 5, 0, 95);
        auto tint = [&](qreal f) {
            return QColor::fromRgbF(color.redF() * f + 1 - f, color.greenF() * f + 1 - f,
                                    color.blueF() * f + 1 - f);
        };
        g.setColorAt(0, tint(0.12));
        g.setColorAt(1, tint(0.3));
        p.setBrush(g);
        p.setPen(QPen(color, 3));
    } else {
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(205, 205, 205), 2));
    }
    p.drawRoundedRect(tile, 20, 20);
    p.setPen(Qt::NoPen);
    p.setBrush(hover ? color : QColor(150, 150, 150));
    p.drawPath(symbolPath(s));
    return image;
}

// The magic box's arrows are the program's own built-in arrows, so that the screen looks the
// same before and after the first hover loads them from the book: the plain picture is the
// built-in one as it is, the hover picture the same shape washed in warm orange.
QImage arrow(BuiltinArt::Cache &art, bool right, bool hover)
{
    const BuiltinArt::Name name =
        right ? BuiltinArt::Name::ArrowRight : BuiltinArt::Name::ArrowLeft;
    QImage image = art.picture(name).toImage().convertToFormat(QImage::Format_ARGB32);
    if (!hover)
        return image;
    // The warm colour, lit by the built-in arrow's own shading so that its light edge stays...
    QImage colour(image.size(), QImage::Format_ARGB32);
    QLinearGradient g(0, 0, image.width(), 0);
    g.setColorAt(0, QColor(255, 190, 40));
    g.setColorAt(1, QColor(245, 110, 30));
    QPainter lit(&colour);
    lit.fillRect(colour.rect(), g);
    lit.setCompositionMode(QPainter::CompositionMode_SoftLight);
    lit.drawImage(0, 0, image);
    lit.end();
    // ...painted only where the arrow is, at the arrow's own opacity: the outline and the soft
    // shadow stay as they are.
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
    p.drawImage(0, 0, colour);
    p.end();
    return image;
}

} // namespace

void writeControls(const QString &imageDir)
{
    const QDir dir(imageDir);
    // In the order of the buttons.
    const Symbol symbols[] = {Symbol::Play, Symbol::Pause, Symbol::Stop, Symbol::Replay};
    for (std::size_t i = 0; i < ContentTree::PlaybackButtons.size(); ++i) {
        const ContentTree::ButtonPictures &files = ContentTree::PlaybackButtons[i];
        save(button(symbols[i], false), dir.filePath(files.plain), "JPEG");
        save(button(symbols[i], true), dir.filePath(files.hover), "JPEG");
    }
    BuiltinArt::Cache art;
    for (bool right : {true, false}) {
        const ContentTree::ButtonPictures &files =
            right ? ContentTree::ArrowRight : ContentTree::ArrowLeft;
        save(arrow(art, right, false), dir.filePath(files.plain), "PNG");
        save(arrow(art, right, true), dir.filePath(files.hover), "PNG");
    }
}
