/*
 * Draws small pictures of plants, animals, weather, vehicles and the like from vector paths,
 * either in colour or as black line art. A picture function opens a `Local` frame that maps 100
 * units onto the requested size, builds its paths in those units and passes them mostly to `Ink`,
 * which picks pen and brush for the current look. Depth comes from paint order alone: a later
 * opaque shape hides the ends and seams of earlier ones, so reordering calls changes the picture.
 * The y axis points down, so pictures standing on a `base` point extend into negative y, while
 * those given `c` are laid out around it. The 100 units set the scale and are no bounding box, as
 * some shapes reach beyond them.
 */
#include "Drawing.h"

#include <QPainterPathStroker>
#include <QtMath>

namespace Art {
namespace {

// Draws in a local frame: origin at `c`, 100 units across `size` pixels, turned by `angle`.
class Local
{
public:
    // Saves the painter before changing it, so that the destructor can give the caller back the
    // exact transform, pen and brush. The frame lasts as long as the object, which therefore has
    // to be a named variable and not a temporary.
    Local(QPainter &p, QPointF c, qreal size, qreal angle = 0) : m_p(p)
    {
        m_p.save();
        // The painter applies the last transform first: a point is turned, then scaled, then moved
        // to `c`. With size 200 and no angle, the local point (10, -20) lands 20 pixels right of
        // `c` and 40 above it.
        m_p.translate(c);
        m_p.scale(size / 100, size / 100);
        m_p.rotate(angle);
    }
    // Also undoes changes a picture makes directly on the painter inside the frame, such as the
    // mirroring in `fish`. Nested saves must be balanced by then, or this would restore the wrong
    // state.
    ~Local() { m_p.restore(); }
    // A copy would restore a second time for a single save and so pop a state that belongs to the
    // caller.
    Local(const Local &) = delete;
    Local &operator=(const Local &) = delete;

private:
    // Held by reference, so the painter must outlive the frame.
    QPainter &m_p;
};

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    // `addPolygon` leaves the outline open; closing it makes the pen draw the last edge too and
    // join it at the first corner.
    path.closeSubpath();
    return path;
}

QPainterPath segment(QPointF a, QPointF b)
{
    QPainterPath path(a);
    path.lineTo(b);
    return path;
}

// A band along a line, as a closed shape that can be filled and outlined.
QPainterPath band(const QPainterPath &centre, qreal width)
{
    QPainterPathStroker s;
    s.setWidth(width);
    s.setCapStyle(Qt::RoundCap);
    s.setJoinStyle(Qt::RoundJoin);
    // The raw stroke outline may overlap itself where the line bends. `simplified` merges it into
    // one shape, so that the outline pen draws no edges inside the band.
    return s.createStroke(centre).simplified();
}

// Builds a shape symmetric about x = 0 from its right side, listed from one end to the other. The
// points are repeated backwards with x negated: {0,-48}, {8,-30} gives {0,-48}, {8,-30}, {-8,-30},
// {0,-48}. A point on the axis thus appears twice, which adds only an edge of zero length.
QPainterPath mirrored(const QList<QPointF> &rightHalf)
{
    QPolygonF poly(rightHalf);
    for (qsizetype i = rightHalf.size() - 1; i >= 0; --i)
        poly << QPointF(-rightHalf[i].x(), rightHalf[i].y());
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

// Colours shared by several pictures. They matter only in the colour look, as `Ink` replaces them
// with black or white in line art.
const QColor Stem(61, 139, 47);
const QColor Bark(139, 90, 43);
const QColor Dark(45, 40, 40);

} // namespace

// Paints a closed shape with its outline. In line art the inside is painted white instead of being
// left empty, because that is what hides the parts of earlier shapes lying behind it.
void Ink::fill(QPainter &p, const QPainterPath &path, const QColor &color) const
{
    QPen pen(m_lineArt ? QColor(Qt::black) : color.darker(145), m_outline, Qt::SolidLine,
             Qt::RoundCap, Qt::RoundJoin);
    // A cosmetic pen ignores the painter's scale, so `m_outline` is a width in pixels and a small
    // picture gets the same outline as a large one. Without this, the `Local` frame would scale
    // the pen as well.
    pen.setCosmetic(true);
    // Zero needs its own case: a pen of width 0 still draws a hairline in Qt, so leaving out the
    // outline takes `Qt::NoPen`.
    p.setPen(m_outline > 0 ? pen : QPen(Qt::NoPen));
    p.setBrush(m_lineArt ? QColor(Qt::white) : color);
    p.drawPath(path);
}

// Strokes an open path without filling it. The width follows the outline but starts from at least
// 1, so details stay visible when outlines are off: outline 0 with weight 0.6 gives 0.6 pixels,
// outline 4 gives 2.4.
void Ink::line(QPainter &p, const QPainterPath &path, const QColor &color, qreal weight) const
{
    QPen pen(m_lineArt ? QColor(Qt::black) : color, std::max<qreal>(1, m_outline) * weight,
             Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    p.setPen(pen);
    // `drawPath` would otherwise fill the area between the ends of an open curve with the brush
    // left from the previous shape.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

// Paints a solid spot without an outline. Unlike `fill`, it turns black in line art, which suits
// eyes and buttons; the radius is in local units and scales with the picture.
void Ink::dot(QPainter &p, QPointF c, qreal r, const QColor &color) const
{
    p.setPen(Qt::NoPen);
    p.setBrush(m_lineArt ? QColor(Qt::black) : color);
    p.drawEllipse(c, r, r);
}

QPainterPath circle(QPointF c, qreal r)
{
    QPainterPath path;
    path.addEllipse(c, r, r);
    return path;
}

// The radii are half-axes: centre {0, -27} with 12 and 22 spans x from -12 to 12 and y from -49 to
// -5.
QPainterPath ellipse(QPointF c, qreal rx, qreal ry)
{
    QPainterPath path;
    path.addEllipse(c, rx, ry);
    return path;
}

void sun(QPainter &p, const Ink &ink, QPointF c, qreal size, bool face)
{
    Local l(p, c, size);
    for (int i = 0; i < 12; ++i) {
        // Twelve rays stand 30 degrees apart. The offset of 15 puts them at 15, 45, 75 and so on,
        // so that none points straight up or sideways.
        const qreal a = qDegreesToRadians(i * 30.0 + 15);
        auto at = [&](qreal r, qreal da) {
            return QPointF(r * std::cos(a + da), r * std::sin(a + da));
        };
        // The foot of a ray lies at radius 33, just inside the disc of radius 34 painted
        // afterwards, so the disc hides it and the rays seem to grow from behind. `at` takes its
        // offset in radians; 0.2 to either side makes a foot about 23 degrees wide.
        QPainterPath ray(at(33, -0.2));
        ray.quadTo(at(44, -0.08), at(50, 0));
        ray.quadTo(at(44, 0.08), at(33, 0.2));
        ray.closeSubpath();
        ink.fill(p, ray, QColor(255, 170, 30));
    }
    ink.fill(p, circle({0, 0}, 34), QColor(255, 214, 64));
    if (!face)
        return;
    ink.dot(p, {-11, -7}, 3.6, Dark);
    ink.dot(p, {11, -7}, 3.6, Dark);
    QPainterPath smile(QPointF(-14, 6));
    smile.quadTo(0, 21, 14, 6);
    ink.line(p, smile, Dark, 0.9);
    // The cheeks are translucent and have no outline, so they are painted directly instead of
    // through `ink.fill`. Line art leaves them out, since they would only be extra shapes to
    // colour.
    if (!ink.lineArt()) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 120, 90, 120));
        p.drawEllipse(QPointF(-21, 6), 6, 4.5);
        p.drawEllipse(QPointF(21, 6), 6, 4.5);
    }
}

