#include "ProgramWindows.h"
#include "TestSupport.h"

#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "screens/ColoringBook.h"
#include "screens/MagicBox.h"
#include "screens/SeasonPlayer.h"
#include "shell/AboutBox.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSpontaneKeyEvent>
#include <QTemporaryDir>

// The program's start, its main window and menu, the picture menu and the About box, on the
// sample book.
class TestShell : public QObject, ProgramWindows
{
    Q_OBJECT

    std::unique_ptr<Program> program;

    static QPoint centreOf(QWidget *w) { return w->rect().center(); }

    void start(const QString &bookFolder = sampleBook())
    {
        program = std::make_unique<Program>(bookFolder);
        QVERIFY(showWindowsOf(*program));
    }

    // Which screens of the host panel are visible, from the back to the front.
    QStringList visibleScreens()
    {
        QStringList out;
        for (QObject *child : mainWindow->hostPanel()->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (w && w->isVisible() && !w->objectName().isEmpty())
                out << w->objectName();
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(haveSampleBook(), "the sample book is missing"); }
    void cleanup() { program.reset(); }

    void startUp()
    {
        start();
        QCOMPARE(mainWindow->windowTitle(), QStringLiteral("Pimpoly"));
        QVERIFY(mainWindow->windowState() & Qt::WindowMaximized);
        QCOMPARE(visibleScreens(), QStringList{QStringLiteral("MenuForm")});
        QVERIFY(menu->isVisible());
        for (QWidget *w : {static_cast<QWidget *>(seasonPlayer), static_cast<QWidget *>(magicBox),
                           static_cast<QWidget *>(coloringBook), static_cast<QWidget *>(aboutBox)})
            QVERIFY(w->isHidden());
        // The book is the one the program was given, also where the working directory is another.
        QCOMPARE(book->folder(), QDir(sampleBook()).absolutePath());
    }

    void mainMenu()
    {
        start();
        QStringList bar, drop;
        for (QAction *a : mainWindow->menuBar()->actions())
            bar << a->text();
        for (QAction *a : mainWindow->appMenu()->actions())
            drop << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(bar, QStringList({"&Aplikace", "O nás"}));
        QCOMPARE(drop, QStringList({"&Celý rok", "&Jaro", "&Léto", "&Podzim", "&Zima", "-",
                                    "&Kouzelná krabička", "&Omalovánky", "-", "&Ukončit"}));
        QVERIFY(mainWindow->aboutAction()->menu() == nullptr);
        for (QAction *a : mainWindow->appMenu()->actions())
            QVERIFY(a->shortcut().isEmpty());
    }

    // The title and the block are centred on the screen width and on an 800-pixel band.
    void menuLayout()
    {
        start();
        const int sh = 1080, sw = 1920;
        QCOMPARE(menu->titleLabel()->y(), (sh - 800) / 2);
        QCOMPARE(menu->titleLabel()->x(), sw / 2 - menu->titleLabel()->width() / 2);
        QCOMPARE(menu->tileBlock()->pos(), QPoint(508, 240));
        QCOMPARE(menu->titleLabel()->text(), QStringLiteral("Pimpoly"));
        QVERIFY(menu->titleLabel()->font().bold());
        QVERIFY(!menu->titleLabel()->font().italic());
    }

    // Where the whole-year tile overlaps a season tile, it takes the click.
    void tileClicks_data()
    {
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QPoint>("at"); // in the picture block
        QTest::addColumn<int>("tag");
        QTest::addRow("year") << "imgYear" << QPoint(460, 300) << 0;
        QTest::addRow("spring") << "imgSpring" << QPoint(457, 100) << 1;
        QTest::addRow("summer") << "imgSummer" << QPoint(700, 300) << 2;
        QTest::addRow("autumn") << "imgAutumn" << QPoint(453, 500) << 3;
        QTest::addRow("winter") << "imgWinter" << QPoint(200, 300) << 4;
        QTest::addRow("year over spring") << "imgYear" << QPoint(460, 212) << 0;
        QTest::addRow("year over summer") << "imgYear" << QPoint(555, 300) << 0;
        QTest::addRow("year over winter") << "imgYear" << QPoint(365, 300) << 0;
        QTest::addRow("year over autumn") << "imgYear" << QPoint(460, 400) << 0;
    }
    void tileClicks()
    {
        QFETCH(QString, tile);
        QFETCH(QPoint, at);
        start();
        QWidget *hit = menu->tileBlock()->childAt(at);
        QVERIFY(hit);
        QCOMPARE(hit->objectName(), tile);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(menu->tileBlock(), at));
        QTEST(int(seasonPlayer->seasonEntry()), "tag");
        QVERIFY(menu->isHidden());
        QCOMPARE(visibleScreens(), QStringList{QStringLiteral("PlaylistForm")});
    }

