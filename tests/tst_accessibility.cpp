#include "ProgramWindows.h"
#include "TestSupport.h"

#include "frame/PlaybackButtons.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "screens/ColoringBook.h"
#include "screens/MagicBox.h"
#include "screens/SeasonPlayer.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

#include <QAccessible>
#include <QLabel>
#include <QTemporaryDir>

// What a screen reader and the keyboard get of the picture buttons on the real screens, on the
// sample book: Czech names, the button role, a press action, and Tab, Space and Enter.
class TestAccessibility : public QObject, ProgramWindows
{
    Q_OBJECT

    std::unique_ptr<Program> program;

    static QAccessibleInterface *accessible(QWidget *w)
    {
        return QAccessible::queryAccessibleInterface(w);
    }
    static QString nameOf(QWidget *w)
    {
        QAccessibleInterface *face = accessible(w);
        return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
    }

    void start(const QString &bookFolder = sampleBook())
    {
        program = std::make_unique<Program>(bookFolder);
        QVERIFY(showWindowsOf(*program));
    }

    // Brings a screen up by the main menu, as the user does.
    QWidget *open(const QString &screen)
    {
        if (screen == QLatin1String("season")) {
            mainWindow->springAction()->trigger();
            return seasonPlayer;
        }
        if (screen == QLatin1String("magic box")) {
            mainWindow->magicBoxAction()->trigger();
            return magicBox;
        }
        if (screen == QLatin1String("colouring book")) {
            mainWindow->coloringBookAction()->trigger();
            return coloringBook;
        }
        return menu;
    }

    static void press(QWidget *w)
    {
        QAccessibleActionInterface *actions = accessible(w)->actionInterface();
        QVERIFY(actions);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(haveSampleBook(), "the sample book is missing"); }
    void init() { start(); }
    void cleanup() { program.reset(); }

