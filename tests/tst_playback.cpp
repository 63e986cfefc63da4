#include "TestSupport.h"

#include "art/BuiltinArt.h"
#include "frame/PlaybackButtons.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "rules/Book.h"

#include <QTemporaryDir>
#include <QThreadPool>
#include <QWidget>

// The playback buttons over a recording player: which calls each click makes, which state and
// pictures each report leaves.
class TestPlayback : public QObject
{
    Q_OBJECT

    using Active = Playback::ActiveButton;
    using Button = PlaybackButtons::Button;
    static const char *name(Active a) { return QMetaEnum::fromType<Active>().valueToKey(int(a)); }

    QTemporaryDir tree;
    // The book the buttons read their pictures through, the built-in art they show first and
    // the window they lie in: one each per case.
    std::unique_ptr<Book> book;
    std::unique_ptr<BuiltinArt::Cache> art;
    std::unique_ptr<QWidget> host;
    Playback *playback = nullptr;
    PlaybackButtons *buttons = nullptr;
    RecordingPlayer *player = nullptr;

    QStringList pictures() const
    {
        return {
            buttons->button(Button::Play)->fileName(), buttons->button(Button::Pause)->fileName(),
            buttons->button(Button::Stop)->fileName(), buttons->button(Button::Loop)->fileName()};
    }

    // Makes `active` the active button by the intents of the clicks, which load no pictures;
    // the calls they make are forgotten.
    void makeActive(Active active)
    {
        switch (active) {
        case Active::None:
            break;
        case Active::Play:
            playback->play();
            break;
        case Active::Pause:
            playback->play();
            playback->pause();
            break;
        case Active::Stop:
            playback->stop();
            break;
        }
        QCOMPARE(playback->activeButton(), active);
        player->calls.clear();
    }
    // Turns repeat on by its intent; the call it makes is forgotten.
    void turnLoopOn()
    {
        playback->toggleLoop();
        QVERIFY(playback->loop());
        player->calls.clear();
    }
    // The screens' resets: every picture plain, then no active button and repeat off; repeat
    // off, then its picture plain.
    void reset()
    {
        buttons->showPlainPictures();
        playback->reset();
    }
    void resetLoop()
    {
        playback->resetLoop();
        buttons->showPlainPicture(Button::Loop);
    }

    static QStringList files(const char *a, const char *b, const char *c, const char *d)
    {
        return {QStringLiteral("image/%1.jpg").arg(QLatin1String(a)),
                QStringLiteral("image/%1.jpg").arg(QLatin1String(b)),
                QStringLiteral("image/%1.jpg").arg(QLatin1String(c)),
                QStringLiteral("image/%1.jpg").arg(QLatin1String(d))};
    }

private Q_SLOTS:
    void initTestCase()
    {
        for (const char *n : {"play", "pause", "stop", "replay"}) {
            writePicture(tree.filePath(QStringLiteral("image/%1.jpg").arg(QLatin1String(n))),
                         {100, 100}, Qt::lightGray);
            writePicture(tree.filePath(QStringLiteral("image/%1_hover.jpg").arg(QLatin1String(n))),
                         {100, 100}, Qt::green);
        }
    }

    void init()
    {
        book = std::make_unique<Book>(tree.path());
        art = std::make_unique<BuiltinArt::Cache>();
        host = std::make_unique<QWidget>();
        player = new RecordingPlayer;
        playback = new Playback(player, host.get());
        buttons = new PlaybackButtons(PlaybackKind::SeasonPlayer, host.get(), book->names(), *art);
        buttons->setPlayback(playback);
    }
    void cleanup()
    {
        host.reset();
        art.reset();
        book.reset();
    }

    void layoutOfTheTwoBlocks()
    {
        QCOMPARE(buttons->size(), QSize(457, 104));
        QCOMPARE(buttons->button(Button::Play)->pos(), QPoint(-1, 0));
        QCOMPARE(buttons->button(Button::Loop)->pos(), QPoint(342, 0));
        auto *other = new PlaybackButtons(PlaybackKind::MagicBox, host.get(), book->names(), *art);
        QCOMPARE(other->size(), QSize(450, 104));
        QCOMPARE(other->button(Button::Play)->pos(), QPoint(0, 0));
    }

