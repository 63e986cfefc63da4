/*
 * Draws a set of black-and-white colouring pages and writes each one as a full-size PNG and a
 * small preview under a book folder. A fixed list pairs a text with a function that paints one
 * scene, and the list order gives the page numbers. For each entry the writer prepares a white
 * canvas, runs the scene, adds the frame, closes the painter and only then saves both pictures. A
 * failed save throws and ends the run, leaving the files written before it in place.
 */
#include "ColoringPages.h"

#include "Drawing.h"

#include "rules/ContentTree.h"

#include <QDir>
#include <QImage>

#include <functional>
#include <stdexcept>

using namespace Art;

namespace {

constexpr int PageWidth = 2070; // 1035 : 750, at twice the size
// Scenes use absolute pixels on this canvas. Changing its size moves the frame and the right ends
// of the ground and waves, while the figures stay where they are.
constexpr int PageHeight = 1500;
// A thumbnail fills its 150 x 106 place with the pixels of a screen at twice the scale; the
// grid draws it smaller to fit where the screen has fewer.
constexpr int ThumbWidth = 2 * 150;
constexpr int ThumbHeight = 2 * 106;
const QColor Black(Qt::black);

// Thick clean outlines and big areas: a child colours them with crayons.
const Ink ink(true, 11);
const Ink detail(true, 8);

// One gentle S-curve between margins of 90: the first control point lifts it above y, the second
// pulls it below, and it ends 10 higher than it began.
void ground(QPainter &p, qreal y)
{
    QPainterPath g(QPointF(90, y));
    g.cubicTo(600, y - 40, 1300, y + 40, PageWidth - 90, y - 10);
    ink.line(p, g, Black);
}

void grass(QPainter &p, qreal y, std::initializer_list<qreal> xs)
{
    for (qreal x : xs) {
        QPainterPath tuft;
        for (int b = -1; b <= 1; ++b) {
            // Each blade starts again at the root; without this the next one would continue from
            // the last tip. For x = 300 the tips land at 270, 300 and 330, all 70 above y.
            tuft.moveTo(x, y);
            tuft.quadTo(x + b * 12, y - 40, x + b * 30, y - 70);
        }
        detail.line(p, tuft, Black);
    }
}

void waves(QPainter &p, qreal y)
{
    QPainterPath w(QPointF(90, y));
    // Each step of 160 adds a crest and then a trough. Steps start at 90, 250 and so on up to
    // 1850, so the line ends at 2010, just inside the frame at 2030.
    for (qreal x = 90; x < PageWidth - 90; x += 160)
        w.quadTo(x + 40, y - 45, x + 80, y), w.quadTo(x + 120, y + 45, x + 160, y);
    ink.line(p, w, Black);
}

struct Page
{
    // Goes into the file name after the '#', so it may hold only characters a file name allows.
    const char *text;
    std::function<void(QPainter &)> draw;
};

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Inserting or moving an entry renumbers the files of those after it.
const QList<Page> &pages()
{
    static const QList<Page> list = {
        {"1",
         [](QPainter &p) {
             sun(p, ink, {1035, 700}, 900, true);
             cloud(p, ink, {330, 300}, 420);
             cloud(p, ink, {1760, 1150}, 380);
             bird(p, ink, {1650, 300}, 160);
             bird(p, ink, {1830, 380}, 120);
         }},
        {"2-3",
         [](QPainter &p) {
             ground(p, 1290);
             snowman(p, ink, {1035, 1300}, 1000);
             fir(p, ink, {400, 1300}, 700, true);
             fir(p, ink, {1700, 1300}, 600, true);
             snowflake(p, detail, {300, 330}, 180, Black);
             snowflake(p, detail, {1750, 300}, 220, Black);
             snowflake(p, detail, {1450, 560}, 140, Black);
         }},
        {"4",
         [](QPainter &p) {
             ground(p, 1330);
             // The string runs from just under the kite's position down to 1330, the height given
             // to the ground; moving the kite means moving the first point too.
             QPainterPath string(QPointF(1100, 600));
             string.cubicTo(1000, 900, 700, 1100, 520, 1330);
             ink.line(p, string, Black);
             kite(p, ink, {1150, 440}, 560, 15);
             cloud(p, ink, {420, 330}, 420);
             cloud(p, ink, {1750, 700}, 360);
             grass(p, 1325, {300, 800, 1500, 1800});
         }},
        {"5",
         [](QPainter &p) {
             leaf(p, ink, {1000, 780}, 1500, 90, Black, false);
             ladybird(p, ink, {1080, 760}, 620, 80);
             daisy(p, ink, {300, 280}, 280, Black, Black);
             daisy(p, ink, {1790, 1230}, 240, Black, Black);
         }},
        {"6",
         [](QPainter &p) {
             ground(p, 1300);
             house(p, ink, {1000, 1300}, 850);
             tree(p, ink, {1620, 1300}, 900, Black);
             sun(p, ink, {330, 320}, 380, true);
             flower(p, ink, {430, 1310}, 330, Black, Black);
         }},
        {"7",
         [](QPainter &p) {
             ground(p, 1330);
             tree(p, ink, {1035, 1340}, 1100, Black);
             for (const QPointF &a : {QPointF(880, 640), QPointF(1200, 560), QPointF(1020, 440),
                                      QPointF(1280, 760), QPointF(780, 820)})
                 apple(p, ink, a, 170);
             apple(p, ink, {1500, 1270}, 140);
         }},
        {"8",
         [](QPainter &p) {
             fish(p, ink, {980, 720}, 1000, Black);
             fish(p, ink, {1700, 1100}, 380, Black, true);
             // Only the first entry names its type, and the others are built to match it. Its
             // numbers must stay doubles, or the deduced type changes for all four.
             for (const auto &[x, y, r] : {std::tuple{1560.0, 520.0, 40.0},
                                           {1640.0, 390.0, 55.0},
                                           {1560.0, 250.0, 35.0},
                                           {300.0, 400.0, 45.0}})
                 ink.fill(p, circle({x, y}, r), Black);
             // Two plants, each a pair of parallel strands: the second is the same curve shifted
             // 45 right and 10 down.
             for (qreal x : {250.0, 420.0}) {
                 QPainterPath weed(QPointF(x, 1400));
                 weed.cubicTo(x - 80, 1250, x + 80, 1150, x, 950);
                 ink.line(p, weed, Black);
                 ink.line(p, weed.translated(45, 10), Black);
             }
         }},
        {"9",
         [](QPainter &p) {
             ground(p, 1330);
             cat(p, ink, {900, 1330}, 1050);
             ink.fill(p, circle({1560, 1200}, 130), Black);
             // The first two strands stay within the ball's radius of 130 round (1560, 1200), and
             // the third leaves from its right rim as the loose end. These points don't follow the
             // circle if it moves.
             QPainterPath yarn(QPointF(1450, 1160));
             yarn.quadTo(1560, 1080, 1670, 1180);
             yarn.moveTo(1460, 1250);
             yarn.quadTo(1560, 1170, 1680, 1240);
             yarn.moveTo(1690, 1220);
             yarn.cubicTo(1800, 1300, 1850, 1250, 1950, 1320);
             detail.line(p, yarn, Black);
         }},
        {"10-11",
         [](QPainter &p) {
             ground(p, 1330);
             flower(p, ink, {600, 1330}, 950, Black, Black);
             tulip(p, ink, {1100, 1330}, 900, Black);
             flower(p, ink, {1550, 1330}, 750, Black, Black);
             grass(p, 1325, {250, 850, 1320, 1850});
         }},
        {"12",
         [](QPainter &p) {
             butterfly(p, ink, {1035, 650}, 1150, Black, -8);
             flower(p, ink, {330, 1400}, 500, Black, Black);
             flower(p, ink, {1750, 1400}, 450, Black, Black);
         }},
        {"13",
         [](QPainter &p) {
             ground(p, 1320);
             car(p, ink, {1035, 1320}, 1250, Black);
             tree(p, ink, {1800, 1320}, 600, Black);
             cloud(p, ink, {400, 300}, 380);
         }},
        {"14",
         [](QPainter &p) {
             sailboat(p, ink, {1035, 760}, 1000);
             // Drawn after the boat, so the wave line lies on top wherever the two meet.
             waves(p, 1250);
             sun(p, ink, {1750, 300}, 360, true);
             bird(p, ink, {350, 330}, 170);
         }},
        {"15",
         [](QPainter &p) {
             ground(p, 1320);
             snail(p, ink, {850, 1320}, 1100);
             mushroom(p, ink, {1650, 1320}, 500);
             grass(p, 1315, {200, 1400, 1900});
         }},
        {"16-17",
         [](QPainter &p) {
             ground(p, 1330);
             bear(p, ink, {1000, 1340}, 1050);
             apple(p, ink, {1600, 1220}, 200);
             flower(p, ink, {350, 1335}, 400, Black, Black);
         }},
        {"18",
         [](QPainter &p) {
             ground(p, 1330);
             pumpkin(p, ink, {900, 1320}, 900);
             leaf(p, ink, {1650, 500}, 400, 30, Black, true);
             leaf(p, ink, {400, 400}, 330, -25, Black, false);
             acorn(p, ink, {1650, 1180}, 260, 15);
         }},
        {"19",
         [](QPainter &p) {
             ground(p, 1330);
             umbrella(p, ink, {700, 1340}, 1050);
             bucket(p, ink, {1450, 1320}, 450);
             starfish(p, ink, {1800, 1200}, 260, Black, 10);
             shell(p, ink, {1150, 1250}, 200, Black, -10);
         }},
    };
    return list;
}

void save(const QImage &image, const QString &path)
{
    // The format is given outright, so it doesn't depend on the path's suffix.
    if (!image.save(path, "PNG"))
        throw std::runtime_error(QStringLiteral("cannot write %1").arg(path).toStdString());
}

} // namespace

