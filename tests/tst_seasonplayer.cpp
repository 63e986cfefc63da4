/*
 * These tests drive the season player through the running program, from menu tile to back button,
 * and compare what it shows with the book's files. Each test and data row gets a new program,
 * built before it and destroyed after it, while the temporary folder and the sound server are
 * shared by the whole run. Expected texts and recordings are read from the catalogue again, and
 * expected positions are worked out from the layout rules, so the screen is not compared with
 * itself. Tests that need audible playback are skipped when no sound output could be set up.
 */
#include "ListGestures.h"
#include "platform/Colour.h"
#include "ProgramWindows.h"
#include "SoundOutput.h"
#include "TestSupport.h"

#include "frame/PlaybackButtons.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/ScreenMetrics.h"
#include "rules/Catalogue.h"
#include "rules/Layout.h"
#include "screens/SeasonPlayer.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>

using namespace ListGestures;

// The season player on the sample book, with the real media player.
class TestSeasonPlayer : public QObject, ProgramWindows
{
    Q_OBJECT

    std::unique_ptr<Program> program;
    // Shared by every test of the run, so a test that builds a tree here must use its own folder
    // name or clear out what an earlier data row left.
    QTemporaryDir scratch;

    // The checks in this helper return only from the helper. Run from init(), a failure here still
    // keeps the test itself from running.
    void start(const QString &bookFolder = sampleBook())
    {
        // The new program is constructed before the assignment destroys the old one. A test that
        // opens another book therefore calls program.reset() first, so that two programs never
        // exist side by side.
        program = std::make_unique<Program>(bookFolder);
        QVERIFY(showWindowsOf(*program));
    }
    // Goes the way a user goes, by a click on the menu's tile, so the menu must be on screen.
    // After one showing, press the back button before opening the next entry.
    void open(SeasonEntry entry)
    {
        QTest::mouseClick(menu->findChild<Picture *>(tileName(entry)), Qt::LeftButton);
    }
    // The entry's number is the index into the array, so the names must stay in the order of the
    // enumeration and the entry must lie between 0 and 4.
    static QString tileName(SeasonEntry entry)
    {
        const char *names[] = {"imgYear", "imgSpring", "imgSummer", "imgAutumn", "imgWinter"};
        return QLatin1String(names[int(entry)]);
    }
    QColor bandColour() { return seasonPlayer->topBand()->palette().color(QPalette::Window); }

    // The poems of an entry, read from the book's catalogue apart from the screen.
    Catalogue::Range poemsOf(SeasonEntry entry) const
    {
        // The lookup and the catalogue are read anew at each call, from the folder of the book
        // open now. The expectation thus follows a test that swaps the book.
        NameLookup names(book->folder());
        return Catalogue::read(seasonTable(entry), names);
    }
    // A file of the book, as an absolute path.
    QString inBook(const QString &path) const
    {
        return QDir(book->folder()).absoluteFilePath(path);
    }
    // The file of the recording of the poem at a list position of the entry shown.
    QUrl recordingOf(SeasonEntry entry, int position) const
    {
        // The position counts within the entry's own range, like the list row, and not from the
        // start of the catalogue. It must be below the number of poems read. A poem without a
        // recording gives an empty URL.
        const std::optional<QString> path = poemsOf(entry).poems[position].recording;
        return path ? QUrl::fromLocalFile(inBook(*path)) : QUrl();
    }
    // The highlighted poem is the one whose names, page, hint and recording are shown (the
    // hint once a poem was chosen: the showing sets none).
    void agree(SeasonEntry entry, bool chosen = true)
    {
        // The selected row is the key to everything else: the same number picks the poem from the
        // freshly read catalogue and the item from the list. A failed check leaves only this
        // helper; the calling test runs on but is marked as failed.
        ListBox *list = seasonPlayer->poemList();
        const int p = list->selectedRow();
        QVERIFY(p >= 0);
        // The selected row alone would not reveal a second highlighted poem, which Ctrl or Shift
        // could add in a list that allows it.
        QCOMPARE(list->selectedItems().size(), 1);
        const Poem poem = poemsOf(entry).poems[p].poem;
        QCOMPARE(seasonPlayer->englishLabel()->text(), poem.english);
        QCOMPARE(seasonPlayer->slovakLabel()->text(), poem.slovak);
        QCOMPARE(seasonPlayer->czechLabel()->text(), poem.czech);
        QCOMPARE(seasonPlayer->pageLabel()->text(), poem.page);
        if (chosen)
            QCOMPARE(list->toolTip(), list->item(p)->text());
        // The player holds its source relative to the book, such as a path beginning with "MP3/02
        // ", while recordingOf() gives an absolute file. The source is made absolute before the
        // two are compared.
        QCOMPARE(inBook(seasonPlayer->playback()->player()->source()),
                 recordingOf(entry, p).toLocalFile());
    }

