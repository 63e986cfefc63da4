#include "ListGestures.h"
#include "platform/Colour.h"
#include "ProgramWindows.h"
#include "TestSupport.h"

#include "frame/PlaybackBlock.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/ScreenMetrics.h"
#include "rules/Catalogue.h"
#include "rules/Layout.h"
#include "screens/PlaylistUnit.h"
#include "shell/MainUnit.h"
#include "shell/MenuUnit.h"

#include <QLabel>
#include <QMediaPlayer>
#include <QTemporaryDir>

using namespace ListGestures;

// The season player on the sample book, with the real media player.
class TestSeasonPlayer : public QObject, ProgramWindows
{
    Q_OBJECT

    QString oldDir;
    std::unique_ptr<Program> program;
    QTemporaryDir scratch;

    void start()
    {
        program = std::make_unique<Program>();
        windowsOf(*program);
        program->showMainWindow();
        QVERIFY(QTest::qWaitForWindowExposed(MainForm));
    }
    void open(int tag)
    {
        QTest::mouseClick(MenuForm->findChild<Picture *>(tileName(tag)), Qt::LeftButton);
    }
    static QString tileName(int tag)
    {
        const char *names[] = {"imgYear", "imgSpring", "imgSummer", "imgAutumn", "imgWinter"};
        return QLatin1String(names[tag]);
    }
    QColor bandColour() { return PlaylistForm->TopPanel->palette().color(QPalette::Window); }

    QMediaPlayer *mediaPlayer()
    {
        auto *player = qobject_cast<QtMediaPlayer *>(PlaylistForm->block->WindowsMediaPlayer);
        return player ? player->player() : nullptr;
    }
    // The file of the recording of the poem at a list position of the entry shown.
    static QUrl recordingOf(int tag, int position)
    {
        const TSeason &e = season[tag];
        const std::optional<QString> path =
            Catalogue::audioPath(position + e.FirstPoem, e.NamePoem[position + 1].English);
        return path ? QUrl::fromLocalFile(QDir::current().absoluteFilePath(*path)) : QUrl();
    }
    // The highlighted poem is the one whose names, page, hint and recording are shown (the
    // hint once a poem was chosen: the showing sets none).
    void agree(int tag, bool chosen = true)
    {
        ListBox *list = PlaylistForm->ListBox1;
        const int p = list->ItemIndex();
        QVERIFY(p >= 0);
        QCOMPARE(list->selectedItems().size(), 1);
        const TNamePoem poem = season[tag].NamePoem[p + 1];
        QCOMPARE(PlaylistForm->lbEnglish->text(), poem.English);
        QCOMPARE(PlaylistForm->lbSlovak->text(), poem.Slovak);
        QCOMPARE(PlaylistForm->lbCzech->text(), poem.Czech);
        QCOMPARE(PlaylistForm->lbPage->text(), poem.PageNumber);
        if (chosen)
            QCOMPARE(list->toolTip(), list->item(p)->text());
        QCOMPARE(QDir::current().absoluteFilePath(PlaylistForm->block->WindowsMediaPlayer->URL()),
                 recordingOf(tag, p).toLocalFile());
        QTRY_COMPARE(mediaPlayer()->source(), recordingOf(tag, p));
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY2(enterSampleBook(&oldDir), "the sample book is missing"); }
    void init()
    {
        QDir::setCurrent(sampleBook());
        start();
    }
    void cleanup()
    {
        program.reset();
        QDir::setCurrent(oldDir);
    }

