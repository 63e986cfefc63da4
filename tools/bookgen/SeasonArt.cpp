/*
 * Paints the large picture of the whole year and of each season as JPEG, and the transparent strip
 * motifs as PNG, with file names taken from the season table. Each scene is a list of shapes at
 * fixed pixel positions, painted from back to front, so the order of the calls decides what covers
 * what. Scattered details come from a generator with a fixed seed that is passed by reference
 * through the helpers of a scene, so a program run again paints the same picture. The two writers
 * at the end choose the scene, own the image and save it once its painter is gone.
 */
#include "SeasonArt.h"

#include "Drawing.h"
#include "platform/Colour.h"
#include "rules/Season.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QRandomGenerator>
#include <QtMath>

#include <algorithm>
#include <functional>
#include <stdexcept>

using namespace Art;

namespace {

// The scenes place their shapes by absolute numbers, so changing these sizes crops or extends the
// pictures and does not scale them.
constexpr int PictureWidth = 1134;
constexpr int PictureHeight = 1000;

void save(const QImage &image, const QString &path, const char *format)
{
    // JPEG is saved at quality 92; -1 leaves other formats at their default, and PNG loses nothing
    // either way.
    if (!image.save(path, format, qstrcmp(format, "JPEG") == 0 ? 92 : -1))
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

QColor seasonColor(SeasonEntry entry)
{
    return toQColor(seasonTable(entry).bandColour);
}

void sky(QPainter &p, const QColor &top, const QColor &bottom, qreal height = PictureHeight)
{
    // A gradient keeps its last colour beyond its end: with a height of 620 everything below y =
    // 620 is plain `bottom`, even though the whole picture is filled.
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(QRectF(0, 0, PictureWidth, PictureHeight), g);
}

// A hill line across the picture: y at the left, the crest and at the right; filled downwards.
void hill(QPainter &p, const Ink &ink, qreal left, QPointF crest, qreal right, const QColor &color)
{
    // The shape runs 20 pixels past the left, right and lower edges, so that only the hill line
    // itself shows an outline. Each control point lies halfway along its side and above the crest
    // by a fifth of the drop. For left 560, crest (330, 470) and right 600 they are (165, 452) and
    // (732, 444).
    QPainterPath h(QPointF(-20, left));
    h.quadTo(crest.x() * 0.5, crest.y() - (left - crest.y()) * 0.2, crest.x(), crest.y());
    h.quadTo((crest.x() + PictureWidth) * 0.5, crest.y() - (right - crest.y()) * 0.2,
             PictureWidth + 20, right);
    h.lineTo(PictureWidth + 20, PictureHeight + 20);
    h.lineTo(-20, PictureHeight + 20);
    h.closeSubpath();
    ink.fill(p, h, color);
}

qreal uniform(QRandomGenerator &rng, qreal lo, qreal hi)
{
    // The result can be `lo` but stays below `hi`. Each call takes one number from the generator,
    // so an added call shifts everything random that follows it.
    return lo + rng.generateDouble() * (hi - lo);
}

// One flower of a meadow, held back until all are known, because they must be sorted before any is
// drawn. `at` is the foot of the stem; kind 0 is a tulip and kinds 1 and 2 are flowers, so about a
// third are tulips.
struct Sprout
{
    QPointF at;
    qreal size;
    int kind;
    QColor color;
};

// Flowers of a meadow between two heights, drawn back to front.
void meadow(QPainter &p, const Ink &ink, QRandomGenerator &rng, int count, qreal top, qreal bottom,
            qreal minSize, qreal maxSize)
{
    const QColor colors[] = {QColor(255, 120, 170), QColor(255, 255, 255), QColor(255, 210, 60),
                             QColor(180, 120, 230), QColor(255, 150, 60),  QColor(120, 170, 255)};
    QList<Sprout> sprouts;
    for (int i = 0; i < count; ++i) {
        const qreal y = uniform(rng, top, bottom);
        // Depth runs from 0 at `top` to 1 at `bottom`, so `bottom` must differ from `top`. With
        // heights 700 to 1000 and sizes 70 to 150, a flower at y = 850 has depth 0.5 and gets 70 +
        // 40 times 0.8 to 1.1, so 102 to 114. At the very front the factor can pass `maxSize`, up
        // to 158.
        const qreal depth = (y - top) / (bottom - top);
        sprouts.append({QPointF(uniform(rng, 20, PictureWidth - 20), y),
                        minSize + (maxSize - minSize) * depth * uniform(rng, 0.8, 1.1),
                        int(rng.bounded(3)), colors[rng.bounded(int(std::size(colors)))]});
    }
    // A lower foot is nearer to the viewer and must be painted later, to cover the flowers behind
    // it.
    std::sort(sprouts.begin(), sprouts.end(),
              [](const Sprout &a, const Sprout &b) { return a.at.y() < b.at.y(); });
    for (const Sprout &s : sprouts) {
        // White tulips are turned red, and yellow flowers get an orange heart because the usual
        // one is nearly the colour of their petals.
        if (s.kind == 0)
            tulip(p, ink, s.at, s.size,
                  s.color == QColor(255, 255, 255) ? QColor(240, 70, 90) : s.color);
        else
            flower(p, ink, s.at, s.size, s.color,
                   s.color == QColor(255, 210, 60) ? QColor(240, 120, 40) : QColor(255, 200, 40));
    }
}

void grassTufts(QPainter &p, const Ink &ink, QRandomGenerator &rng, int count, qreal top,
                qreal bottom, const QColor &color)
{
    for (int i = 0; i < count; ++i) {
        const QPointF at(uniform(rng, 0, PictureWidth), uniform(rng, top, bottom));
        QPainterPath tuft;
        // Three blades grow from one foot: their tips end 10 pixels to the left, straight above
        // and 10 to the right, all 20 pixels up. They form one path and are drawn in one go.
        for (int b = -1; b <= 1; ++b) {
            tuft.moveTo(at);
            tuft.quadTo(at + QPointF(b * 4, -12), at + QPointF(b * 10, -20));
        }
        ink.line(p, tuft, color, 0.9);
    }
}

void drawSpring(QPainter &p)
{
    // The tufts and the meadow draw from this generator after the blossoms, so a changed number of
    // blossoms moves them as well.
    QRandomGenerator rng(2001);
    const Ink ink(false, 3);
    sky(p, QColor(120, 200, 255), QColor(220, 242, 255), 620);
    sun(p, ink, {930, 170}, 250, true);
    cloud(p, ink, {250, 140}, 250);
    cloud(p, ink, {620, 240}, 170);
    bird(p, ink, {470, 120}, 40);
    bird(p, ink, {530, 95}, 30);
    // The far hill comes first, and the nearer one in the season's colour covers its lower part.
    hill(p, ink, 560, {330, 470}, 600, QColor(170, 220, 120));
    hill(p, ink, 700, {820, 600}, 640, seasonColor(SeasonEntry::Spring));
    tree(p, ink, {230, 700}, 440, QColor(100, 175, 75));
    for (int i = 0; i < 60; ++i) {
        // The square root spreads the blossoms evenly over the crown: a quarter of the area lies
        // within half the radius, and a random 0.25 gives r = 65. Without it they would crowd at
        // the centre.
        const qreal a = uniform(rng, 0, 2 * M_PI), r = std::sqrt(rng.generateDouble()) * 130;
        // The numbers repeat the tree's foot (230, 700) and height 440, which puts the centre at y
        // = 383.2; move or resize the tree and these must follow. The factors stretch the disc to
        // 149.5 pixels either way and flatten it to 117 up and down.
        const QPointF at(230 + r * std::cos(a) * 1.15, 700 - 0.72 * 440 + r * std::sin(a) * 0.9);
        daisy(p, Ink(false, 1.5), at, uniform(rng, 18, 26), QColor(255, 190, 215),
              QColor(255, 230, 120), 5);
    }
    grassTufts(p, ink, rng, 50, 660, 990, QColor(70, 140, 50));
    meadow(p, ink, rng, 38, 700, 1000, 70, 150);
    butterfly(p, ink, {600, 460}, 130, QColor(255, 150, 60), -15);
    butterfly(p, ink, {790, 370}, 100, QColor(170, 120, 240), 20);
    butterfly(p, ink, {450, 570}, 85, QColor(80, 170, 255), 10);
    ladybird(p, ink, {960, 880}, 80, 25);
}

void sandcastle(QPainter &p, const Ink &ink, QPointF base, qreal size)
{
    const QColor sand(235, 190, 110);
    // Positions below are in hundredths of `size`, with y negative upwards from the base. At size
    // 200 the middle tower of 44 by 70 becomes 88 by 140 pixels.
    const qreal s = size / 100;
    auto tower = [&](qreal x, qreal w, qreal h) {
        QPainterPath t(base + QPointF(x - w / 2, 0) * s);
        t.lineTo(base + QPointF(x - w / 2, -h) * s);
        // The top is cut into five equal steps, and steps 0, 2 and 4 stand 8 units higher as
        // battlements.
        const qreal step = w / 5;
        for (int i = 0; i < 5; ++i) {
            const qreal x0 = x - w / 2 + i * step;
            t.lineTo(base + QPointF(x0, -h - (i % 2 == 0 ? 8 : 0)) * s);
            t.lineTo(base + QPointF(x0 + step, -h - (i % 2 == 0 ? 8 : 0)) * s);
        }
        t.lineTo(base + QPointF(x + w / 2, -h) * s);
        t.lineTo(base + QPointF(x + w / 2, 0) * s);
        t.closeSubpath();
        ink.fill(p, t, sand);
    };
    // The side towers reach in to 19 units from the middle and the middle tower reaches out to 22,
    // so it must come last to cover their inner edges.
    tower(-32, 26, 46);
    tower(32, 26, 46);
    tower(0, 44, 70);
    QPainterPath door(base + QPointF(-8, 0) * s);
    door.lineTo(base + QPointF(-8, -18) * s);
    door.quadTo(base + QPointF(0, -28) * s, base + QPointF(8, -18) * s);
    door.lineTo(base + QPointF(8, 0) * s);
    door.closeSubpath();
    ink.fill(p, door, sand.darker(130));
    // The pole starts at 78 units, the top of the middle battlement: 70 for the tower and 8 for
    // the step.
    QPainterPath pole(base + QPointF(0, -78) * s);
    pole.lineTo(base + QPointF(0, -104) * s);
    ink.line(p, pole, QColor(120, 90, 60), 1);
    QPainterPath flag(base + QPointF(0, -104) * s);
    flag.lineTo(base + QPointF(22, -98) * s);
    flag.lineTo(base + QPointF(0, -92) * s);
    flag.closeSubpath();
    ink.fill(p, flag, QColor(240, 70, 80));
}

// A beach ball of six coloured panels.
void beachBall(QPainter &p, const Ink &ink, QPointF c, qreal r)
{
    const QColor panels[] = {QColor(240, 70, 80),   QColor(255, 255, 255), QColor(255, 200, 40),
                             QColor(255, 255, 255), QColor(60, 140, 230),  QColor(255, 255, 255)};
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // No pen, or each panel would get its own border; the ring is drawn once afterwards.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(panels[i]);
        // Qt counts pie angles in sixteenths of a degree: panel 0 starts at 480, which is 30
        // degrees, and spans 960, which is 60.
        p.drawPie(box, (30 + i * 60) * 16, 60 * 16);
    }
    QPen edge(QColor(200, 60, 70), ink.outline());
    p.setPen(edge);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box);
    ink.fill(p, circle(c, r * 0.18), QColor(255, 255, 255));
}

