#include "ProgramWindows.h"
#include "TestSupport.h"

#include "frame/PlaybackButtons.h"
#include "Listening.h"
#include "platform/ListBox.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "rules/Catalogue.h"
#include "screens/MagicBox.h"
#include "screens/SeasonPlayer.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

#include <QElapsedTimer>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <iterator>

using namespace Listening;

namespace {

// How promptly the window answers: a timer due every 20 ms on the GUI thread, and how late it
// came at worst while it was watched. The test holds the watch while it blocks the thread
// itself (waiting for the recorder, decoding a recording, starting or ending the sound server);
// a click is watched, as the program's handler of it runs on the thread.
class Answering
{
public:
    static constexpr int every = 20; // milliseconds

    Answering()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(every);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            const qint64 now = m_clock.elapsed();
            m_worst = std::max(m_worst, double(now - m_last - every) / 1000);
            m_last = now;
        });
    }
    void watch()
    {
        m_worst = 0;
        resume();
    }
    void stop() { m_timer.stop(); }
    // The most the timer came late, in seconds.
    double worst() const { return m_worst; }

    // Holds the watch for its lifetime.
    class Hold
    {
    public:
        explicit Hold(Answering &a) : m_answering(a), m_watching(a.m_timer.isActive()) { a.stop(); }
        ~Hold()
        {
            if (m_watching)
                m_answering.resume();
        }
        Hold(const Hold &) = delete;
        Hold &operator=(const Hold &) = delete;

    private:
        Answering &m_answering;
        bool m_watching;
    };

private:
    void resume()
    {
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    double m_worst = 0;
};

// The recordings of every sample rate an MP3 may have that the test book holds, on the summer's
// first catalogue lines, in the list's order.
struct ToneRecording
{
    int rate;
    int channels;
    QString name() const
    {
        return QStringLiteral("%1 Hz %2")
            .arg(rate)
            .arg(channels == 1 ? QStringLiteral("mono") : QStringLiteral("stereo"));
    }
};
constexpr std::array<ToneRecording, 8> toneRecordings = {
    {{8000, 1}, {8000, 2}, {22050, 1}, {22050, 2}, {44100, 1}, {44100, 2}, {48000, 1}, {48000, 2}}};
constexpr int firstToneLine = 26;

// Syllables that the envelope tells apart, as 16-bit little-endian samples: tones of unequal
// length with pauses between, sound from the first sample to the last, so that a sample lost at
// either end is sound lost.
QByteArray syllables(int rate, int channels)
{
    constexpr double pi = 3.14159265358979323846;
    // Seconds of tone and of pause, in turn.
    const double parts[] = {0.20, 0.10, 0.12, 0.15, 0.30, 0.10, 0.08, 0.12, 0.25};
    QByteArray pcm;
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const double hz = 440 + 110 * double(i);
        for (int k = 0; k < int(parts[i] * rate); ++k) {
            const auto v = std::int16_t(i % 2 ? 0 : 12000 * std::sin(2 * pi * hz * k / rate));
            for (int c = 0; c < channels; ++c)
                pcm.append(char(v & 0xff)).append(char((v >> 8) & 0xff));
        }
    }
    return pcm;
}

// Encodes `pcm` into the MP3 file `path` at the same rate, with the encoder's tag that tells
// a decoder how many samples it added at either end (written only to a file).
bool encode(const QByteArray &pcm, int rate, int channels, const QString &path)
{
    const QString kHz = QString::number(rate / 1000.0);
    QProcess lame;
    lame.start(QStringLiteral("lame"),
               {QStringLiteral("--quiet"), QStringLiteral("-r"), QStringLiteral("-s"), kHz,
                QStringLiteral("--bitwidth"), QStringLiteral("16"), QStringLiteral("--signed"),
                QStringLiteral("--little-endian"), QStringLiteral("-m"),
                channels == 1 ? QStringLiteral("m") : QStringLiteral("j"),
                QStringLiteral("--resample"), kHz, QStringLiteral("-b"), QStringLiteral("64"),
                QStringLiteral("--cbr"), QStringLiteral("-"), path});
    lame.write(pcm);
    lame.closeWriteChannel();
    return lame.waitForFinished(30000) && lame.exitStatus() == QProcess::NormalExit &&
           lame.exitCode() == 0;
}