void cloud(QPainter &p, const Ink &ink, QPointF c, qreal size)
{
    Local l(p, c, size);
    // The puffs and the flat base are united before painting, so that a single outline runs around
    // the whole cloud. Filled one by one, each circle would show its own edge inside it.
    QPainterPath path = circle({-24, 4}, 17);
    path = path.united(circle({-4, -9}, 22));
    path = path.united(circle({19, -1}, 18));
    path = path.united(circle({34, 9}, 12));
    QPainterPath base;
    base.addRoundedRect(QRectF(-42, 2, 86, 20), 10, 10);
    path = path.united(base);
    ink.fill(p, path.simplified(), QColor(255, 255, 255));
}

void daisy(QPainter &p, const Ink &ink, QPointF c, qreal size, const QColor &petals,
           const QColor &heart, int petalCount)
{
    Local l(p, c, size);
    for (int i = 0; i < petalCount; ++i) {
        // Each petal starts again from the unturned frame, so the angles do not add up: with 8
        // petals, number 2 stands at 90 degrees. A `petalCount` of 0 skips the loop and leaves
        // just the heart.
        p.save();
        p.rotate(i * 360.0 / petalCount);
        // The petal reaches from 5 to 49 units from the centre. Its inner end disappears under the
        // heart of radius 15, which is why the heart is painted last.
        ink.fill(p, ellipse({0, -27}, 12, 22), petals);
        p.restore();
    }
    ink.fill(p, circle({0, 0}, 15), heart);
}

void flower(QPainter &p, const Ink &ink, QPointF base, qreal height, const QColor &petals,
            const QColor &heart)
{
    {
        // The inner block ends this frame before `daisy` is called, because `daisy` opens its own
        // and expects the point and size in the caller's coordinates. Called inside the block, it
        // would be scaled twice.
        Local l(p, base, height);
        QPainterPath stem(QPointF(0, 0));
        stem.cubicTo(-4, -25, 5, -50, 0, -72);
        ink.line(p, stem, Stem, 1.6);
        QPainterPath leafShape(QPointF(1, -28));
        leafShape.cubicTo(12, -42, 26, -40, 30, -36);
        leafShape.cubicTo(24, -26, 12, -24, 1, -28);
        ink.fill(p, leafShape, QColor(110, 190, 80));
    }
    // For a height of 200 the blossom is centred 148 above the base and has a size of 84. Its
    // heart covers the stem's upper end, which stops at 0.72 of the height; changing one of these
    // numbers means checking the others.
    daisy(p, ink, base + QPointF(0, -0.74 * height), 0.42 * height, petals, heart);
}

void tulip(QPainter &p, const Ink &ink, QPointF base, qreal height, const QColor &color)
{
    Local l(p, base, height);
    // The stem ends at -66, a little above the lowest point of the cup at -62, so that the cup
    // painted later covers its end.
    ink.line(p, segment({0, 0}, {0, -66}), Stem, 1.6);
    QPainterPath leafShape(QPointF(0, -4));
    leafShape.cubicTo(-20, -18, -26, -40, -22, -52);
    leafShape.cubicTo(-10, -40, -4, -24, 0, -10);
    ink.fill(p, leafShape, QColor(110, 190, 80));
    QPainterPath cup(QPointF(-17, -88));
    cup.lineTo(-11, -100);
    cup.lineTo(-5, -90);
    cup.lineTo(0, -102);
    cup.lineTo(5, -90);
    cup.lineTo(11, -100);
    cup.lineTo(17, -88);
    cup.cubicTo(19, -72, 10, -62, 0, -62);
    cup.cubicTo(-10, -62, -19, -72, -17, -88);
    ink.fill(p, cup, color);
}

