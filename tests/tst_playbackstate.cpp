#include "TestSupport.h"

#include "frame/Playback.h"

#include <QSignalSpy>

// The playback without its buttons, over a recording player: which state each report and each
// intent leaves, which signals tell of it, and when the player's presence is checked.
class TestPlaybackState : public QObject
{
    Q_OBJECT

    using Active = Playback::ActiveButton;
    using State = MediaPlayer::State;

    std::unique_ptr<Playback> playback;
    RecordingPlayer *player = nullptr;

    // Takes the state the player reports; the calls made so far are forgotten.
    void reach(std::optional<State> state)
    {
        if (state)
            player->report(*state);
        player->calls.clear();
    }

private Q_SLOTS:
    void init()
    {
        player = new RecordingPlayer;
        playback = std::make_unique<Playback>(player);
    }
    void cleanup() { playback.reset(); }

    // Stopped, paused and playing make stop, pause and play the active button, each time they
    // are reported; numbers the player does not give its states change nothing.
    void reports_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<Active>("active");
        QTest::addColumn<bool>("shown");
        QTest::addRow("stopped") << int(State::Stopped) << Active::Stop << true;
        QTest::addRow("paused") << int(State::Paused) << Active::Pause << true;
        QTest::addRow("playing") << int(State::Playing) << Active::Play << true;
        for (int unknown : {0, 4, 10})
            QTest::addRow("%d", unknown) << unknown << Active::None << false;
    }
    void reports()
    {
        QFETCH(int, state);
        QFETCH(Active, active);
        QFETCH(bool, shown);
        QSignalSpy reported(playback.get(), &Playback::playerStateChanged);
        for (int time = 0; time < 2; ++time)
            player->report(State(state));
        QCOMPARE(playback->activeButton(), active);
        QCOMPARE(reported.size(), shown ? 2 : 0);
        if (shown)
            QCOMPARE(reported.last().first().value<Active>(), active);
        QVERIFY(player->calls.isEmpty());
    }

    // Each intent from each state: the player's calls and the active button left. Pause acts
    // only while playing, play only while it is allowed.
    void intents_data()
    {
        QTest::addColumn<std::optional<State>>("from");
        QTest::addColumn<QString>("intent");
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<Active>("active");
        const std::optional<State> none;
        QTest::addRow("play") << none << "play" << true << QStringList{"play"} << Active::Play;
        QTest::addRow("play while paused") << std::optional(State::Paused) << "play" << true
                                           << QStringList{"play"} << Active::Play;
        QTest::addRow("play not allowed")
            << none << "play" << false << QStringList{} << Active::None;
        QTest::addRow("play not allowed while paused")
            << std::optional(State::Paused) << "play" << false << QStringList{} << Active::Pause;
        QTest::addRow("pause while playing") << std::optional(State::Playing) << "pause" << true
                                             << QStringList{"pause"} << Active::Pause;
        QTest::addRow("pause with no active button")
            << none << "pause" << true << QStringList{} << Active::None;
        QTest::addRow("pause while paused")
            << std::optional(State::Paused) << "pause" << true << QStringList{} << Active::Pause;
        QTest::addRow("pause while stopped")
            << std::optional(State::Stopped) << "pause" << true << QStringList{} << Active::Stop;
        QTest::addRow("stop while playing") << std::optional(State::Playing) << "stop" << true
                                            << QStringList{"stop"} << Active::Stop;
    }
    void intents()
    {
        QFETCH(std::optional<State>, from);
        QFETCH(QString, intent);
        QFETCH(bool, allowed);
        QFETCH(Active, active);
        reach(from);
        const Active before = playback->activeButton();
        playback->setPlayAllowed([allowed] { return allowed; });
        QSignalSpy changed(playback.get(), &Playback::activeButtonChanged);
        if (intent == QLatin1String("play"))
            playback->play();
        else if (intent == QLatin1String("pause"))
            playback->pause();
        else
            playback->stop();
        QTEST(player->calls, "calls");
        QCOMPARE(playback->activeButton(), active);
        QCOMPARE(changed.size(), active == before ? 0 : 1);
        if (active != before)
            QCOMPARE(changed.first().first().value<Active>(), active);
    }

    // Repeat follows its toggle; both resets turn it off and tell the player so even when it is
    // off; the full reset also leaves no active button.
    void loop_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("loop");
        QTest::addColumn<QVariantList>("changes");
        QTest::addColumn<Active>("active");
        QTest::addRow("toggled on")
            << QStringList{"toggle"} << true << QVariantList{true} << Active::Play;
        QTest::addRow("toggled off again") << QStringList{"toggle", "toggle"} << false
                                           << QVariantList{true, false} << Active::Play;
        QTest::addRow("on, loop reset") << QStringList{"toggle", "resetLoop"} << false
                                        << QVariantList{true, false} << Active::Play;
        QTest::addRow("on, reset")
            << QStringList{"toggle", "reset"} << false << QVariantList{true, false} << Active::None;
        QTest::addRow("off, loop reset")
            << QStringList{"resetLoop"} << false << QVariantList{} << Active::Play;
        QTest::addRow("off, reset")
            << QStringList{"reset"} << false << QVariantList{} << Active::None;
    }
    void loop()
    {
        QFETCH(QStringList, steps);
        QFETCH(QVariantList, changes);
        reach(State::Playing);
        QSignalSpy changed(playback.get(), &Playback::loopChanged);
        QStringList calls;
        for (const QString &step : steps) {
            if (step == QLatin1String("toggle"))
                playback->toggleLoop();
            else if (step == QLatin1String("resetLoop"))
                playback->resetLoop();
            else
                playback->reset();
            calls << QStringLiteral("setMode loop %1").arg(playback->loop());
        }
        QCOMPARE(player->calls, calls);
        QTEST(playback->loop(), "loop");
        QTEST(playback->activeButton(), "active");
        QVariantList told;
        for (const QList<QVariant> &signal : std::as_const(changed))
            told << signal.first();
        QCOMPARE(told, changes);
    }

    // A play the player cannot carry out raises its error and changes nothing; the next one
    // plays.
    void failingPlay()
    {
        reach(State::Stopped);
        QSignalSpy changed(playback.get(), &Playback::activeButtonChanged);
        player->failPlay = true;
        QVERIFY_THROWS_EXCEPTION(ProgramError, playback->play());
        QCOMPARE(playback->activeButton(), Active::Stop);
        QVERIFY(changed.isEmpty());
        player->failPlay = false;
        playback->play();
        QCOMPARE(playback->activeButton(), Active::Play);
        QCOMPARE(changed.size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPlaybackState)
#include "tst_playbackstate.moc"
