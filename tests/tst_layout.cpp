/*
 * Feeds screen, client and label sizes to the Layout functions and checks the rectangles and
 * points they return, with no window involved. The larger tests chain the functions as a screen
 * would: the band height gives the list frame, the frame and the bottom band's top give a screen's
 * placement, and the page label is placed last, against the play panel. Some tests pin exact
 * pixels; others check relations, such as that nothing overlaps, over many screen sizes. Integer
 * halving and rounding are part of what is pinned, so a change of one pixel fails.
 */
#include "rules/Layout.h"

#include <QtTest>

// Layout formulas at the screen sizes children's computers have.
class TestLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Where a picture control draws its picture, by its Stretch, Proportional and Center rules.
    void fitRect_data()
    {
        QTest::addColumn<QSize>("natural");
        QTest::addColumn<QSize>("control");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("proportional");
        QTest::addColumn<bool>("center");
        QTest::addColumn<QRect>("drawn");
        // clang-format off
        QTest::addRow("no picture") << QSize(0, 0) << QSize(100, 80) << true << true << true << QRect();
        // One side of zero is enough to count as no picture: there is no shape to scale by, so the
        // result is the null rectangle even with stretch and proportional set.
        QTest::addRow("picture without height") << QSize(40, 0) << QSize(100, 80) << true << true << false << QRect();
        QTest::addRow("own size from the corner") << QSize(40, 30) << QSize(100, 80) << false << false << false << QRect(0, 0, 40, 30);
        QTest::addRow("larger: clipped, not scaled") << QSize(300, 200) << QSize(100, 80) << false << false << false << QRect(0, 0, 300, 200);
        QTest::addRow("stretch fills the control") << QSize(40, 30) << QSize(100, 80) << true << false << false << QRect(0, 0, 100, 80);
        QTest::addRow("stretch, larger") << QSize(300, 200) << QSize(100, 80) << true << false << false << QRect(0, 0, 100, 80);
        QTest::addRow("proportional, smaller: own size") << QSize(40, 30) << QSize(100, 80) << false << true << false << QRect(0, 0, 40, 30);
        QTest::addRow("proportional, wider: to the width") << QSize(400, 100) << QSize(100, 80) << false << true << false << QRect(0, 0, 100, 25);
        QTest::addRow("proportional, taller: to the height") << QSize(100, 400) << QSize(100, 80) << false << true << false << QRect(0, 0, 20, 80);
        // Only the height is too large, so it sets the scale: 80 * 50 / 160 = 25 pixels wide.
        // Proportional alone shrinks when either side is too large and leaves a picture that fits
        // at its own size.
        QTest::addRow("proportional, taller only") << QSize(50, 160) << QSize(100, 80) << false << true << false << QRect(0, 0, 25, 80);
        // 100 * 20 / 160 = 12.5, cut to 12; rounding to the nearest could give 13.
        QTest::addRow("proportional, wider only") << QSize(160, 20) << QSize(100, 80) << false << true << false << QRect(0, 0, 100, 12);
        QTest::addRow("proportional, whole pixels truncated") << QSize(400, 300) << QSize(150, 150) << false << true << false << QRect(0, 0, 150, 112);
        // With stretch added, proportional also enlarges: the width reaches its limit first, at
        // 100, and the height follows as 100 * 30 / 40 = 75.
        QTest::addRow("stretch and proportional, smaller: scaled up") << QSize(40, 30) << QSize(100, 80) << true << true << false << QRect(0, 0, 100, 75);
        QTest::addRow("stretch and proportional, same shape") << QSize(50, 40) << QSize(100, 80) << true << true << false << QRect(0, 0, 100, 80);
        QTest::addRow("stretch and proportional, taller") << QSize(30, 40) << QSize(100, 80) << true << true << false << QRect(0, 0, 60, 80);
        QTest::addRow("center") << QSize(40, 30) << QSize(100, 80) << false << false << true << QRect(30, 25, 40, 30);
        QTest::addRow("center, odd space halved down") << QSize(41, 31) << QSize(100, 80) << false << false << true << QRect(29, 24, 41, 31);
        // The free room is negative and halved toward zero: (100 - 103) / 2 = -1 and (80 - 85) / 2
        // = -2. A shift or a floor would give -2 and -3.
        QTest::addRow("center, larger: toward zero") << QSize(103, 85) << QSize(100, 80) << false << false << true << QRect(-1, -2, 103, 85);
        // Scaled first, then centred by the scaled size: 400 x 100 becomes 100 x 25, and (80 - 25)
        // / 2 = 27.
        QTest::addRow("center and proportional") << QSize(400, 100) << QSize(100, 80) << false << true << true << QRect(0, 27, 100, 25);
        QTest::addRow("center and stretch") << QSize(40, 30) << QSize(100, 80) << true << false << true << QRect(0, 0, 100, 80);
        QTest::addRow("control of no size") << QSize(40, 30) << QSize(0, 0) << false << true << false << QRect(0, 0, 0, 0);
        // Comparing the shapes by cross products needs 60000 * 40000 = 2,400,000,000, more than a
        // 32-bit int holds. The height is the limit here: 100000 * 20000 / 60000 = 33333.
        QTest::addRow("products wider than int") << QSize(100000, 60000) << QSize(40000, 20000) << false << true << false << QRect(0, 0, 33333, 20000);
        // clang-format on
    }
    void fitRect()
    {
        QFETCH(QSize, natural);
        QFETCH(QSize, control);
        QFETCH(bool, stretch);
        QFETCH(bool, proportional);
        QFETCH(bool, center);
        QTEST(Layout::fitRect(natural, control, stretch, proportional, center), "drawn");
    }

    // The rows follow (sh - 800) / 2 for the title, with the block 100 pixels below it. 799 gives
    // -1 / 2 = 0 and 798 gives -1, so the halving must cut toward zero. A negative top is a valid
    // result.
    void menu_data()
    {
        QTest::addColumn<int>("sh");
        QTest::addColumn<int>("titleTop");
        QTest::addColumn<int>("blockTop");
        QTest::addRow("1080") << 1080 << 140 << 240;
        QTest::addRow("800") << 800 << 0 << 100;
        QTest::addRow("799 truncates toward zero") << 799 << 0 << 100;
        QTest::addRow("798") << 798 << -1 << 99;
        QTest::addRow("768 title above the panel") << 768 << -16 << 84;
    }
    void menu()
    {
        QFETCH(int, sh);
        const Layout::MenuPlacement m = Layout::menu(1920, sh, 151);
        QTEST(m.titleTop, "titleTop");
        QTEST(m.blockTop, "blockTop");
        QCOMPARE(m.blockLeft, 508);
        // The 151 passed above is the title's width, halved down to 75 to centre it on 960.
        QCOMPARE(m.titleLeft, 960 - 75);
    }

    // The menu in a client area lower than the screen: as the formula puts it where that shows
    // the title's glyphs (17 pixels below its label's top at full size, 15 made smaller) and
    // the lowest tiles; else moved the least; else made smaller to fill the client area.
    void menuInClient_data()
    {
        QTest::addColumn<int>("sh");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<int>("titleTop");
        QTest::addColumn<int>("blockTop");
        // clang-format off
        QTest::addRow("1080: as the formula") << 1080 << 1040 << false << 140 << 240;
        // The formula gives (768 - 800) / 2 = -16, and the glyphs start 17 pixels lower, at 1.
        // They are in sight, so the negative top stays as it is.
        QTest::addRow("768 without a taskbar: as the formula") << 768 << 723 << false << -16 << 84;
        // The formula would give -40 and cut the glyphs. The title moves down only until they
        // touch the top edge, at -17, and the block moves along to 83.
        QTest::addRow("720: moved down to show the title") << 720 << 710 << false << -17 << 83;
        // Here the lowest tiles set the limit: title and block both go up by 5, from 0 and 100,
        // and the glyphs still start at 12.
        QTest::addRow("800 above a taskbar: moved up") << 800 << 720 << false << -5 << 95;
        QTest::addRow("720 under a taskbar: smaller") << 720 << 632 << true << -15 << 74;
        QTest::addRow("768 under a taskbar: smaller") << 768 << 675 << true << -15 << 79;
        // clang-format on
    }
    void menuInClient()
    {
        QFETCH(int, sh);
        QFETCH(int, clientHeight);
        QFETCH(bool, smaller);
        // The scale is found from the glyphs' offset at full size. The placement below then takes
        // the offset the title really has at that scale, which is why inkTop is chosen only after
        // the scale is known.
        const double scale = Layout::menuScale(clientHeight, 17);
        QCOMPARE(scale < 1, smaller);
        const int inkTop = smaller ? 15 : 17;
        const Layout::MenuPlacement m =
            Layout::menuInClient(1920, sh, clientHeight, scale, 151, inkTop);
        QTEST(m.titleTop, "titleTop");
        QTEST(m.blockTop, "blockTop");
        QVERIFY(m.titleTop + inkTop >= 0);
        QVERIFY(m.blockTop + Layout::MenuBlockBottom * scale <= clientHeight);
        QCOMPARE(m.titleLeft, 960 - 75);
        // The scaled width is rounded to whole pixels before it is halved; halving first could put
        // the block a pixel off. At scale 1 this gives the 508 of the menu test.
        QCOMPARE(m.blockLeft, 960 - int(std::lround(Layout::MenuBlockWidth * scale)) / 2);
        // The distance of 100 holds only at full size, as it shrinks with the scale: the 632-pixel
        // client has 74 + 15 = 89.
        if (!smaller)
            QCOMPARE(m.blockTop - m.titleTop, 100);
    }

    void bandHeight_data()
    {
        QTest::addColumn<int>("sh");
        QTest::addColumn<int>("band");
        // The rows match sh * 100 / 1080 rounded to the nearest whole number, with an exact half
        // going to the even one: 1053 gives 97.5 and so 98, while 1107 gives 102.5 and so 102.
        // Rounding halves up would turn the second into 103, so these two heights guard the
        // rounding mode.
        const int rows[][2] = {{600, 56},   {720, 67},   {768, 71},  {800, 74},   {900, 83},
                               {1024, 95},  {1050, 97},  {1053, 98}, {1080, 100}, {1107, 102},
                               {1200, 111}, {1440, 133}, {2160, 200}};
        for (const auto &r : rows)
            QTest::addRow("%d", r[0]) << r[0] << r[1];
    }
    void bandHeight()
    {
        QFETCH(int, sh);
        QTEST(Layout::bandHeight(sh), "band");
    }

    // The frame and the season player's own figures at the two common screen sizes.
    void frameAndSeasonPlayer_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<QRect>("listFrame"); // season player / magic box
        QTest::addColumn<int>("coloringLeft");
        QTest::addColumn<int>("backTop");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<int>("pictureLeft");
        QTest::addColumn<QPoint>("list");
        QTest::addColumn<int>("stripTop");
        QTest::addColumn<int>("playPanelLeft");
        // clang-format off
        QTest::addRow("1920x1080") << QSize(1920, 1080) << 1000 << QRect(275, 130, 585, 780) << 325 << 24 << QSize(556, 490) << 1010 << QPoint(305, 160) << 10 << 1068;
        // 197 is half of the picture's 395 pixels, halved down; the play panel starts 220 left of
        // that centre. The back button's top is halved down too: (71 - 52) / 2 = 9.
        QTest::addRow("1366x768") << QSize(1366, 768) << 728 << QRect(189, 101, 394, 526) << 239 << 9 << QSize(395, 348) << 733 << QPoint(219, 131) << 7 << 733 + 197 - 220;
        // clang-format on
    }
    void frameAndSeasonPlayer()
    {
        QFETCH(QSize, screen);
        QFETCH(int, clientHeight);
        QFETCH(QRect, listFrame);
        const int sw = screen.width(), sh = screen.height();
        const int band = Layout::bandHeight(sh);
        const Layout::ListFrame lf = Layout::listFrame(sh, band);
        const QRect frame(Layout::listFrameLeft(sw, lf.width, 100), lf.top, lf.width, lf.height);
        QCOMPARE(frame, listFrame);
        QTEST(Layout::listFrameLeft(sw, lf.width, 50), "coloringLeft");
        QTEST(Layout::backButtonTop(band), "backTop");

        const Layout::Size pic = Layout::mainPicture(sh, band);
        QTEST(QSize(pic.width, pic.height), "picture");
        const Layout::SeasonPlayerPlacement p =
            Layout::seasonPlayer(sw, frame, Layout::bottomBandTop(clientHeight, band), pic, 43);
        QTEST(p.picture.size(), "picture");
        QTEST(p.picture.x(), "pictureLeft");
        // The picture's lowest 15 pixels reach into the bottom band. At 1920 x 1080 its top is
        // 1000 - 100 - 490 + 15 = 425.
        QCOMPARE(p.picture.y(), clientHeight - band - pic.height + 15);
        QTEST(p.list, "list");
        QTEST(Layout::stripTop(band), "stripTop");
        QTEST(p.playPanel.x(), "playPanelLeft");
        // The first three tops are 40 pixels apart, while the fourth, the page number's, is 60
        // below the third. pageNumber() and everythingInSight() use them by these indexes.
        QCOMPARE(p.labelTops[0], listFrame.top());
        QCOMPARE(p.labelTops[1], listFrame.top() + 40);
        QCOMPARE(p.labelTops[2], listFrame.top() + 80);
        QCOMPARE(p.labelTops[3], listFrame.top() + 140);
    }

    // The page number at the common screen heights, in a window with a title bar and a menu
    // (client panel 40 pixels lower than the screen), with a menu only, and under a taskbar.
    // Its label is 36 pixels high ("Crimson Text" bold, 20 points), its digits in rows 8 to 26,
    // the Czech name's 43. Its digits are never under the play panel nor on the Czech name,
    // and it keeps its height; where the column of names has room for its digits, it stays
    // there to the pixel.
    void pageNumber_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<int>("pageWidth");
        QTest::addColumn<QPoint>("page");
        QTest::addColumn<bool>("inColumn");
        // clang-format off
        QTest::addRow("1366x768") << QSize(1366, 768) << 728 << 25 << QPoint(665, 241) << false;
        QTest::addRow("1366x768, menu only") << QSize(1366, 768) << 743 << 25 << QPoint(665, 241) << false;
        QTest::addRow("1366x768, wide page text") << QSize(1366, 768) << 728 << 100 << QPoint(590, 241) << false;
        QTest::addRow("1280x800") << QSize(1280, 800) << 760 << 25 << QPoint(631, 244) << false;
        // The label covers rows 253 to 288 but its digits only 261 to 279. The panel may cover the
        // empty rows below the digits without making the label move; 20 pixels less client height,
        // in the next row, brings it onto the digits.
        QTest::addRow("1600x900, label's empty rows under the panel") << QSize(1600, 900) << 860 << 25 << QPoint(1069, 253) << true;
        QTest::addRow("1600x900, digits under the panel") << QSize(1600, 900) << 840 << 25 << QPoint(816, 253) << false;
        QTest::addRow("1920x1080, 57-pixel taskbar") << QSize(1920, 1080) << 978 << 25 << QPoint(1276, 270) << true;
        QTest::addRow("1600x900, menu only") << QSize(1600, 900) << 875 << 25 << QPoint(1069, 253) << true;
        QTest::addRow("1280x1024") << QSize(1280, 1024) << 984 << 25 << QPoint(941, 265) << true;
        QTest::addRow("1920x1080") << QSize(1920, 1080) << 1040 << 25 << QPoint(1276, 270) << true;
        QTest::addRow("1920x1080, one digit") << QSize(1920, 1080) << 1040 << 13 << QPoint(1282, 270) << true;
        // clang-format on
    }
    void pageNumber()
    {
        QFETCH(QSize, screen);
        QFETCH(int, clientHeight);
        QFETCH(int, pageWidth);
        QFETCH(bool, inColumn);
        const int sw = screen.width(), sh = screen.height();
        const int band = Layout::bandHeight(sh);
        const Layout::ListFrame lf = Layout::listFrame(sh, band);
        const QRect frame(Layout::listFrameLeft(sw, lf.width, 100), lf.top, lf.width, lf.height);
        const Layout::Size pic = Layout::mainPicture(sh, band);
        const Layout::SeasonPlayerPlacement p =
            Layout::seasonPlayer(sw, frame, Layout::bottomBandTop(clientHeight, band), pic, 43);
        const QRect panel(p.playPanel, QSize(457, 104));
        const QRect column(Layout::centredOn(p.picture.x(), p.picture.width(), pageWidth),
                           p.labelTops[3], pageWidth, 36);

        // The digits' rectangle is in the label's own coordinates, rows 8 to 26 and one pixel in
        // from each side, while column and panel are in the client panel's. Only the digits have
        // to clear the play panel, not the whole label.
        const QPoint place = Layout::pageLabel(column, QRect(1, 8, pageWidth - 2, 19), panel);
        QTEST(place, "page");
        const QRect page(place, column.size());
        QVERIFY(!QRect(1, 8, pageWidth - 2, 19).translated(place).intersects(panel));
        // The strip runs a full screen width from the frame's left edge, so this holds however
        // long the Czech name is.
        QVERIFY(!page.intersects(QRect(frame.left(), p.labelTops[2], sw, 43))); // Czech name
        QVERIFY(page.left() > frame.right());
        QVERIFY(page.bottom() < Layout::bottomBandTop(clientHeight, band));
        QCOMPARE(page.top(), column.top());
        // Compares whole rectangles, so a label that should stay in its column may not be off by
        // even one pixel.
        QCOMPARE(page == column, inColumn);
        if (!inColumn)
            QCOMPARE(page.right() + 1 + Layout::PageGap, panel.left());
    }

    // Everything that is read or clicked on the three screens, from 1280 × 720 up, in a window
    // with a title bar and a menu (40 pixels), under a 48-pixel taskbar as well (88), and in the
    // lowest client area a desktop leaves (110): nothing covers it, nothing cuts it, and it lies
    // between the bands; the title lies in the top band, clear of the back button. Where the
    // formulas leave things clear, they stand as the formulas put them. Sizes are those of the
    // real fonts: names 43 pixels high ("Crimson Text" bold 25 points, the longest of the
    // sample book 660 wide)
    // with their glyphs in rows 1 to 38,
    // the page number 36 with its digits in rows 8 to 26, the title 61 at 35 points.
    void everythingInSight_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<int>("clientHeight");
        QTest::addColumn<bool>("pictureAsFormula");
        // clang-format off
        QTest::addRow("1280x720, client 680") << QSize(1280, 720) << 680 << false;
        QTest::addRow("1280x720, client 632") << QSize(1280, 720) << 632 << false;
        QTest::addRow("1280x720, client 610") << QSize(1280, 720) << 610 << false;
        QTest::addRow("1366x768, client 728") << QSize(1366, 768) << 728 << true;
        QTest::addRow("1366x768, client 680") << QSize(1366, 768) << 680 << false;
        QTest::addRow("1366x768, client 658") << QSize(1366, 768) << 658 << false;
        QTest::addRow("1440x900, client 860") << QSize(1440, 900) << 860 << true;
        QTest::addRow("1440x900, client 812") << QSize(1440, 900) << 812 << true;
        QTest::addRow("1440x900, client 790") << QSize(1440, 900) << 790 << false;
        QTest::addRow("1600x900, client 790") << QSize(1600, 900) << 790 << false;
        QTest::addRow("1920x1080, client 1040") << QSize(1920, 1080) << 1040 << true;
        QTest::addRow("1920x1080, client 970") << QSize(1920, 1080) << 970 << true;
        QTest::addRow("2560x1440, client 1330") << QSize(2560, 1440) << 1330 << true;
        // clang-format on
    }
    void everythingInSight()
    {
        QFETCH(QSize, screen);
        QFETCH(int, clientHeight);
        QFETCH(bool, pictureAsFormula);
        const int sw = screen.width(), sh = screen.height();
        const int band = Layout::bandHeight(sh);
        const int bottomTop = Layout::bottomBandTop(clientHeight, band);
        const QRect between(0, band, sw, bottomTop - band);
        // Takes rectangles in one coordinate system and checks each against the space between the
        // bands and against those after it in the list. A failed check returns from the lambda
        // only: the row is marked as failed, but the test goes on. The numbers in a message are
        // positions in the list passed in.
        const auto inSight = [&](const QList<QRect> &rects) {
            for (qsizetype i = 0; i < rects.size(); ++i) {
                QVERIFY2(between.contains(rects[i]), qPrintable(QString::number(i)));
                for (qsizetype j = i + 1; j < rects.size(); ++j)
                    QVERIFY2(!rects[i].intersects(rects[j]),
                             qPrintable(QStringLiteral("%1 and %2").arg(i).arg(j)));
            }
        };
        const Layout::ListFrame lf = Layout::listFrame(sh, band);
        // The list is 30 pixels in from the frame on both sides. Its height is the frame's less a
        // margin, 55 in the season player and 85 on the other two screens, and listHeight() also
        // gets the list's top and the bottom band's top, which matter in a low client area.
        const auto listIn = [&](QRect frame, QPoint pos, int margin) {
            return QRect(pos, QSize(lf.width - 60,
                                    Layout::listHeight(lf.height - margin, pos.y(), bottomTop)));
        };

        // The title, as wide as it may be, and the back button in the top band.
        const QRect back(10, Layout::backButtonTop(band), 55, 52);
        // A title this wide would start at 50 if centred, but the back button reaches to 64, so
        // titlePos() has to move it right and still keep its end on the screen.
        const QRect title(Layout::titlePos(sw, band, sw - 100, 61, back.right() + 1),
                          QSize(sw - 100, 61));
        QVERIFY(!title.intersects(back));
        QVERIFY(title.right() < sw);
        QVERIFY(title.top() + 45 + 9 < band); // the baseline and the deepest descender
        QVERIFY(back.bottom() < band);

        // The season player.
        {
            const QRect frame(Layout::listFrameLeft(sw, lf.width, 100), lf.top, lf.width,
                              lf.height);
            const Layout::Size full = Layout::mainPicture(sh, band);
            const Layout::SeasonPlayerPlacement p =
                Layout::seasonPlayer(sw, frame, bottomTop, full, 43);
            // Checked both ways: the picture must keep its full size in rows marked true and must
            // differ from it in rows marked false, so shrinking it without need fails too.
            QCOMPARE(p.picture.size() == QSize(full.width, full.height), pictureAsFormula);
            QCOMPARE(p.picture.bottom() + 1, bottomTop + 15); // resting on the band
            // Lower limit for a shrunk picture: on a 720-pixel screen it stays higher than 180.
            QVERIFY(p.picture.height() > sh / 4);
            const QRect panel(p.playPanel, QSize(457, 104));
            // bottom() is the last row inside the rectangle, so the panel may cover at most the
            // picture's top four rows.
            QVERIFY(panel.bottom() < p.picture.top() + 4);
            // The names' glyphs, from a háček over a capital to a descender: their labels
            // overlap, 43 pixels high every 40.
            QList<QRect> names;
            // The glyph rows of one name end 38 pixels below its label's top and the next name's
            // begin at 41, so these rectangles stay apart although the labels overlap. The last
            // argument of nameLeft() is the first column right of the list frame, which a
            // 660-pixel name must not cross.
            for (int i = 0; i < 3; ++i)
                names << QRect(
                    Layout::nameLeft(p.picture.x(), p.picture.width(), 660, frame.right() + 1),
                    p.labelTops[i] + 1, 660, 38);
            const QRect column(Layout::centredOn(p.picture.x(), p.picture.width(), 36),
                               p.labelTops[3], 36, 36);
            const QRect digits(1, 8, 34, 19);
            const QRect page(Layout::pageLabel(column, digits, panel), column.size());
            const QRect list = listIn(frame, p.list, 55);
            // The third name is the lowest, so it is the one checked against the page number and
            // the play panel. The other two are checked against the list and each other below.
            inSight({list, names[2], digits.translated(page.topLeft()), panel});
            inSight({list, names[0], names[1]});
            QVERIFY(names[0].left() > frame.right());
            QVERIFY(page.left() > list.right());
        }
        // The magic box.
        {
            const QRect frame(Layout::listFrameLeft(sw, lf.width, 100), lf.top, lf.width,
                              lf.height);
            const Layout::MagicBoxPlacement p =
                Layout::magicBox(sw, frame, bottomTop, 450, 215, 450);
            // The arrows stand between the two lists, and save and load side by side above the
            // play panel, so this one call covers the gaps across and down.
            inSight({listIn(frame, p.list1, 85), p.list2, QRect(p.playPanel, QSize(450, 104)),
                     QRect(p.save, QSize(215, 89)), QRect(p.load, QSize(215, 89)),
                     QRect(p.arrowRight, QSize(105, 46)), QRect(p.arrowLeft, QSize(105, 49))});
        }
        // The colouring book, with a page chosen.
        {
            const QRect frame(Layout::listFrameLeft(sw, lf.width, 50), lf.top, lf.width, lf.height);
            const Layout::ColoringBookPlacement p = Layout::coloringBook(sw, frame);
            // Preview and print button are checked in separate calls because they overlap on
            // purpose: the button starts 70 pixels left of the preview's right edge and 20 above
            // its bottom edge.
            inSight({listIn(frame, p.scrollBox, 85), p.preview});
            inSight({listIn(frame, p.scrollBox, 85), QRect(p.print, QSize(57, 33))});
        }
    }

    void oddLabelWidthHalvedDown()
    {
        // The picture's centre is at 1010 + 278: a 101-pixel label starts 50 left of it.
        QCOMPARE(Layout::centredOn(1010, 556, 101), 1010 + 278 - 50);
    }

    // Measured up from the client panel's height, not the screen's: 700 - 71 = 629.
    void bottomBandFollowsClientPanel() { QCOMPARE(Layout::bottomBandTop(700, 71), 629); }

    void flowers()
    {
        // The first flower ends at the screen's bottom, 591 + 489 = 1080, with 100 pixels cut off
        // at the left. The second has its top 100 pixels cut off and shows 1920 - 1320 = 600 of
        // its 719 columns.
        QCOMPARE(Layout::flowerRect(1080), QRect(-100, 591, 500, 489));
        QCOMPARE(Layout::flower2Rect(1920), QRect(1320, -100, 719, 709));
    }

    // Number of strip pictures by screen width for the whole year and the four seasons.
    void stripCounts_data()
    {
        QTest::addColumn<int>("sw");
        QTest::addColumn<QList<int>>("counts");
        QTest::addRow("1024") << 1024 << QList<int>{2, 4, 5, 6, 4};
        QTest::addRow("1366") << 1366 << QList<int>{2, 5, 7, 7, 5};
        // For the 242-pixel pictures, a gap of 55 gives a step of 297 from -50: the seventh starts
        // at -50 + 6 * 297 = 1732, and an eighth, at 2029, would be off the screen.
        QTest::addRow("1920") << 1920 << QList<int>{3, 7, 10, 10, 7};
        QTest::addRow("2560") << 2560 << QList<int>{4, 9, 13, 13, 9};
        QTest::addRow("3840") << 3840 << QList<int>{6, 14, 19, 19, 14};
        QTest::addRow("6000 keeps more than 20") << 6000 << QList<int>{9, 21, 29, 30, 21};
    }
    void stripCounts()
    {
        QFETCH(int, sw);
        QFETCH(QList<int>, counts);
        // Picture widths in the order of the counts: the whole year, then the four seasons.
        const int widths[] = {669, 242, 160, 150, 242};
        for (int i = 0; i < 5; ++i) {
            const QList<int> lefts = Layout::stripLefts(sw, widths[i]);
            QCOMPARE(lefts.size(), counts[i]);
            QCOMPARE(lefts.first(), -50);
            QVERIFY(lefts.last() < sw);
            // With the check above, this pins the end of the strip: the last picture starts on the
            // screen, and one more, a width and 55 pixels further, would not.
            QVERIFY(lefts.last() >= sw - widths[i] - 55);
        }
    }

    // The magic box on a 1920 × 1080 screen with a client panel 1000 pixels high.
    void magicBox()
    {
        const Layout::MagicBoxPlacement p =
            Layout::magicBox(1920, QRect(275, 130, 585, 780), 900, 450, 215, 450);
        QCOMPARE(p.list1, QPoint(305, 170));
        QCOMPARE(p.playPanel, QPoint(1010, 770));
        QCOMPARE(p.save, QPoint(1010, 650));
        QCOMPARE(p.load, QPoint(1240, 650));
        // The frame ends at 130 + 490 = 620, 30 pixels above the save button. The second list lies
        // 30 in from the frame's left, top and right: 450 - 60 = 390 wide, and 490 - 55 = 435
        // high.
        QCOMPARE(p.list2Frame, QRect(1010, 130, 450, 490));
        QCOMPARE(p.arrowRight, QPoint(885, 310));
        QCOMPARE(p.arrowLeft, QPoint(885, 361));
        QCOMPARE(p.list2, QRect(1040, 160, 390, 435));
    }

    void thumbnailGrid_data()
    {
        QTest::addColumn<int>("scrollWidth");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<QPoint>>("cells");
        QTest::addColumn<QSize>("gridSize");
        // clang-format off
        QTest::addRow("1366x768: 2 columns") << 334 << 2 << QList<QPoint>{{0, 0}, {165, 0}, {0, 152}} << QSize(315, 289);
        QTest::addRow("1920x1080: 3 columns") << 525 << 3 << QList<QPoint>{{0, 0}, {165, 0}, {330, 0}, {0, 152}} << QSize(480, 289);
        // The width follows the columns in use, not those that would fit: one page gives 150, not
        // 480.
        QTest::addRow("1920x1080: one page") << 525 << 3 << QList<QPoint>{{0, 0}} << QSize(150, 137);
        // 164 / 165 gives 0 columns, which thumbCell() and thumbGridSize() must accept without
        // dividing by it; they place one page per row, 2 * 152 + 137 = 441 high.
        QTest::addRow("narrower than 165: one per row") << 164 << 0 << QList<QPoint>{{0, 0}, {0, 152}, {0, 304}} << QSize(150, 441);
        QTest::addRow("no pages") << 525 << 3 << QList<QPoint>{} << QSize(0, 0);
        // clang-format on
    }
    void thumbnailGrid()
    {
        QFETCH(int, scrollWidth);
        QFETCH(QList<QPoint>, cells);
        const int columns = Layout::thumbColumns(scrollWidth);
        QTEST(columns, "columns");
        // Pages are counted from 1, the list of cells from 0.
        for (int n = 1; n <= cells.size(); ++n)
            QCOMPARE(Layout::thumbCell(n, columns), cells[n - 1]);
        QTEST(Layout::thumbGridSize(int(cells.size()), columns), "gridSize");
    }

    void coloringBook()
    {
        const Layout::ColoringBookPlacement p =
            Layout::coloringBook(1920, QRect(325, 130, 585, 780));
        QCOMPARE(p.scrollBox, QPoint(355, 170));
        // The preview's frame starts 100 pixels after the list frame ends, at 325 + 585 + 100 =
        // 1010, with the same width and half the height, 780 / 2 = 390.
        QCOMPARE(p.previewFrame, QRect(1010, 130, 585, 390));
        QCOMPARE(p.preview, QRect(1040, 160, 525, 335));
        QCOMPARE(p.print, QPoint(1040 + 525 - 70, 160 + 335 - 20));
    }
};

// The functions use only plain QtCore values such as QRect and QSize, so the test runs without a
// display. A test that makes a widget or font here would need QTEST_MAIN.
QTEST_GUILESS_MAIN(TestLayout)
#include "tst_layout.moc"