// The crown's top circle reaches 108 units, so a tree of height 200 is drawn 216 tall. Callers
// placing it near an edge need that room.
void tree(QPainter &p, const Ink &ink, QPointF base, qreal height, const QColor &crown)
{
    Local l(p, base, height);
    QPainterPath trunk(QPointF(-11, 0));
    trunk.quadTo(-5, -4, -5, -14);
    trunk.lineTo(-4, -50);
    trunk.lineTo(4, -50);
    trunk.lineTo(5, -14);
    trunk.quadTo(5, -4, 11, 0);
    trunk.closeSubpath();
    ink.fill(p, trunk, Bark);
    QPainterPath c = circle({0, -72}, 25);
    for (const auto &[x, y, r] : {std::tuple{-21.0, -58.0, 19.0},
                                  {21.0, -58.0, 19.0},
                                  {-14.0, -84.0, 18.0},
                                  {14.0, -84.0, 18.0},
                                  {0.0, -93.0, 15.0},
                                  {-26.0, -74.0, 14.0},
                                  {26.0, -74.0, 14.0}})
        c = c.united(circle({x, y}, r));
    // The eight circles form one merged shape with one outline. It is painted after the trunk,
    // whose flat top at -50 lies within the crown and so stays hidden.
    ink.fill(p, c.simplified(), crown);
}

void fir(QPainter &p, const Ink &ink, QPointF base, qreal height, bool snow)
{
    Local l(p, base, height);
    QPainterPath trunk;
    trunk.addRect(QRectF(-5, -14, 10, 14));
    ink.fill(p, trunk, Bark);
    const QColor green(46, 125, 79);
    // Each row holds the y of the lower edge, half the width there, and the y of the tip. The rows
    // run from bottom to top because a higher tier must cover the tip of the one below: the first
    // tip at -50 lies behind the second tier, which begins at -38.
    const qreal tiers[3][3] = {{-14, 34, -50}, {-38, 27, -74}, {-60, 20, -100}};
    for (const auto &t : tiers) {
        QPainterPath tier(QPointF(-t[1], t[0]));
        tier.quadTo(0, t[0] + 6, t[1], t[0]);
        tier.lineTo(0, t[2]);
        tier.closeSubpath();
        ink.fill(p, tier, green);
        if (snow) {
            // Snow lies along the lower edge of the tier, in soft scallops.
            const qreal w = t[1] * 0.92, y = t[0];
            // The lower edge of the drift runs from left to right, just above the tier's own edge,
            // and the scallops then lead back from right to left. At 0.92 of the half width it
            // stops short of the tier's corners.
            QPainterPath drift(QPointF(-w, y - 1));
            drift.quadTo(0, y + 6, w, y - 1);
            const int scallops = 4;
            for (int k = scallops; k > 0; --k) {
                // `x1` is the left end of scallop k and `xm` its middle. On the lowest tier w is
                // 31.28, so for k = 4 the curve goes from 31.28 to 15.64 with its control point at
                // 23.46; k = 1 ends at -w, below the starting point's side.
                const qreal x1 = -w + 2 * w * (k - 1) / scallops;
                const qreal xm = -w + 2 * w * (k - 0.5) / scallops;
                drift.quadTo(xm, y - 11, x1, y - 3);
            }
            drift.closeSubpath();
            ink.fill(p, drift, QColor(255, 255, 255));
        }
    }
    if (snow) {
        // The cap's sides follow the slope of the top tier: 35 percent down from the tip at -100,
        // over a height of 40 and a half width of 20, gives the points (7, -86) and (-7, -86). It
        // uses the last row of `tiers`, so it moves along with it.
        const qreal top = tiers[2][2], h = tiers[2][0] - tiers[2][2];
        QPainterPath cap(QPointF(0, top));
        cap.lineTo(tiers[2][1] * 0.35, top + h * 0.35);
        cap.quadTo(tiers[2][1] * 0.17, top + h * 0.3, 0, top + h * 0.38);
        cap.quadTo(-tiers[2][1] * 0.17, top + h * 0.3, -tiers[2][1] * 0.35, top + h * 0.35);
        cap.closeSubpath();
        ink.fill(p, cap, QColor(255, 255, 255));
    }
}

void butterfly(QPainter &p, const Ink &ink, QPointF c, qreal size, const QColor &wings, qreal angle)
{
    Local l(p, c, size, angle);
    for (int side : {-1, 1}) {
        p.save();
        // Only the right half is described; a scale of -1 in x mirrors it for the left. The inner
        // saves keep the turn of one wing from affecting the other wing and the antenna.
        p.scale(side, 1);
        p.save();
        p.translate(20, -12);
        p.rotate(-25);
        ink.fill(p, ellipse({0, 0}, 23, 17), wings);
        p.restore();
        p.save();
        p.translate(16, 15);
        p.rotate(20);
        ink.fill(p, ellipse({0, 0}, 14, 12), wings.lighter(115));
        p.restore();
        ink.fill(p, circle({22, -14}, 7), QColor(255, 245, 180));
        ink.fill(p, circle({16, 16}, 4.5), QColor(255, 245, 180));
        QPainterPath antenna(QPointF(2, -24));
        antenna.quadTo(6, -36, 14, -40);
        ink.line(p, antenna, Dark, 0.7);
        ink.dot(p, {14, -40}, 3, Dark);
        p.restore();
    }
    // The body comes last, to cover the seam where the two pairs of wings meet.
    ink.fill(p, ellipse({0, 0}, 5, 25), QColor(80, 60, 50));
}

void ladybird(QPainter &p, const Ink &ink, QPointF c, qreal size, qreal angle)
{
    Local l(p, c, size, angle);
    // The legs go first, and so does the head below, so that the shell hides where they are
    // attached: the legs start at x = 26, inside the shell's half width of 33.
    for (int side : {-1, 1}) {
        for (qreal y : {-6.0, 8.0, 22.0})
            ink.line(p, segment({side * 26.0, y}, {side * 40.0, y + 6}), Dark, 0.8);
    }
    ink.fill(p, ellipse({0, -30}, 16, 12), Dark);
    ink.fill(p, ellipse({0, 6}, 33, 32), QColor(229, 57, 53));
    ink.line(p, segment({0, -26}, {0, 38}), Dark, 0.8);
    for (const QPointF &s : {QPointF(-14, -8), QPointF(14, -8), QPointF(-18, 14), QPointF(18, 14),
                             QPointF(-9, 28), QPointF(9, 28)})
        ink.dot(p, s, 5.5, Dark);
    // In colour the eyes are white on a dark head. In line art the head itself is filled white, so
    // the eyes have to be black to show.
    ink.dot(p, {-6, -33}, 3, ink.lineArt() ? Dark : QColor(Qt::white));
    ink.dot(p, {6, -33}, 3, ink.lineArt() ? Dark : QColor(Qt::white));
}

