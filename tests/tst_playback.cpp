#include "TestSupport.h"

#include "frame/PlaybackBlock.h"
#include "platform/Picture.h"
#include "rules/Book.h"

#include <QTemporaryDir>
#include <QWidget>

// The playback buttons over a recording player: which calls each click makes, which state and
// pictures each report leaves.
class TestPlayback : public QObject
{
    Q_OBJECT

    using Active = PlaybackBlock::ActiveButton;
    static const char *name(Active a) { return QMetaEnum::fromType<Active>().valueToKey(int(a)); }

    QTemporaryDir tree;
    QString oldDir;
    // The book the buttons read their pictures through, and the window they lie in: one each
    // per case.
    std::unique_ptr<Book> book;
    std::unique_ptr<QWidget> host;
    PlaybackBlock *block = nullptr;
    RecordingPlayer *player = nullptr;

    QStringList pictures() const
    {
        return {block->playButton()->fileName(), block->pauseButton()->fileName(),
                block->stopButton()->fileName(), block->loopButton()->fileName()};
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
        oldDir = QDir::currentPath();
        QDir::setCurrent(tree.path());
    }
    void cleanupTestCase() { QDir::setCurrent(oldDir); }

    void init()
    {
        book = std::make_unique<Book>();
        host = std::make_unique<QWidget>();
        player = new RecordingPlayer;
        block = new PlaybackBlock(PlaybackKind::SeasonPlayer, host.get(), player, book->names());
    }
    void cleanup()
    {
        host.reset();
        book.reset();
    }

    void layoutOfTheTwoBlocks()
    {
        QCOMPARE(block->panel()->size(), QSize(457, 104));
        QCOMPARE(block->playButton()->pos(), QPoint(-1, 0));
        QCOMPARE(block->loopButton()->pos(), QPoint(342, 0));
        auto *other = new PlaybackBlock(PlaybackKind::MagicBox, host.get(), new RecordingPlayer,
                                        book->names());
        QCOMPARE(other->panel()->size(), QSize(450, 104));
        QCOMPARE(other->playButton()->pos(), QPoint(0, 0));
    }

    // Clicks from each state: the player call made and the state left.
    void clicks_data()
    {
        QTest::addColumn<Active>("from");
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<Active>("to");
        for (Active from : {Active::None, Active::Play, Active::Pause, Active::Stop}) {
            QTest::addRow("play from %s", name(from))
                << from << 1 << QStringList{"play"} << Active::Play;
            QTest::addRow("stop from %s", name(from))
                << from << 3 << QStringList{"stop"} << Active::Stop;
        }
        QTest::addRow("pause while playing")
            << Active::Play << 2 << QStringList{"pause"} << Active::Pause;
        for (Active from : {Active::None, Active::Pause, Active::Stop})
            QTest::addRow("pause from %s does nothing", name(from))
                << from << 2 << QStringList{} << from;
    }
    void clicks()
    {
        QFETCH(Active, from);
        QFETCH(int, button);
        block->activeButton = from;
        switch (button) {
        case 1:
            block->play();
            break;
        case 2:
            block->pause();
            break;
        default:
            block->stop();
        }
        QTEST(player->calls, "calls");
        QTEST(block->activeButton, "to");
        // Clicks load no pictures: those follow the player's reports.
        QCOMPARE(pictures(), QStringList({QString(), QString(), QString(), QString()}));
    }

    void failingPlayKeepsState()
    {
        ErrorRecorder errors;
        player->failPlay = true;
        block->activeButton = Active::Stop;
        QTest::mouseClick(block->playButton(), Qt::LeftButton);
        QCOMPARE(block->activeButton, Active::Stop);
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
        block->loopButton()->loadFromFile(QStringLiteral("image/replay.jpg"));
        block->activeButton = Active::None;
        player->report(state);
        QTEST(pictures(), "pictures");
        QTEST(block->activeButton, "stPlayer");
        QVERIFY(player->calls.isEmpty());
    }

