#include "ControlArt.h"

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

QImage arrow(bool right, bool hover)
{
    QImage image(100, 46, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (!right) {
        p.translate(100, 0);
        p.scale(-1, 1);
    }
    QPainterPath shape(QPointF(8, 15));
    shape.lineTo(58, 15);
    shape.lineTo(58, 5);
    shape.lineTo(93, 23);
    shape.lineTo(58, 41);
    shape.lineTo(58, 31);
    shape.lineTo(8, 31);
    shape.closeSubpath();
    QPainterPathStroker round;
    round.setWidth(6);
    round.setJoinStyle(Qt::RoundJoin);
    shape = round.createStroke(shape).united(shape).simplified();
    if (hover) {
        QLinearGradient g(0, 0, 100, 0);
        g.setColorAt(0, QColor(255, 190, 40));
        g.setColorAt(1, QColor(245, 110, 30));
        p.setBrush(g);
        p.setPen(QPen(QColor(200, 90, 20), 2));
    } else {
        p.setBrush(QColor(185, 185, 185));
        p.setPen(QPen(QColor(140, 140, 140), 2));
    }
    p.drawPath(shape);
    return image;
}

} // namespace

void writeControls(const QString &imageDir)
{
    const QDir dir(imageDir);
    const struct
    {
        Symbol symbol;
        const char *name;
    } buttons[] = {{Symbol::Play, "play"},
                   {Symbol::Pause, "pause"},
                   {Symbol::Stop, "stop"},
                   {Symbol::Replay, "replay"}};
    for (const auto &b : buttons) {
        save(button(b.symbol, false),
             dir.filePath(QStringLiteral("%1.jpg").arg(QLatin1String(b.name))), "JPEG");
        save(button(b.symbol, true),
             dir.filePath(QStringLiteral("%1_hover.jpg").arg(QLatin1String(b.name))), "JPEG");
    }
    for (bool right : {true, false}) {
        const QString stem = right ? QStringLiteral("arrowRight") : QStringLiteral("arrowLeft");
        save(arrow(right, false), dir.filePath(stem + QStringLiteral(".png")), "PNG");
        save(arrow(right, true), dir.filePath(stem + QStringLiteral("_hover.png")), "PNG");
    }
}