// Whether a message reads as the program's Czech, not as a system's English words.
bool inCzech(const QString &message)
{
    static const QRegularExpression letters(QStringLiteral("[áčďéěíňóřšťúůýž]"),
                                            QRegularExpression::CaseInsensitiveOption);
    return message.contains(letters);
}

// Set in a process that runs one row for the test (see runInOwnProcess): to "sound server", or
// to "no sound server" where the row is to find none.
const char *const childVariable = "PIMPOLY_LISTENING_CHILD";

} // namespace

// What a child hears from the real program: it plays into a sound server of the test's own,
// whose speaker is recorded and compared with each recording's envelope.
class TestListening : public QObject, ProgramWindows
{
    Q_OBJECT

    // The limits a child notices: sound within a tenth of a second of the click, and from the
    // recording's first sample, 20 ms skipped at most. Where the heard sound starts in the
    // recording is measured in the envelope's 10 ms windows, and the recorder's windows do not
    // start where the recording's do: a start that is exact may be measured a window off, so one
    // window is allowed on top of the two. The end of a recording is measured the same way.
    // After a pause, where it paused is known less well: the sound server still plays what it
    // holds when pause is pressed, and that is dropped, about a tenth of a second.
    static constexpr double promptly = 0.1;
    static constexpr int firstSample = 3; // windows
    static constexpr double wherePaused = 0.2;
    // Whatever the sound server does, the window answers within this long.
    static constexpr double answers = 0.2;
    // How long the player may take to reach a sound server that is back: Qt's PulseAudio engine
    // tries again on a 3-second timer of its own.
    static constexpr double reconnect = 4.0;

    SoundServer server;
    std::unique_ptr<Recorder> recorder;
    double lag = 0;
    std::unique_ptr<ErrorRecorder> errors;
    std::unique_ptr<Program> program;
    QString programFolder;
    QHash<QString, Envelope> envelopes;
    Answering answering;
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

