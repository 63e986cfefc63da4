#include "ProgramWindows.h"
#include "TestFiles.h"

#include "frame/PlaybackButtons.h"
#include "Listening.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "screens/MagicBox.h"
#include "screens/SeasonPlayer.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

#include <QHash>
#include <QTest>

using namespace Listening;

// What a child hears from the real program: it plays through Qt Multimedia into a sound server
// of the test's own, whose speaker is recorded and compared with each recording's envelope.
class TestListening : public QObject, ProgramWindows
{
    Q_OBJECT

    // The limits a child notices: sound within this long of the click, and from the rhyme's
    // first syllable (a window of the envelope either way for the encoder's padding). After a
    // pause, where it paused is known less well: the sound server still plays what it holds
    // when pause is pressed, and that is dropped, about a tenth of a second.
    static constexpr double promptly = 0.3;
    static constexpr double firstSyllable = 0.1;
    static constexpr double wherePaused = 0.2;

    SoundServer server;
    std::unique_ptr<Recorder> recorder;
    std::unique_ptr<Program> program;
    QHash<QString, Envelope> envelopes;
    QString previousDir;
    // Since when nothing may have been heard: no Play pressed since.
    Clock::time_point silentSince;

    // The screen the child plays on: the list whose lines load a recording, and the buttons.
    struct Deck
    {
        ListBox *list = nullptr;
        Playback *playback = nullptr;
        PlaybackButtons *buttons = nullptr;
        int rows() const { return list->count(); }
    };

    void openSeasonPlayer(Deck &deck)
    {
        QTest::mouseClick(menu->springTile(), Qt::LeftButton);
        QTRY_VERIFY(seasonPlayer->isVisible());
        deck = {seasonPlayer->poemList(), seasonPlayer->playback(),
                seasonPlayer->playbackButtons()};
    }
    // The magic box with a playlist of a few rhymes from the whole year.
    void openMagicBox(Deck &deck)
    {
        QTest::mouseClick(menu->magicBoxTile(), Qt::LeftButton);
        QTRY_VERIFY(magicBox->isVisible());
        ListBox *poems = magicBox->poemList();
        for (int row : {0, 7, 15}) {
            chooseRow(poems, row);
            QTest::mouseClick(magicBox->addArrow(), Qt::LeftButton);
        }
        QCOMPARE(magicBox->playlist()->count(), 3);
        deck = {magicBox->playlist(), magicBox->playback(), magicBox->playbackButtons()};
    }
    void open(const QString &screen, Deck &deck)
    {
        if (screen == QLatin1String("season player"))
            openSeasonPlayer(deck);
        else
            openMagicBox(deck);
    }
    void leave()
    {
        if (seasonPlayer->isVisible())
            seasonPlayer->goBack();
        if (magicBox->isVisible())
            magicBox->goBack();
        QTRY_VERIFY(menu->isVisible());
        silentSince = Clock::now();
    }