    // The sound output the program plays into: a sound server of the test's own with a silent
    // speaker, where one can be started; why the recordings cannot be heard otherwise.
    SoundOutput sound;
    // Empty means that recordings can be played. Otherwise it holds the reason, which the tests
    // that need real playback give as their skip message.
    QString cannotPlay;
    // Set in the test's second run of itself, which has no sound output at all.
    const bool withoutSound = !qEnvironmentVariableIsEmpty("PIMPOLY_TEST_NO_SOUND");

private Q_SLOTS:
    // Runs once, ahead of the first init(), so the sound server is up before any program is built.
    // Qt meets the sound system only once in a process, and a server started later would come too
    // late.
    void initTestCase()
    {
        QVERIFY2(haveSampleBook(), "the sample book is missing");
        const QStringList recordings =
            QDir(sampleBook() + QStringLiteral("/MP3")).entryList({QStringLiteral("*.mp3")});
        // Many later checks compare names of recordings, and a book without any would make them
        // fail for a reason that is hard to see.
        QVERIFY(!recordings.isEmpty());
        // The second run must not start a server of its own, or the missing sound output it is
        // there to test would be back.
        if (withoutSound)
            return;
        cannotPlay = sound.start();
    }
    // Runs before every test and every data row, always on the sample book. Tests that need a
    // changed book replace this program themselves.
    void init() { start(); }
    void cleanup() { program.reset(); }