    void openSeasonPlayer(Deck &deck, Picture *tile = nullptr)
    {
        QTest::mouseClick(tile ? tile : menu->springTile(), Qt::LeftButton);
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
    // The season player of spring ("season player") or summer, or the magic box.
    void open(const QString &screen, Deck &deck)
    {
        if (screen == QLatin1String("season player"))
            openSeasonPlayer(deck);
        else if (screen == QLatin1String("summer"))
            openSeasonPlayer(deck, menu->summerTile());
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

    // Starts the program afresh on the book in `folder`.
    void startProgram(const QString &folder)
    {
        program.reset();
        programFolder.clear();
        program = std::make_unique<Program>(folder);
        QVERIFY(showWindowsOf(*program));
        programFolder = folder;
        silentSince = Clock::now();
    }
    // The program in the test book, started there unless it runs there already.
    void enterTestBook(bool accented = false)
    {
        const QString folder = testBook(accented);
        QVERIFY2(!folder.isEmpty(), "the test book cannot be made (lame encodes its recordings)");
        if (programFolder != folder)
            startProgram(folder);
    }

    // The test's own book: a copy of the sample book whose recording of catalogue line 2 is
    // named with an accent ("02 Frère Jacques.mp3") and whose summer's first lines hold short
    // recordings of every sample rate, mono and stereo (toneRecordings). With `accented`, a copy
    // of it in a folder whose name has Czech and Slovak letters, a dash and spaces, as a family
    // may name it. Made once; empty when it cannot be.
    QTemporaryDir books;
    QString testBookFolder;
    QString accentedFolder;
    QString testBook(bool accented = false)
    {
        if (inOwnProcess())
            return qEnvironmentVariable("PIMPOLY_LISTENING_BOOK");
        if (testBookFolder.isEmpty() && books.isValid())
            makeTestBook();
        return accented ? accentedFolder : testBookFolder;
    }
    void makeTestBook()
    {
        const QString folder = books.filePath(QStringLiteral("book"));
        copyTree(sampleBook(), folder);
        const QString listPath = folder + QLatin1Char('/') + Catalogue::DefaultPath;
        QList<QByteArray> lines = Catalogue::lines(readFile(listPath));
        // Gives catalogue line `line` the English name `name`, which names its recording: the
        // recording's path before and after.
        const auto rename = [&](int line, const QString &name) {
            const Poem old = Catalogue::splitLine(lines[line - 1]).poem;
            lines[line - 1] = QStringList{name, old.slovak, old.czech, old.page}
                                  .join(QStringLiteral(" / "))
                                  .toUtf8();
            const auto path = [&](const QString &english) {
                return folder + QLatin1Char('/') + *Catalogue::audioPath(line, english);
            };
            return std::make_pair(path(old.english), path(name));
        };
        const auto [mary, frere] = rename(2, QStringLiteral("Frère Jacques"));
        bool made = QFile::rename(mary, frere);
        for (std::size_t i = 0; i < toneRecordings.size(); ++i) {
            const ToneRecording &t = toneRecordings[i];
            const auto [old, path] = rename(firstToneLine + int(i), t.name());
            made = made && QFile::remove(old) &&
                   encode(syllables(t.rate, t.channels), t.rate, t.channels, path);
        }
        if (!made || !writeFile(listPath, lines.join("\r\n") + "\r\n"))
            return;
        const QString accented = books.filePath(QStringLiteral("Knížky – Ľúbka Čížková"));
        copyTree(folder, accented);
        testBookFolder = folder;
        accentedFolder = accented;
    }

    // A row that needs a process of its own: one that starts Qt's sound engine, which is made
    // once a process, or that may leave the program frozen. The test runs again, that row alone,
    // on a sound server of its own unless `soundServer` is false, in the test book; there the row
    // runs itself (see inOwnProcess). A row that has not ended within `limit` seconds, as its
    // window froze for good, is ended.
    static bool inOwnProcess() { return qEnvironmentVariableIsSet(childVariable); }
    void runInOwnProcess(bool soundServer = true, int limit = 60)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(childVariable), soundServer
                                                           ? QStringLiteral("sound server")
                                                           : QStringLiteral("no sound server"));
        env.insert(QStringLiteral("PIMPOLY_LISTENING_BOOK"), testBook());
        QStringList arguments;
        // Wine passes no QT_ variable to a Windows program: there the platform goes as an
        // argument.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            arguments << QStringLiteral("-platform") << QGuiApplication::platformName();
        arguments << QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(':') +
                         QString::fromUtf8(QTest::currentDataTag());
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), arguments);
        const bool ended = child.waitForFinished(limit * 1000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        const QByteArray said = child.readAll();
        for (const QByteArray &line : said.split('\n')) {
            if (!line.trimmed().isEmpty())
                qInfo("  | %s", line.constData());
        }
        QVERIFY2(ended, qPrintable(QStringLiteral("the row did not end within %1 s: the window "
                                                  "froze")
                                       .arg(limit)));
        QVERIFY2(said.contains("Totals: ") && said.contains(" passed, 0 failed,"),
                 "the row failed in a process of its own");
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 "the row passed, but the program did not end cleanly after it");
    }

    // Starts listening anew, with the lag measured at the start: the sound server was started
    // again or went on after a hang, and the recorder's clock may not have followed it.
    void listenAgain()
    {
        recorder = std::make_unique<Recorder>(server);
        QVERIFY2(recorder->start(), qPrintable(recorder->error()));
        recorder->assumeLag(lag);
    }
    // The sound server as the next row needs it, whatever the last one left.
    void restoreServer()
    {
        if (server.address().isEmpty())
            return;
        const Answering::Hold hold(answering);
        server.resume();
        if (!server.isRunning()) {
            QVERIFY2(server.start(), qPrintable(server.error()));
            listenAgain();
        }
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
        const Answering::Hold hold(answering);
        const QString path = book->names().resolve(deck.playback->player()->source());
        auto it = envelopes.find(path);
        if (it == envelopes.end())
            it = envelopes.insert(path, envelopeOfFile(path));
        return *it;
    }
    // How many of an envelope's windows time `a` lies after time `b` (negative: before).
    static int windowsAfter(double a, double b)
    {
        return int(std::lround((a - b) / Envelope::window));
    }
    // Lets the program run for `seconds`, as a child waits.
    static void wait(double seconds) { QTest::qWait(int(seconds * 1000)); }
    // Lets the program run until `seconds` after `start`.
    static void waitUntil(Clock::time_point start, double seconds)
    {
        wait(std::max(0.0, secondsBetween(Clock::now(), after(start, seconds))));
    }

    // Nothing was heard from `from` (less what the sound server still held when a stop was
    // pressed) until now.
    bool silentFrom(Clock::time_point from)
    {
        const Answering::Hold hold(answering);
        const Clock::time_point now = Clock::now();
        recorder->waitFor(now);
        return !recorder->anythingHeard(after(from, 0.2), now);
    }

    // The last play pressed: when, what the recording was expected to play from, and what
    // was heard.
    Clock::time_point playedAt;
    double playedFrom = 0;
    Hearing heard;

    // Presses play and listens for `seconds`: the sound must come within `within` (promptly
    // unless given), from `from` in the recording (its first sample unless given), and be that
    // part of the recording.
    void playAndListen(const Deck &deck, double seconds, double from, const QByteArray &what,
                       double share = 0.8, double within = promptly)
    {
        const Envelope &recording = loaded(deck);
        QVERIFY2(!recording.rms.empty(), "the recording cannot be decoded");
        QVERIFY2(silentFrom(silentSince), "heard before play: " + what);
        playedAt = press(deck, PlaybackButtons::Button::Play);
        playedFrom = from;
        wait(seconds);
        {
            const Answering::Hold hold(answering);
            heard = hear(*recorder, recording, playedAt, seconds, from);
        }
        const QByteArray said = what + ": " + heard.describe().toUtf8();
        qInfo("%s", said.constData());
        QVERIFY2(heard.onset >= 0 && heard.late <= within, said);
        // From the first sample (a soft beginning may be heard before what the recording's
        // envelope counts as its first sound); after a pause, neither sooner nor much later than
        // where it paused (the sound may come later where it paused in silence).
        if (from == 0)
            QVERIFY2(windowsAfter(heard.offset, nextSound(recording)) <= firstSample, said);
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
    // The window answered within `answers` all the while it was watched.
    void answeredThroughout()
    {
        answering.stop();
        const QByteArray said = QByteArray("the window answered within ") +
                                QByteArray::number(answering.worst(), 'f', 3) + " s at worst";
        qInfo("%s", said.constData());
        QVERIFY2(answering.worst() <= answers, said);
    }

private Q_SLOTS:
    void initTestCase()
    {
        errors = std::make_unique<ErrorRecorder>();
        if (qEnvironmentVariable(childVariable) == QLatin1String("no sound server")) {
            // An address where nothing listens, before Qt's sound engine is first made.
            QVERIFY(books.isValid());
            qputenv("PULSE_SERVER",
                    "unix:" + QFile::encodeName(books.filePath(QStringLiteral("native"))));
            return;
        }
        if (!server.start())
            QSKIP(qPrintable(QStringLiteral("no sound server to listen to: ") + server.error()));
        recorder = std::make_unique<Recorder>(server);
        if (!recorder->start())
            QSKIP(
                qPrintable(QStringLiteral("the speaker cannot be recorded: ") + recorder->error()));
        lag = recorder->measureLag();
        qInfo("the recorder hands over sound %.3f s after it played", lag);
        QVERIFY(haveSampleBook());
        // A row in a process of its own starts the program itself.
        if (!inOwnProcess())
            startProgram(sampleBook());
    }
    void cleanupTestCase() { program.reset(); }
    void cleanup()
    {
        answering.stop();
        if (program && !menu->isVisible())
            leave();
        restoreServer();
        // A row that expects a message takes it.
        if (!QTest::currentTestFailed())
            QVERIFY2(errors->messages.isEmpty(), qPrintable(errors->messages.join(u'\n')));
        errors->clear();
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

    // The test book's recordings: one named with an accent, and a book in a folder with Czech
    // and Slovak letters, heard from the first sample; and one of each sample rate, mono and
    // stereo, heard from its first sample to its last.
    void recordings_data()
    {
        QTest::addColumn<bool>("accented"); // the book in the folder with Czech and Slovak letters
        QTest::addColumn<QString>("screen");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("whole");
        const QString spring = QStringLiteral("season player");
        QTest::newRow("02 Frère Jacques.mp3")
            << false << spring << 0 << QStringLiteral("Frère Jacques") << false;
        QTest::newRow("03 Ladybird, Ladybird.mp3 in Knížky – Ľúbka Čížková")
            << true << spring << 1 << QStringLiteral("Ladybird, Ladybird") << false;
        QTest::newRow("02 Frère Jacques.mp3 in Knížky – Ľúbka Čížková")
            << true << spring << 0 << QStringLiteral("Frère Jacques") << false;
        for (std::size_t i = 0; i < toneRecordings.size(); ++i) {
            const QString name = toneRecordings[i].name();
            QTest::newRow(qPrintable(name))
                << false << QStringLiteral("summer") << int(i) << name << true;
        }
    }
    void recordings()
    {
        QFETCH(bool, accented);
        QFETCH(QString, screen);
        QFETCH(int, row);
        QFETCH(QString, name);
        QFETCH(bool, whole);
        enterTestBook(accented);
        Deck deck;
        open(screen, deck);
        if (QTest::currentTestFailed())
            return;
        chooseRow(deck.list, row);
        wait(0.5);
        const QString source = deck.playback->player()->source();
        QVERIFY2(source.endsWith(QLatin1Char(' ') + name + QStringLiteral(".mp3")),
                 qPrintable(source));
        if (!whole) {
            playAndListen(deck, 2.0, 0, source.toUtf8());
            stopAndHush(deck);
            return;
        }
        const Envelope &recording = loaded(deck);
        playAndListen(deck, recording.seconds() + 0.5, 0, source.toUtf8(), 0.9);
        QTRY_COMPARE(deck.buttons->activeButton(), Playback::ActiveButton::Stop);
        // To its last sample, measured as its first is: the sound lasts as long as the
        // recording's from where it was heard.
        const double due = lastSound(recording) - heard.offset;
        QVERIFY2(
            windowsAfter(due, heard.lasted) <= firstSample,
            qPrintable(QStringLiteral("the recording's sound lasts %1 s").arg(due, 0, 'f', 2)));
    }

    // Play a tenth of a second after a rhyme is chosen: heard promptly and from its first
    // sample, also as the first play after the program starts, in a process of its own.
    void playSoonAfterChoosing_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("first play after the program starts") << QStringLiteral("first");
        QTest::newRow("chosen while stopped") << QStringLiteral("stopped");
        QTest::newRow("chosen while another plays") << QStringLiteral("playing");
    }
    void playSoonAfterChoosing()
    {
        QFETCH(QString, when);
        if (when == QLatin1String("first")) {
            if (!inOwnProcess())
                return runInOwnProcess();
            startProgram(testBook());
        } else {
            enterTestBook();
        }
        Deck deck;
        openSeasonPlayer(deck);
        if (QTest::currentTestFailed())
            return;
        if (when == QLatin1String("playing")) {
            chooseRow(deck.list, 5);
            wait(0.5);
            playAndListen(deck, 1.0, 0, "the one before");
        }
        chooseRow(deck.list, 3);
        silentSince = Clock::now();
        wait(0.1);
        playAndListen(deck, 1.5, 0, rowName(deck, 3));
        stopAndHush(deck);
    }

    // The sound server hangs for 40 s while a rhyme plays, longer than its clients wait for an
    // answer: the window answers all the while, also to a child who clicks stop, play, another
    // rhyme, home and a season meanwhile, and is told once at most; and once the server goes
    // on, the next play is heard.
    // In a process of its own, as are the rows that follow.
    void soundServerHangs()
    {
        if (!inOwnProcess())
            return runInOwnProcess(true, 120);
        startProgram(testBook());
        Deck deck;
        openSeasonPlayer(deck);
        if (QTest::currentTestFailed())
            return;
        chooseRow(deck.list, 4);
        wait(0.5);
        answering.watch();
        playAndListen(deck, 1.0, 0, "before it hangs");
        const Clock::time_point hung = Clock::now();
        server.hang(40);
        waitUntil(hung, 1);
        press(deck, PlaybackButtons::Button::Stop);
        waitUntil(hung, 3);
        press(deck, PlaybackButtons::Button::Play);
        waitUntil(hung, 6);
        chooseRow(deck.list, 5);
        waitUntil(hung, 8);
        press(deck, PlaybackButtons::Button::Play);
        waitUntil(hung, 11);
        QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        waitUntil(hung, 14);
        openSeasonPlayer(deck);
        chooseRow(deck.list, 6);
        waitUntil(hung, 17);
        QTest::mouseClick(seasonPlayer->backButton(), Qt::LeftButton);
        QTRY_VERIFY(menu->isVisible());
        waitUntil(hung, 40);
        {
            const Answering::Hold hold(answering);
            server.resume();
            listenAgain();
        }
        // What the server held when it stopped is played out or dropped as it goes on.
        wait(1.0);
        openSeasonPlayer(deck);
        chooseRow(deck.list, 7);
        silentSince = Clock::now();
        wait(0.5);
        playAndListen(deck, reconnect + 1.5, 0, "after it went on", 0.8, reconnect);
        stopAndHush(deck);
        answeredThroughout();
        // Said once at most, however often the child clicked meanwhile.
        qInfo("%d message(s): %s", int(errors->messages.size()),
              qPrintable(errors->messages.join(QStringLiteral(" | "))));
        QVERIFY(errors->messages.size() <= 1);
        errors->clear();
    }

    // The sound server ends while a rhyme plays and is started again on the same address: the
    // window answers all the while; the program shows it stopped and says so once; and the next
    // play is heard, once the player has reached the server again.
    void soundServerEnds_data()
    {
        QTest::addColumn<bool>("crash");
        QTest::newRow("quits") << false;
        QTest::newRow("crashes") << true;
    }
    void soundServerEnds()
    {
        QFETCH(bool, crash);
        if (!inOwnProcess())
            return runInOwnProcess();
        startProgram(testBook());
        Deck deck;
        openSeasonPlayer(deck);
        if (QTest::currentTestFailed())
            return;
        chooseRow(deck.list, 2);
        wait(0.5);
        answering.watch();
        playAndListen(deck, 1.0, 0, "before it ends");
        const Clock::time_point ended = Clock::now();
        {
            const Answering::Hold hold(answering);
            server.stop(crash);
        }
        QTRY_COMPARE_WITH_TIMEOUT(deck.buttons->activeButton(), Playback::ActiveButton::Stop, 2000);
        QTRY_VERIFY_WITH_TIMEOUT(!errors->messages.isEmpty(), 2000);
        waitUntil(ended, 2.5);
        {
            const Answering::Hold hold(answering);
            QVERIFY2(server.start(), qPrintable(server.error()));
            listenAgain();
        }
        silentSince = Clock::now();
        playAndListen(deck, reconnect + 1.5, 0, "after it is back", 0.8, reconnect);
        stopAndHush(deck);
        answeredThroughout();
        QCOMPARE(errors->messages.size(), 1);
        qInfo("it said: %s", qPrintable(errors->messages.first()));
        errors->clear();
    }

    // No sound server at all when the program starts: play says once,
    // in the program's language, that there is no sound, and the window answers.
    void noSoundServerAtStart()
    {
        if (!inOwnProcess())
            return runInOwnProcess(false);
        startProgram(testBook());
        answering.watch();
        Deck deck;
        openSeasonPlayer(deck);
        if (QTest::currentTestFailed())
            return;
        chooseRow(deck.list, 1);
        wait(0.5);
        press(deck, PlaybackButtons::Button::Play);
        wait(1.5);
        answeredThroughout();
        QCOMPARE(errors->messages.size(), 1);
        const QString message = errors->messages.first();
        qInfo("it said: %s", qPrintable(message));
        QVERIFY2(inCzech(message), qPrintable(message));
        errors->clear();
    }
};

PIMPOLY_GUI_TEST_MAIN(TestListening)
#include "tst_listening.moc"
