#pragma once

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

// The shapes of the book's artwork. Every shape is drawn around a point at a size in pixels,
// with an Ink: in colour with a darker soft outline for the pictures, or as black line art on
// white for the colouring pages, so that both come from the same drawings.
namespace Art {

class Ink
{
public:
    // `outline` is the width of the outline in pixels of the target, whatever the scale.
    Ink(bool lineArt, qreal outline) : m_lineArt(lineArt), m_outline(outline) {}

    bool lineArt() const { return m_lineArt; }
    qreal outline() const { return m_outline; }

    // Fills a closed shape and draws its outline.
    void fill(QPainter &p, const QPainterPath &path, const QColor &color) const;
    // Draws an open line with round ends; `weight` scales the outline width.
    void line(QPainter &p, const QPainterPath &path, const QColor &color, qreal weight = 1) const;
    // A small solid dot (eyes, seeds): black in line art.
    void dot(QPainter &p, QPointF c, qreal r, const QColor &color) const;

private:
    bool m_lineArt;
    qreal m_outline;
};

QPainterPath circle(QPointF c, qreal r);
QPainterPath ellipse(QPointF c, qreal rx, qreal ry);

// Every function draws its shape centred on `c` (or standing on `base`), `size` pixels across.
void sun(QPainter &p, const Ink &ink, QPointF c, qreal size, bool face);
void cloud(QPainter &p, const Ink &ink, QPointF c, qreal size);
void daisy(QPainter &p, const Ink &ink, QPointF c, qreal size, const QColor &petals,
           const QColor &heart, int petalCount = 8);
void flower(QPainter &p, const Ink &ink, QPointF base, qreal height, const QColor &petals,
            const QColor &heart);
void tulip(QPainter &p, const Ink &ink, QPointF base, qreal height, const QColor &color);
void tree(QPainter &p, const Ink &ink, QPointF base, qreal height, const QColor &crown);
void fir(QPainter &p, const Ink &ink, QPointF base, qreal height, bool snow);
void butterfly(QPainter &p, const Ink &ink, QPointF c, qreal size, const QColor &wings,
               qreal angle = 0);
void ladybird(QPainter &p, const Ink &ink, QPointF c, qreal size, qreal angle = 0);
void snowman(QPainter &p, const Ink &ink, QPointF base, qreal height);
void snowflake(QPainter &p, const Ink &ink, QPointF c, qreal size, const QColor &color);
void leaf(QPainter &p, const Ink &ink, QPointF c, qreal size, qreal angle, const QColor &color,
          bool maple);
void acorn(QPainter &p, const Ink &ink, QPointF c, qreal size, qreal angle = 0);
void kite(QPainter &p, const Ink &ink, QPointF c, qreal size, qreal angle = 0);
void shell(QPainter &p, const Ink &ink, QPointF c, qreal size, const QColor &color,
           qreal angle = 0);
void starfish(QPainter &p, const Ink &ink, QPointF c, qreal size, const QColor &color,
              qreal angle = 0);
void umbrella(QPainter &p, const Ink &ink, QPointF base, qreal height);
void sailboat(QPainter &p, const Ink &ink, QPointF c, qreal size);
void fish(QPainter &p, const Ink &ink, QPointF c, qreal size, const QColor &color,
          bool left = false);
void bird(QPainter &p, const Ink &ink, QPointF c, qreal size);
void house(QPainter &p, const Ink &ink, QPointF base, qreal size);
void car(QPainter &p, const Ink &ink, QPointF base, qreal size, const QColor &color);
void snail(QPainter &p, const Ink &ink, QPointF base, qreal size);
void cat(QPainter &p, const Ink &ink, QPointF base, qreal size);
void bear(QPainter &p, const Ink &ink, QPointF base, qreal size);
void pumpkin(QPainter &p, const Ink &ink, QPointF base, qreal size);
void mushroom(QPainter &p, const Ink &ink, QPointF base, qreal size);
void bucket(QPainter &p, const Ink &ink, QPointF base, qreal size);
void apple(QPainter &p, const Ink &ink, QPointF c, qreal size);

} // namespace Art