void drawSummer(QPainter &p)
{
    QRandomGenerator rng(2002);
    const Ink ink(false, 3);
    sky(p, QColor(70, 180, 250), QColor(200, 238, 255), 560);
    sun(p, ink, {190, 170}, 280, true);
    cloud(p, ink, {760, 130}, 220);
    cloud(p, ink, {1020, 230}, 150);
    bird(p, ink, {520, 200}, 50);
    bird(p, ink, {590, 240}, 36);
    // The sea with rows of waves.
    QPainterPath sea;
    // The sea reaches down to y = 820, well below the beach line, so the beach painted over it
    // leaves no gap.
    sea.addRect(QRectF(-10, 520, PictureWidth + 20, 300));
    ink.fill(p, sea, QColor(40, 150, 225));
    for (int row = 0; row < 5; ++row) {
        QPainterPath waves;
        const qreal y = 550 + row * 32;
        // Each wave is a hump of 30 pixels followed by a gap of 30. Odd rows start 30 pixels
        // further right, which puts their humps under the gaps of the row above.
        for (qreal x = -40 + (row % 2) * 30; x < PictureWidth + 40; x += 60) {
            waves.moveTo(x, y);
            waves.quadTo(x + 15, y - 10, x + 30, y);
        }
        ink.line(p, waves, QColor(170, 225, 255), 0.9);
    }
    sailboat(p, ink, {840, 500}, 160);
    sailboat(p, ink, {470, 530}, 80);
    // The beach.
    QPainterPath beach(QPointF(-10, 720));
    beach.cubicTo(300, 670, 700, 740, PictureWidth + 10, 680);
    beach.lineTo(PictureWidth + 10, PictureHeight + 10);
    beach.lineTo(-10, PictureHeight + 10);
    beach.closeSubpath();
    ink.fill(p, beach, QColor(252, 226, 140));
    // The beach line is nowhere lower than y = 720, so grains from 740 down all land on sand.
    for (int i = 0; i < 70; ++i)
        ink.dot(p, {uniform(rng, 0, PictureWidth), uniform(rng, 740, 1000)}, uniform(rng, 1.5, 3),
                QColor(220, 180, 100));
    umbrella(p, ink, {300, 930}, 420);
    sandcastle(p, ink, {700, 860}, 200);
    bucket(p, ink, {930, 900}, 120);
    beachBall(p, ink, {470, 820}, 55);
    starfish(p, ink, {520, 930}, 90, QColor(250, 120, 60), 12);
    shell(p, ink, {1050, 960}, 70, QColor(255, 170, 180), -10);
    shell(p, ink, {110, 960}, 60, QColor(255, 210, 160), 15);
    starfish(p, ink, {870, 975}, 55, QColor(255, 90, 90), -20);
    // A summer flower or two at the edge of the dune.
    flower(p, ink, {1080, 770}, 110, QColor(255, 255, 255), QColor(255, 200, 40));
    flower(p, ink, {40, 800}, 90, QColor(255, 120, 170), QColor(255, 200, 40));
    Q_UNUSED(seasonColor(SeasonEntry::Summer));
}

