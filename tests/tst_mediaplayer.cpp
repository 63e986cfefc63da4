#include "TestSupport.h"

#include "rules/Book.h"

#include <QMediaPlayer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidget>

#include <type_traits>

class PaintRecorder : public QWidget
{
public:
    bool painted = false;

protected:
    void paintEvent(QPaintEvent *) override { painted = true; }
};

// The player seam on the real Qt Multimedia player with a short generated recording. No sound
// card is needed: the player reports its states all the same.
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

    QTemporaryDir dir;
    QString clip; // half a second of a tone

private Q_SLOTS:
    void initTestCase()
    {
        const QString wav = dir.filePath(QStringLiteral("tone.wav"));
        clip = dir.filePath(QStringLiteral("tone.mp3"));
        const ProcessRun sox =
            runProcess(QStringLiteral("sox"),
                       {"-n", "-r", "22050", "-c", "1", wav, "synth", "0.5", "sine", "440"});
        QVERIFY2(sox.exitCode == 0, qPrintable(sox.err));
        const ProcessRun lame =
            runProcess(QStringLiteral("lame"), {"--quiet", "-b", "64", wav, clip});
        QVERIFY2(lame.exitCode == 0, qPrintable(lame.err));
        QDir::setCurrent(dir.path());
    }

    void loadedAndSilent()
    {
        Book book;
        QtMediaPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        player.setSource(QStringLiteral("tone.mp3"));
        player.stop();
        QTest::qWait(300);
        QCOMPARE(player.player()->playbackState(), QMediaPlayer::StoppedState);
        QVERIFY(!reported(states).contains(State::Playing));
        QCOMPARE(player.source(), QStringLiteral("tone.mp3"));
    }

    // A screen that asks for a recording while it is shown paints first: the media framework
    // reads the file only after the paint that was already asked for.
    void opensAfterThePaintAskedFor()
    {
        PaintRecorder screen;
        screen.resize(200, 100);
        screen.show();
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        Book book;
        QtMediaPlayer player(book.names());
        player.player();
        bool paintedFirst = false;
        connect(player.player(), &QMediaPlayer::sourceChanged, this,
                [&] { paintedFirst = screen.painted; });
        screen.painted = false;
        screen.update();
        player.setSource(QStringLiteral("tone.mp3"));
        QTRY_VERIFY(!player.player()->source().isEmpty());
        QVERIFY(paintedFirst);
    }

    // A recording asked for while the player still reads the last one waits until it has
    // been read (the media framework can lock up otherwise), and what the buttons asked for
    // meanwhile applies to it. A child running through the list does this many times over.
    void newRecordingWaitsForTheLast()
    {
        QVERIFY(QFile::copy(clip, dir.filePath(QStringLiteral("tone2.mp3"))));
        Book book;
        QtMediaPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        const auto opened = [&player] { return player.player()->source().fileName(); };
        player.setSource(QStringLiteral("tone.mp3"));
        player.pause();
        // GStreamer's backend takes a moment to read a recording; FFmpeg's reads it at once,
        // and nothing has to wait.
        const bool reading = player.player()->mediaStatus() == QMediaPlayer::LoadingMedia;
        player.setSource(QStringLiteral("tone2.mp3"));
        player.stop();
        player.play();
        if (reading)
            QCOMPARE(opened(), QStringLiteral("tone.mp3"));
        QTRY_COMPARE(opened(), QStringLiteral("tone2.mp3"));
        QTRY_VERIFY_WITH_TIMEOUT(reported(states).contains(State::Playing), 10000);

        for (int i = 0; i < 60; ++i) {
            player.setSource(i % 2 ? QStringLiteral("tone.mp3") : QStringLiteral("tone2.mp3"));
            player.stop();
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(opened(), QStringLiteral("tone.mp3"));
        QTRY_VERIFY(player.player()->mediaStatus() != QMediaPlayer::LoadingMedia);
        QCOMPARE(player.player()->playbackState(), QMediaPlayer::StoppedState);
    }

    void playsToTheEnd()
    {
        Book book;
        QtMediaPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        player.setSource(QStringLiteral("tone.mp3"));
        player.stop();
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(reported(states).contains(State::Playing), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(reported(states).last(), State::Stopped, 10000);
    }

    void pauseAndResume()
    {
        Book book;
        QtMediaPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        player.setSource(QStringLiteral("tone.mp3"));
        player.setMode(MediaPlayer::Mode::Loop, true);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(player.player()->playbackState(), QMediaPlayer::PlayingState,
                                  10000);
        player.pause();
        QTRY_COMPARE_WITH_TIMEOUT(reported(states).last(), State::Paused, 10000);
        player.play();
        QTRY_COMPARE_WITH_TIMEOUT(reported(states).last(), State::Playing, 10000);
    }

    // Repeat stays on across a change of recording and keeps the clip playing past its end.
    void loopKeepsPlaying()
    {
        Book book;
        QtMediaPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        player.setMode(MediaPlayer::Mode::Loop, true);
        player.setSource(QStringLiteral("tone.mp3"));
        player.stop();
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(reported(states).contains(State::Playing), 10000);
        const qsizetype before = states.size();
        QTest::qWait(1600); // more than three times the clip's length
        QCOMPARE(player.player()->playbackState(), QMediaPlayer::PlayingState);
        for (qsizetype i = before; i < states.size(); ++i)
            QVERIFY(reported(states).at(i) != State::Stopped);
        player.setMode(MediaPlayer::Mode::Loop, false);
        QTRY_COMPARE_WITH_TIMEOUT(reported(states).last(), State::Stopped, 10000);
    }

    void closeEndsPlayback()
    {
        Book book;
        QtMediaPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        player.setMode(MediaPlayer::Mode::Loop, true);
        player.setSource(QStringLiteral("tone.mp3"));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(reported(states).contains(State::Playing), 10000);
        player.close();
        QTRY_COMPARE_WITH_TIMEOUT(reported(states).last(), State::Stopped, 10000);
        QVERIFY(player.source().isEmpty());
        QVERIFY(player.player()->source().isEmpty());
    }

    // A recording that is missing or broken says so when play is pressed, naming the file and
    // why, and the player reports itself stopped; the next good recording plays.
    void unplayableRecordings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("why");
        QTest::addRow("missing") << "missing.mp3"
                                 << "soubor neexistuje";
        QTest::addRow("zero bytes") << "empty.mp3"
                                    << "soubor je prázdný";
        QTest::addRow("not audio") << "text.mp3"
                                   << "soubor není zvuková nahrávka MP3";
        QTest::addRow("cut off") << "cut.mp3"
                                 << "soubor je neúplný, jeho konec chybí";
    }
    void unplayableRecordings()
    {
        QFETCH(QString, file);
        QFETCH(QString, why);
        QVERIFY(writeFile(QStringLiteral("empty.mp3")));
        QVERIFY(writeFile(QStringLiteral("text.mp3"), "this is not a recording\n"));
        QFile whole(clip);
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QVERIFY(writeFile(QStringLiteral("cut.mp3"), whole.readAll().chopped(100)));
        Book book;
        QtMediaPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        player.setSource(file);
        player.stop();
        QTest::qWait(300);
        try {
            player.play();
            QFAIL("played");
        } catch (const ProgramError &e) {
            QCOMPARE(e.message(),
                     QStringLiteral("Nahrávku „%1“ nelze přehrát: %2.").arg(file, why));
        }
        QCOMPARE(reported(states).last(), State::Stopped);
        QCOMPARE(player.player()->source(), QUrl());
        player.setSource(QStringLiteral("tone.mp3"));
        player.play();
        QTRY_VERIFY_WITH_TIMEOUT(reported(states).contains(State::Playing), 10000);
    }

    // Without a backend to load, no Qt Multimedia player is made (Qt would end the program):
    // the player keeps what it is told and says, when asked to play, that it cannot.
    void withoutBackend_data()
    {
        QTest::addColumn<QByteArray>("backend"); // QT_MEDIA_BACKEND
        QTest::addColumn<bool>("present");
        QTest::addRow("none") << QByteArray("none") << false;
        QTest::addRow("a name no plugin offers") << QByteArray("nonesuch") << false;
        QTest::addRow("this system's own, any case") << QByteArray("GStreamer") << true;
        QTest::addRow("any") << QByteArray() << true;
    }
    void withoutBackend()
    {
        QFETCH(QByteArray, backend);
        QFETCH(bool, present);
        const ScopedEnvironment chosen("QT_MEDIA_BACKEND", backend);
        QCOMPARE(QtMediaPlayer::backendPresent(), present);

        Book book;
        QtMediaPlayer player(book.names());
        QSignalSpy states(&player, &MediaPlayer::stateChanged);
        player.setMode(MediaPlayer::Mode::Loop, true);
        player.setSource(QStringLiteral("tone.mp3"));
        player.stop();
        QCOMPARE(player.source(), QStringLiteral("tone.mp3"));
        if (present) {
            player.checkAvailable();
            QVERIFY(player.player());
            return;
        }
        QVERIFY(!player.player());
        for (const auto &call :
             {&MediaPlayer::checkAvailable, &MediaPlayer::play, &MediaPlayer::pause}) {
            try {
                (player.*call)();
                QFAIL("no error raised");
            } catch (const ProgramError &e) {
                QVERIFY2(e.message().startsWith(QStringLiteral("Přehrávač zvuku není k dispozici")),
                         qPrintable(e.message()));
            }
        }
        player.close();
        QVERIFY(player.source().isEmpty());
        QVERIFY(states.isEmpty());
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
