#include "TestSupport.h"

#include "platform/AudioPlayer.h"
#include "rules/Book.h"

#include "SoundOutput.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <type_traits>

// The program's player on a real sound output (a sound server of the test's own with a silent
// speaker) with a short generated recording: the states it reports and the messages it gives.
// What is heard is tst_listening's.
class TestMediaPlayer : public QObject
{
    Q_OBJECT

    using State = MediaPlayer::State;
    // The states reported to a spy on stateChanged, in order.
    static QList<State> reported(const QSignalSpy &spy)
    {
        QList<State> states;
        for (const QList<QVariant> &arguments : spy)
            states << arguments.first().value<State>();
        return states;
    }
    static bool playedAndStopped(const QSignalSpy &spy)
    {
        const QList<State> states = reported(spy);
        return states.contains(State::Playing) && states.last() == State::Stopped;
    }

    SoundOutput sound;
    QTemporaryDir dir;
    QString clip; // half a second of a tone

private Q_SLOTS:
    void initTestCase()
    {
        if (const QString cannotPlay = sound.start(); !cannotPlay.isEmpty())
            QSKIP(qPrintable(cannotPlay));
        const QString wav = dir.filePath(QStringLiteral("tone.wav"));
        clip = dir.filePath(QStringLiteral("tone.mp3"));
        const ProcessRun sox =
            runProcess(QStringLiteral("sox"),
                       {"-n", "-r", "22050", "-c", "1", wav, "synth", "0.5", "sine", "440"});
        QVERIFY2(sox.exitCode == 0, qPrintable(sox.err));
        const ProcessRun lame =
            runProcess(QStringLiteral("lame"), {"--quiet", "-b", "64", wav, clip});
        QVERIFY2(lame.exitCode == 0, qPrintable(lame.err));
        QVERIFY(QFile::copy(clip, dir.filePath(QStringLiteral("tone2.mp3"))));
    }

    void loadedAndSilent()
    {
        Book book(dir.path());
        AudioPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        player.setSource(QStringLiteral("tone.mp3"));
        player.stop();
        QTest::qWait(300);
        QVERIFY(!reported(states).contains(State::Playing));
        QCOMPARE(player.source(), QStringLiteral("tone.mp3"));
    }

    // A child running through the list: each choice loads and stops; play then plays the last
    // one chosen, whole, however fast the choices came.
    void manyChoicesThenPlay()
    {
        Book book(dir.path());
        AudioPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        for (int i = 0; i < 60; ++i) {
            player.setSource(i % 2 ? QStringLiteral("tone.mp3") : QStringLiteral("tone2.mp3"));
            player.stop();
            if (i % 10 == 0)
                QCoreApplication::processEvents();
        }
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(playedAndStopped(states), 5000);
        QCOMPARE(player.source(), QStringLiteral("tone.mp3"));
        QCOMPARE(reported(states).count(State::Playing), 1);
    }

    void pauseAndResume()
    {
        Book book(dir.path());
        AudioPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        player.setSource(QStringLiteral("tone.mp3"));
        player.setMode(MediaPlayer::Mode::Loop, true);
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(reported(states).contains(State::Playing), 5000);
        player.pause();
        QTRY_COMPARE_WITH_TIMEOUT(reported(states).last(), State::Paused, 5000);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(reported(states).last(), State::Playing, 5000);
        player.stop();
        QTRY_COMPARE_WITH_TIMEOUT(reported(states).last(), State::Stopped, 5000);
    }

    // Repeat stays on across a change of recording and keeps the clip playing past its end;
    // off again, the clip ends.
    void loopKeepsPlaying()
    {
        Book book(dir.path());
        AudioPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        player.setMode(MediaPlayer::Mode::Loop, true);
        player.setSource(QStringLiteral("tone2.mp3"));
        player.setSource(QStringLiteral("tone.mp3"));
        player.stop();
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(reported(states).contains(State::Playing), 5000);
        QTest::qWait(1600); // more than three times the clip's length
        QCOMPARE(reported(states).last(), State::Playing);
        player.setMode(MediaPlayer::Mode::Loop, false);
        QTRY_COMPARE_WITH_TIMEOUT(reported(states).last(), State::Stopped, 5000);
    }

    void closeEndsPlayback()
    {
        Book book(dir.path());
        AudioPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        player.setMode(MediaPlayer::Mode::Loop, true);
        player.setSource(QStringLiteral("tone.mp3"));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(reported(states).contains(State::Playing), 5000);
        player.close();
        QTRY_COMPARE_WITH_TIMEOUT(reported(states).last(), State::Stopped, 5000);
        QVERIFY(player.source().isEmpty());
    }

    // A recording that is missing or broken says so, naming the file and why, and the player
    // reports itself stopped; the next good recording plays. Play pressed once the recording
    // has been read raises the error; pressed before, the error comes as a message.
    void unplayableRecordings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("why");
        QTest::addColumn<bool>("atOnce");
        for (const bool atOnce : {false, true}) {
            const char *when = atOnce ? "play at once" : "play after reading";
            QTest::addRow("missing, %s", when) << "missing.mp3"
                                               << "soubor neexistuje" << atOnce;
            QTest::addRow("zero bytes, %s", when) << "empty.mp3"
                                                  << "soubor je prázdný" << atOnce;
            QTest::addRow("not audio, %s", when) << "text.mp3"
                                                 << "soubor není zvuková nahrávka MP3" << atOnce;
            QTest::addRow("cut off, %s", when) << "cut.mp3"
                                               << "soubor je neúplný, jeho konec chybí" << atOnce;
        }
    }
    void unplayableRecordings()
    {
        QFETCH(QString, file);
        QFETCH(QString, why);
        QFETCH(bool, atOnce);
        QVERIFY(writeFile(dir.filePath(QStringLiteral("empty.mp3"))));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("text.mp3")), "this is not a recording\n"));
        QFile whole(clip);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("cut.mp3")), whole.readAll().chopped(100)));
        Book book(dir.path());
        AudioPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        QSignalSpy messages(&player, &MediaPlayer::errorOccurred);
        const QString message = QStringLiteral("Nahrávku „%1“ nelze přehrát: %2.").arg(file, why);
        player.setSource(file);
        player.stop();
        if (atOnce) {
            player.play();
            QTRY_COMPARE(messages.size(), 1);
            QCOMPARE(messages.first().first().toString(), message);
        } else {
            QTest::qWait(300);
            try {
                player.play();
                QFAIL("played");
            } catch (const ProgramError &e) {
                QCOMPARE(e.message(), message);
            }
            QVERIFY(messages.isEmpty());
        }
        QTRY_COMPARE(reported(states).last(), State::Stopped);
        QVERIFY(!reported(states).contains(State::Playing));
        player.setSource(QStringLiteral("tone.mp3"));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(playedAndStopped(states), 5000);
        QCOMPARE(messages.size(), atOnce ? 1 : 0);
    }

    // A mode is named by its type: no other name (a string, a number) can be passed for it.
    void onlyKnownModes()
    {
        using SetMode = decltype(&MediaPlayer::setMode);
        static_assert(std::is_invocable_v<SetMode, MediaPlayer &, MediaPlayer::Mode, bool>);
        static_assert(!std::is_invocable_v<SetMode, MediaPlayer &, QString, bool>);
        static_assert(!std::is_invocable_v<SetMode, MediaPlayer &, const char *, bool>);
        static_assert(!std::is_invocable_v<SetMode, MediaPlayer &, int, bool>);
    }
};

PIMPOLY_GUI_TEST_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"