void drawAutumn(QPainter &p)
{
    QRandomGenerator rng(2003);
    const Ink ink(false, 3);
    sky(p, QColor(140, 200, 245), QColor(255, 232, 190), 640);
    sun(p, ink, {160, 150}, 200, true);
    cloud(p, ink, {420, 170}, 200);
    hill(p, ink, 600, {300, 520}, 560, QColor(245, 190, 100));
    hill(p, ink, 720, {850, 630}, 680, QColor(205, 122, 72));
    grassTufts(p, ink, rng, 30, 760, 1000, QColor(150, 90, 40));
    tree(p, ink, {130, 760}, 400, QColor(245, 130, 40));
    tree(p, ink, {1000, 720}, 330, QColor(239, 66, 62));
    tree(p, ink, {820, 660}, 200, QColor(250, 200, 50));
    // The kite flies high on a long string.
    QPainterPath string(QPointF(780, 230));
    // The string ends at y = 1010, just below the picture, so its end is not seen. It is drawn
    // before the kite, which covers the upper end.
    string.cubicTo(700, 500, 560, 700, 520, 1010);
    ink.line(p, string, QColor(90, 70, 60), 0.8);
    kite(p, ink, {780, 200}, 190, 18);
    const QColor leafColors[] = {QColor(245, 130, 40), QColor(239, 66, 62), QColor(250, 200, 50),
                                 QColor(180, 100, 50), QColor(230, 90, 40)};
    // Even turns draw maple leaves and odd ones plain leaves, 17 of each. The pumpkins, mushrooms
    // and acorns come later and lie on top of them.
    for (int i = 0; i < 34; ++i)
        leaf(p, ink, {uniform(rng, 30, PictureWidth - 30), uniform(rng, 280, 960)},
             uniform(rng, 40, 70), uniform(rng, 0, 360), leafColors[rng.bounded(5)], i % 2 == 0);
    pumpkin(p, ink, {380, 950}, 170);
    pumpkin(p, ink, {520, 970}, 110);
    mushroom(p, ink, {760, 950}, 120);
    mushroom(p, ink, {850, 975}, 80);
    acorn(p, ink, {980, 940}, 70, -15);
    acorn(p, ink, {1050, 960}, 60, 20);
    Q_UNUSED(seasonColor(SeasonEntry::Autumn));
}