void writeColoringPages(const QString &bookDir)
{
    const QDir dir(bookDir);
    // Creates missing parent folders as well, and accepts a folder that already exists.
    dir.mkpath(ContentTree::PageFolder);
    dir.mkpath(ContentTree::PreviewFolder);
    int number = 1;
    for (const Page &page : pages()) {
        QImage image(PageWidth, PageHeight, QImage::Format_RGB32);
        // A new QImage holds uninitialised pixels, so the fill must come before any drawing.
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the image is converted and scaled below.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            page.draw(p);
            // A rounded frame round the page, as in a printed colouring book.
            QPen frame(Black, 6);
            // The scene may leave its own pen and brush behind, so both are set again; a leftover
            // brush would fill the rectangle over the whole drawing.
            p.setPen(frame);
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(QRectF(40, 40, PageWidth - 80, PageHeight - 80), 40, 40);
        }
        // The running number is padded to two digits so names sort in page order: the second
        // entry, "2-3", becomes "02#2-3.png".
        const QString name = QStringLiteral("%1#%2.png")
                                 .arg(number, 2, 10, QLatin1Char('0'))
                                 .arg(QLatin1String(page.text));
        save(image.convertToFormat(QImage::Format_Grayscale8),
             dir.filePath(ContentTree::page(name)));
        // The page is slightly narrower in shape than the thumbnail box, so height sets the scale:
        // 212 / 1500 gives about 292 x 212, not the full 300. Smooth scaling blends thin lines
        // into grey; the 6-pixel frame shrinks to under one pixel and could otherwise drop out in
        // places.
        save(image.scaled(ThumbWidth, ThumbHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                 .convertToFormat(QImage::Format_Grayscale8),
             dir.filePath(ContentTree::preview(name)));
        ++number;
    }
}