void snowman(QPainter &p, const Ink &ink, QPointF base, qreal height)
{
    Local l(p, base, height);
    const QColor snow(255, 255, 255);
    // The arms start at x = 12, within the middle ball of radius 17, and are painted before it so
    // that the ball hides the shoulders.
    for (int side : {-1, 1}) {
        QPainterPath arm(QPointF(side * 12.0, -56));
        arm.lineTo(side * 36.0, -70);
        arm.moveTo(side * 29.0, -66);
        arm.lineTo(side * 33.0, -78);
        arm.moveTo(side * 31.0, -67);
        arm.lineTo(side * 41.0, -64);
        ink.line(p, arm, Bark, 1.5);
    }
    ink.fill(p, circle({0, -22}, 23), snow);
    ink.fill(p, circle({0, -56}, 17), snow);
    ink.fill(p, circle({0, -83}, 13), snow);
    QPainterPath scarf;
    scarf.addRoundedRect(QRectF(-15, -73, 30, 7), 3, 3);
    QPainterPath tail;
    tail.addRoundedRect(QRectF(4, -70, 8, 20), 3, 3);
    // The tail is painted before the scarf, so that the scarf lies over its upper end. The hat and
    // brim below follow the same order.
    ink.fill(p, tail, QColor(220, 50, 60));
    ink.fill(p, scarf, QColor(220, 50, 60));
    QPainterPath brim;
    brim.addRoundedRect(QRectF(-15, -96, 30, 4), 2, 2);
    QPainterPath hat;
    hat.addRect(QRectF(-10, -114, 20, 19));
    ink.fill(p, hat, QColor(50, 55, 70));
    ink.fill(p, brim, QColor(50, 55, 70));
    ink.fill(p, polygon({{0, -84}, {16, -81}, {0, -79}}), QColor(255, 140, 30));
    ink.dot(p, {-5, -88}, 2, Dark);
    ink.dot(p, {5, -88}, 2, Dark);
    for (qreal x : {-6.0, -2.0, 2.0, 6.0})
        ink.dot(p, {x, -76 + std::abs(x) * -0.3 + 0.5}, 1.2, Dark);
    for (qreal y : {-60.0, -50.0, -30.0, -18.0})
        ink.dot(p, {0, y}, 2.6, Dark);
}