    // Where the frame and the screen's own controls stand at this screen size.
    void placements()
    {
        open(Spring);
        const int sw = ScreenMetrics::width(), sh = ScreenMetrics::height();
        const int band = Layout::bandHeight(sh);
        const Layout::ListFrame lf = Layout::listFrame(sh, band);
        QCOMPARE(PlaylistForm->TopPanel->geometry(), QRect(0, 0, sw, band));
        QCOMPARE(PlaylistForm->BottomPanel->size(), QSize(sw, band));
        QCOMPARE(PlaylistForm->BottomPanel->y(), PlaylistForm->Panel->height() - band);
        const QRect frame(sw / 2 - lf.width - 100, lf.top, lf.width, lf.height);
        QCOMPARE(PlaylistForm->imgList->geometry(), frame);
        QCOMPARE(PlaylistForm->ListBox1->geometry(),
                 QRect(frame.left() + 30, frame.top() + 30, lf.width - 60, lf.height - 55));
        const Layout::Size pic = Layout::mainPicture(sh, band);
        QCOMPARE(PlaylistForm->MainImage->geometry(),
                 QRect(sw / 2 + 50, PlaylistForm->BottomPanel->y() - pic.height + 15, pic.width,
                       pic.height));
        QCOMPARE(PlaylistForm->ImageBack->y(), band / 2 - 26);
        QCOMPARE(PlaylistForm->block->PlayPanel->pos(),
                 QPoint(sw / 2 + 50 + pic.width / 2 - 220, PlaylistForm->MainImage->y() - 100));
        QLabel *labels[] = {PlaylistForm->lbEnglish, PlaylistForm->lbSlovak, PlaylistForm->lbCzech,
                            PlaylistForm->lbPage};
        const int tops[] = {frame.top(), frame.top() + 40, frame.top() + 80, frame.top() + 140};
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(labels[i]->y(), tops[i]);
            const int centred = sw / 2 + 50 + pic.width / 2 - labels[i]->width() / 2;
            if (i < 3)
                QCOMPARE(labels[i]->x(), centred);
            else // beside the play panel where it would cover the page number
                QCOMPARE(labels[i]->pos(),
                         Layout::pageLabel(QRect(QPoint(centred, tops[i]), labels[i]->size()),
                                           PlaylistForm->block->PlayPanel->geometry()));
        }
        QCOMPARE(PlaylistForm->image.first()->geometry(),
                 QRect(-50, Layout::stripTop(band), 242, band));
        QVERIFY(PlaylistForm->lbTitle->width() <= sw - 100);
        QCOMPARE(PlaylistForm->lbTitle->x(), sw / 2 - PlaylistForm->lbTitle->width() / 2);
        // Bands and the play panel lie above the picture they overlap.
        QWidget *low = PlaylistForm->Panel->childAt(
            PlaylistForm->MainImage->geometry().bottomLeft() + QPoint(5, -2));
        QVERIFY(low == PlaylistForm->BottomPanel || PlaylistForm->BottomPanel->isAncestorOf(low));
        QWidget *high =
            PlaylistForm->Panel->childAt(PlaylistForm->MainImage->geometry().topLeft() +
                                         QPoint(PlaylistForm->MainImage->width() / 2, 1));
        QVERIFY(PlaylistForm->block->PlayPanel->isAncestorOf(high));
    }

    // The page number is seen whole for every poem: nothing stacked above it overlaps it and it
    // lies inside the screen between the bands. It stands in the column of names where the play
    // panel leaves room for it there, and beside the panel, at the same height, where not.
    void pageNumberInSight_data()
    {
        QTest::addColumn<int>("tag");
        QTest::addRow("whole year") << int(WholeYear);
        QTest::addRow("spring") << int(Spring);
        QTest::addRow("winter") << int(Winter);
    }
    void pageNumberInSight()
    {
        QFETCH(int, tag);
        open(tag);
        QLabel *page = PlaylistForm->lbPage;
        QWidget *panel = PlaylistForm->block->PlayPanel;
        const QWidgetList stack = [&] {
            QWidgetList above;
            const QObjectList siblings = PlaylistForm->Panel->children();
            for (qsizetype i = siblings.indexOf(page) + 1; i < siblings.size(); ++i) {
                if (auto *w = qobject_cast<QWidget *>(siblings[i]))
                    above << w;
            }
            return above;
        }();
        QVERIFY(stack.contains(panel));
        QListWidget *list = PlaylistForm->ListBox1;
        for (int i = 0; i < list->count(); ++i) {
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(i)).center());
            list->scrollToItem(list->item(i + 1 < list->count() ? i + 1 : i));
            QCOMPARE(page->text(), season[tag].NamePoem[i + 1].PageNumber);
            const QRect r = page->geometry();
            const QRect column(Layout::centredOn(PlaylistForm->MainImage->x(),
                                                 PlaylistForm->MainImage->width(), r.width()),
                               PlaylistForm->lbCzech->y() + 60, r.width(), r.height());
            QVERIFY(!r.isEmpty());
            QVERIFY(QRect(0, PlaylistForm->TopPanel->height(), PlaylistForm->Panel->width(),
                          PlaylistForm->BottomPanel->y() - PlaylistForm->TopPanel->height())
                        .contains(r));
            for (QWidget *w : stack) {
                if (w->isVisible())
                    QVERIFY2(!w->geometry().intersects(r),
                             qPrintable(w->objectName() + QStringLiteral(" covers it")));
            }
            QVERIFY(!PlaylistForm->lbCzech->geometry().intersects(r));
            QVERIFY(r.left() > PlaylistForm->imgList->geometry().right());
            QCOMPARE(r.top(), column.top());
            if (!column.intersects(panel->geometry()))
                QCOMPARE(r, column);
            else
                QCOMPARE(r.right() + 1 + Layout::PageGap, panel->x());
        }
    }

    void showSpring()
    {
        open(Spring);
        QCOMPARE(PlaylistForm->ListBox1->count(), 24);
        QCOMPARE(PlaylistForm->ListBox1->ItemIndex(), 0);
        const TNamePoem first = season[Spring].NamePoem[1];
        QCOMPARE(PlaylistForm->lbEnglish->text(), first.English);
        QCOMPARE(PlaylistForm->lbSlovak->text(), first.Slovak);
        QCOMPARE(PlaylistForm->lbCzech->text(), first.Czech);
        QCOMPARE(PlaylistForm->lbPage->text(), first.PageNumber);
        QVERIFY(
            PlaylistForm->block->WindowsMediaPlayer->URL().startsWith(QStringLiteral("MP3/02 ")));
        QVERIFY(QFileInfo::exists(PlaylistForm->block->WindowsMediaPlayer->URL()));
        QCOMPARE(PlaylistForm->block->stPlayer, PlaybackBlock::ActiveButton::None);
        QCOMPARE(bandColour(), toQColor(season[Spring].PanelColor));
        QCOMPARE(PlaylistForm->lbTitle->text(), season[Spring].Title);
        QCOMPARE(PlaylistForm->MainImage->fileName(), QStringLiteral("image/jaroobr.jpg"));
        QCOMPARE(PlaylistForm->block->ImgBtn1->fileName(), QStringLiteral("image/play.jpg"));
    }

    // Choosing a poem loads its line and resets the buttons, also turning repeat off.
    void choosePoem()
    {
        open(Spring);
        PlaylistForm->block->ImgBtn4Click();
        PlaylistForm->block->stPlayer = PlaybackBlock::ActiveButton::Play;
        QListWidget *list = PlaylistForm->ListBox1;
        const QRect item = list->visualItemRect(list->item(4));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(PlaylistForm->ListBox1->ItemIndex(), 4);
        QVERIFY(
            PlaylistForm->block->WindowsMediaPlayer->URL().startsWith(QStringLiteral("MP3/06 ")));
        QCOMPARE(PlaylistForm->lbEnglish->text(), season[Spring].NamePoem[5].English);
        QCOMPARE(PlaylistForm->ListBox1->toolTip(), list->item(4)->text());
        QCOMPARE(PlaylistForm->block->stPlayer, PlaybackBlock::ActiveButton::None);
        QVERIFY(!PlaylistForm->block->loop);
        QCOMPARE(PlaylistForm->block->ImgBtn4->fileName(), QStringLiteral("image/replay.jpg"));
        // The labels are centred again on their new widths.
        QCOMPARE(PlaylistForm->lbEnglish->x(),
                 Layout::centredOn(PlaylistForm->MainImage->x(), PlaylistForm->MainImage->width(),
                                   PlaylistForm->lbEnglish->width()));
    }

    // Whatever a hand does to the poem list, the highlighted poem, its names and page and the
    // recording loaded agree; a slide opens the recordings of where it began and ended only.
    void listGestures_data()
    {
        QTest::addColumn<QString>("gesture");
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
        QTest::addRow("End") << "End" << 0 << -1 << 94;
        QTest::addRow("Page Down") << "PageDown" << 0 << -1 << -1;
        QTest::addRow("typing a letter") << "letter" << 0 << 30 << -1;
    }

    void listGestures()
    {
        QFETCH(QString, gesture);
        QFETCH(int, start);
        QFETCH(int, target);
        open(WholeYear);
        ListBox *list = PlaylistForm->ListBox1;
        list->setFocus();
        // The poem the gesture starts from, chosen by a click.
        if (start > 0)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, start));
        agree(WholeYear, start > 0);
        PlaylistForm->block->ImgBtn4Click();
        QVERIFY(mediaPlayer());
        QList<QUrl> opened;
        connect(mediaPlayer(), &QMediaPlayer::sourceChanged, PlaylistForm,
                [&](const QUrl &source) { opened << source; });
        const int shownLast = lastVisibleRow(list);
        int pressed = start;

        if (gesture == QLatin1String("click"))
            press(list, target, Qt::LeftButton);
        else if (gesture == QLatin1String("slide"))
            slide(list, start, target);
        else if (gesture == QLatin1String("past lower edge")) {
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
            QCOMPARE(list->ItemIndex(), rowForLetter(list, start, letter));
        } else {
            const Qt::Key key = gesture == QLatin1String("Down")       ? Qt::Key_Down
                                : gesture == QLatin1String("Home")     ? Qt::Key_Home
                                : gesture == QLatin1String("End")      ? Qt::Key_End
                                : gesture == QLatin1String("PageDown") ? Qt::Key_PageDown
                                                                       : Qt::Key_unknown;
            QTest::keyClick(list, key);
        }

        const int p = list->ItemIndex();
        if (gesture == QLatin1String("past lower edge"))
            QVERIFY2(p > shownLast, qPrintable(QString::number(p)));
        else if (gesture == QLatin1String("PageDown"))
            QVERIFY(p > start);
        QFETCH(int, expected);
        if (expected >= 0)
            QCOMPARE(p, expected);
        agree(WholeYear);
        // The choice ran the screen's click: repeat is off again.
        QVERIFY(!PlaylistForm->block->loop);
        for (const QUrl &source : std::as_const(opened))
            QVERIFY2(source == recordingOf(WholeYear, p) ||
                         source == recordingOf(WholeYear, pressed),
                     qPrintable(source.toString()));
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
        QFETCH(bool, enter);
        open(Summer);
        ListBox *list = PlaylistForm->ListBox1;
        list->setFocus();
        if (enter) {
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Enter);
        } else {
            press(list, 1, Qt::LeftButton);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, rowCentre(list, 1));
        }
        QCOMPARE(list->ItemIndex(), 1);
        agree(Summer);
        QCOMPARE(PlaylistForm->block->stPlayer, PlaybackBlock::ActiveButton::Play);
        QTRY_COMPARE_WITH_TIMEOUT(PlaylistForm->block->ImgBtn1->fileName(),
                                  QStringLiteral("image/play_hover.jpg"), 10000);
        QCOMPARE(mediaPlayer()->playbackState(), QMediaPlayer::PlayingState);
        // A single click afterwards chooses, loads and stops, as the screen says.
        press(list, 2, Qt::LeftButton);
        agree(Summer);
        QCOMPARE(mediaPlayer()->playbackState(), QMediaPlayer::StoppedState);
        QCOMPARE(PlaylistForm->block->ImgBtn1->fileName(), QStringLiteral("image/play.jpg"));
    }

    void firstPoemOfYearAndWinter()
    {
        open(WholeYear);
        QCOMPARE(PlaylistForm->ListBox1->count(), 95);
        QVERIFY(
            PlaylistForm->block->WindowsMediaPlayer->URL().startsWith(QStringLiteral("MP3/01 ")));
        QTest::mouseClick(PlaylistForm->ImageBack, Qt::LeftButton);
        open(Winter);
        QVERIFY(
            PlaylistForm->block->WindowsMediaPlayer->URL().startsWith(QStringLiteral("MP3/75 ")));
    }

    // Showing winter after spring replaces list, texts, colours, picture and strip.
    void winterAfterSpring()
    {
        open(Spring);
        const QList<Picture *> springStrip = PlaylistForm->image;
        MainForm->Zima1->trigger();
        QCOMPARE(PlaylistForm->ListBox1->count(), 21);
        QCOMPARE(PlaylistForm->lbEnglish->text(), season[Winter].NamePoem[1].English);
        QCOMPARE(bandColour(), toQColor(season[Winter].PanelColor));
        QCOMPARE(PlaylistForm->BottomPanel->palette().color(QPalette::Window),
                 toQColor(season[Winter].PanelColor));
        QCOMPARE(PlaylistForm->MainImage->fileName(), QStringLiteral("image/zimaobr.jpg"));
        const QList<Picture *> strip = PlaylistForm->BottomPanel->findChildren<Picture *>();
        QCOMPARE(strip.size(), Layout::stripLefts(ScreenMetrics::width(), 242).size());
        for (Picture *p : strip) {
            QVERIFY(p->isVisible());
            QCOMPARE(p->width(), 242);
        }
    }

    void playsForReal()
    {
        open(Summer);
        PlaylistForm->block->ImgBtn1Click();
        QTRY_COMPARE_WITH_TIMEOUT(PlaylistForm->block->ImgBtn1->fileName(),
                                  QStringLiteral("image/play_hover.jpg"), 10000);
        QCOMPARE(PlaylistForm->block->stPlayer, PlaybackBlock::ActiveButton::Play);
        QTest::mouseClick(PlaylistForm->ImageBack, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(PlaylistForm->block->stPlayer, PlaybackBlock::ActiveButton::Stop,
                                  10000);
        QVERIFY(PlaylistForm->block->WindowsMediaPlayer->URL().isEmpty());
        for (Picture *p : PlaylistForm->image)
            QVERIFY(p->isHidden());
    }

    // Where the system has no Qt Multimedia backend, the screen is built whole and says so each
    // time it is opened; choosing poems shows their names and pages, play says it cannot play.
    void withoutMediaBackend()
    {
        const ScopedEnvironment noBackend("QT_MEDIA_BACKEND", "none");
        // A program started now looks for its player afresh.
        program.reset();
        start();
        ErrorRecorder errors;
        const QString missing = QStringLiteral("Přehrávač zvuku není k dispozici");
        open(Spring);
        QTRY_COMPARE(errors.messages.size(), 1);
        QVERIFY2(errors.messages.first().startsWith(missing), qPrintable(errors.messages.first()));
        QCOMPARE(PlaylistForm->lbPage->text(), season[Spring].NamePoem[1].PageNumber);
        QVERIFY(!PlaylistForm->image.isEmpty());
        for (Picture *p : PlaylistForm->image)
            QVERIFY(p->isVisible());
        QCOMPARE(PlaylistForm->block->ImgBtn1->fileName(), QStringLiteral("image/play.jpg"));

        QListWidget *list = PlaylistForm->ListBox1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(4)).center());
        QCOMPARE(PlaylistForm->lbEnglish->text(), season[Spring].NamePoem[5].English);
        QCOMPARE(PlaylistForm->lbPage->text(), season[Spring].NamePoem[5].PageNumber);
        QVERIFY(
            PlaylistForm->block->WindowsMediaPlayer->URL().startsWith(QStringLiteral("MP3/06 ")));
        QTest::mouseClick(PlaylistForm->block->ImgBtn4, Qt::LeftButton);
        QVERIFY(PlaylistForm->block->loop);
        QCoreApplication::processEvents();
        QCOMPARE(errors.messages.size(), 1);

        QTest::mouseClick(PlaylistForm->block->ImgBtn1, Qt::LeftButton);
        QCOMPARE(errors.messages.size(), 2);
        QVERIFY(errors.messages.last().startsWith(missing));
        QCOMPARE(PlaylistForm->block->stPlayer, PlaybackBlock::ActiveButton::None);

        QTest::mouseClick(PlaylistForm->ImageBack, Qt::LeftButton);
        QVERIFY(MenuForm->isVisible());
        open(Winter);
        QTRY_COMPARE(errors.messages.size(), 3);
        QCOMPARE(PlaylistForm->lbEnglish->text(), season[Winter].NamePoem[1].English);
    }

    // Showing and leaving the screen again and again does not pile up controls.
    void repeatedShowingsStayFlat()
    {
        open(Spring);
        QTest::mouseClick(PlaylistForm->ImageBack, Qt::LeftButton);
        const qsizetype children = PlaylistForm->findChildren<QObject *>().size();
        for (int i = 0; i < 10; ++i) {
            open(i % 5);
            MainForm->Zima1->trigger();
            QTest::mouseClick(PlaylistForm->ImageBack, Qt::LeftButton);
            open(Spring);
            QTest::mouseClick(PlaylistForm->ImageBack, Qt::LeftButton);
        }
        QCOMPARE(PlaylistForm->findChildren<QObject *>().size(), children);
    }

    // A catalogue shorter than the season's first line: empty texts, nothing loaded.
    void emptyRange()
    {
        program.reset();
        const QString tree = scratch.filePath(QStringLiteral("short"));
        copyTree(sampleBook(), tree);
        QVERIFY(writeFile(tree + QStringLiteral("/MP3/list.txt"),
                          "One / Jeden / Jedna / 1\r\nTwo / Dva / Dva / 2\r\n"));
        QDir::setCurrent(tree);
        start();
        ErrorRecorder errors;
        open(Winter);
        QVERIFY(errors.messages.isEmpty());
        QCOMPARE(PlaylistForm->ListBox1->count(), 0);
        QVERIFY(PlaylistForm->lbEnglish->text().isEmpty());
        QVERIFY(PlaylistForm->block->WindowsMediaPlayer->URL().isEmpty());
        QCOMPARE(PlaylistForm->block->stPlayer, PlaybackBlock::ActiveButton::None);
        PlaylistForm->ListBox1Click();
        QVERIFY(errors.messages.isEmpty());
    }

    // Missing files: the error box, and a later showing repairs the screen.
    void missingFiles_data()
    {
        QTest::addColumn<QString>("missing");
        QTest::addColumn<int>("listCount"); // after the failed show
        QTest::addRow("main picture") << "image/letoobr.jpg" << 24;
        QTest::addRow("catalogue") << "MP3/list.txt" << 24;
        QTest::addRow("motif") << "image/motivleto.png" << 25;
    }
    void missingFiles()
    {
        QFETCH(QString, missing);
        program.reset();
        const QString tree = scratch.filePath(QStringLiteral("damaged"));
        QDir(tree).removeRecursively();
        copyTree(sampleBook(), tree);
        QDir::setCurrent(tree);
        start();
        open(Spring);
        QTest::mouseClick(PlaylistForm->ImageBack, Qt::LeftButton);
        QVERIFY(QFile::rename(missing, missing + QStringLiteral(".off")));
        ErrorRecorder errors;
        open(Summer);
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.first().contains(missing));
        QVERIFY(PlaylistForm->isVisible());
        QTEST(int(PlaylistForm->ListBox1->count()), "listCount");
        for (Picture *p : PlaylistForm->image)
            QVERIFY(!p->isVisible());
        QVERIFY(QFile::rename(missing + QStringLiteral(".off"), missing));
        QTest::mouseClick(PlaylistForm->ImageBack, Qt::LeftButton);
        open(Summer);
        QCOMPARE(errors.messages.size(), 1);
        QCOMPARE(PlaylistForm->ListBox1->count(), 25);
        QVERIFY(PlaylistForm->image.first()->isVisible());
    }
};

PIMPOLY_GUI_TEST_MAIN(TestSeasonPlayer)
#include "tst_seasonplayer.moc"