void drawWinter(QPainter &p)
{
    QRandomGenerator rng(2004);
    const Ink ink(false, 3);
    sky(p, QColor(150, 200, 245), QColor(230, 244, 255), 620);
    sun(p, ink, {960, 150}, 180, true);
    cloud(p, ink, {300, 140}, 230);
    cloud(p, ink, {700, 110}, 150);
    hill(p, ink, 560, {300, 470}, 600, QColor(225, 238, 250));
    // These firs stand on the far hill, so they are drawn between the two hills.
    fir(p, ink, {120, 620}, 230, true);
    fir(p, ink, {230, 600}, 170, true);
    fir(p, ink, {980, 640}, 250, true);
    fir(p, ink, {1080, 660}, 180, true);
    hill(p, ink, 740, {600, 660}, 700, QColor(250, 252, 255));
    // Sledge tracks down the hill.
    QPainterPath tracks(QPointF(760, 700));
    // Both runners share one path: the second starts 20 pixels to the right and 4 higher, and both
    // leave the picture past its right edge at x = 1140.
    tracks.cubicTo(820, 800, 900, 860, 1140, 900);
    tracks.moveTo(780, 696);
    tracks.cubicTo(840, 790, 920, 845, 1140, 885);
    ink.line(p, tracks, QColor(190, 210, 235), 1.2);
    house(p, ink, {860, 700}, 150);
    snowman(p, ink, {520, 960}, 500);
    fir(p, ink, {170, 980}, 260, true);
    for (int i = 0; i < 60; ++i) {
        const QPointF at(uniform(rng, 0, PictureWidth), uniform(rng, 0, 1000));
        const qreal size = uniform(rng, 16, 44);
        // The sun and the snowman's face stay clear.
        if (QLineF(at, {960, 150}).length() < 130 || QLineF(at, {520, 540}).length() < 110)
            continue;
        snowflake(p, Ink(false, 1.5), at, size, QColor(255, 255, 255));
    }
    Q_UNUSED(seasonColor(SeasonEntry::Winter));
}