void snowflake(QPainter &p, const Ink &ink, QPointF c, qreal size, const QColor &color)
{
    Local l(p, c, size);
    QPainterPath arms;
    for (int i = 0; i < 6; ++i) {
        // One arm with its two pairs of twigs is built pointing up, and copies turned by 60
        // degrees are collected in one path, so the whole flake is stroked at once.
        QTransform t;
        t.rotate(i * 60.0);
        QPainterPath a(QPointF(0, 0));
        a.lineTo(0, -48);
        for (const auto &[y, len] : {std::pair{-24.0, 14.0}, std::pair{-37.0, 9.0}}) {
            a.moveTo(-len * 0.8, y - len * 0.7);
            a.lineTo(0, y);
            a.lineTo(len * 0.8, y - len * 0.7);
        }
        arms.addPath(t.map(a));
    }
    if (ink.lineArt()) {
        ink.line(p, arms, color, 1);
        return;
    }
    // In colour the flake is stroked twice: a wide edge, then a narrower body over it, leaving one
    // outline width visible on each side. With an outline of 2, the body is 3.2 pixels wide and
    // the edge 7.2.
    const qreal w = std::max<qreal>(2.5, ink.outline() * 1.6);
    // White needs its own edge colour, as darkening it would give plain grey; the flake gets a
    // blue rim instead.
    const QColor edgeColor = color == QColor(Qt::white) ? QColor(110, 160, 215) : color.darker(170);
    QPen edge(edgeColor, w + 2 * ink.outline(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    edge.setCosmetic(true);
    p.setPen(edge);
    p.drawPath(arms);
    QPen body(color, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    body.setCosmetic(true);
    p.setPen(body);
    p.drawPath(arms);
}

void leaf(QPainter &p, const Ink &ink, QPointF c, qreal size, qreal angle, const QColor &color,
          bool maple)
{
    Local l(p, c, size, angle);
    QPainterPath veins;
    if (maple) {
        const QPainterPath shape = mirrored({{0, -48},
                                             {8, -30},
                                             {20, -38},
                                             {18, -18},
                                             {38, -24},
                                             {32, -8},
                                             {46, 0},
                                             {26, 10},
                                             {30, 22},
                                             {12, 18},
                                             {4, 28}});
        ink.fill(p, shape, color);
        // The middle vein starts at 46, below the leaf's lower end at 28, so that the part outside
        // serves as the stalk. The plain leaf, which ends at 34, does the same.
        veins.moveTo(0, 46);
        veins.lineTo(0, 20);
        veins.lineTo(0, -36);
        for (int side : {-1, 1}) {
            veins.moveTo(0, 18);
            veins.lineTo(side * 32.0, -14);
            veins.moveTo(0, 18);
            veins.lineTo(side * 28.0, 10);
        }
    } else {
        QPainterPath shape(QPointF(0, -46));
        shape.cubicTo(30, -28, 26, 24, 0, 34);
        shape.cubicTo(-26, 24, -30, -28, 0, -46);
        ink.fill(p, shape, color);
        veins.moveTo(0, 46);
        veins.lineTo(0, -36);
        for (int side : {-1, 1}) {
            for (qreal y : {-16.0, 2.0, 18.0}) {
                veins.moveTo(0, y + 6);
                veins.lineTo(side * 14.0, y - 4);
            }
        }
    }
    ink.line(p, veins, color.darker(150), 0.7);
}

void acorn(QPainter &p, const Ink &ink, QPointF c, qreal size, qreal angle)
{
    Local l(p, c, size, angle);
    // The stalk is painted first and starts below the top of the cap, which then hides its lower
    // end. The cap likewise covers the straight upper edge of the nut.
    ink.line(p, segment({0, -28}, {3, -40}), Bark, 1.4);
    QPainterPath nut(QPointF(-20, -12));
    nut.cubicTo(-22, 20, -6, 38, 0, 44);
    nut.cubicTo(6, 38, 22, 20, 20, -12);
    nut.closeSubpath();
    ink.fill(p, nut, QColor(214, 150, 72));
    QPainterPath cap(QPointF(-27, -10));
    cap.cubicTo(-27, -38, 27, -38, 27, -10);
    cap.quadTo(0, -4, -27, -10);
    cap.closeSubpath();
    ink.fill(p, cap, QColor(140, 90, 45));
    QPainterPath dots;
    // The steps are whole numbers that a `qreal` holds exactly, so the loop does reach 16 and
    // draws five strokes, evenly spread around the middle.
    for (qreal x = -16; x <= 16; x += 8) {
        dots.moveTo(x - 3, -20);
        dots.lineTo(x + 3, -14);
    }
    ink.line(p, dots, QColor(100, 60, 30), 0.6);
}

void kite(QPainter &p, const Ink &ink, QPointF c, qreal size, qreal angle)
{
    Local l(p, c, size, angle);
    QPainterPath tailLine(QPointF(0, 50));
    // The tail ends at y = 150, far outside the 100 units: for a size of 200 that is 300 pixels
    // from the centre, so callers must leave space on that side.
    tailLine.cubicTo(30, 80, -25, 110, 10, 150);
    ink.line(p, tailLine, Dark, 0.8);
    const QColor bows[3] = {QColor(255, 200, 40), QColor(70, 160, 230), QColor(240, 80, 90)};
    for (int i = 0; i < 3; ++i) {
        // The bows sit at 25, 53 and 81 percent of the tail's length. The value must stay between
        // 0 and 1, which limits how many bows this spacing allows.
        const QPointF b = tailLine.pointAtPercent(0.25 + 0.28 * i);
        ink.fill(p, polygon({b, b + QPointF(-12, -8), b + QPointF(-12, 8)}), bows[i]);
        ink.fill(p, polygon({b, b + QPointF(12, -8), b + QPointF(12, 8)}), bows[i]);
    }
    const QPointF top(0, -50), right(34, -10), bottom(0, 50), left(-34, -10), mid(0, -10);
    // Four triangles share the point `mid`, so together they cover the kite without gaps, and
    // their outlines double as its cross bars.
    ink.fill(p, polygon({top, right, mid}), QColor(255, 200, 40));
    ink.fill(p, polygon({right, bottom, mid}), QColor(239, 66, 62));
    ink.fill(p, polygon({bottom, left, mid}), QColor(255, 200, 40));
    ink.fill(p, polygon({left, top, mid}), QColor(239, 66, 62));
    // The face is drawn only in colour; line art keeps the panels empty for colouring.
    if (!ink.lineArt()) {
        ink.dot(p, {-9, -18}, 2.6, Dark);
        ink.dot(p, {9, -18}, 2.6, Dark);
        QPainterPath smile(QPointF(-8, -4));
        smile.quadTo(0, 4, 8, -4);
        ink.line(p, smile, Dark, 0.7);
    }
}

void shell(QPainter &p, const Ink &ink, QPointF c, qreal size, const QColor &color, qreal angle)
{
    Local l(p, c, size, angle);
    const QPointF hinge(0, 32);
    QPainterPath fan(QPointF(-10, 30));
    const int ribs = 7;
    QList<QPointF> edge;
    for (int i = 0; i <= ribs; ++i) {
        // The angles run from 200 to 340 degrees, which lies above the hinge because y points
        // down. Seven ribs need eight edge points, 20 degrees apart.
        const qreal a = qDegreesToRadians(200.0 + 140.0 * i / ribs);
        edge << hinge + QPointF(46 * std::cos(a), 62 * std::sin(a));
    }
    fan.lineTo(edge.first());
    for (int i = 1; i <= ribs; ++i) {
        const QPointF m = (edge[i - 1] + edge[i]) / 2;
        // The control point is the middle of the edge section, moved away from the hinge by 12
        // percent of its distance, so each section bulges outwards as a scallop.
        const QPointF out = m + (m - hinge) * 0.12;
        fan.quadTo(out, edge[i]);
    }
    fan.lineTo(10, 30);
    fan.closeSubpath();
    ink.fill(p, fan, color);
    QPainterPath lines;
    // Only the six inner edge points get a line, as the first and last lie on the fan's own sides.
    // Stopping at 92 percent keeps the lines off the outline.
    for (int i = 1; i < ribs; ++i) {
        lines.moveTo(hinge + QPointF(0, -4));
        lines.lineTo(hinge + (edge[i] - hinge) * 0.92);
    }
    ink.line(p, lines, color.darker(135), 0.6);
    ink.fill(p, polygon({{-14, 30}, {14, 30}, {10, 42}, {-10, 42}}), color.darker(110));
}

void starfish(QPainter &p, const Ink &ink, QPointF c, qreal size, const QColor &color, qreal angle)
{
    Local l(p, c, size, angle);
    QPainterPath star;
    for (int i = 0; i < 5; ++i) {
        // Tips lie at radius 48 and the notches between them at radius 19, half a step of 72
        // degrees further on. Starting at -90 makes the first arm point up.
        const qreal a = qDegreesToRadians(-90.0 + i * 72);
        const qreal b = qDegreesToRadians(-90.0 + i * 72 + 36);
        const QPointF tip(48 * std::cos(a), 48 * std::sin(a));
        const QPointF inner(19 * std::cos(b), 19 * std::sin(b));
        if (i == 0)
            star.moveTo(tip);
        else
            star.quadTo(tip + QPointF(-4 * std::sin(a), 4 * std::cos(a)) * 0, tip);
        star.quadTo(inner, inner);
    }
    star.closeSubpath();
    // The band along the star's edge rounds its corners and adds 4 units all around, so the tips
    // reach 52. The band alone would be a ring; uniting it with the star fills the middle.
    QPainterPath round = band(star, 8).united(star).simplified();
    ink.fill(p, round, color);
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(-90.0 + i * 72);
        for (qreal r : {14.0, 26.0})
            ink.dot(p, {r * std::cos(a), r * std::sin(a)}, 2.6, color.lighter(150));
    }
}

void umbrella(QPainter &p, const Ink &ink, QPointF base, qreal height)
{
    Local l(p, base, height);
    ink.line(p, segment({0, 0}, {0, -86}), QColor(120, 90, 60), 1.8);
    QPainterPath canopy(QPointF(-50, -70));
    canopy.cubicTo(-46, -108, 46, -108, 50, -70);
    // Scalloped lower edge, from right to left.
    for (int i = 5; i >= 0; --i) {
        // For i = 5 the curve goes from x = 50 to 33.3 with its control point at 41.7, and i = 0
        // ends at the starting corner, -50. The six scallops match the six stripes and the seams
        // below, so the three counts have to change together.
        const qreal x0 = -50 + i * (100.0 / 6);
        canopy.quadTo(x0 + 100.0 / 12, -78, x0, -70);
    }
    canopy.closeSubpath();
    for (int i = 0; i < 6; ++i) {
        QPainterPath stripe;
        stripe.addRect(QRectF(-50 + i * (100.0 / 6), -120, 100.0 / 6, 60));
        const QColor col = i % 2 ? QColor(255, 255, 255) : QColor(240, 70, 80);
        // The stripes have no pen, because the canopy gets one outline at the end and `seams` mark
        // the borders between them. In line art they are still filled white, to hide the top of
        // the pole.
        p.setPen(Qt::NoPen);
        p.setBrush(ink.lineArt() ? QColor(Qt::white) : col);
        p.drawPath(canopy.intersected(stripe));
    }
    QPainterPath seams;
    for (int i = 1; i < 6; ++i) {
        const qreal x = -50 + i * (100.0 / 6);
        seams.moveTo(0, -99);
        seams.quadTo(x * 0.9, -90, x, -71);
    }
    ink.line(p, seams, QColor(200, 60, 70), 0.6);
    p.setBrush(Qt::NoBrush);
    QPen pen(ink.lineArt() ? QColor(Qt::black) : QColor(170, 40, 50), ink.outline(), Qt::SolidLine,
             Qt::RoundCap, Qt::RoundJoin);
    pen.setCosmetic(true);
    p.setPen(pen);
    p.drawPath(canopy);
    ink.fill(p, circle({0, -100}, 3), QColor(240, 70, 80));
}

void sailboat(QPainter &p, const Ink &ink, QPointF c, qreal size)
{
    Local l(p, c, size);
    // The mast's foot at 20 lies below the deck line at 18, so the hull painted later covers it.
    ink.line(p, segment({0, 20}, {0, -50}), Bark, 1.4);
    ink.fill(p, polygon({{3, -46}, {3, 14}, {40, 14}}), QColor(255, 255, 255));
    ink.fill(p, polygon({{-3, -38}, {-3, 14}, {-30, 14}}), QColor(255, 220, 120));
    ink.fill(p, polygon({{0, -50}, {16, -45}, {0, -40}}), QColor(240, 70, 80));
    QPainterPath hull(QPointF(-46, 18));
    hull.lineTo(46, 18);
    hull.quadTo(38, 36, 30, 38);
    hull.lineTo(-30, 38);
    hull.quadTo(-38, 36, -46, 18);
    ink.fill(p, hull, QColor(200, 80, 60));
    ink.line(p, segment({-38, 27}, {38, 27}), QColor(255, 255, 255), 0.8);
}

void fish(QPainter &p, const Ink &ink, QPointF c, qreal size, const QColor &color, bool left)
{
    Local l(p, c, size);
    if (left)
        p.scale(-1, 1);
    ink.fill(p, polygon({{-30, 0}, {-50, -20}, {-44, 0}, {-50, 20}}), color.darker(115));
    // The fin is left open at its foot: filling closes it implicitly, while the pen draws only the
    // curve. The body painted next covers the open side.
    QPainterPath fin(QPointF(-6, -22));
    fin.quadTo(6, -40, 18, -20);
    ink.fill(p, fin, color.darker(115));
    QPainterPath body(QPointF(-36, 0));
    body.cubicTo(-20, -30, 30, -32, 44, 0);
    body.cubicTo(30, 32, -20, 30, -36, 0);
    ink.fill(p, body, color);
    QPainterPath stripes;
    for (qreal x : {-14.0, 2.0}) {
        stripes.moveTo(x, -20);
        stripes.quadTo(x + 8, 0, x, 20);
    }
    ink.line(p, stripes, color.darker(130), 0.7);
    ink.fill(p, circle({26, -5}, 6), QColor(255, 255, 255));
    ink.dot(p, {27, -5}, 3, Dark);
    QPainterPath mouth(QPointF(38, 6));
    mouth.quadTo(34, 10, 30, 8);
    ink.line(p, mouth, color.darker(150), 0.7);
}

void bird(QPainter &p, const Ink &ink, QPointF c, qreal size)
{
    Local l(p, c, size);
    QPainterPath m(QPointF(-45, 0));
    m.quadTo(-22, -26, 0, 4);
    m.quadTo(22, -26, 45, 0);
    ink.line(p, m, QColor(70, 80, 100), 1.4);
}

void house(QPainter &p, const Ink &ink, QPointF base, qreal size)
{
    Local l(p, base, size);
    QPainterPath chimney;
    // The chimney reaches down to -82, lower than the slope of the roof at that place, so that the
    // roof painted later cuts it off at a slant. The roof in the same way covers the top of the
    // walls.
    chimney.addRect(QRectF(20, -112, 12, 30));
    ink.fill(p, chimney, QColor(170, 80, 60));
    QPainterPath walls;
    walls.addRect(QRectF(-40, -72, 80, 72));
    ink.fill(p, walls, QColor(255, 236, 190));
    // The ridge is at 118 units: a house of size 200 stands 236 pixels tall.
    ink.fill(p, polygon({{-50, -70}, {0, -118}, {50, -70}}), QColor(220, 70, 60));
    QPainterPath door;
    door.moveTo(-26, 0);
    door.lineTo(-26, -34);
    door.quadTo(-17, -44, -8, -34);
    door.lineTo(-8, 0);
    door.closeSubpath();
    ink.fill(p, door, QColor(150, 95, 60));
    ink.dot(p, {-12, -17}, 2, Dark);
    QPainterPath win;
    win.addRect(QRectF(6, -50, 24, 24));
    ink.fill(p, win, QColor(170, 220, 255));
    QPainterPath cross(QPointF(18, -50));
    cross.lineTo(18, -26);
    cross.moveTo(6, -38);
    cross.lineTo(30, -38);
    ink.line(p, cross, QColor(120, 90, 60), 0.8);
    ink.fill(p, circle({0, -88}, 7), QColor(170, 220, 255));
}

void car(QPainter &p, const Ink &ink, QPointF base, qreal size, const QColor &color)
{
    Local l(p, base, size);
    QPainterPath body(QPointF(-50, -12));
    body.lineTo(-50, -30);
    body.quadTo(-48, -36, -36, -36);
    body.lineTo(-26, -36);
    body.lineTo(-16, -56);
    body.lineTo(20, -56);
    body.lineTo(32, -36);
    body.lineTo(44, -34);
    body.quadTo(52, -30, 52, -12);
    body.closeSubpath();
    ink.fill(p, body, color);
    ink.fill(p, polygon({{-20, -38}, {-12, -52}, {0, -52}, {0, -38}}), QColor(190, 230, 255));
    ink.fill(p, polygon({{6, -38}, {6, -52}, {17, -52}, {25, -38}}), QColor(190, 230, 255));
    ink.fill(p, circle({47, -26}, 3.5), QColor(255, 230, 120));
    for (qreal x : {-28.0, 30.0}) {
        // The wheels come after the body, whose lower edge runs through their centres at -12, so
        // they cover it instead of being cut in half.
        ink.fill(p, circle({x, -12}, 13), QColor(60, 60, 70));
        ink.fill(p, circle({x, -12}, 5.5), QColor(200, 200, 210));
    }
}

void snail(QPainter &p, const Ink &ink, QPointF base, qreal size)
{
    Local l(p, base, size);
    QPainterPath body(QPointF(48, 0));
    body.lineTo(-30, 0);
    body.quadTo(-42, 0, -44, -14);
    body.lineTo(-46, -30);
    body.quadTo(-42, -40, -34, -34);
    body.lineTo(-24, -12);
    body.lineTo(40, -10);
    body.quadTo(48, -8, 48, 0);
    ink.fill(p, body, QColor(190, 220, 130));
    for (int side : {0, 1}) {
        const QPointF tip(-48 + side * 12, -54);
        ink.line(p, segment({-40.0 + side * 6, -36}, tip), QColor(150, 190, 100), 1.2);
        ink.dot(p, tip, 3.2, Dark);
    }
    ink.fill(p, circle({8, -32}, 27), QColor(240, 170, 80));
    QPainterPath spiral;
    for (int i = 0; i <= 60; ++i) {
        // The spiral is a chain of 60 short lines making two full turns, 12 degrees each, while
        // the radius grows from 3 to 23 and so stays inside the shell of radius 27. At i = 30 one
        // turn is done and the radius is 13, which gives the point (21, -32).
        const qreal t = i / 60.0 * 4 * M_PI;
        const qreal r = 3 + 20 * (i / 60.0);
        const QPointF pt(8 + r * std::cos(t), -32 + r * std::sin(t));
        if (i == 0)
            spiral.moveTo(pt);
        else
            spiral.lineTo(pt);
    }
    ink.line(p, spiral, QColor(180, 110, 40), 0.8);
    QPainterPath smile(QPointF(-42, -26));
    smile.quadTo(-38, -22, -34, -24);
    ink.line(p, smile, Dark, 0.6);
}

void cat(QPainter &p, const Ink &ink, QPointF base, qreal size)
{
    Local l(p, base, size);
    const QColor fur(250, 170, 80);
    QPainterPath tailLine(QPointF(22, -8));
    tailLine.cubicTo(52, -6, 54, -40, 40, -54);
    // The tail is turned into a closed band, because a plain line could not have both fur inside
    // and an outline around it. It goes first, so that the body hides where it begins.
    ink.fill(p, band(tailLine, 10), fur);
    ink.fill(p, ellipse({0, -30}, 28, 31), fur);
    ink.fill(p, ellipse({0, -24}, 14, 20), QColor(255, 235, 200));
    for (int side : {-1, 1}) {
        ink.fill(p, ellipse({side * 13.0, -3}, 10, 6), fur);
        ink.fill(p, polygon({{side * 8.0, -92}, {side * 24.0, -104}, {side * 23.0, -80}}), fur);
    }
    // The head is painted after the ears and hides their inner corners; the eyes, whiskers, nose
    // and mouth must follow it.
    ink.fill(p, circle({0, -76}, 22), fur);
    for (int side : {-1, 1}) {
        ink.fill(p, ellipse({side * 8.0, -80}, 4, 5.5), QColor(140, 200, 90));
        ink.dot(p, {side * 8.0, -80}, 2, Dark);
        QPainterPath whiskers;
        whiskers.moveTo(side * 9.0, -70);
        whiskers.lineTo(side * 30.0, -74);
        whiskers.moveTo(side * 9.0, -67);
        whiskers.lineTo(side * 30.0, -64);
        ink.line(p, whiskers, Dark, 0.5);
    }
    ink.fill(p, polygon({{-3, -72}, {3, -72}, {0, -68}}), QColor(240, 120, 130));
    QPainterPath mouth(QPointF(-6, -64));
    mouth.quadTo(-3, -61, 0, -66);
    mouth.quadTo(3, -61, 6, -64);
    ink.line(p, mouth, Dark, 0.6);
}

void bear(QPainter &p, const Ink &ink, QPointF base, qreal size)
{
    Local l(p, base, size);
    const QColor fur(170, 110, 65), light(225, 185, 140);
    // All ears are painted before the head, which then covers their lower parts.
    for (int side : {-1, 1})
        ink.fill(p, circle({side * 20.0, -104}, 10), fur);
    for (int side : {-1, 1})
        ink.fill(p, circle({side * 20.0, -104}, 5), light);
    ink.fill(p, ellipse({0, -36}, 33, 36), fur);
    ink.fill(p, ellipse({0, -32}, 19, 23), light);
    for (int side : {-1, 1}) {
        p.save();
        p.translate(side * 30.0, -46);
        // The sign of `side` mirrors the turn, so both arms lean in at the shoulder and out at the
        // paw. The turn is undone before the feet are drawn, as these are placed in the unturned
        // frame.
        p.rotate(side * -25.0);
        ink.fill(p, ellipse({0, 0}, 9, 18), fur);
        p.restore();
        ink.fill(p, ellipse({side * 20.0, -8}, 15, 11), fur);
        ink.fill(p, ellipse({side * 20.0, -8}, 7, 5.5), light);
    }
    ink.fill(p, circle({0, -84}, 25), fur);
    ink.fill(p, ellipse({0, -76}, 12, 9), light);
    ink.fill(p, ellipse({0, -80}, 5, 3.5), Dark);
    QPainterPath mouth(QPointF(-5, -72));
    mouth.quadTo(0, -68, 5, -72);
    ink.line(p, mouth, Dark, 0.6);
    ink.dot(p, {-9, -91}, 3, Dark);
    ink.dot(p, {9, -91}, 3, Dark);
}

void pumpkin(QPainter &p, const Ink &ink, QPointF base, qreal size)
{
    Local l(p, base, size);
    const QColor orange(245, 140, 40);
    ink.line(p, segment({0, -58}, {4, -72}), QColor(90, 120, 50), 2.2);
    // The outer lobes are darker and go first; the middle one overlaps both and hides the foot of
    // the stalk, which makes the pumpkin look round.
    ink.fill(p, ellipse({-22, -30}, 24, 30), orange.darker(108));
    ink.fill(p, ellipse({22, -30}, 24, 30), orange.darker(108));
    ink.fill(p, ellipse({0, -30}, 24, 31), orange);
    QPainterPath leafShape(QPointF(4, -62));
    leafShape.cubicTo(14, -80, 28, -74, 30, -70);
    leafShape.cubicTo(22, -62, 12, -60, 4, -62);
    ink.fill(p, leafShape, QColor(110, 160, 60));
}

void mushroom(QPainter &p, const Ink &ink, QPointF base, qreal size)
{
    Local l(p, base, size);
    QPainterPath stem(QPointF(-12, 0));
    stem.quadTo(-10, -24, -9, -40);
    stem.lineTo(9, -40);
    stem.quadTo(10, -24, 12, 0);
    stem.closeSubpath();
    ink.fill(p, stem, QColor(250, 240, 220));
    QPainterPath cap(QPointF(-40, -36));
    cap.cubicTo(-38, -84, 38, -84, 40, -36);
    cap.quadTo(0, -28, -40, -36);
    // The cap's lower edge sags to -32 in the middle, below the stem's top at -40, so it hides
    // that straight edge.
    ink.fill(p, cap, QColor(220, 50, 45));
    for (const QPointF &d :
         {QPointF(-20, -52), QPointF(4, -64), QPointF(22, -48), QPointF(-4, -44)})
        ink.fill(p, circle(d, 5), QColor(255, 255, 255));
}

void bucket(QPainter &p, const Ink &ink, QPointF base, qreal size)
{
    Local l(p, base, size);
    QPainterPath handle(QPointF(-30, -56));
    handle.cubicTo(-30, -96, 30, -96, 30, -56);
    // The handle's ends at -56 lie below the rim at -60, so the bucket painted over them makes the
    // handle come from behind it.
    ink.line(p, handle, QColor(60, 90, 160), 1.3);
    ink.fill(p, polygon({{-34, -60}, {34, -60}, {26, 0}, {-26, 0}}), QColor(70, 150, 230));
    // The stripe's corners follow the slanted sides: the half width shrinks from 34 at -60 to 26
    // at 0, which is about 32 at -44 and 31 at -36. Changing the bucket's shape means working
    // these out again.
    ink.fill(p, polygon({{-32, -44}, {32, -44}, {31, -36}, {-31, -36}}), QColor(255, 220, 60));
}

void apple(QPainter &p, const Ink &ink, QPointF c, qreal size)
{
    Local l(p, c, size);
    ink.line(p, segment({0, -30}, {4, -46}), Bark, 1.3);
    QPainterPath body(QPointF(0, -30));
    body.cubicTo(20, -44, 48, -30, 40, 4);
    body.cubicTo(34, 34, 12, 44, 0, 36);
    body.cubicTo(-12, 44, -34, 34, -40, 4);
    body.cubicTo(-48, -30, -20, -44, 0, -30);
    ink.fill(p, body, QColor(230, 50, 50));
    QPainterPath leafShape(QPointF(4, -40));
    leafShape.cubicTo(12, -56, 26, -52, 30, -50);
    leafShape.cubicTo(24, -40, 12, -38, 4, -40);
    ink.fill(p, leafShape, QColor(110, 180, 70));
    // The highlight is left out in line art, where `dot` would turn it into a black spot.
    if (!ink.lineArt())
        ink.dot(p, {-20, -12}, 6, QColor(255, 255, 255, 120));
}

} // namespace Art
