#include "ProgramWindows.h"
#include "TestSupport.h"

#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "screens/ColoringBookUnit.h"
#include "screens/MagicBoxUnit.h"
#include "screens/PlaylistUnit.h"
#include "shell/CreditUnit.h"
#include "shell/MainUnit.h"
#include "shell/MenuUnit.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenuBar>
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

    QString oldDir;
    std::unique_ptr<Program> program;

    static QPoint centreOf(QWidget *w) { return w->rect().center(); }

    void start()
    {
        program = std::make_unique<Program>();
        windowsOf(*program);
        program->showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    }

    // Which screens of the host panel are visible, from the back to the front.
    QStringList visibleScreens()
    {
        QStringList out;
        for (QObject *child : MainForm->Panel->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (w && w->isVisible() && !w->objectName().isEmpty())
                out << w->objectName();
        }
        return out;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(enterSampleBook(&oldDir), "the sample book is missing"); }
    void cleanupTestCase() { QDir::setCurrent(oldDir); }
    void cleanup() { program.reset(); }

    void startUp()
    {
        start();
        QCOMPARE(MainForm->windowTitle(), QStringLiteral("Pimpoly"));
        QVERIFY(MainForm->windowState() & Qt::WindowMaximized);
        QCOMPARE(visibleScreens(), QStringList{QStringLiteral("MenuForm")});
        QVERIFY(MenuForm->isVisible());
        for (QWidget *w :
             {static_cast<QWidget *>(PlaylistForm), static_cast<QWidget *>(MagicBoxForm),
              static_cast<QWidget *>(ColoringBookForm), static_cast<QWidget *>(CreditForm)})
            QVERIFY(w->isHidden());
        // The content screens filled their entries of the season table when they were created.
        QCOMPARE(season[Spring].Title, QStringLiteral("Pimpoly / SPRING - JAR - JARO"));
        QCOMPARE(int(season[MagicBox].LastPoem), 95);
        QCOMPARE(season[ColoringBook].PanelColor, TColor(11711154));
    }

    void mainMenu()
    {
        start();
        QStringList bar, drop;
        for (QAction *a : MainForm->menuBar()->actions())
            bar << a->text();
        for (QAction *a : MainForm->Aplikace1->actions())
            drop << (a->isSeparator() ? QStringLiteral("-") : a->text());
        QCOMPARE(bar, QStringList({"&Aplikace", "O nás"}));
        QCOMPARE(drop, QStringList({"&Celý rok", "&Jaro", "&Léto", "&Podzim", "&Zima", "-",
                                    "&Kouzelná krabička", "&Omalovánky", "-", "&Ukončit"}));
        QVERIFY(MainForm->Ons1->menu() == nullptr);
        for (QAction *a : MainForm->Aplikace1->actions())
            QVERIFY(a->shortcut().isEmpty());
    }

    // The title and the block are centred on the screen width and on an 800-pixel band.
    void menuLayout()
    {
        start();
        const int sh = 1080, sw = 1920;
        QCOMPARE(MenuForm->lbTitle->y(), (sh - 800) / 2);
        QCOMPARE(MenuForm->lbTitle->x(), sw / 2 - MenuForm->lbTitle->width() / 2);
        QCOMPARE(MenuForm->menuPanel->pos(), QPoint(508, 240));
        QCOMPARE(MenuForm->lbTitle->text(), QStringLiteral("Pimpoly"));
        QVERIFY(MenuForm->lbTitle->font().bold());
        QVERIFY(!MenuForm->lbTitle->font().italic());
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
        QWidget *hit = MenuForm->menuPanel->childAt(at);
        QVERIFY(hit);
        QCOMPARE(hit->objectName(), tile);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(MenuForm->menuPanel, at));
        QTEST(PlaylistForm->Tag, "tag");
        QVERIFY(MenuForm->isHidden());
        QCOMPARE(visibleScreens(), QStringList{QStringLiteral("PlaylistForm")});
    }

    void menuButtonsAndBack()
    {
        start();
        QTest::mouseClick(MenuForm->ImgMagicBox, Qt::LeftButton);
        QCOMPARE(MagicBoxForm->Tag, 5);
        QCOMPARE(visibleScreens(), QStringList{QStringLiteral("MagicBoxForm")});
        QTest::mouseClick(MagicBoxForm->ImageBack, Qt::LeftButton);
        QCOMPARE(visibleScreens(), QStringList{QStringLiteral("MenuForm")});
        QTest::mouseClick(MenuForm->ImgColoringBook, Qt::LeftButton);
        QCOMPARE(ColoringBookForm->Tag, 6);
        QCOMPARE(visibleScreens(), QStringList{QStringLiteral("ColoringBookForm")});
    }

    // A screen that is left keeps no decoded picture it can have again when it is next
    // shown: built-in pictures go back to BuiltinArt's shared copies, the season's picture,
    // the strip and the thumbnails are read again anyway. Only the small button pictures
    // read from files stay. The picture menu, left for the screen, keeps none either, and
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
        for (ContentScreen *s : {static_cast<ContentScreen *>(PlaylistForm),
                                 static_cast<ContentScreen *>(MagicBoxForm),
                                 static_cast<ContentScreen *>(ColoringBookForm)})
            if (s->objectName() == screen)
                content = s;
        QVERIFY(content);
        const auto holding = [](QWidget *w) {
            QStringList out;
            for (Picture *p : w->findChildren<Picture *>())
                if (p->holdsDecoded() && !(p->isButton() && !p->fileName().isEmpty()))
                    out << p->objectName() + QLatin1Char('/') + p->parentWidget()->objectName() +
                               QLatin1Char(' ') + QString::number(p->picture().width());
            return out;
        };
        for (int round = 0; round < 2; ++round) {
            QTest::mouseClick(MenuForm->findChild<Picture *>(button), Qt::LeftButton);
            QTRY_VERIFY(content->imgList->holdsDecoded());
            if (auto *book = qobject_cast<TColoringBookForm *>(content))
                QTRY_VERIFY(book->ImagePanel.last()->image->holdsDecoded());
            QCOMPARE(holding(MenuForm), QStringList());
            QTest::mouseClick(content->ImageBack, Qt::LeftButton);
            QCOMPARE(holding(content), QStringList());
            QTRY_VERIFY(MenuForm->findChild<Picture *>(button)->holdsDecoded());
        }
        if (auto *player = qobject_cast<TPlaylistForm *>(content)) {
            QVERIFY(player->MainImage->picture().isNull());
            for (Picture *p : std::as_const(player->image))
                QVERIFY(p->picture().isNull());
        }
    }

    // A main-menu command hides only its target: the menu stays beneath, and the target's show
    // handler runs again even when it is already in front.
    void mainMenuCommands()
    {
        start();
        MainForm->Jaro1->trigger();
        QCOMPARE(visibleScreens(), QStringList({"MenuForm", "PlaylistForm"}));
        QCOMPARE(PlaylistForm->ListBox1->count(), 24);
        PlaylistForm->ListBox1->setItemIndex(5);
        MainForm->Zima1->trigger();
        QCOMPARE(PlaylistForm->Tag, 4);
        QCOMPARE(PlaylistForm->ListBox1->count(), 21);
        QCOMPARE(PlaylistForm->ListBox1->ItemIndex(), 0);
        MainForm->Zima1->trigger();
        QCOMPARE(PlaylistForm->ListBox1->ItemIndex(), 0);
        MainForm->Kouzelnkrabika1->trigger();
        QCOMPARE(visibleScreens(), QStringList({"MenuForm", "PlaylistForm", "MagicBoxForm"}));
        // Back from the magic box brings the menu to the front; the season player stays
        // beneath, and a tile click brings it up without rebuilding it.
        QTest::mouseClick(MagicBoxForm->ImageBack, Qt::LeftButton);
        QCOMPARE(visibleScreens(), QStringList({"PlaylistForm", "MenuForm"}));
        PlaylistForm->ListBox1->setItemIndex(3);
        QTest::mouseClick(MenuForm->imgSummer, Qt::LeftButton);
        QCOMPARE(PlaylistForm->Tag, 2);
        QCOMPARE(PlaylistForm->ListBox1->count(), 21);
        QCOMPARE(PlaylistForm->ListBox1->ItemIndex(), 3);
        MainForm->Omalovnky1->trigger();
        QCOMPARE(ColoringBookForm->Tag, 6);
        MainForm->Celrok1->trigger();
        QCOMPARE(PlaylistForm->ListBox1->count(), 95);
    }

    // Restoring a minimised window is not a showing: nothing is rebuilt.
    void restoreIsNoShowing()
    {
        start();
        MainForm->Jaro1->trigger();
        PlaylistForm->ListBox1->setItemIndex(7);
        QHideEvent hide;
        QShowEvent show;
        QSpontaneKeyEvent::setSpontaneous(&hide);
        QSpontaneKeyEvent::setSpontaneous(&show);
        QApplication::sendEvent(PlaylistForm, &hide);
        QApplication::sendEvent(PlaylistForm, &show);
        QCOMPARE(PlaylistForm->ListBox1->ItemIndex(), 7);
    }

    void aboutBox()
    {
        start();
        MainForm->Ons1->trigger();
        QVERIFY(CreditForm->isVisible());
        QVERIFY(!CreditForm->isModal());
        QVERIFY(CreditForm->windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!(CreditForm->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(CreditForm->parentWidget(), MainForm);
        QCOMPARE(CreditForm->windowTitle(), QStringLiteral("O nás"));
        QCOMPARE(CreditForm->Label1->text(), QStringLiteral("Pimpoly"));
        // Shown twice: still one box; the main window stays usable meanwhile.
        MainForm->Ons1->trigger();
        QCOMPARE(MainForm->findChildren<TCreditForm *>().size(), 1);
        MainForm->Jaro1->trigger();
        QVERIFY(PlaylistForm->isVisible());
        // It reappears where it was left.
        CreditForm->move(CreditForm->pos() + QPoint(37, 21));
        const QPoint moved = CreditForm->pos();
        QTest::mouseClick(CreditForm->Button1, Qt::LeftButton);
        QVERIFY(CreditForm->isHidden());
        MainForm->Ons1->trigger();
        QCOMPARE(CreditForm->pos(), moved);
    }

    // Restored, the window has the design's client size below its menu and keeps it, whatever
    // size it is given; maximised again, the screens fill it and keep their layout.
    void restoredWindow()
    {
        start();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QCOMPARE(MainForm->frameGeometry().size(), screen.size());
        const QRect full = MenuForm->geometry();
        MainForm->showNormal();
        QTRY_COMPARE(MainForm->centralWidget()->size(), QSize(635, 299));
        QCOMPARE(MainForm->size(), MainForm->restoredSize());
        // As when the window manager stretches it by an edge.
        MainForm->resize(1000, 700);
        QTRY_COMPARE(MainForm->size(), MainForm->restoredSize());
        MainForm->showMaximized();
        QTRY_COMPARE(MainForm->frameGeometry().size(), screen.size());
        QCOMPARE(MenuForm->geometry(), full);
        QCOMPARE(MenuForm->menuPanel->pos(), QPoint(508, 240));
        // Another screen shown while restored fills the window when it is maximised again.
        MainForm->showNormal();
        QTRY_COMPARE(MainForm->size(), MainForm->restoredSize());
        MainForm->Jaro1->trigger();
        MainForm->showMaximized();
        QTRY_COMPARE(MainForm->frameGeometry().size(), screen.size());
        QCOMPARE(PlaylistForm->geometry(), MainForm->Panel->contentsRect());
        QCOMPARE(PlaylistForm->geometry(), full);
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
        MainForm->Ons1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(CreditForm));
        if (how == QLatin1String("Esc")) {
            QTest::keyClick(CreditForm, Qt::Key_Escape);
        } else if (how == QLatin1String("close")) {
            QCloseEvent close;
            QSpontaneKeyEvent::setSpontaneous(&close);
            QApplication::sendEvent(CreditForm, &close);
            QVERIFY(!close.isAccepted());
        } else if (how == QLatin1String("Ok")) {
            QTest::mouseClick(CreditForm->Button1, Qt::LeftButton);
        } else {
            QTest::keyClick(CreditForm->Button1, Qt::Key_Return);
        }
        QTEST(CreditForm->isHidden(), "hides");
    }

    // With their texts and fonts the middle of every line lies between x = 232 and 241, as the
    // design's lines do: measured from the label's size and from the ink it draws.
    void aboutBoxLinesCentred()
    {
        start();
        MainForm->Ons1->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(CreditForm));
        // The faces with the metrics the texts were chosen for.
        QCOMPARE(QFontInfo(CreditForm->Label2->font()).family(), QStringLiteral("Liberation Sans"));
        const QFontInfo title(CreditForm->Label1->font());
        QCOMPARE(title.family(), QStringLiteral("Inter Black"));
        QVERIFY(title.weight() >= QFont::Bold);
        QCOMPARE(title.pixelSize(), 19);

        const QList<QLabel *> lines = {
            CreditForm->Label1,  CreditForm->Label2, CreditForm->Label3,  CreditForm->Label4,
            CreditForm->Label17, CreditForm->Label5, CreditForm->Label6,  CreditForm->Label7,
            CreditForm->Label8,  CreditForm->Label9, CreditForm->Label10, CreditForm->Label11};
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
        QVERIFY(MainForm->testAttribute(Qt::WA_QuitOnClose));
        MainForm->Ukonit1->trigger();
        QVERIFY(!MainForm->isVisible());
        QVERIFY(CreditForm->isHidden());
        program.reset();
        start();
        QVERIFY(MainForm->close());
        QVERIFY(!MainForm->isVisible());
    }

    // The font family is registered for the program's run and removed at its end.
    void fonts()
    {
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Crimson Text")));
        start();
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("Crimson Text")));
        QCOMPARE(QFontInfo(MenuForm->lbTitle->font()).family(), QStringLiteral("Crimson Text"));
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
            QTest::mouseClick(MenuForm->ImgColoringBook, Qt::LeftButton);
            MainForm->Kouzelnkrabika1->trigger();
            MainForm->Jaro1->trigger();
            MainForm->Omalovnky1->trigger();
            MainForm->Ons1->trigger();
            QCoreApplication::processEvents();
            QVERIFY(CreditForm->isVisible());
        }
        QStringList gone;
        QList<bool> fontsThere;
        const std::pair<QWidget *, const char *> windows[] = {
            {MainForm, "MainForm"},
            {MenuForm, "MenuForm"},
            {PlaylistForm, "PlaylistForm"},
            {MagicBoxForm, "MagicBoxForm"},
            {ColoringBookForm, "ColoringBookForm"},
            {CreditForm, "CreditForm"}};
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

    void missingFontFolderStartsSilently()
    {
        QTemporaryDir tree;
        copyTree(sampleBook(), tree.path());
        QDir(tree.filePath(QStringLiteral("crimson_text"))).removeRecursively();
        QDir::setCurrent(tree.path());
        ErrorRecorder errors;
        start();
        MainForm->Jaro1->trigger();
        QDir::setCurrent(sampleBook());
        QVERIFY(errors.messages.isEmpty());
        QVERIFY(MenuForm->isVisible() || PlaylistForm->isVisible());
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Crimson Text")));
    }

    // An error in a handler is shown with the program's caption; the program goes on.
    void errorHandler()
    {
        QTemporaryDir tree;
        copyTree(sampleBook(), tree.path());
        QFile::remove(tree.filePath(QStringLiteral("image/jaroobr.jpg")));
        QDir::setCurrent(tree.path());
        ErrorRecorder errors;
        start();
        QTest::mouseClick(MenuForm->imgSpring, Qt::LeftButton);
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(errors.captions.first(), QStringLiteral("Tst_shell"));
        QVERIFY(errors.messages.first().contains(QStringLiteral("image/jaroobr.jpg")));
        // The screen stays visible and usable: back to the menu and on to another season.
        QVERIFY(PlaylistForm->isVisible());
        QTest::mouseClick(PlaylistForm->ImageBack, Qt::LeftButton);
        QTest::mouseClick(MenuForm->imgSummer, Qt::LeftButton);
        QDir::setCurrent(sampleBook());
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(PlaylistForm->ListBox1->count(), 25);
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