    // Where the frame and the screen's own controls stand at this screen size.
    void placements()
    {
        open(SeasonEntry::Spring);
        const int sw = ScreenMetrics::width(), sh = ScreenMetrics::height();
        const int band = Layout::bandHeight(sh);
        // The expected rectangles combine the layout functions with the fixed margins, so the test
        // holds at whatever screen size it runs on.
        const Layout::ListFrame lf = Layout::listFrame(sh, band);
        QCOMPARE(seasonPlayer->topBand()->geometry(), QRect(0, 0, sw, band));
        QCOMPARE(seasonPlayer->bottomBand()->size(), QSize(sw, band));
        QCOMPARE(seasonPlayer->bottomBand()->y(), seasonPlayer->clientPanel()->height() - band);
        // The frame ends 100 pixels left of the middle. On a screen 1920 wide with a frame 600
        // wide, it starts at 960 - 600 - 100 = 260 and covers the pixels up to 859.
        const QRect frame(sw / 2 - lf.width - 100, lf.top, lf.width, lf.height);
        QCOMPARE(seasonPlayer->listFrame()->geometry(), frame);
        // The list is inset by 30 pixels at the left, right and top but by 25 at the bottom, which
        // is why 60 comes off the width and 55 off the height.
        QCOMPARE(seasonPlayer->poemList()->geometry(),
                 QRect(frame.left() + 30, frame.top() + 30, lf.width - 60, lf.height - 55));
        // At full size unless the play panel would cover the Czech name.
        const Layout::Size full = Layout::mainPicture(sh, band);
        // The last argument is the lower edge of the Czech name: its top, 80 below the frame's,
        // plus the label's height.
        const Layout::Size pic =
            Layout::seasonPicture(full, seasonPlayer->bottomBand()->y(),
                                  frame.top() + 80 + seasonPlayer->czechLabel()->height());
        // The 15 added to the top pushes the picture's lowest 15 rows behind the bottom band. The
        // stacking check at the end of this test relies on that overlap.
        QCOMPARE(seasonPlayer->seasonPicture()->geometry(),
                 QRect(sw / 2 + 50, seasonPlayer->bottomBand()->y() - pic.height + 15, pic.width,
                       pic.height));
        QCOMPARE(seasonPlayer->backButton()->y(), band / 2 - 26);
        QCOMPARE(
            seasonPlayer->playbackButtons()->pos(),
            QPoint(sw / 2 + 50 + pic.width / 2 - 220, seasonPlayer->seasonPicture()->y() - 100));
        QLabel *labels[] = {seasonPlayer->englishLabel(), seasonPlayer->slovakLabel(),
                            seasonPlayer->czechLabel(), seasonPlayer->pageLabel()};
        // The names stand 40 pixels apart and the page number 60 below the Czech name, so its top
        // is 80 + 60 = 140 below the frame's.
        const int tops[] = {frame.top(), frame.top() + 40, frame.top() + 80, frame.top() + 140};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(labels[i]->y(), tops[i]);
            // Each label is centred on the picture, not on the screen. With a screen 1920 wide, a
            // picture 700 wide and a label 200 wide, x is 960 + 50 + 350 - 100 = 1260.
            const int centred = sw / 2 + 50 + pic.width / 2 - labels[i]->width() / 2;
            if (i < 3)
                QCOMPARE(labels[i]->x(), centred);
            else // beside the play panel where it would cover the page number
                QCOMPARE(labels[i]->pos(),
                         Layout::pageLabel(QRect(QPoint(centred, tops[i]), labels[i]->size()),
                                           textInkRect(labels[i]),
                                           seasonPlayer->playbackButtons()->geometry()));
        }
        // The first strip picture starts 50 pixels left of the band, so 192 of its 242 columns are
        // seen.
        QCOMPARE(seasonPlayer->strip().first()->geometry(),
                 QRect(-50, Layout::stripTop(band), 242, band));
        // Together with the centring checked next, this keeps at least about 50 pixels free on
        // both sides of the title.
        QVERIFY(seasonPlayer->titleLabel()->width() <= sw - 100);
        QCOMPARE(seasonPlayer->titleLabel()->x(), sw / 2 - seasonPlayer->titleLabel()->width() / 2);
        // Bands and the play panel lie above the picture they overlap.
        QWidget *low = seasonPlayer->clientPanel()->childAt(
            seasonPlayer->seasonPicture()->geometry().bottomLeft() + QPoint(5, -2));
        QVERIFY(low == seasonPlayer->bottomBand() || seasonPlayer->bottomBand()->isAncestorOf(low));
        // A point one pixel below the picture's top edge, at its middle. The play panel starts 100
        // pixels higher and reaches down over it.
        QWidget *high = seasonPlayer->clientPanel()->childAt(
            seasonPlayer->seasonPicture()->geometry().topLeft() +
            QPoint(seasonPlayer->seasonPicture()->width() / 2, 1));
        QVERIFY(seasonPlayer->playbackButtons()->isAncestorOf(high));
    }

    // The page number is seen whole for every poem: nothing stacked above it overlaps it and it
    // lies inside the screen between the bands. It stands in the column of names where the play
    // panel leaves room for it there, and beside the panel, at the same height, where not.
    void pageNumberInSight_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addRow("whole year") << int(SeasonEntry::WholeYear);
        QTest::addRow("spring") << int(SeasonEntry::Spring);
        QTest::addRow("winter") << int(SeasonEntry::Winter);
    }
    void pageNumberInSight()
    {
        QFETCH(int, tag);
        open(SeasonEntry(tag));
        QLabel *page = seasonPlayer->pageLabel();
        QWidget *panel = seasonPlayer->playbackButtons();
        // Qt keeps child widgets in stacking order, the lowest first, so the siblings listed after
        // the page label are those drawn above it. Children that are not widgets are passed over.
        const QWidgetList stack = [&] {
            QWidgetList above;
            const QObjectList siblings = seasonPlayer->clientPanel()->children();
            for (qsizetype i = siblings.indexOf(page) + 1; i < siblings.size(); ++i) {
                if (auto *w = qobject_cast<QWidget *>(siblings[i]))
                    above << w;
            }
            return above;
        }();
        // Without the panel in the stack, the overlap loop below would pass without having looked
        // at the one widget that matters most.
        QVERIFY(stack.contains(panel));
        QListWidget *list = seasonPlayer->poemList();
        for (int i = 0; i < list->count(); ++i) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(i)).center());
            // Brings the next row into view before its turn, since a click at the centre of a row
            // outside the viewport would not reach it. The last row simply scrolls to itself.
            list->scrollToItem(list->item(i + 1 < list->count() ? i + 1 : i));
            QCOMPARE(page->text(), poemsOf(SeasonEntry(tag)).poems[i].poem.page);
            const QRect r = page->geometry();
            // Where the label would stand in the column of names, whether or not it is there now.
            // The 60 is the distance from the Czech name that placements() also expects.
            const QRect column(Layout::centredOn(seasonPlayer->seasonPicture()->x(),
                                                 seasonPlayer->seasonPicture()->width(), r.width()),
                               seasonPlayer->czechLabel()->y() + 60, r.width(), r.height());
            QVERIFY(!r.isEmpty());
            // The area between the bands: it starts under the top band and is as high as the
            // distance from there to the bottom band's top.
            QVERIFY(QRect(0, seasonPlayer->topBand()->height(),
                          seasonPlayer->clientPanel()->width(),
                          seasonPlayer->bottomBand()->y() - seasonPlayer->topBand()->height())
                        .contains(r));
            // Its digits, that is: the panel may lie over the label's empty rows.
            const QRect digits = textInkRect(page);
            // The ink rectangle is relative to the label, so it is moved by the label's position
            // into the parent's coordinates, in which the siblings' geometries are given.
            // Visibility is asked for each poem, as the stack was gathered only once.
            for (QWidget *w : stack) {
                if (w->isVisible())
                    QVERIFY2(!w->geometry().intersects(digits.translated(r.topLeft())),
                             qPrintable(w->objectName() + QStringLiteral(" covers it")));
            }
            QVERIFY(!seasonPlayer->czechLabel()->geometry().intersects(r));
            QVERIFY(r.left() > seasonPlayer->listFrame()->geometry().right());
            QCOMPARE(r.top(), column.top());
            // The choice depends on where the digits would fall in the column, not on where they
            // are. QRect::right() is the last pixel covered, hence the 1: with a gap of 10 and the
            // panel at x = 900, the label's last pixel is 889.
            if (!digits.translated(column.topLeft()).intersects(panel->geometry()))
                QCOMPARE(r, column);
            else
                QCOMPARE(r.right() + 1 + Layout::PageGap, panel->x());
        }
    }

    void showSpring()
    {
        open(SeasonEntry::Spring);
        QCOMPARE(seasonPlayer->poemList()->count(), 24);
        QCOMPARE(seasonPlayer->poemList()->selectedRow(), 0);
        const Poem first = poemsOf(SeasonEntry::Spring).poems[0].poem;
        QCOMPARE(seasonPlayer->englishLabel()->text(), first.english);
        QCOMPARE(seasonPlayer->slovakLabel()->text(), first.slovak);
        QCOMPARE(seasonPlayer->czechLabel()->text(), first.czech);
        QCOMPARE(seasonPlayer->pageLabel()->text(), first.page);
        // The recording is loaded by the showing alone, though no button is active yet. The space
        // after the number keeps the prefix from matching a longer number.
        QVERIFY(seasonPlayer->playback()->player()->source().startsWith(QStringLiteral("MP3/02 ")));
        QVERIFY(QFileInfo::exists(inBook(seasonPlayer->playback()->player()->source())));
        QCOMPARE(seasonPlayer->playback()->activeButton(), Playback::ActiveButton::None);
        QCOMPARE(bandColour(), toQColor(seasonTable(SeasonEntry::Spring).bandColour));
        QCOMPARE(seasonPlayer->titleLabel()->text(), seasonTable(SeasonEntry::Spring).title);
        QCOMPARE(seasonPlayer->seasonPicture()->fileName(), QStringLiteral("image/jaroobr.jpg"));
        QCOMPARE(seasonPlayer->playbackButtons()->button(PlaybackButtons::Button::Play)->fileName(),
                 QStringLiteral("image/play.jpg"));
    }

    // Choosing a poem loads its line and resets the buttons, also turning repeat off.
    void choosePoem()
    {
        open(SeasonEntry::Spring);
        // Repeat and play are switched on first, because otherwise the resets checked below would
        // hold even if choosing a poem did nothing.
        seasonPlayer->playback()->toggleLoop();
        seasonPlayer->playback()->play();
        QCOMPARE(seasonPlayer->playback()->activeButton(), Playback::ActiveButton::Play);
        QListWidget *list = seasonPlayer->poemList();
        const QRect item = list->visualItemRect(list->item(4));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(seasonPlayer->poemList()->selectedRow(), 4);
        // Spring's first recording is number 02, so row 4, counted from zero, is 2 + 4 = 06.
        QVERIFY(seasonPlayer->playback()->player()->source().startsWith(QStringLiteral("MP3/06 ")));
        QCOMPARE(seasonPlayer->englishLabel()->text(),
                 poemsOf(SeasonEntry::Spring).poems[4].poem.english);
        QCOMPARE(seasonPlayer->poemList()->toolTip(), list->item(4)->text());
        QCOMPARE(seasonPlayer->playback()->activeButton(), Playback::ActiveButton::None);
        QVERIFY(!seasonPlayer->playback()->loop());
        QCOMPARE(seasonPlayer->playbackButtons()->button(PlaybackButtons::Button::Loop)->fileName(),
                 QStringLiteral("image/replay.jpg"));
        // The labels are centred again on their new widths.
        QCOMPARE(seasonPlayer->englishLabel()->x(),
                 Layout::centredOn(seasonPlayer->seasonPicture()->x(),
                                   seasonPlayer->seasonPicture()->width(),
                                   seasonPlayer->englishLabel()->width()));
    }

    // Whatever a hand does to the poem list, the highlighted poem, its names and page and the
    // recording loaded agree; a slide opens the recordings of where it began and ended only.
    void listGestures_data()
    {
        QTest::addColumn<QString>("gesture");
        // For the slide past the edge, the start row only sets the poem selected beforehand; the
        // press itself falls on the last visible row. A target of −1 marks a gesture that aims at
        // no row.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("expected"); // −1: see the gesture
        QTest::addRow("click") << "click" << 0 << 4 << 4;
        QTest::addRow("slide down") << "slide" << 1 << 9 << 9;
        QTest::addRow("slide up") << "slide" << 9 << 2 << 2;
        QTest::addRow("slide past the lower edge") << "past lower edge" << 0 << -1 << -1;
        QTest::addRow("right press") << "right" << 0 << 6 << 6;
        QTest::addRow("middle press") << "middle" << 0 << 3 << 3;
        QTest::addRow("Ctrl-click on the selected poem") << "ctrl-click" << 5 << 5 << 5;
        QTest::addRow("Shift-click") << "shift-click" << 5 << 2 << 2;
        QTest::addRow("Down") << "Down" << 3 << -1 << 4;
        QTest::addRow("Home") << "Home" << 7 << -1 << 0;
        // The whole year has 95 poems, so the last row, counted from zero, is 94.
        QTest::addRow("End") << "End" << 0 << -1 << 94;
        QTest::addRow("Page Down") << "PageDown" << 0 << -1 << -1;
        // Row 30 only supplies the letter to type. Where the selection lands depends on which
        // other poems begin with that letter, so the row is worked out in the test.
        QTest::addRow("typing a letter") << "letter" << 0 << 30 << -1;
    }

    void listGestures()
    {
        QFETCH(QString, gesture);
        QFETCH(int, start);
        QFETCH(int, target);
        open(SeasonEntry::WholeYear);
        ListBox *list = seasonPlayer->poemList();
        // Key events are handled by the list only as the focused widget would handle them, so it
        // takes the focus before any gesture.
        list->setFocus();
        // The poem the gesture starts from, chosen by a click.
        if (start > 0)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, start));
        // With start 0 nothing was clicked, so the hint is not set yet and is left out of the
        // comparison.
        agree(SeasonEntry::WholeYear, start > 0);
        // Switched on so that its being off afterwards proves that the gesture ran the screen's
        // choice. For the Ctrl-click on the selected poem, where the row stays 5, this is the
        // telling sign.
        seasonPlayer->playback()->toggleLoop();
        QStringList opened;
        // Connected only after the starting click, so the list holds the recordings opened by the
        // gesture and not the one opened to prepare it.
        connect(seasonPlayer->playback()->player(), &MediaPlayer::sourceChanged, seasonPlayer,
                [&](const QString &source) { opened << source; });
        // Must be read before the gesture, as a slide past the edge scrolls the list and changes
        // which row is last.
        const int shownLast = lastVisibleRow(list);
        int pressed = start;

        if (gesture == QLatin1String("click"))
            press(list, target, Qt::LeftButton);
        else if (gesture == QLatin1String("slide"))
            slide(list, start, target);
        else if (gesture == QLatin1String("past lower edge")) {
            // The slide begins on the last visible row. Ending on a later one, as checked below,
            // shows that the list scrolled under the held button.
            pressed = shownLast;
            slidePastEdge(list, pressed, true, 5);
        } else if (gesture == QLatin1String("right"))
            press(list, target, Qt::RightButton);
        else if (gesture == QLatin1String("middle"))
            press(list, target, Qt::MiddleButton);
        else if (gesture == QLatin1String("ctrl-click"))
            press(list, target, Qt::LeftButton, Qt::ControlModifier);
        else if (gesture == QLatin1String("shift-click"))
            press(list, target, Qt::LeftButton, Qt::ShiftModifier);
        else if (gesture == QLatin1String("letter")) {
            const QChar letter = list->item(target)->text().at(0);
            QTest::keyClick(list, letter.toLatin1());
            QCOMPARE(list->selectedRow(), rowForLetter(list, start, letter));
        } else {
            const Qt::Key key = gesture == QLatin1String("Down")       ? Qt::Key_Down
                                : gesture == QLatin1String("Home")     ? Qt::Key_Home
                                : gesture == QLatin1String("End")      ? Qt::Key_End
                                : gesture == QLatin1String("PageDown") ? Qt::Key_PageDown
                                                                       : Qt::Key_unknown;
            QTest::keyClick(list, key);
        }

        const int p = list->selectedRow();
        if (gesture == QLatin1String("past lower edge"))
            QVERIFY2(p > shownLast, qPrintable(QString::number(p)));
        else if (gesture == QLatin1String("PageDown"))
            QVERIFY(p > start);
        // With −1 the row is not fixed, because it depends on how many rows fit on the screen or
        // on the poems' first letters. The checks above cover those cases.
        QFETCH(int, expected);
        if (expected >= 0)
            QCOMPARE(p, expected);
        agree(SeasonEntry::WholeYear);
        // The choice ran the screen's click: repeat is off again.
        QVERIFY(!seasonPlayer->playback()->loop());
        // A slide from row 1 to row 9 may have opened the recordings of these two rows, but none
        // of rows 2 to 8 passed on the way.
        for (const QString &source : std::as_const(opened)) {
            const QString file = inBook(source);
            QVERIFY2(file == recordingOf(SeasonEntry::WholeYear, p).toLocalFile() ||
                         file == recordingOf(SeasonEntry::WholeYear, pressed).toLocalFile(),
                     qPrintable(source));
        }
    }

    // A double click on a poem, or Enter on the chosen one, plays it through the play button:
    // the buttons follow what the player reports.
    void doubleClickOrEnterPlays_data()
    {
        QTest::addColumn<bool>("enter");
        QTest::addRow("double click") << false;
        QTest::addRow("Enter") << true;
    }
    void doubleClickOrEnterPlays()
    {
        if (!cannotPlay.isEmpty())
            QSKIP(qPrintable(cannotPlay));
        QFETCH(bool, enter);
        open(SeasonEntry::Summer);
        ListBox *list = seasonPlayer->poemList();
        list->setFocus();
        if (enter) {
            // The showing selects row 0, so one Down leads to row 1, the same poem that the mouse
            // branch uses. The checks after both branches can therefore be shared.
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Enter);
        } else {
            press(list, 1, Qt::LeftButton);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
        }
        QCOMPARE(list->selectedRow(), 1);
        agree(SeasonEntry::Summer);
        QCOMPARE(seasonPlayer->playback()->activeButton(), Playback::ActiveButton::Play);
        // The active button changes at once, but the lit picture waits for the player to report
        // that it is playing, which can take a while; hence the long timeout.
        QTRY_COMPARE_WITH_TIMEOUT(
            seasonPlayer->playbackButtons()->button(PlaybackButtons::Button::Play)->fileName(),
            QStringLiteral("image/play_hover.jpg"), 10000);
        // A single click afterwards chooses, loads and stops, as the screen says.
        press(list, 2, Qt::LeftButton);
        agree(SeasonEntry::Summer);
        // Here a recording was really playing, so the Stop state arrives with the player's own
        // report and has to be waited for.
        QTRY_COMPARE(seasonPlayer->playback()->activeButton(), Playback::ActiveButton::Stop);
        QCOMPARE(seasonPlayer->playbackButtons()->button(PlaybackButtons::Button::Play)->fileName(),
                 QStringLiteral("image/play.jpg"));
    }

    void firstPoemOfYearAndWinter()
    {
        open(SeasonEntry::WholeYear);
        QCOMPARE(seasonPlayer->poemList()->count(), 95);
        QVERIFY(seasonPlayer->playback()->player()->source().startsWith(QStringLiteral("MP3/01 ")));
        QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
        // Winter's 21 poems start at recording 75 and so end at 95, the last of the whole year.
        open(SeasonEntry::Winter);
        QVERIFY(seasonPlayer->playback()->player()->source().startsWith(QStringLiteral("MP3/75 ")));
    }

    // Showing winter after spring replaces list, texts, colours, picture and strip.
    void winterAfterSpring()
    {
        open(SeasonEntry::Spring);
        const QList<Picture *> springStrip = seasonPlayer->strip();
        // Triggered from the main window while spring is still shown, so one season replaces the
        // other with no hiding in between.
        mainWindow->winterAction()->trigger();
        QCOMPARE(seasonPlayer->poemList()->count(), 21);
        QCOMPARE(seasonPlayer->englishLabel()->text(),
                 poemsOf(SeasonEntry::Winter).poems[0].poem.english);
        QCOMPARE(bandColour(), toQColor(seasonTable(SeasonEntry::Winter).bandColour));
        QCOMPARE(seasonPlayer->bottomBand()->palette().color(QPalette::Window),
                 toQColor(seasonTable(SeasonEntry::Winter).bandColour));
        QCOMPARE(seasonPlayer->seasonPicture()->fileName(), QStringLiteral("image/zimaobr.jpg"));
        // Searches the band itself instead of asking strip(), so pictures left over from spring
        // would be counted too and make the number too large.
        const QList<Picture *> strip = seasonPlayer->bottomBand()->findChildren<Picture *>();
        QCOMPARE(strip.size(), Layout::stripLefts(ScreenMetrics::width(), 242).size());
        for (Picture *p : strip) {
            QVERIFY(p->isVisible());
            QCOMPARE(p->width(), 242);
        }
    }

    void playsForReal()
    {
        if (!cannotPlay.isEmpty())
            QSKIP(qPrintable(cannotPlay));
        open(SeasonEntry::Summer);
        seasonPlayer->playback()->play();
        QTRY_COMPARE_WITH_TIMEOUT(
            seasonPlayer->playbackButtons()->button(PlaybackButtons::Button::Play)->fileName(),
            QStringLiteral("image/play_hover.jpg"), 10000);
        QCOMPARE(seasonPlayer->playback()->activeButton(), Playback::ActiveButton::Play);
        QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
        // Leaving the screen ends the playback, but the player reports it later, so the test waits
        // before it looks at the source.
        QTRY_COMPARE_WITH_TIMEOUT(seasonPlayer->playback()->activeButton(),
                                  Playback::ActiveButton::Stop, 10000);
        QVERIFY(seasonPlayer->playback()->player()->source().isEmpty());
        // The strip's pictures are hidden on leaving, not deleted, which is why they can still be
        // asked here.
        for (Picture *p : seasonPlayer->strip())
            QVERIFY(p->isHidden());
    }

    // Where the system has no sound output, the screen is built whole and choosing poems shows
    // their names and pages; the first play says that there is no sound and what to do, once.
    // Qt meets the sound system once in a process: the test runs itself again without one.
    void withoutSoundOutput()
    {
        if (!withoutSound) {
#ifdef Q_OS_LINUX
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // This variable makes the child take the other branch of this test and keeps its
            // initTestCase() from starting a sound server.
            env.insert(QStringLiteral("PIMPOLY_TEST_NO_SOUND"), QStringLiteral("1"));
            // Points the sound client at a path in the temporary folder where no server listens,
            // so the child finds no output even on a machine that has one.
            env.insert(QStringLiteral("PULSE_SERVER"), scratch.filePath(QStringLiteral("none")));
            child.setProcessEnvironment(env);
            // Both output streams end up in readAll(), so a failure in the child is shown here
            // with its whole report.
            child.setProcessChannelMode(QProcess::MergedChannels);
            // The test's name as argument limits the child to this one function.
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("withoutSoundOutput")});
            QVERIFY(child.waitForFinished(60000));
            // A Qt test program exits with the number of failed tests, so 0 means that the child
            // passed.
            QVERIFY2(child.exitCode() == 0, child.readAll().constData());
            return;