    void menuButtonsAndBack()
    {
        start();
        QTest::mouseClick(menu->magicBoxTile(), Qt::LeftButton);
        QCOMPARE(magicBox->seasonEntry(), SeasonEntry::MagicBox);
        QCOMPARE(visibleScreens(), QStringList{QStringLiteral("MagicBoxForm")});
        QTest::mouseClick(magicBox->backButton(), Qt::LeftButton);
        QCOMPARE(visibleScreens(), QStringList{QStringLiteral("MenuForm")});
        QTest::mouseClick(menu->coloringBookTile(), Qt::LeftButton);
        QCOMPARE(coloringBook->seasonEntry(), SeasonEntry::ColoringBook);
        QCOMPARE(visibleScreens(), QStringList{QStringLiteral("ColoringBookForm")});
    }

    // A screen that is left keeps no decoded picture it can have again when it is next
    // shown: built-in pictures go back to the shared copies of the program's built-in art, the
    // season's picture, the strip and the thumbnails are read again anyway. Only the small button
    // pictures read from files stay. The picture menu, left for the screen, keeps none either, and
    // each draws its pictures again when it comes back.
    void leftScreenKeepsNoPictures_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addRow("season player") << "imgSpring"
                                       << "PlaylistForm";
        QTest::addRow("magic box") << "ImgMagicBox"
                                   << "MagicBoxForm";
        QTest::addRow("colouring book") << "ImgColoringBook"
                                        << "ColoringBookForm";
    }
    void leftScreenKeepsNoPictures()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        start();
        ContentScreen *content = nullptr;
        for (ContentScreen *s :
             {static_cast<ContentScreen *>(seasonPlayer), static_cast<ContentScreen *>(magicBox),
              static_cast<ContentScreen *>(coloringBook)})
            if (s->objectName() == screen)
                content = s;
        QVERIFY(content);
        const auto holding = [](QWidget *w) {
            QStringList out;
            for (Picture *p : w->findChildren<Picture *>())
                if (p->holdsDecoded() &&
                    !(qobject_cast<PictureButton *>(p) && !p->fileName().isEmpty()))
                    out << p->objectName() + QLatin1Char('/') + p->parentWidget()->objectName() +
                               QLatin1Char(' ') + QString::number(p->picture().width());
            return out;
        };
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(menu->findChild<Picture *>(button), Qt::LeftButton);
            QTRY_VERIFY(content->listFrame()->holdsDecoded());
            if (auto *book = qobject_cast<ColoringBook *>(content))
                QTRY_VERIFY(book->thumbnails().last()->pagePicture()->holdsDecoded());
            QCOMPARE(holding(menu), QStringList());
            QTest::mouseClick(content->backButton(), Qt::LeftButton);
            QCOMPARE(holding(content), QStringList());
            QTRY_VERIFY(menu->findChild<Picture *>(button)->holdsDecoded());
        }
        if (auto *player = qobject_cast<SeasonPlayer *>(content)) {
            QVERIFY(player->seasonPicture()->picture().isNull());
            for (Picture *p : std::as_const(player->strip()))
                QVERIFY(p->picture().isNull());
        }
    }

    // A main-menu command hides only its target: the menu stays beneath, and the target's show
    // handler runs again even when it is already in front.
    void mainMenuCommands()
    {
        start();
        mainWindow->springAction()->trigger();
        QCOMPARE(visibleScreens(), QStringList({"MenuForm", "PlaylistForm"}));
        QCOMPARE(seasonPlayer->poemList()->count(), 24);
        seasonPlayer->poemList()->setSelectedRow(5);
        mainWindow->winterAction()->trigger();
        QCOMPARE(seasonPlayer->seasonEntry(), SeasonEntry::Winter);
        QCOMPARE(seasonPlayer->poemList()->count(), 21);
        QCOMPARE(seasonPlayer->poemList()->selectedRow(), 0);
        mainWindow->winterAction()->trigger();
        QCOMPARE(seasonPlayer->poemList()->selectedRow(), 0);
        mainWindow->magicBoxAction()->trigger();
        QCOMPARE(visibleScreens(), QStringList({"MenuForm", "PlaylistForm", "MagicBoxForm"}));
        // Back from the magic box brings the menu to the front; the season player stays
        // beneath, and a tile click brings it up without rebuilding it.
        QTest::mouseClick(magicBox->backButton(), Qt::LeftButton);
        QCOMPARE(visibleScreens(), QStringList({"PlaylistForm", "MenuForm"}));
        seasonPlayer->poemList()->setSelectedRow(3);
        QTest::mouseClick(menu->summerTile(), Qt::LeftButton);
        QCOMPARE(seasonPlayer->seasonEntry(), SeasonEntry::Summer);
        QCOMPARE(seasonPlayer->poemList()->count(), 21);
        QCOMPARE(seasonPlayer->poemList()->selectedRow(), 3);
        mainWindow->coloringBookAction()->trigger();
        QCOMPARE(coloringBook->seasonEntry(), SeasonEntry::ColoringBook);
        mainWindow->wholeYearAction()->trigger();
        QCOMPARE(seasonPlayer->poemList()->count(), 95);
    }

    // Restoring a minimised window is not a showing: nothing is rebuilt.
    void restoreIsNoShowing()
    {
        start();
        mainWindow->springAction()->trigger();
        seasonPlayer->poemList()->setSelectedRow(7);
        QHideEvent hide;
        QShowEvent show;
        QSpontaneKeyEvent::setSpontaneous(&hide);
        QSpontaneKeyEvent::setSpontaneous(&show);
        QApplication::sendEvent(seasonPlayer, &hide);
        QApplication::sendEvent(seasonPlayer, &show);
        QCOMPARE(seasonPlayer->poemList()->selectedRow(), 7);
    }

    void aboutBoxShown()
    {
        start();
        mainWindow->aboutAction()->trigger();
        QVERIFY(aboutBox->isVisible());
        QVERIFY(!aboutBox->isModal());
        QVERIFY(aboutBox->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(aboutBox->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(aboutBox->parentWidget(), mainWindow);
        QCOMPARE(aboutBox->windowTitle(), QStringLiteral("O nás"));
        QCOMPARE(aboutBox->titleLine()->text(), QStringLiteral("Pimpoly"));
        // Shown twice: still one box; the main window stays usable meanwhile.
        mainWindow->aboutAction()->trigger();
        QCOMPARE(mainWindow->findChildren<AboutBox *>().size(), 1);
        mainWindow->springAction()->trigger();
        QVERIFY(seasonPlayer->isVisible());
        // It reappears where it was left.
        aboutBox->move(aboutBox->pos() + QPoint(37, 21));
        const QPoint moved = aboutBox->pos();
        QTest::mouseClick(aboutBox->okButton(), Qt::LeftButton);
        QVERIFY(aboutBox->isHidden());
        mainWindow->aboutAction()->trigger();
        QCOMPARE(aboutBox->pos(), moved);
    }

    // Restored, the window has its client size of 635 × 299 below its menu and keeps it, whatever
    // size it is given; maximised again, the screens fill it and keep their layout.
    void restoredWindow()
    {
        start();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(mainWindow->frameGeometry().size(), screen.size());
        const QRect full = menu->geometry();
        mainWindow->showNormal();
        QTRY_COMPARE(mainWindow->centralWidget()->size(), QSize(635, 299));
        QCOMPARE(mainWindow->size(), mainWindow->restoredSize());
        // As when the window manager stretches it by an edge.
        mainWindow->resize(1000, 700);
        QTRY_COMPARE(mainWindow->size(), mainWindow->restoredSize());
        mainWindow->showMaximized();
        QTRY_COMPARE(mainWindow->frameGeometry().size(), screen.size());
        QCOMPARE(menu->geometry(), full);
        QCOMPARE(menu->tileBlock()->pos(), QPoint(508, 240));
        // Another screen shown while restored fills the window when it is maximised again.
        mainWindow->showNormal();
        QTRY_COMPARE(mainWindow->size(), mainWindow->restoredSize());
        mainWindow->springAction()->trigger();
        mainWindow->showMaximized();
        QTRY_COMPARE(mainWindow->frameGeometry().size(), screen.size());
        QCOMPARE(seasonPlayer->geometry(), mainWindow->hostPanel()->contentsRect());
        QCOMPARE(seasonPlayer->geometry(), full);
    }

    // "Ok" is the only way to hide the About box: Esc and the window manager's close leave it.
    void aboutBoxHidesOnlyByOk_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("hides");
        QTest::addRow("Esc") << "Esc" << false;
        QTest::addRow("window manager's close") << "close" << false;
        QTest::addRow("Ok by mouse") << "Ok" << true;
        QTest::addRow("Enter on Ok") << "Enter" << true;
    }
    void aboutBoxHidesOnlyByOk()
    {
        QFETCH(QString, how);
        start();
        mainWindow->aboutAction()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(aboutBox));
        if (how == QLatin1String("Esc")) {
            QTest::keyClick(aboutBox, Qt::Key_Escape);
        } else if (how == QLatin1String("close")) {
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            QApplication::sendEvent(aboutBox, &close);
            QVERIFY(!close.isAccepted());
        } else if (how == QLatin1String("Ok")) {
            QTest::mouseClick(aboutBox->okButton(), Qt::LeftButton);
        } else {
            QTest::keyClick(aboutBox->okButton(), Qt::Key_Return);
        }
        QTEST(aboutBox->isHidden(), "hides");
    }

    // With their texts and fonts the middle of every line lies between x = 232 and 241, one
    // centred column: measured from the label's size and from the ink it draws.
    void aboutBoxLinesCentred()
    {
        start();
        mainWindow->aboutAction()->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(aboutBox));
        // The faces with the metrics the texts were chosen for.
        QCOMPARE(QFontInfo(aboutBox->publisherLine()->font()).family(),
                 QStringLiteral("Liberation Sans"));
        const QFontInfo title(aboutBox->titleLine()->font());
        QCOMPARE(title.family(), QStringLiteral("Inter Black"));
        QVERIFY(title.weight() >= QFont::Bold);
        QCOMPARE(title.pixelSize(), 19);

        const QList<QLabel *> lines = {
            aboutBox->titleLine(),        aboutBox->publisherLine(),  aboutBox->publisherName(),
            aboutBox->publisherAddress(), aboutBox->publisherWeb(),   aboutBox->artHeading(),
            aboutBox->artEditor(),        aboutBox->artEditorWeb(),   aboutBox->programHeading(),
            aboutBox->programmer(),       aboutBox->programmerName(), aboutBox->programmerWeb()};
        for (QLabel *line : lines) {
            const QString what = line->text();
            const double middle = line->x() + line->width() / 2.0;
            QVERIFY2(middle >= 232 && middle <= 241, qPrintable(what));
            // The ink: the columns of the label's picture that hold dark pixels.
            const QImage ink = line->grab().toImage();
            const qreal scale = ink.devicePixelRatio();
            int left = ink.width(), right = -1;
            for (int y = 0; y < ink.height(); ++y)
                for (int x = 0; x < ink.width(); ++x)
                    if (qGray(ink.pixel(x, y)) < 128) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            QVERIFY2(right >= left, qPrintable(what));
            const double inkMiddle = line->x() + (left + right + 1) / 2.0 / scale;
            QVERIFY2(inkMiddle >= 232 && inkMiddle <= 241,
                     qPrintable(QStringLiteral("%1: %2").arg(what).arg(inkMiddle)));
        }
    }

    // "&Ukončit" closes the main window as its close button does, which ends the program.
    void quitAndCloseAlike()
    {
        start();
        QVERIFY(QApplication::quitOnLastWindowClosed());
        QVERIFY(mainWindow->testAttribute(Qt::WA_QuitOnClose));
        mainWindow->quitAction()->trigger();
        QVERIFY(!mainWindow->isVisible());
        QVERIFY(aboutBox->isHidden());
        program.reset();
        start();
        QVERIFY(mainWindow->close());
        QVERIFY(!mainWindow->isVisible());
    }

    // The font family is registered for the program's run and removed at its end.
    void fonts()
    {
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Crimson Text")));
        start();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Crimson Text")));
        QCOMPARE(QFontInfo(menu->titleLabel()->font()).family(), QStringLiteral("Crimson Text"));
        program.reset();
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Crimson Text")));
    }

    // At the end the windows go once each, in reverse order of their making: the main window
    // last, so that the font family it removes stays while any other window goes. So also
    // after every screen has been shown in the host panel and stacked there in another order.
    void windowsGoInReverseOrder_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addRow("as started") << false;
        QTest::addRow("every window shown") << true;
    }
    void windowsGoInReverseOrder()
    {
        QFETCH(bool, shown);
        start();
        if (shown) {
            QTest::mouseClick(menu->coloringBookTile(), Qt::LeftButton);
            mainWindow->magicBoxAction()->trigger();
            mainWindow->springAction()->trigger();
            mainWindow->coloringBookAction()->trigger();
            mainWindow->aboutAction()->trigger();
            QCoreApplication::processEvents();
            QVERIFY(aboutBox->isVisible());
        }
        QStringList gone;
        QList<bool> fontsThere;
        const std::pair<QWidget *, const char *> windows[] = {
            {mainWindow, "MainForm"},           {menu, "MenuForm"},
            {seasonPlayer, "PlaylistForm"},     {magicBox, "MagicBoxForm"},
            {coloringBook, "ColoringBookForm"}, {aboutBox, "CreditForm"}};
        for (const auto &[window, name] : windows)
            connect(window, &QObject::destroyed, this, [&gone, &fontsThere, name = name] {
                gone << QLatin1String(name);
                fontsThere << QFontDatabase::families().contains(QStringLiteral("Crimson Text"));
            });
        program.reset();
        QCOMPARE(gone, QStringList({"CreditForm", "ColoringBookForm", "MagicBoxForm",
                                    "PlaylistForm", "MenuForm", "MainForm"}));
        QCOMPARE(fontsThere, QList<bool>({true, true, true, true, true, false}));
    }

    // Every window has one owner: the program owns the main window, the host panel the menu and
    // the content screens, the main window the About box. However the program was left, it goes
    // with each window deleted once (the sanitizer build stops at a second delete) and none left
    // behind.
    void everyWindowHasOneOwner_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addRow("menu in front") << "menu";
        QTest::addRow("season player in front") << "season";
        QTest::addRow("magic box in front") << "magic box";
        QTest::addRow("colouring book in front") << "colouring book";
        QTest::addRow("About box shown") << "about";
        QTest::addRow("main window closed") << "closed";
    }
    void everyWindowHasOneOwner()
    {
        QFETCH(QString, last);
        const QWidgetList before = QApplication::allWidgets();
        start();
        QCOMPARE(mainWindow->parent(), nullptr);
        for (QWidget *screen :
             std::initializer_list<QWidget *>{menu, seasonPlayer, magicBox, coloringBook})
            QCOMPARE(screen->parentWidget(), mainWindow->hostPanel());
        QCOMPARE(aboutBox->parentWidget(), mainWindow);

        // Every window shown once, then the one of this row in front.
        mainWindow->aboutAction()->trigger();
        QVERIFY(aboutBox->isVisible());
        aboutBox->dismiss();
        QTest::mouseClick(menu->springTile(), Qt::LeftButton);
        QVERIFY(seasonPlayer->isVisible());
        mainWindow->magicBoxAction()->trigger();
        QVERIFY(magicBox->isVisible());
        mainWindow->coloringBookAction()->trigger();
        QVERIFY(coloringBook->isVisible());
        coloringBook->goBack();
        QVERIFY(menu->isVisible());
        if (last == QLatin1String("season"))
            mainWindow->autumnAction()->trigger();
        else if (last == QLatin1String("magic box"))
            mainWindow->magicBoxAction()->trigger();
        else if (last == QLatin1String("colouring book"))
            mainWindow->coloringBookAction()->trigger();
        else if (last == QLatin1String("about"))
            mainWindow->aboutAction()->trigger();
        else if (last == QLatin1String("closed"))
            mainWindow->quitAction()->trigger();
        QCoreApplication::processEvents();

        const QList<QPointer<QWidget>> windows = {mainWindow, menu,         seasonPlayer,
                                                  magicBox,   coloringBook, aboutBox};
        program.reset();
        for (const QPointer<QWidget> &window : windows)
            QVERIFY(window.isNull());
        for (QWidget *w : QApplication::allWidgets())
            QVERIFY2(before.contains(w), qPrintable(w->objectName() + QLatin1Char(' ') +
                                                    QLatin1String(w->metaObject()->className())));
    }

    void missingFontFolderStartsSilently()
    {
        QTemporaryDir tree;
        copyTree(sampleBook(), tree.path());
        QDir(tree.filePath(QStringLiteral("crimson_text"))).removeRecursively();
        ErrorRecorder errors;
        start(tree.path());
        mainWindow->springAction()->trigger();
        QVERIFY(errors.messages.isEmpty());
        QVERIFY(menu->isVisible() || seasonPlayer->isVisible());
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Crimson Text")));
    }

    // An error in a handler is shown with the program's caption; the program goes on.
    void errorHandler()
    {
        QTemporaryDir tree;
        copyTree(sampleBook(), tree.path());
        QFile::remove(tree.filePath(QStringLiteral("image/jaroobr.jpg")));
        ErrorRecorder errors;
        start(tree.path());
        QTest::mouseClick(menu->springTile(), Qt::LeftButton);
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(errors.captions.first(), QStringLiteral("Tst_shell"));
        QVERIFY(errors.messages.first().contains(QStringLiteral("image/jaroobr.jpg")));
        // The screen stays visible and usable: back to the menu and on to another season.
        QVERIFY(seasonPlayer->isVisible());
        QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
        QTest::mouseClick(menu->summerTile(), Qt::LeftButton);
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(seasonPlayer->poemList()->count(), 25);
    }

    void errorCaption_data()
    {
        QTest::addColumn<QString>("exe");
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::addRow("plain") << "/usr/bin/pimpoly" << "Pimpoly";
        QTest::addRow("upper case") << "C:/Program/PIMPOLY.EXE" << "Pimpoly";
        QTest::addRow("first dot") << "/opt/pimpoly.bin.x" << "Pimpoly";
        // clang-format on
    }
    void errorCaption()
    {
        QFETCH(QString, exe);
        QTEST(Application::errorCaption(exe), "caption");
    }
};

PIMPOLY_GUI_TEST_MAIN(TestShell)
#include "tst_shell.moc"