    // Clicks from each state: the player call made and the state left.
    void clicks_data()
    {
        QTest::addColumn<Active>("from");
        QTest::addColumn<Button>("button");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<Active>("to");
        for (Active from : {Active::None, Active::Play, Active::Pause, Active::Stop}) {
            QTest::addRow("play from %s", name(from))
                << from << Button::Play << QStringList{"play"} << Active::Play;
            QTest::addRow("stop from %s", name(from))
                << from << Button::Stop << QStringList{"stop"} << Active::Stop;
        }
        QTest::addRow("pause while playing")
            << Active::Play << Button::Pause << QStringList{"pause"} << Active::Pause;
        for (Active from : {Active::None, Active::Pause, Active::Stop})
            QTest::addRow("pause from %s does nothing", name(from))
                << from << Button::Pause << QStringList{} << from;
    }
    void clicks()
    {
        QFETCH(Active, from);
        QFETCH(Button, button);
        makeActive(from);
        buttons->button(button)->click();
        QTEST(player->calls, "calls");
        QTEST(playback->activeButton(), "to");
        // Clicks load no pictures: those follow the player's reports.
        QCOMPARE(pictures(), QStringList({QString(), QString(), QString(), QString()}));
    }

    void failingPlayKeepsState()
    {
        ErrorRecorder errors;
        player->failPlay = true;
        makeActive(Active::Stop);
        QTest::mouseClick(buttons->button(Button::Play), Qt::LeftButton);
        QCOMPARE(playback->activeButton(), Active::Stop);
        QCOMPARE(errors.messages, QStringList{QStringLiteral("Přehrávač selhal.")});
    }

    // The player's reports decide which of play, pause and stop looks active.
    void reports_data()
    {
        QTest::addColumn<MediaPlayer::State>("state");
        QTest::addColumn<QStringList>("pictures");
        QTest::addColumn<Active>("stPlayer");
        QTest::addRow("stopped") << MediaPlayer::State::Stopped
                                 << files("play", "pause", "stop_hover", "replay") << Active::Stop;
        QTest::addRow("paused") << MediaPlayer::State::Paused
                                << files("play", "pause_hover", "stop", "replay") << Active::Pause;
        QTest::addRow("playing") << MediaPlayer::State::Playing
                                 << files("play_hover", "pause", "stop", "replay") << Active::Play;
    }
    void reports()
    {
        QFETCH(MediaPlayer::State, state);
        buttons->button(Button::Loop)->loadFromFile(QStringLiteral("image/replay.jpg"));
        QCOMPARE(playback->activeButton(), Active::None);
        player->report(state);
        QTEST(pictures(), "pictures");
        QTEST(playback->activeButton(), "stPlayer");
        QVERIFY(player->calls.isEmpty());
    }

    void unknownReportChangesNothing()
    {
        reset();
        makeActive(Active::Pause);
        const QStringList before = pictures();
        // Numbers the player does not give its states.
        for (int state : {0, 4, 6, 8, 10})
            player->report(MediaPlayer::State(state));
        QCOMPARE(pictures(), before);
        QCOMPARE(playback->activeButton(), Active::Pause);
    }