    static void chooseRow(ListBox *list, int row)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
    }
    Clock::time_point press(const Deck &deck, PlaybackButtons::Button button)
    {
        const Clock::time_point at = Clock::now();
        QTest::mouseClick(deck.buttons->button(button), Qt::LeftButton);
        return at;
    }
    // The recording the player was last pointed at, and its envelope.
    const Envelope &loaded(const Deck &deck)
    {
        const QString path = QDir::current().absoluteFilePath(
            book->names().resolve(deck.playback->player()->source()));
        auto it = envelopes.find(path);
        if (it == envelopes.end())
            it = envelopes.insert(path, envelopeOfFile(path));
        return *it;
    }
    // Lets the program run for `seconds`, as a child waits.
    static void wait(double seconds) { QTest::qWait(int(seconds * 1000)); }

    // Nothing was heard from `from` (less what the sound server still held when a stop was
    // pressed) until now.
    bool silentFrom(Clock::time_point from)
    {
        const Clock::time_point now = Clock::now();
        recorder->waitFor(now);
        return !recorder->anythingHeard(after(from, 0.2), now);
    }

    // The last play pressed: when, what the recording was expected to play from, and what
    // was heard.
    Clock::time_point playedAt;
    double playedFrom = 0;
    Hearing heard;

    // Presses play and listens for `seconds`: the sound must come promptly, from `from` in the
    // recording (its beginning unless given), and be that part of the recording.
    void playAndListen(const Deck &deck, double seconds, double from, const QByteArray &what,
                       double share = 0.8)
    {
        const Envelope &recording = loaded(deck);
        QVERIFY2(!recording.rms.empty(), "the recording cannot be decoded");
        QVERIFY2(silentFrom(silentSince), "heard before play: " + what);
        playedAt = press(deck, PlaybackButtons::Button::Play);
        playedFrom = from;
        wait(seconds);
        heard = hear(*recorder, recording, playedAt, seconds, from);
        const QByteArray said = what + ": " + heard.describe().toUtf8();
        qInfo("%s", said.constData());
        QVERIFY2(heard.onset >= 0 && heard.late <= promptly, said);
        // From the first syllable; after a pause, neither sooner nor much later than where it
        // paused (the sound may come later where it paused in silence).
        if (from == 0)
            QVERIFY2(std::abs(heard.offset - nextSound(recording)) <= firstSyllable, said);
        else
            QVERIFY2(heard.late >= -wherePaused, said);
        QVERIFY2(heard.agreement >= 0.8, said);
        QVERIFY2(heard.share >= share, said);
        if (seconds < recording.seconds() - from)
            QCOMPARE(deck.buttons->activeButton(), Playback::ActiveButton::Play);
    }
    void stopAndHush(const Deck &deck)
    {
        silentSince = press(deck, PlaybackButtons::Button::Stop);
        wait(0.4);
        QVERIFY2(silentFrom(silentSince), "heard after stop");
    }
    // Pauses what plays; returns where in the recording it paused.
    double pauseAndHush(const Deck &deck)
    {
        silentSince = press(deck, PlaybackButtons::Button::Pause);
        const double at = playedFrom + secondsBetween(playedAt, silentSince) - heard.late;
        wait(0.5);
        [&] { QVERIFY2(silentFrom(silentSince), "heard while paused"); }();
        return at;
    }
    static QByteArray rowName(const Deck &deck, int row)
    {
        return QByteArray::number(row) + " " + deck.list->item(row)->text().toUtf8();
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!server.start())
            QSKIP(qPrintable(QStringLiteral("no sound server to listen to: ") + server.error()));
        recorder = std::make_unique<Recorder>(server);
        if (!recorder->start())
            QSKIP(
                qPrintable(QStringLiteral("the speaker cannot be recorded: ") + recorder->error()));
        qInfo("the recorder hands over sound %.3f s after it played", recorder->measureLag());
        QVERIFY(enterSampleBook(&previousDir));
        program = std::make_unique<Program>();
        QVERIFY(showWindowsOf(*program));
        silentSince = Clock::now();
    }
    void cleanupTestCase()
    {
        program.reset();
        if (!previousDir.isEmpty())
            QDir::setCurrent(previousDir);
    }
    void cleanup()
    {
        if (program && !menu->isVisible())
            leave();
    }

    void screens_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::newRow("season player") << QStringLiteral("season player");
        QTest::newRow("magic box") << QStringLiteral("magic box");
    }

    // Every rhyme of the screen, chosen and played as a child does: from its first syllable,
    // and nothing before play is pressed.
    void everyRhymeFromItsFirstSyllable_data() { screens_data(); }
    void everyRhymeFromItsFirstSyllable()
    {
        QFETCH(QString, screen);
        Deck deck;
        open(screen, deck);
        if (QTest::currentTestFailed())
            return;
        for (int row = 0; row < deck.rows(); ++row) {
            chooseRow(deck.list, row);
            wait(1.0);
            playAndListen(deck, 3.0, 0, rowName(deck, row));
            stopAndHush(deck);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Play again after stop, pause, the end, and with repeat on.
    void playAgain_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("after");
        for (const char *screen : {"season player", "magic box"}) {
            for (const char *after : {"stop", "pause", "end", "loop"})
                QTest::addRow("%s, %s", screen, after)
                    << QString::fromLatin1(screen) << QString::fromLatin1(after);
        }
    }
    void playAgain()
    {
        QFETCH(QString, screen);
        QFETCH(QString, after);
        Deck deck;
        open(screen, deck);
        if (QTest::currentTestFailed())
            return;
        chooseRow(deck.list, 1);
        wait(0.5);
        const double length = loaded(deck).seconds();
        if (after == QLatin1String("stop")) {
            playAndListen(deck, 2.0, 0, "first");
            stopAndHush(deck);
            playAndListen(deck, 2.0, 0, "after stop");
        } else if (after == QLatin1String("pause")) {
            playAndListen(deck, 2.0, 0, "first");
            const double paused = pauseAndHush(deck);
            playAndListen(deck, 2.0, paused, "after pause");
        } else if (after == QLatin1String("end")) {
            playAndListen(deck, length + 0.5, 0, "whole");
            QTRY_COMPARE(deck.buttons->activeButton(), Playback::ActiveButton::Stop);
            silentSince = Clock::now();
            wait(0.5);
            playAndListen(deck, 2.0, 0, "after the end");
        } else {
            QTest::mouseClick(deck.buttons->button(PlaybackButtons::Button::Loop), Qt::LeftButton);
            QVERIFY(deck.playback->loop());
            // Twice over, whole, and still playing.
            playAndListen(deck, length * 2 + 1.0, 0, "looped", 1.8);
            QCOMPARE(deck.buttons->activeButton(), Playback::ActiveButton::Play);
        }
        stopAndHush(deck);
    }

    // A child at the buttons: fifty rounds of choosing, stopping and pausing, each ended by a
    // play that is heard, and nothing heard between them.
    void fiftyCycles()
    {
        Deck deck;
        openSeasonPlayer(deck);
        if (QTest::currentTestFailed())
            return;
        int row = 0;
        chooseRow(deck.list, row);
        wait(0.5);
        playAndListen(deck, 1.0, 0, "start");
        for (int cycle = 0; cycle < 50 && !QTest::currentTestFailed(); ++cycle) {
            const QByteArray what = "cycle " + QByteArray::number(cycle);
            switch (cycle % 3) {
            case 0:
                row = (row + 3) % deck.rows();
                chooseRow(deck.list, row);
                silentSince = Clock::now();
                wait(0.5);
                playAndListen(deck, 1.5, 0, what + ", " + rowName(deck, row));
                break;
            case 1:
                stopAndHush(deck);
                playAndListen(deck, 1.5, 0, what + ", after stop");
                break;
            case 2:
                playAndListen(deck, 1.5, pauseAndHush(deck), what + ", after pause");
                break;
            }
        }
        stopAndHush(deck);
    }
};

QTEST_MAIN(TestListening)
#include "tst_listening.moc"