    void names_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        // clang-format off
        QTest::addRow("whole-year tile") << "menu" << "imgYear" << "Celý rok";
        QTest::addRow("spring tile") << "menu" << "imgSpring" << "Jaro";
        QTest::addRow("summer tile") << "menu" << "imgSummer" << "Léto";
        QTest::addRow("autumn tile") << "menu" << "imgAutumn" << "Podzim";
        QTest::addRow("winter tile") << "menu" << "imgWinter" << "Zima";
        QTest::addRow("magic box tile") << "menu" << "ImgMagicBox" << "Kouzelná krabička";
        QTest::addRow("colouring book tile") << "menu" << "ImgColoringBook" << "Omalovánky";
        QTest::addRow("season's back") << "season" << "ImageBack" << "Zpět na obrázkové menu";
        QTest::addRow("play") << "season" << "ImgBtn1" << "Přehrát";
        QTest::addRow("pause") << "season" << "ImgBtn2" << "Pozastavit";
        QTest::addRow("stop") << "season" << "ImgBtn3" << "Zastavit";
        QTest::addRow("loop, off") << "season" << "ImgBtn4" << "Opakovat — vypnuto";
        QTest::addRow("magic box's back") << "magic box" << "ImageBack" << "Zpět na obrázkové menu";
        QTest::addRow("magic box's play") << "magic box" << "ImgBtn1" << "Přehrát";
        QTest::addRow("magic box's loop") << "magic box" << "ImgBtn4" << "Opakovat — vypnuto";
        QTest::addRow("right arrow") << "magic box" << "ImgArrowRight" << "Přidat do playlistu";
        QTest::addRow("left arrow") << "magic box" << "ImgArrowLeft" << "Odebrat z playlistu";
        QTest::addRow("save") << "magic box" << "ImgSave" << "Uložit playlist";
        QTest::addRow("load") << "magic box" << "ImgLoad" << "Načíst playlist";
        QTest::addRow("colouring book's back") << "colouring book" << "ImageBack" << "Zpět na obrázkové menu";
        QTest::addRow("print") << "colouring book" << "ImagePrint" << "Tisk";
        // clang-format on
    }
    void names()
    {
        QFETCH(QString, screen);
        QFETCH(QString, object);
        auto *w = open(screen)->findChild<QWidget *>(object);
        QVERIFY(w);
        QTEST(nameOf(w), "name");
        QCOMPARE(accessible(w)->role(), QAccessible::Button);
    }

    // The loop button's name says whether looping is on.
    void loopNameFollowsState()
    {
        open(QStringLiteral("season"));
        Picture *loop = seasonPlayer->playbackButtons()->button(PlaybackButtons::Button::Loop);
        QTest::mouseClick(loop, Qt::LeftButton);
        QCOMPARE(nameOf(loop), QStringLiteral("Opakovat — zapnuto"));
        QTest::mouseClick(loop, Qt::LeftButton);
        QCOMPARE(nameOf(loop), QStringLiteral("Opakovat — vypnuto"));
        // Choosing another season starts with looping off again.
        QTest::mouseClick(loop, Qt::LeftButton);
        mainWindow->winterAction()->trigger();
        QCOMPARE(nameOf(loop), QStringLiteral("Opakovat — vypnuto"));
    }

    // Each thumbnail is named by the pages it shows, as its label reads.
    void thumbnailNames()
    {
        open(QStringLiteral("colouring book"));
        QVERIFY(!coloringBook->thumbnails().isEmpty());
        for (Thumbnail *t : coloringBook->thumbnails()) {
            QVERIFY(t->pageLabel());
            QCOMPARE(nameOf(t), t->pageLabel()->text());
        }
        QCOMPARE(nameOf(coloringBook->thumbnails().at(1)), QStringLiteral("strana 2-3"));
    }

    // Every picture that acts on a click is a named button reached by Tab; the others are
    // neither buttons nor in the Tab order.
    void everyButtonPicture_data()
    {
        QTest::addColumn<QString>("screen");
        for (const char *screen : {"menu", "season", "magic box", "colouring book"})
            QTest::addRow("%s", screen) << QString::fromLatin1(screen);
    }
    void everyButtonPicture()
    {
        QFETCH(QString, screen);
        int buttons = 0;
        for (Picture *p : open(screen)->findChildren<Picture *>()) {
            const QString what = p->objectName();
            if (qobject_cast<PictureButton *>(p)) {
                ++buttons;
                QVERIFY2(accessible(p)->role() == QAccessible::Button, qPrintable(what));
                QVERIFY2(!nameOf(p).isEmpty(), qPrintable(what));
                QVERIFY2(p->focusPolicy() & Qt::TabFocus, qPrintable(what));
            } else {
                QVERIFY2(accessible(p)->role() != QAccessible::Button, qPrintable(what));
                QCOMPARE(p->focusPolicy(), Qt::NoFocus);
            }
        }
        QVERIFY(buttons > 0);
    }

    // A screen reader's press runs the click: the tile opens its screen, the back button
    // returns to the menu.
    void pressAction()
    {
        press(menu->magicBoxTile());
        QTRY_VERIFY(magicBox->isVisible());
        QVERIFY(menu->isHidden());
        press(magicBox->backButton());
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(magicBox->isHidden());
    }

    // An error raised by a pressed button is shown by the error handler; the program goes on.
    void pressedErrorReachesHandler()
    {
        program.reset();
        QTemporaryDir tree;
        copyTree(sampleBook(), tree.path());
        QFile::remove(tree.filePath(QStringLiteral("image/jaroobr.jpg")));
        start(tree.path());
        ErrorRecorder errors;
        press(menu->springTile());
        QTRY_COMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.first().contains(QStringLiteral("image/jaroobr.jpg")));
        QVERIFY(seasonPlayer->isVisible());
    }

    // A screen reader choosing a poem in a list runs the list's click as a hand's choice does:
    // names, recording and the one selection of the magic box agree with it.
    void screenReaderChoosesInLists()
    {
        open(QStringLiteral("season"));
        ListBox *poems = seasonPlayer->poemList();
        QAccessibleTableInterface *table = accessible(poems)->tableInterface();
        QVERIFY(table);
        QVERIFY(table->selectRow(3));
        QCOMPARE(poems->selectedRow(), 3);
        QCOMPARE(poems->selectedItems().size(), 1);
        QCOMPARE(seasonPlayer->englishLabel()->text(), seasonPlayer->poems().poems[3].poem.english);
        QVERIFY(seasonPlayer->playback()->player()->source().startsWith(QStringLiteral("MP3/05 ")));

        open(QStringLiteral("magic box"));
        for (int poem : {4, 9}) {
            magicBox->poemList()->setSelectedRow(poem);
            magicBox->addToPlaylist();
        }
        QVERIFY(accessible(magicBox->playlist())->tableInterface()->selectRow(1));
        QCOMPARE(magicBox->playlist()->selectedRow(), 1);
        QCOMPARE(magicBox->poemList()->selectedRow(), -1);
        QVERIFY(magicBox->playback()->player()->source().startsWith(QStringLiteral("MP3/10 ")));
        QVERIFY(accessible(magicBox->poemList())->tableInterface()->selectRow(2));
        QCOMPARE(magicBox->poemList()->selectedRow(), 2);
        QCOMPARE(magicBox->playlist()->selectedRow(), -1);
        QVERIFY(magicBox->playback()->player()->source().startsWith(QStringLiteral("MP3/03 ")));
    }

    // Tab walks through the menu's tiles.
    void tabReachesEveryTile()
    {
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        QSet<QWidget *> reached;
        for (int i = 0; i < 20; ++i) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                        : static_cast<QWidget *>(mainWindow),
                            Qt::Key_Tab);
            reached.insert(QApplication::focusWidget());
        }
        for (Picture *tile :
             {menu->wholeYearTile(), menu->springTile(), menu->summerTile(), menu->autumnTile(),
              menu->winterTile(), menu->magicBoxTile(), menu->coloringBookTile()})
            QVERIFY2(reached.contains(tile), qPrintable(tile->objectName()));
    }

    // Tab and Shift+Tab go through the menu in reading order: the cross row by row, then the
    // two buttons, and round again.
    void tabFollowsReadingOrder_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<bool>("visitScreens"); // every screen once shown in the main window
        const QStringList reading = {"imgSpring", "imgWinter",   "imgYear",        "imgSummer",
                                     "imgAutumn", "ImgMagicBox", "ImgColoringBook"};
        QStringList backwards(reading.rbegin(), reading.rend());
        // clang-format off
        QTest::addRow("Tab") << int(Qt::Key_Tab) << reading + reading.mid(0, 1) << false;
        QTest::addRow("Shift+Tab") << int(Qt::Key_Backtab) << backwards + backwards.mid(0, 1) << false;
        QTest::addRow("Tab after the screens") << int(Qt::Key_Tab) << reading + reading.mid(0, 1) << true;
        // clang-format on
    }
    void tabFollowsReadingOrder()
    {
        QFETCH(int, key);
        QFETCH(QStringList, order);
        QFETCH(bool, visitScreens);
        if (visitScreens) {
            QTest::mouseClick(menu->springTile(), Qt::LeftButton);
            QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
            QTest::mouseClick(menu->magicBoxTile(), Qt::LeftButton);
            QTest::mouseClick(magicBox->backButton(), Qt::LeftButton);
            QTest::mouseClick(menu->coloringBookTile(), Qt::LeftButton);
            QTest::mouseClick(coloringBook->backButton(), Qt::LeftButton);
            QVERIFY(menu->isVisible());
        }
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        // Start from the tile before the first one expected, so that every step is a key press.
        QWidget *start = menu->findChild<QWidget *>(order.at(order.size() - 2));
        start->clearFocus();
        start->setFocus(Qt::TabFocusReason);
        QStringList reached;
        for (qsizetype i = 0; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            reached << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                    : QStringLiteral("(none)"));
        }
        QCOMPARE(reached, order);
    }

    void keysClick_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("clicks");
        QTest::addRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier) << true;
        QTest::addRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::addRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        QTest::addRow("another key") << int(Qt::Key_A) << int(Qt::NoModifier) << false;
        QTest::addRow("control space") << int(Qt::Key_Space) << int(Qt::ControlModifier) << false;
    }
    void keysClick()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, clicks);
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        menu->springTile()->clearFocus();
        menu->springTile()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(menu->springTile(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(seasonPlayer->isVisible(), clicks);
        if (clicks)
            QCOMPARE(seasonPlayer->seasonEntry(), SeasonEntry::Spring);
    }

    // The focus frame shows where the keyboard is, and only when the keyboard brought it.
    void focusFrame_data()
    {
        QTest::addColumn<int>("reason");
        QTest::addColumn<bool>("shown");
        QTest::addRow("by Tab") << int(Qt::TabFocusReason) << true;
        QTest::addRow("by Shift+Tab") << int(Qt::BacktabFocusReason) << true;
        QTest::addRow("by the window's activation") << int(Qt::ActiveWindowFocusReason) << false;
    }
    void focusFrame()
    {
        QFETCH(int, reason);
        Picture *tile = menu->magicBoxTile();
        const QImage plain = tile->grab().toImage();
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        tile->setFocus(Qt::FocusReason(reason));
        QVERIFY(tile->hasFocus());
        QTEST(tile->grab().toImage() != plain, "shown");
        tile->clearFocus();
        QCOMPARE(tile->grab().toImage(), plain);
    }

    // The focus the window gives a tile when it opens is neither shown nor acted on: Space and
    // Enter open nothing until the first Tab shows where the focus is (without moving it); the
    // arrows then go from tile to tile; a mouse press takes the ring away, and with it the keys.
    void focusTheUserMoves()
    {
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        auto *tile = qobject_cast<Picture *>(QApplication::focusWidget());
        QVERIFY(tile && menu->isAncestorOf(tile));
        const QImage plain = tile->grab().toImage();
        for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(tile, key);
        QVERIFY(menu->isVisible());
        QCOMPARE(tile->grab().toImage(), plain);

        QTest::keyClick(tile, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), tile);
        QVERIFY(tile->grab().toImage() != plain);

        QTest::keyClick(tile, Qt::Key_Right);
        auto *next = qobject_cast<Picture *>(QApplication::focusWidget());
        QVERIFY(next && next != tile && menu->isAncestorOf(next));
        QCOMPARE(tile->grab().toImage(), plain);
        const QImage ringed = next->grab().toImage();
        QTest::keyClick(next, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), tile);
        QTest::keyClick(tile, Qt::Key_Right);

        // A press on another tile, held: the ring goes, and Space does nothing.
        QTest::mousePress(tile, Qt::LeftButton);
        QVERIFY(next->grab().toImage() != ringed);
        QTest::keyClick(next, Qt::Key_Space);
        QVERIFY(menu->isVisible());
        QTest::mouseRelease(tile, Qt::LeftButton, {}, QPoint(-5, -5)); // released off the tile
        QVERIFY(menu->isVisible());
    }

    // A press on a picture that is no button takes the ring away as well; Tab brings it back
    // where the focus is.
    void pressOnPlainPicture()
    {
        open(QStringLiteral("season"));
        mainWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(mainWindow));
        PictureButton *back = seasonPlayer->backButton();
        back->clearFocus();
        const QImage plain = back->grab().toImage();
        back->setFocus(Qt::TabFocusReason);
        QVERIFY(back->grab().toImage() != plain);

        Picture *picture = seasonPlayer->seasonPicture();
        QVERIFY(!qobject_cast<PictureButton *>(picture));
        QTest::mouseClick(picture, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), back);
        QCOMPARE(back->grab().toImage(), plain);
        QTest::keyClick(back, Qt::Key_Space);
        QVERIFY(seasonPlayer->isVisible());

        QTest::keyClick(back, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), back);
        QVERIFY(back->grab().toImage() != plain);
        QTest::keyClick(back, Qt::Key_Space);
        QTRY_VERIFY(menu->isVisible());
    }
};

PIMPOLY_GUI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