    void missingPictureStopsTheReport()
    {
        ErrorRecorder errors;
        QFile::rename(tree.filePath(QStringLiteral("image/pause.jpg")),
                      tree.filePath(QStringLiteral("image/pause.off")));
        makeActive(Active::Pause);
        player->report(MediaPlayer::State::Playing);
        QFile::rename(tree.filePath(QStringLiteral("image/pause.off")),
                      tree.filePath(QStringLiteral("image/pause.jpg")));
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.first().contains(QStringLiteral("image/pause.jpg")));
        QCOMPARE(errors.captions.first(), QStringLiteral("Tst_playback"));
        // The buttons keep showing the state they showed, and it stays the state.
        QCOMPARE(buttons->activeButton(), Active::Pause);
        QCOMPARE(playback->activeButton(), Active::Pause);
    }

    void loopToggles()
    {
        buttons->button(Button::Loop)->click();
        QVERIFY(playback->loop());
        QCOMPARE(player->calls.last(), QStringLiteral("setMode loop 1"));
        // Leaving keeps the hover picture while repeat is on.
        buttons->buttonEntered(Button::Loop);
        buttons->buttonLeft(Button::Loop);
        QCOMPARE(buttons->button(Button::Loop)->fileName(),
                 QStringLiteral("image/replay_hover.jpg"));
        buttons->button(Button::Loop)->click();
        QVERIFY(!playback->loop());
        QCOMPARE(player->calls.last(), QStringLiteral("setMode loop 0"));
        buttons->buttonLeft(Button::Loop);
        QCOMPARE(buttons->button(Button::Loop)->fileName(), QStringLiteral("image/replay.jpg"));
    }

    void hover()
    {
        makeActive(Active::Stop);
        for (Button b : {Button::Play, Button::Pause, Button::Stop}) {
            buttons->buttonEntered(b);
            QCOMPARE(pictures()[int(b)], PlaybackButtons::hoverPicture(b));
            buttons->buttonLeft(b);
        }
        // Only the active stop button keeps its hover picture.
        QCOMPARE(pictures().mid(0, 3), files("play", "pause", "stop_hover", "x").mid(0, 3));
    }

    // The pictures the mouse brings up are decoded once the screen has been painted, not when
    // the mouse enters: a hover shows what was decoded, and only leaving the screen lets go.
    void hoverShowsPicturesDecodedAhead()
    {
        host->show();
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
        ErrorRecorder errors;
        QVERIFY(QFile::rename(tree.filePath(QStringLiteral("image/play_hover.jpg")),
                              tree.filePath(QStringLiteral("image/play_hover.off"))));
        buttons->buttonEntered(Button::Play);
        buttons->buttonLeft(Button::Play);
        buttons->buttonEntered(Button::Play);
        QCOMPARE(pictures()[0], QStringLiteral("image/play_hover.jpg"));
        QVERIFY(errors.messages.isEmpty());
        host->hide();
        host->show();
        Application::runHandler([this] { buttons->buttonEntered(Button::Play); });
        QVERIFY(QFile::rename(tree.filePath(QStringLiteral("image/play_hover.off")),
                              tree.filePath(QStringLiteral("image/play_hover.jpg"))));
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.first().contains(QStringLiteral("image/play_hover.jpg")));
    }

    // The plain looks a showing reads are not read again for the shelf: a plain picture gone
    // from the disc after the showing read it still comes back when the mouse leaves.
    void plainLooksReadOncePerShowing()
    {
        // As a screen is shown: the buttons are shown, then the show handler resets them from
        // its prefetch, and the shelf is stocked only after the paint.
        host->show();
        {
            PicturePrefetch prefetch(book->names(), PlaybackButtons::plainPictures());
            buttons->showPlainPictures(&prefetch);
        }
        ErrorRecorder errors;
        QVERIFY(QFile::rename(tree.filePath(QStringLiteral("image/play.jpg")),
                              tree.filePath(QStringLiteral("image/play.off"))));
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
        Application::runHandler([this] {
            buttons->buttonEntered(Button::Play);
            buttons->buttonLeft(Button::Play);
        });
        QVERIFY(QFile::rename(tree.filePath(QStringLiteral("image/play.off")),
                              tree.filePath(QStringLiteral("image/play.jpg"))));
        QVERIFY2(errors.messages.isEmpty(), qPrintable(errors.messages.join(u'\n')));
        QCOMPARE(pictures()[0], QStringLiteral("image/play.jpg"));
    }

    void resets()
    {
        turnLoopOn();
        makeActive(Active::Play);
        player->report(MediaPlayer::State::Playing);
        resetLoop();
        QVERIFY(!playback->loop());
        QCOMPARE(player->calls.last(), QStringLiteral("setMode loop 0"));
        QCOMPARE(pictures(), files("play_hover", "pause", "stop", "replay"));
        QCOMPARE(playback->activeButton(), Active::Play);

        turnLoopOn();
        reset();
        QVERIFY(!playback->loop());
        QCOMPARE(playback->activeButton(), Active::None);
        QCOMPARE(pictures(), files("play", "pause", "stop", "replay"));
    }

    void loadPoemLoadsSilently()
    {
        makeActive(Active::Pause);
        playback->loadRecording(QStringLiteral("MP3/02 Rain.mp3"));
        QCOMPARE(player->calls, QStringList({"URL MP3/02 Rain.mp3", "stop"}));
        QCOMPARE(playback->activeButton(), Active::Pause);
        player->calls.clear();
        playback->loadRecording(std::nullopt);
        QCOMPARE(player->calls, QStringList({"URL ", "stop"}));
    }

    void playGuard()
    {
        bool selected = false;
        playback->setPlayAllowed([&selected] { return selected; });
        playback->play();
        QVERIFY(player->calls.isEmpty());
        QCOMPARE(playback->activeButton(), Active::None);
        selected = true;
        playback->play();
        QCOMPARE(player->calls, QStringList{"play"});
        QCOMPARE(playback->activeButton(), Active::Play);
    }
};

PIMPOLY_GUI_TEST_MAIN(TestPlayback)
#include "tst_playback.moc"