// The whole year: a wheel of the four seasons, each quarter in its season's colour with its
// symbols, spring at the top left and then round with the clock, a tree at the hub.
void drawYear(QPainter &p)
{
    QRandomGenerator rng(2000);
    const Ink ink(false, 3);
    p.fillRect(QRect(0, 0, PictureWidth, PictureHeight), QColor(250, 248, 240));
    const QColor confetti[] = {seasonColor(SeasonEntry::Spring), seasonColor(SeasonEntry::Summer),
                               seasonColor(SeasonEntry::Autumn), seasonColor(SeasonEntry::Winter)};
    // The confetti covers the whole picture, and the wheel is then painted over the middle of it.
    for (int i = 0; i < 90; ++i)
        ink.dot(p, {uniform(rng, 0, PictureWidth), uniform(rng, 0, PictureHeight)},
                uniform(rng, 4, 9), confetti[rng.bounded(4)]);
    const QPointF c(PictureWidth / 2.0, PictureHeight / 2.0);
    // Around the centre (567, 500) this radius leaves 30 pixels free above and below the wheel.
    const qreal r = 470;
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // Each quarter sweeps 90 degrees counter-clockwise from its start, so 90, 0, 270 and 180 give
    // top left, top right, bottom right and bottom left, which is clockwise in the order of the
    // calls.
    const qreal starts[4] = {90, 0, 270, 180}; // Qt angles: counter-clockwise from three o'clock
    auto quarter = [&](int q, const QColor &color, const std::function<void()> &symbols) {
        // The path starts at the hub, so arcTo first draws the straight edge out to the rim and
        // closing the path adds the other one.
        QPainterPath pie(c);
        pie.arcTo(box, starts[q], 90);
        pie.closeSubpath();
        // Softened towards white, so that the symbols stand out.
        const QColor soft = QColor::fromRgbF(
            color.redF() * 0.55 + 0.45, color.greenF() * 0.55 + 0.45, color.blueF() * 0.55 + 0.45);
        ink.fill(p, pie, soft);
        // The clip cuts the symbols off at the edge of the quarter. Without the restore, the rim,
        // spokes and hub drawn later would show only inside the last quarter.
        p.save();
        p.setClipPath(pie);
        symbols();
        p.restore();
    };
    quarter(0, seasonColor(SeasonEntry::Spring), [&] {
        tulip(p, ink, {250, 470}, 180, QColor(180, 120, 230));
        flower(p, ink, {375, 480}, 270, QColor(255, 120, 170), QColor(255, 200, 40));
        tulip(p, ink, {495, 470}, 170, QColor(240, 70, 90));
        butterfly(p, ink, {330, 160}, 110, QColor(255, 150, 60), -20);
        grassTufts(p, ink, rng, 14, 440, 500, QColor(80, 150, 60));
    });
    quarter(1, seasonColor(SeasonEntry::Summer), [&] {
        sun(p, ink, {770, 270}, 290, true);
        QPainterPath sea;
        // A plain rectangle is enough for the sea, since the clip rounds it off at the rim.
        sea.addRect(QRectF(c.x(), 420, r, 80));
        ink.fill(p, sea, QColor(40, 150, 225));
        sailboat(p, ink, {930, 410}, 110);
    });
    quarter(2, seasonColor(SeasonEntry::Autumn), [&] {
        QPainterPath string(QPointF(760, 640));
        // The string aims at y = 990, beyond the rim, which lies near y = 964 at this x, so the
        // clip ends it exactly at the wheel's edge.
        string.cubicTo(740, 760, 690, 860, 640, 990);
        ink.line(p, string, QColor(90, 70, 60), 0.8);
        kite(p, ink, {760, 620}, 170, 15);
        leaf(p, ink, {930, 600}, 100, 30, QColor(245, 130, 40), true);
        leaf(p, ink, {900, 790}, 90, -20, QColor(180, 100, 50), false);
        leaf(p, ink, {640, 580}, 70, 70, QColor(250, 200, 50), true);
        pumpkin(p, ink, {810, 900}, 110);
    });
    quarter(3, seasonColor(SeasonEntry::Winter), [&] {
        snowman(p, ink, {420, 880}, 300);
        fir(p, ink, {240, 780}, 170, true);
        snowflake(p, ink, {160, 640}, 60, QColor(255, 255, 255));
        snowflake(p, ink, {520, 620}, 44, QColor(255, 255, 255));
        snowflake(p, ink, {300, 880}, 50, QColor(255, 255, 255));
    });
    // The rim, the spokes and the hub of the wheel.
    p.setPen(QPen(QColor(255, 255, 255), 12, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(c.x(), c.y() - r), QPointF(c.x(), c.y() + r));
    p.drawLine(QPointF(c.x() - r, c.y()), QPointF(c.x() + r, c.y()));
    p.setPen(QPen(QColor(160, 160, 165), 9));
    p.drawEllipse(c, r, r);
    // The white disc hides the crossing of the spokes. The tree stands 52 pixels below the centre
    // and is 115 high, so its top is 63 above it, within the radius of 78.
    ink.fill(p, circle(c, 78), QColor(255, 255, 255));
    tree(p, Ink(false, 2.5), c + QPointF(0, 52), 115, QColor(100, 175, 75));
    apple(p, Ink(false, 1.5), c + QPointF(-15, -32), 17);
    apple(p, Ink(false, 1.5), c + QPointF(17, -22), 17);
}

// A motif picture: transparent, 2 `stripWidth` x 200 pixels for a strip picture of
// `stripWidth` x 100, so that it holds the pixels of a screen at twice the scale.
QImage motifCanvas(int stripWidth)
{
    // The format needs an alpha channel for the transparent ground. A new QImage holds undefined
    // pixels, so the fill is needed as well. A strip width of 300 gives 600 x 200 pixels.
    QImage image(stripWidth * 2, 200, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

} // namespace

void writeSeasonPictures(const QString &imageDir)
{
    // Pairs each entry with the function that paints it; a further picture needs a row here and a
    // file name in the season table.
    const struct
    {
        SeasonEntry entry;
        void (*draw)(QPainter &);
    } pictures[] = {{SeasonEntry::WholeYear, drawYear},
                    {SeasonEntry::Spring, drawSpring},
                    {SeasonEntry::Summer, drawSummer},
                    {SeasonEntry::Autumn, drawAutumn},
                    {SeasonEntry::Winter, drawWinter}};
    for (const auto &pic : pictures) {
        QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is saved, so that all drawing is
            // finished by then. QImage::save makes no folders, so `imageDir` must exist.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            pic.draw(p);
        }
        save(image, QDir(imageDir).filePath(seasonTable(pic.entry).picture), "JPEG");
    }
}

void writeMotifs(const QString &imageDir)
{
    // The band's lower edge hides the lowest tenth of a strip picture: motifs keep above it.
    const Ink ink(false, 3);
    for (const SeasonEntry entry : SeasonPlayerEntries) {
        // The strip's width and file name come from the table, so a motif's canvas follows a
        // change there.
        const Season s = seasonTable(entry);
        QImage image = motifCanvas(s.strip.width);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            // This is the doubled width in canvas pixels, not the strip's own. Motifs placed by
            // `w` keep their distance from the right edge or stay in the middle when the width
            // changes.
            const qreal w = image.width();
            switch (entry) {
            case SeasonEntry::WholeYear: {
                // A row of the seasons' symbols.
                const int n = 8;
                // Eight equal cells, each with its symbol in the middle: with w = 1600 the centres
                // are 100, 300 and so on to 1500. The four symbols come round twice. The largest
                // is 150 pixels across, so they stay apart only while w is more than 1200.
                for (int i = 0; i < n; ++i) {
                    const QPointF at((i + 0.5) * w / n, 90);
                    switch (i % 4) {
                    case 0:
                        daisy(p, ink, at, 120, QColor(255, 120, 170), QColor(255, 200, 40));
                        break;
                    case 1:
                        sun(p, ink, at, 150, true);
                        break;
                    case 2:
                        leaf(p, ink, at, 140, 20, QColor(245, 130, 40), true);
                        break;
                    default:
                        snowflake(p, ink, at, 130, QColor(255, 255, 255));
                    }
                }
                break;
            }
            case SeasonEntry::Spring:
                // The hidden tenth is the lowest 20 of the 200 rows, from y = 180, so the stems
                // end just above it at 175 and 178.
                tulip(p, ink, {70, 175}, 170, QColor(240, 70, 110));
                butterfly(p, ink, {w / 2, 80}, 120, QColor(255, 170, 60), -15);
                flower(p, ink, {w - 90, 178}, 170, QColor(255, 255, 255), QColor(255, 200, 40));
                break;
            case SeasonEntry::Summer:
                sun(p, ink, {100, 82}, 150, true);
                shell(p, ink, {w - 80, 110}, 110, QColor(255, 150, 170), 12);
                break;
            case SeasonEntry::Autumn:
                leaf(p, ink, {80, 80}, 130, -25, QColor(250, 170, 40), true);
                acorn(p, ink, {w - 80, 100}, 110, 15);
                break;
            case SeasonEntry::Winter:
                snowflake(p, ink, {90, 90}, 150, QColor(255, 255, 255));
                snowflake(p, ink, {w / 2, 70}, 100, QColor(255, 255, 255));
                snowflake(p, ink, {w - 90, 100}, 130, QColor(255, 255, 255));
                break;
            case SeasonEntry::MagicBox:
            case SeasonEntry::ColoringBook:
                break; // no strip: the season player's entries only
            }
        }
        // PNG keeps the transparency, which JPEG could not store.
        save(image, QDir(imageDir).filePath(s.strip.file), "PNG");
    }
}