#else
            QSKIP("a system without sound output is made here only on Linux");
#endif
        }
        // From here on only the second run is at work. The recorder is in place before the screen
        // is opened, so a message raised by the showing itself would be caught.
        ErrorRecorder errors;
        open(SeasonEntry::Spring);
        // Gives a late message time to arrive, since a count of zero would be true at once and
        // prove nothing.
        QTest::qWait(300);
        QCOMPARE(errors.messages.size(), 0);
        QCOMPARE(seasonPlayer->pageLabel()->text(),
                 poemsOf(SeasonEntry::Spring).poems[0].poem.page);
        QVERIFY(!seasonPlayer->strip().isEmpty());
        for (Picture *p : seasonPlayer->strip())
            QVERIFY(p->isVisible());

        QListWidget *list = seasonPlayer->poemList();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(4)).center());
        QCOMPARE(seasonPlayer->englishLabel()->text(),
                 poemsOf(SeasonEntry::Spring).poems[4].poem.english);
        QCOMPARE(seasonPlayer->pageLabel()->text(),
                 poemsOf(SeasonEntry::Spring).poems[4].poem.page);
        QVERIFY(seasonPlayer->playback()->player()->source().startsWith(QStringLiteral("MP3/06 ")));
        QTest::mouseClick(seasonPlayer->playbackButtons()->button(PlaybackButtons::Button::Loop),
                          Qt::LeftButton);
        // The repeat button works without sound too: it changes a setting and needs no output.
        QVERIFY(seasonPlayer->playback()->loop());

        // The same pointer is used again after the screen was left and shown for another season,
        // which relies on the buttons lasting from one showing to the next.
        Picture *play = seasonPlayer->playbackButtons()->button(PlaybackButtons::Button::Play);
        QTest::mouseClick(play, Qt::LeftButton);
        QTRY_COMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages.first().contains(QStringLiteral("zvukový výstup")),
                 qPrintable(errors.messages.first()));
        QTRY_COMPARE(seasonPlayer->playback()->activeButton(), Playback::ActiveButton::Stop);
        // Said once: a child pressing again gets no second box.
        for (int i = 0; i < 3; ++i)
            QTest::mouseClick(play, Qt::LeftButton);
        // The count is already 1, so waiting for it would return at once; only a fixed pause gives
        // a second box the chance to appear.
        QTest::qWait(500);
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(seasonPlayer->playback()->activeButton(), Playback::ActiveButton::Stop);

        QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
        QVERIFY(menu->isVisible());
        // Showing another season does not make the message due again: the count stays at 1 for the
        // life of the program.
        open(SeasonEntry::Winter);
        QCOMPARE(seasonPlayer->englishLabel()->text(),
                 poemsOf(SeasonEntry::Winter).poems[0].poem.english);
        QTest::mouseClick(play, Qt::LeftButton);
        QTest::qWait(300);
        QCOMPARE(errors.messages.size(), 1);
    }

    // Showing and leaving the screen again and again does not pile up controls.
    void repeatedShowingsStayFlat()
    {
        open(SeasonEntry::Spring);
        QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
        // Counted after a first showing, so controls made once on that occasion belong to the
        // starting figure.
        const qsizetype children = seasonPlayer->findChildren<QObject *>().size();
        for (int i = 0; i < 10; ++i) {
            // Ten rounds take each of the five entries twice, each followed by winter without
            // leaving. Every round ends with spring and the back button, the same state in which
            // the starting figure was taken.
            open(SeasonEntry(i % 5));
            mainWindow->winterAction()->trigger();
            QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
            open(SeasonEntry::Spring);
            QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
        }
        QCOMPARE(seasonPlayer->findChildren<QObject *>().size(), children);
    }

    // A catalogue shorter than the season's first line: empty texts, nothing loaded.
    void emptyRange()
    {
        // The program from init() has the intact sample book open; it is destroyed before the
        // shortened copy is opened.
        program.reset();
        const QString tree = scratch.filePath(QStringLiteral("short"));
        copyTree(sampleBook(), tree);
        // Two lines leave nothing for winter, whose first poem is the 75th of the full catalogue,
        // so its range is empty instead of cut short.
        QVERIFY(writeFile(tree + QStringLiteral("/MP3/list.txt"),
                          "One / Jeden / Jedna / 1\r\nTwo / Dva / Dva / 2\r\n"));
        start(tree);
        ErrorRecorder errors;
        open(SeasonEntry::Winter);
        QVERIFY(errors.messages.isEmpty());
        QCOMPARE(seasonPlayer->poemList()->count(), 0);
        QVERIFY(seasonPlayer->englishLabel()->text().isEmpty());
        QVERIFY(seasonPlayer->playback()->player()->source().isEmpty());
        QCOMPARE(seasonPlayer->playback()->activeButton(), Playback::ActiveButton::None);
        // Runs the choice with no row to select. It must return without an error box.
        seasonPlayer->poemChosen();
        QVERIFY(errors.messages.isEmpty());
    }

    // Missing files: the error box, and a later showing repairs the screen. A missing picture
    // leaves the rest of the showing whole; without the catalogue the showing ends there.
    void missingFiles_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("listCount"); // after the failed show
        QTest::addColumn<bool>("strip");    // shown after the failed show
        // Summer has 25 poems and the strip comes up, so only the picture itself is lacking.
        QTest::addRow("main picture") << "image/letoobr.jpg" << 25 << true;
        // The 24 are spring's poems from the showing before: reading the catalogue fails before
        // the list is refilled, and the strip stays hidden from the last leave.
        QTest::addRow("catalogue") << "MP3/list.txt" << 24 << false;
        // The list already holds summer's 25 when the motif is found missing, so only the strip
        // stays hidden.
        QTest::addRow("motif") << "image/motivleto.png" << 25 << false;
    }
    void missingFiles()
    {
        QFETCH(QString, missing);
        program.reset();
        const QString tree = scratch.filePath(QStringLiteral("damaged"));
        // The folder is used by each data row in turn. A row that failed midway could have left a
        // renamed file behind, so the tree is removed and copied afresh.
        QDir(tree).removeRecursively();
        copyTree(sampleBook(), tree);
        start(tree);
        // Spring goes first to fill the list with 24 poems. The list count then tells whether the
        // failed showing still replaced them with summer's 25.
        open(SeasonEntry::Spring);
        QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
        const QString file = tree + QLatin1Char('/') + missing;
        // The file disappears while the program is running, after a showing that went well, so the
        // failure arises in the next showing and not at start-up.
        QVERIFY(QFile::rename(file, file + QStringLiteral(".off")));
        ErrorRecorder errors;
        open(SeasonEntry::Summer);
        QCOMPARE(errors.messages.size(), 1);
        // The box must name the file by its path within the book, so that the user can tell which
        // one to restore.
        QVERIFY(errors.messages.first().contains(missing));
        QVERIFY(seasonPlayer->isVisible());
        QTEST(int(seasonPlayer->poemList()->count()), "listCount");
        QFETCH(bool, strip);
        for (Picture *p : seasonPlayer->strip())
            QCOMPARE(p->isVisible(), strip);
        QVERIFY(QFile::rename(file + QStringLiteral(".off"), file));
        QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
        open(SeasonEntry::Summer);
        // Still the one message from before: the second showing finds the file again and adds
        // none.
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(seasonPlayer->poemList()->count(), 25);
        QVERIFY(seasonPlayer->strip().first()->isVisible());
    }
};

// The moc file is included after it because the Q_OBJECT class is defined in this source file and
// not in a header; without it the class would lack its meta-object code.
PIMPOLY_GUI_TEST_MAIN(TestSeasonPlayer)
#include "tst_seasonplayer.moc"