    void unknownReportChangesNothing()
    {
        block->reset();
        block->activeButton = Active::Pause;
        const QStringList before = pictures();
        // Numbers the player does not give its states.
        for (int state : {0, 4, 6, 8, 10})
            player->report(MediaPlayer::State(state));
        QCOMPARE(pictures(), before);
        QCOMPARE(block->activeButton, Active::Pause);
    }

    void missingPictureStopsTheReport()
    {
        ErrorRecorder errors;
        QFile::rename(QStringLiteral("image/pause.jpg"), QStringLiteral("image/pause.off"));
        block->activeButton = Active::Pause;
        player->report(MediaPlayer::State::Playing);
        QFile::rename(QStringLiteral("image/pause.off"), QStringLiteral("image/pause.jpg"));
        QCOMPARE(errors.messages.size(), 1);
        QVERIFY(errors.messages.first().contains(QStringLiteral("image/pause.jpg")));
        QCOMPARE(errors.captions.first(), QStringLiteral("Tst_playback"));
        QCOMPARE(block->activeButton, Active::Pause);
    }

    void loopToggles()
    {
        block->toggleLoop();
        QVERIFY(block->loop);
        QCOMPARE(player->calls.last(), QStringLiteral("setMode loop 1"));
        // Leaving keeps the hover picture while repeat is on.
        block->buttonEntered(4);
        block->buttonLeft(4);
        QCOMPARE(block->loopButton()->fileName(), QStringLiteral("image/replay_hover.jpg"));
        block->toggleLoop();
        QVERIFY(!block->loop);
        QCOMPARE(player->calls.last(), QStringLiteral("setMode loop 0"));
        block->buttonLeft(4);
        QCOMPARE(block->loopButton()->fileName(), QStringLiteral("image/replay.jpg"));
    }

    void hover()
    {
        block->activeButton = Active::Stop;
        for (int n = 1; n <= 3; ++n) {
            block->buttonEntered(n);
            QCOMPARE(pictures()[n - 1], PlaybackBlock::hoverPicture(n));
            block->buttonLeft(n);
        }
        // Only the active stop button keeps its hover picture.
        QCOMPARE(pictures().mid(0, 3), files("play", "pause", "stop_hover", "x").mid(0, 3));
    }

    void resets()
    {
        block->loop = true;
        block->activeButton = Active::Play;
        player->report(MediaPlayer::State::Playing);
        block->resetLoop();
        QVERIFY(!block->loop);
        QCOMPARE(player->calls.last(), QStringLiteral("setMode loop 0"));
        QCOMPARE(pictures(), files("play_hover", "pause", "stop", "replay"));
        QCOMPARE(block->activeButton, Active::Play);

        block->loop = true;
        block->reset();
        QVERIFY(!block->loop);
        QCOMPARE(block->activeButton, Active::None);
        QCOMPARE(pictures(), files("play", "pause", "stop", "replay"));
    }

    void loadPoemLoadsSilently()
    {
        block->activeButton = Active::Pause;
        block->loadRecording(QStringLiteral("MP3/02 Rain.mp3"));
        QCOMPARE(player->calls, QStringList({"URL MP3/02 Rain.mp3", "stop"}));
        QCOMPARE(block->activeButton, Active::Pause);
        player->calls.clear();
        block->loadRecording(std::nullopt);
        QCOMPARE(player->calls, QStringList({"URL ", "stop"}));
    }

    void playGuard()
    {
        bool selected = false;
        block->playAllowed = [&selected] { return selected; };
        block->play();
        QVERIFY(player->calls.isEmpty());
        QCOMPARE(block->activeButton, Active::None);
        selected = true;
        block->play();
        QCOMPARE(player->calls, QStringList{"play"});
        QCOMPARE(block->activeButton, Active::Play);
    }
};

PIMPOLY_GUI_TEST_MAIN(TestPlayback)
#include "tst_playback.moc"
