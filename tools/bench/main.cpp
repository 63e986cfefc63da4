// pimpoly-bench [--runs N] [--book DIR] [--size WxH]...
//
// Measures Pimpoly on a content tree (the sample book unless told otherwise), offscreen, at each
// screen size asked for (1920 x 1080 and 3840 x 2160 unless told otherwise), beside what plain Qt
// does with the same work:
//   start to the painted picture menu  vs  a maximised plain window with the menu's seven pictures
//   each screen's showing              vs  a plain Qt page showing the same (PlainPage.h), and the
//                                          decoding of its pictures alone beneath both
//   time to sound, first and later     vs  a bare QAudioSink playing the same recordings,
//                                          decoded in full by libmpg123 before the click; and
//                                          (not on Windows) a plain QMediaPlayer program with
//                                          FFmpeg and with GStreamer; all heard at a speaker of
//                                          their own (tools/listening; on Windows the default
//                                          output's loopback)
//   resident memory after start, after 100 and 1,000 showings, beside a plain Qt program that
//   plays one recording through a bare QAudioSink
// Every time is the median of several runs; each start and each first play is a new process.

#include "DecodedMp3.h"
#include "Measure.h"
#include "PlainPage.h"

#include "art/BuiltinArt.h"
#include "frame/PlaybackButtons.h"
#include "frame/Screen.h"
#include "platform/Application.h"
#include "platform/ListBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Picture.h"
#include "platform/PictureButton.h"
#include "platform/Translations.h"
#include "rules/ContentTree.h"
#include "screens/ColoringBook.h"
#include "screens/MagicBox.h"
#include "screens/SeasonPlayer.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"
#include "shell/Program.h"

#include <QAudioOutput>
#include <QAudioSink>
#include <QDir>
#include <QDirIterator>
#include <QImageReader>
#include <QLabel>
#include <QListWidget>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <memory>
#include <optional>

#ifndef PIMPOLY_PRERENDERED_ART
#include <QSvgRenderer>
#endif

namespace {

// The menu's seven pictures.
using BuiltinArt::Name;
const Name menuPictures[] = {Name::MenuSummer,      Name::MenuSpring, Name::MenuWinter,
                             Name::MenuAutumn,      Name::MenuYear,   Name::MenuMagicBox,
                             Name::MenuColoringBook};

// The start of a child, in steps: each step's end is printed in milliseconds after main().
class Steps
{
public:
    Steps() { m_clock.start(); }
    void done(const char *step)
    {
        std::printf("step %s %.3f\n", step, m_clock.nsecsElapsed() / 1e6);
        std::fflush(stdout);
    }

private:
    QElapsedTimer m_clock;
};

// Ends the start once the widget has painted for the first time and the window has been
// flushed: prints the step "painted", then "done", and quits.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *w, Steps &steps) : m_steps(steps) { w->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [this] {
                m_steps.done("painted");
                std::puts("done");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    Steps &m_steps;
    bool m_done = false;
};

int startPimpoly(int argc, char **argv)
{
    Steps steps;
    Application app(argc, argv);
    const Translations words(Language::Czech, Translations::QtTexts::Included);
    steps.done("application");
    Program program(QDir::currentPath());
    steps.done("windows");
    FirstPaint watch(program.menu()->tileBlock(), steps);
    program.showMainWindow();
    steps.done("shown");
    return app.exec();
}

// A menu picture drawn at its design size from the source the program keeps it as: SVG, or a
// drawing made at build time where Qt has no SVG module.
QImage menuPicture(Name name)
{
#ifdef PIMPOLY_PRERENDERED_ART
    return QImage(BuiltinArt::path(name))
        .scaled(BuiltinArt::designSize(name), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
#else
    QSvgRenderer svg(BuiltinArt::path(name));
    QImage image(svg.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    svg.render(&painter);
    return image;
#endif
}

// Any Qt program: a maximised window with the menu's seven pictures, drawn from the sources the
// program keeps them as.
int startPlain(int argc, char **argv)
{
    Steps steps;
    QApplication app(argc, argv);
    steps.done("application");
    QWidget window;
    int x = 0;
    for (Name name : menuPictures) {
        auto *label = new QLabel(&window);
        label->setPixmap(QPixmap::fromImage(menuPicture(name)));
        label->setGeometry(QRect(QPoint(x, 100), label->pixmap().size()));
        x += label->width();
    }
    steps.done("windows");
    FirstPaint watch(&window, steps);
    window.showMaximized();
    steps.done("shown");
    return app.exec();
}

// A start: milliseconds from starting the child to its first painted window, and the end of
// each of its steps after its main().
struct Start
{
    double total = 0;
    QHash<QByteArray, double> steps;
};

Start timeStart(const QString &self, const QString &mode)
{
    QProcess child;
    QElapsedTimer t;
    t.start();
    child.start(self, {mode});
    QByteArray out;
    Start start;
    while (child.waitForReadyRead(30000)) {
        out += child.readAllStandardOutput();
        if (out.contains("done\n")) {
            start.total = t.nsecsElapsed() / 1e6;
            break;
        }
    }
    child.waitForFinished(30000);
    for (const QByteArray &line : out.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 3 && f[0] == "step")
            start.steps.insert(f[1], f[2].toDouble());
    }
    return start;
}

void decode(const QStringList &files)
{
    for (const QString &f : files) {
        if (QImageReader(f).read().isNull())
            std::fprintf(stderr, "cannot decode %s\n", qPrintable(f));
    }
}

void collectSources(const PlainItem &item, QStringList &into)
{
    if (item.kind == PlainItem::Image && !into.contains(item.source))
        into << item.source;
    for (const PlainItem &child : item.children)
        collectSources(child, into);
}

// The SVG source each built-in picture is drawn from, known by its pixmap at its design size
// as `art` shares it.
QHash<qint64, QString> builtinSources(BuiltinArt::Cache &art)
{
    QHash<qint64, QString> sources;
    for (Name name : BuiltinArt::names())
        sources.insert(art.picture(name).cacheKey(), BuiltinArt::path(name));
    return sources;
}

// A copy of the book whose colouring book has 33 pages.
void makeBook33(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::link(path, target);
    }
    const QStringList pages =
        QDir(QDir(from).filePath(ContentTree::PreviewFolder)).entryList(QDir::Files, QDir::Name);
    for (int n = pages.size() + 1; n <= 33; ++n) {
        const QString source = pages[(n - 1) % pages.size()];
        const QString name =
            QStringLiteral("%1#%2.png").arg(n, 2, 10, QLatin1Char('0')).arg(n + 20);
        QFile::link(QDir(from).filePath(ContentTree::preview(source)),
                    QDir(to).filePath(ContentTree::preview(name)));
        QFile::link(QDir(from).filePath(ContentTree::page(source)),
                    QDir(to).filePath(ContentTree::page(name)));
    }
}

void row(const char *what, double value, double reference = 0, double floor = 0)
{
    const auto cell = [](double ms) {
        return ms > 0 ? QString::asprintf("%8.2f ms", ms) : QString();
    };
    std::printf("| %-46s | %11s | %11s | %5s | %11s |\n", what, qPrintable(cell(value)),
                qPrintable(cell(reference)),
                reference > 0 ? qPrintable(QString::asprintf("%5.2f", value / reference)) : "",
                qPrintable(cell(floor)));
    std::fflush(stdout);
}

struct Showing
{
    const char *what;
    std::function<void()> show;
    std::function<void()> back;
    std::function<QWidget *()> screen;
    bool readsCatalogue;
};

QList<Showing> showingsOf(Program &program)
{
    const auto open = [&program](SeasonEntry entry) {
        return [&program, entry] { program.navigator().open(entry, program.menu()); };
    };
    const auto season = [&program, open](const char *what, SeasonEntry entry) {
        return Showing{what, open(entry), [&program] { program.seasonPlayer()->goBack(); },
                       [&program] { return static_cast<QWidget *>(program.seasonPlayer()); }, true};
    };
    return {
        season("show: whole year", SeasonEntry::WholeYear),
        season("show: spring", SeasonEntry::Spring),
        season("show: winter", SeasonEntry::Winter),
        {"show: magic box", open(SeasonEntry::MagicBox),
         [&program] { program.magicBox()->goBack(); },
         [&program] { return static_cast<QWidget *>(program.magicBox()); }, true},
        {"show: colouring book, 33 pages", open(SeasonEntry::ColoringBook),
         [&program] { program.coloringBook()->goBack(); },
         [&program] { return static_cast<QWidget *>(program.coloringBook()); }, false},
    };
}

// The figures of one screen size, in this process (its screen is the size asked for).
int measureScreen(int argc, char **argv, int runs)
{
    Application app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    QList<Start> start, startPlainQt;
    for (int i = 0; i < runs; ++i) {
        start << timeStart(self, QStringLiteral("--start-pimpoly"));
        startPlainQt << timeStart(self, QStringLiteral("--start-plain"));
    }
    // Where the time of a start goes: each step's median length.
    const auto step = [](const QList<Start> &starts, const char *name, const char *before) {
        QList<double> ms;
        for (const Start &s : starts)
            ms << (name ? s.steps.value(name) : s.total) - (before ? s.steps.value(before) : 0);
        return median(ms);
    };
    row("start to the painted picture menu", step(start, nullptr, nullptr),
        step(startPlainQt, nullptr, nullptr));
    row("  loading the program, to main()", step(start, nullptr, "painted"),
        step(startPlainQt, nullptr, "painted"));
    row("  to the application object", step(start, "application", nullptr),
        step(startPlainQt, "application", nullptr));
    row("  the windows (the six, fonts, pictures)", step(start, "windows", "application"),
        step(startPlainQt, "windows", "application"));
    row("  showing the main window", step(start, "shown", "windows"),
        step(startPlainQt, "shown", "windows"));
    row("  to the first painted window", step(start, "painted", "shown"),
        step(startPlainQt, "painted", "shown"));

    Program program(QDir::currentPath());
    program.showMainWindow();
    idle(200);
    const QHash<qint64, QString> builtin = builtinSources(program.art());
    const auto sourceOf = [&builtin, &program](const Picture *p) {
        if (!p->fileName().isEmpty())
            return p->fileName();
        // The season player's strip shows its motif, read once for all its pictures.
        if (p->parentWidget() == program.seasonPlayer()->bottomBand())
            return ContentTree::picture(program.seasonPlayer()->entry().strip.file);
        return builtin.value(p->picture().cacheKey());
    };
    for (const Showing &s : showingsOf(program)) {
        // The first showing is not timed: it gives the description of what the screen shows.
        {
            PaintWait paint;
            paint.watch(s.screen(), program.mainWindow());
            s.show();
            paint.wait();
        }
        const PlainItem page = describe(s.screen(), sourceOf);
        s.back();
        idle(20);
        QStringList sources;
        collectSources(page, sources);
        const QString catalogue =
            s.readsCatalogue ? QString(ContentTree::CatalogueFile) : QString();

        QList<double> shown, plain, floor;
        for (int i = 0; i < runs; ++i) {
            {
                PaintWait paint;
                paint.watch(s.screen());
                s.show();
                shown << paint.wait();
            }
            s.back();
            idle(20);
            {
                PaintWait paint;
                QWidget *plainPage =
                    showPlainPage(page, program.mainWindow()->hostPanel(), catalogue);
                paint.watch(plainPage);
                plain << paint.wait();
                delete plainPage;
            }
            idle(20);
            floor << timeMs([&] { decode(sources); });
        }
        row(s.what, median(shown), median(plain), median(floor));
    }

    // What any Qt program pays to bring a new page onto this screen.
    QList<double> white;
    for (int i = 0; i < runs; ++i) {
        PaintWait paint;
        auto *page = new QWidget(program.mainWindow()->hostPanel());
        page->setGeometry(program.mainWindow()->hostPanel()->contentsRect());
        page->setAutoFillBackground(true);
        page->setPalette(QPalette(Qt::white));
        page->show();
        paint.watch(page);
        white << paint.wait();
        delete page;
        idle(20);
    }
    row("show: a plain white page (this machine)", median(white));
    return 0;
}

// Resident memory of Pimpoly after start and after many showings, with a sound server to play
// into as on a desktop.
int memoryPimpoly(int argc, char **argv)
{
    Speaker speaker(Speaker::Use::PlayOnly);
    Application app(argc, argv);
    const Translations words(Language::Czech, Translations::QtTexts::Included);
    const long before = residentKiB();
    Program program(QDir::currentPath());
    {
        PaintWait paint;
        paint.watch(program.menu()->tileBlock());
        program.showMainWindow();
        paint.wait();
    }
    idle(200);
    const long started = residentKiB();
    const QList<Showing> showings = showingsOf(program);
    long after100 = 0;
    for (int i = 0; i < 1000; ++i) {
        const Showing &s = showings[i % showings.size()];
        s.show();
        QCoreApplication::processEvents();
        s.back();
        QCoreApplication::processEvents();
        if (i == 99) {
            // What the program holds once left alone for a moment.
            idle(2500);
            after100 = residentKiB();
        }
    }
    idle(2500);
    std::printf("memory %ld %ld %ld %ld\n", before, started, after100, residentKiB());
    return 0;
}

// The bare way to play a recording with Qt: its samples decoded in full beforehand, and a
// QAudioSink on the default output, in the recording's format at Pimpoly's volume, written to.
class BareSink
{
public:
    BareSink()
    {
        m_feed.setInterval(10);
        QObject::connect(&m_feed, &QTimer::timeout, &m_feed, [this] { feed(); });
    }
    // Makes ready to play `recording` from its beginning, stopping what plays.
    void choose(const DecodedMp3 &recording)
    {
        release();
        if (!m_sink || m_sink->format() != recording.format) {
            m_sink =
                std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), recording.format);
            m_sink->setVolume(0.5);
        }
        m_samples = recording.samples;
    }
    // Starts the sink and writes to it what it has room for, then as it makes room: the least
    // a program can do with QAudioSink (started on a device to read, Qt 6.4's sink reads it only
    // on its 20 ms timer).
    void play()
    {
        m_at = 0;
        m_output = m_sink->start();
        feed();
        m_feed.start();
    }
    // Stops and lets go of the samples; the sink stays.
    void release()
    {
        m_feed.stop();
        if (m_sink)
            m_sink->stop();
        m_output = nullptr;
        m_samples = QByteArray();
    }

private:
    void feed()
    {
        if (!m_output)
            return;
        const qint64 n = std::min<qint64>(m_sink->bytesFree(), m_samples.size() - m_at);
        const qint64 written = n > 0 ? m_output->write(m_samples.constData() + m_at, n) : 0;
        m_at += std::max<qint64>(written, 0);
        if (m_at >= m_samples.size())
            m_feed.stop();
    }

    QByteArray m_samples;
    qint64 m_at = 0;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice *m_output = nullptr;
    QTimer m_feed;
};

// Decodes each recording, or says on the standard error which one cannot be.
std::optional<QList<DecodedMp3>> decodeAll(const QStringList &recordings)
{
    QList<DecodedMp3> decoded;
    for (const QString &file : recordings) {
        decoded << decodeMp3(file);
        if (!decoded.last().error.isEmpty()) {
            std::fprintf(stderr, "pimpoly-bench: cannot decode %s: %s\n", qPrintable(file),
                         qPrintable(decoded.last().error));
            return std::nullopt;
        }
    }
    return decoded;
}

// Resident memory of a plain Qt program that plays one recording the bare way: with its
// window; while playing, with the recording's samples in memory; and once it has stopped and let
// go of them, its sink kept.
int memoryPlain(int argc, char **argv, const QString &recording)
{
    Speaker speaker(Speaker::Use::PlayOnly);
    QApplication app(argc, argv);
    QWidget window;
    window.showMaximized();
    idle(200);
    const long started = residentKiB();
    BareSink sink;
    long playing = 0;
    double samplesMB = 0;
    {
        const std::optional<QList<DecodedMp3>> decoded = decodeAll({recording});
        if (!decoded)
            return 1;
        samplesMB = decoded->first().samples.size() / 1048576.0;
        sink.choose(decoded->first());
        sink.play();
        idle(1500);
        playing = residentKiB();
        sink.release();
    }
    idle(200);
    std::printf("memory %ld %ld %ld\nsamples %.3f\n", started, playing, residentKiB(), samplesMB);
    return 0;
}

// What a sound child prints when it cannot listen: the reason, on a line of its own.
int notListening(const Speaker &speaker)
{
    std::printf("not-listening %s\n", qPrintable(speaker.error()));
    return 0;
}

// Time to sound in Pimpoly, heard at a speaker of the child's own: the spring screen is shown,
// the child waits a second and presses play; then stops, picks another rhyme, waits a second
// and presses play again. Without a speaker it plays nothing and only times the first showing.
int soundPimpoly(int argc, char **argv)
{
    Speaker speaker;
    Application app(argc, argv);
    const Translations words(Language::Czech, Translations::QtTexts::Included);
    Program program(QDir::currentPath());
    program.showMainWindow();
    idle(300);
    SeasonPlayer &form = *program.seasonPlayer();
    double shown = 0;
    {
        PaintWait paint;
        paint.watch(&form, program.mainWindow());
        program.navigator().open(SeasonEntry::Spring, program.menu());
        shown = paint.wait();
    }
    MediaPlayer *player = form.playback()->player();
    std::printf("first-showing %.3f\nfirst-recording %s\n", shown, qPrintable(player->source()));
    if (!speaker.listening())
        return notListening(speaker);
    idle(1000);
    const double first = speaker.timeToSound(
        [&] { form.playbackButtons()->button(PlaybackButtons::Button::Play)->click(); });
    idle(300);
    form.playbackButtons()->button(PlaybackButtons::Button::Stop)->click();
    form.poemList()->setSelectedRow(2);
    form.poemChosen();
    idle(1000);
    const QString laterFile = player->source();
    const double later = speaker.timeToSound(
        [&] { form.playbackButtons()->button(PlaybackButtons::Button::Play)->click(); });
    std::printf("later-recording %s\nsound %.6f %.6f\n", qPrintable(laterFile), first, later);
    return 0;
}

// What the plain programs play from: a maximised window with a list of the recordings and a
// play button, which the program connects to its player.
struct PlainDeck
{
    QWidget window;
    QListWidget *list = new QListWidget(&window);
    QPushButton *play = new QPushButton(QStringLiteral("Play"), &window);

    explicit PlainDeck(const QStringList &recordings)
    {
        list->addItems(recordings);
        list->setGeometry(0, 0, 600, 400);
        play->setGeometry(620, 0, 100, 100);
    }
    // Shows the window, chooses the first recording and plays it a second later; stops, chooses
    // the second and plays it a second later; prints both times to sound.
    void timeTwoPlays(Speaker &speaker)
    {
        window.showMaximized();
        idle(300);
        list->setCurrentRow(0);
        idle(1000);
        const double first = speaker.timeToSound([this] { play->click(); });
        idle(300);
        list->setCurrentRow(1);
        idle(1000);
        const double later = speaker.timeToSound([this] { play->click(); });
        std::printf("sound %.6f %.6f\n", first, later);
    }
};

// Plain Qt's media player, heard the same way: a list of the recordings, a play button, a
// QMediaPlayer with a QAudioOutput at Pimpoly's volume; choosing a line opens its recording.
// The backend is the one QT_MEDIA_BACKEND names.
int soundPlain(int argc, char **argv, const QStringList &recordings)
{
    Speaker speaker;
    if (!speaker.listening())
        return notListening(speaker);
    QApplication app(argc, argv);
    PlainDeck deck(recordings);
    QMediaPlayer player;
    QAudioOutput output;
    output.setVolume(0.5f);
    player.setAudioOutput(&output);
    QObject::connect(deck.list, &QListWidget::currentTextChanged, &player,
                     [&player](const QString &file) {
                         player.stop();
                         player.setSource(QUrl::fromLocalFile(file));
                     });
    QObject::connect(deck.play, &QPushButton::clicked, &player, &QMediaPlayer::play);
    deck.timeTwoPlays(speaker);
    return 0;
}

// The floor, heard the same way: the same list and button, the recordings decoded in full by
// libmpg123 before anything is clicked, and a play that is nothing but a QAudioSink started and
// written to from the chosen recording's samples in memory (BareSink).
int soundSink(int argc, char **argv, const QStringList &recordings)
{
    Speaker speaker;
    if (!speaker.listening())
        return notListening(speaker);
    QApplication app(argc, argv);
    const std::optional<QList<DecodedMp3>> decoded = decodeAll(recordings);
    if (!decoded)
        return 1;
    PlainDeck deck(recordings);
    BareSink sink;
    QObject::connect(deck.list, &QListWidget::currentRowChanged, deck.list,
                     [&sink, &decoded](int row) {
                         if (row >= 0)
                             sink.choose(decoded->at(row));
                     });
    QObject::connect(deck.play, &QPushButton::clicked, deck.play, [&sink] { sink.play(); });
    deck.timeTwoPlays(speaker);
    return 0;
}

// Runs a child and returns its standard output; a child that prints its own rows has its
// output forwarded as it comes instead.
QByteArray runChild(const QStringList &args, const QProcessEnvironment &env, bool forward = false)
{
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(forward ? QProcess::ForwardedChannels
                                        : QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), args);
    child.waitForFinished(-1);
    return child.readAllStandardOutput();
}

QList<double> numbers(const QByteArray &output, const char *tag)
{
    QList<double> values;
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(tag)) {
            const QList<QByteArray> fields = line.split(' ');
            for (int i = 1; i < fields.size(); ++i)
                values << fields[i].toDouble();
        }
    }
    return values;
}

// The rest of the line of `output` that starts with `tag`; null when there is none.
QString textOf(const QByteArray &output, const char *tag)
{
    const QByteArray start = QByteArray(tag) + ' ';
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith(start))
            return QString::fromLocal8Bit(line.mid(start.size()));
    }
    return QString();
}

// The times to sound heard over the runs, negative where nothing was heard.
QList<double> heardOf(const QList<double> &seconds)
{
    QList<double> heard;
    for (double s : seconds) {
        if (s >= 0)
            heard << s;
    }
    return heard;
}

// A time to sound: the median of the runs in which something was heard, and how many were
// silent; "silent" when none was heard.
QString soundCell(const QList<double> &seconds)
{
    const QList<double> heard = heardOf(seconds);
    if (seconds.isEmpty())
        return QString();
    if (heard.isEmpty())
        return QStringLiteral("silent");
    QString cell = QString::asprintf("%.1f ms", median(heard) * 1000);
    if (heard.size() < seconds.size())
        cell += QString::asprintf(" (%d of %d silent)", int(seconds.size() - heard.size()),
                                  int(seconds.size()));
    return cell;
}

// The median time to sound of the runs in which something was heard.
std::optional<double> heardMedian(const QList<double> &seconds)
{
    const QList<double> heard = heardOf(seconds);
    return heard.isEmpty() ? std::nullopt : std::optional<double>(median(heard));
}

// Pimpoly's time over a reference's, where both were heard (none over a reference that sounded
// within a millisecond, which the bench does not tell from nothing).
QString soundRatio(std::optional<double> pimpoly, std::optional<double> reference)
{
    if (!pimpoly || !reference || *reference < 0.001)
        return QString();
    return QString::asprintf("%.2f", *pimpoly / *reference);
}

// What time to sound is set beside: the bare sink, and plain Qt's media player with each
// backend that Qt has on Linux. A reference is a child mode and the media backend it runs with.
struct SoundReference
{
    const char *title;
    const char *mode;
    const char *backend;
};

const QList<SoundReference> &soundReferences()
{
    static const QList<SoundReference> references = {
        {"bare QAudioSink", "--sound-sink", nullptr},
#ifndef Q_OS_WIN
        {"QMediaPlayer (FFmpeg)", "--sound-plain", "ffmpeg"},
        {"QMediaPlayer (GStreamer)", "--sound-plain", "gstreamer"},
#endif
    };
    return references;
}

// One line of a table of columns of the given widths, left-aligned.
void tableLine(const QStringList &cells, const QList<int> &widths)
{
    QString line = QStringLiteral("|");
    for (int i = 0; i < cells.size(); ++i)
        line += QLatin1Char(' ') + cells[i].leftJustified(widths[i]) + QStringLiteral(" |");
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// A row of the time to sound: Pimpoly, then each reference (soundReferences()), then Pimpoly's
// time over the bare sink's and, where there are media player references, over the better of
// them.
QStringList soundRow(const char *what, const QList<QList<double>> &seconds)
{
    QStringList cells = {QString::fromLatin1(what)};
    for (const QList<double> &s : seconds)
        cells << soundCell(s);
    const std::optional<double> pimpoly = heardMedian(seconds[0]);
    cells << soundRatio(pimpoly, heardMedian(seconds[1]));
    if (seconds.size() > 2) {
        std::optional<double> best;
        for (int i = 2; i < seconds.size(); ++i) {
            const std::optional<double> m = heardMedian(seconds[i]);
            if (m && (!best || *m < *best))
                best = m;
        }
        cells << soundRatio(pimpoly, best);
    }
    return cells;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "--start-pimpoly")
        return startPimpoly(argc, argv);
    if (mode == "--start-plain")
        return startPlain(argc, argv);
    if (mode == "--screen")
        return measureScreen(argc, argv, QByteArray(argv[2]).toInt());
    if (mode == "--memory-pimpoly")
        return memoryPimpoly(argc, argv);
    if (mode == "--memory-plain")
        return memoryPlain(argc, argv, QString::fromLocal8Bit(argv[2]));
    if (mode == "--sound-pimpoly")
        return soundPimpoly(argc, argv);
    if (mode == "--sound-plain")
        return soundPlain(argc, argv,
                          {QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])});
    if (mode == "--sound-sink")
        return soundSink(argc, argv,
                         {QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])});

    QCoreApplication app(argc, argv);
    int runs = 7;
    QString book = QDir::currentPath();
    QList<QSize> sizes;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        if (args[i] == QLatin1String("--book"))
            book = QFileInfo(args[i + 1]).absoluteFilePath();
        if (args[i] == QLatin1String("--size")) {
            const QStringList wh = args[i + 1].split(QLatin1Char('x'));
            if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
                sizes << QSize(wh[0].toInt(), wh[1].toInt());
        }
    }
    if (sizes.isEmpty())
        sizes = {{1920, 1080}, {3840, 2160}};
    if (!QFileInfo::exists(QDir(book).filePath(ContentTree::CatalogueFile))) {
        std::fprintf(stderr, "pimpoly-bench: no content tree in %s (use --book DIR)\n",
                     qPrintable(book));
        return 2;
    }
    QTemporaryDir scratch;
    const QString book33 = scratch.filePath(QStringLiteral("book"));
    makeBook33(book, book33);
    QDir::setCurrent(book33);

    // Each size is a screen of the offscreen platform of that size, in children of their own.
    const auto environmentFor = [&scratch](QSize size) {
        const QString config = scratch.filePath(
            QStringLiteral("screen-%1x%2.json").arg(size.width()).arg(size.height()));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly))
            file.write(QStringLiteral(R"({ "screens": [ { "name": "screen", "x": 0, "y": 0, )"
                                      R"("width": %1, "height": %2, "logicalDpi": 96 } ] })")
                           .arg(size.width())
                           .arg(size.height())
                           .toUtf8());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=") + config);
        return env;
    };

    std::printf("Pimpoly on %s, median of %d runs, %d cores\n", qPrintable(book), runs,
                QThread::idealThreadCount());
    QList<QList<double>> memory;
    for (const QSize size : sizes) {
        const QProcessEnvironment env = environmentFor(size);
        std::printf("\n%d x %d\n\n| %-46s | %11s | %11s | %5s | %11s |\n", size.width(),
                    size.height(), "what", "Pimpoly", "plain Qt", "ratio", "decode only");
        std::printf("|%s|%s|%s|%s|%s|\n", "------------------------------------------------",
                    "-------------", "-------------", "-------", "-------------");
        std::fflush(stdout);
        runChild({QStringLiteral("--screen"), QString::number(runs)}, env, true);
        memory << numbers(runChild({QStringLiteral("--memory-pimpoly")}, env), "memory");
    }

    // Time to sound, heard at the speaker, each first play in a new process.
    const QProcessEnvironment env = environmentFor(sizes.first());
    QProcessEnvironment soundEnv = env;
    soundEnv.remove(QStringLiteral("QT_MEDIA_BACKEND"));
    const QList<SoundReference> &references = soundReferences();
    // Seconds to sound of Pimpoly, then of each reference: of the first plays and of the later
    // ones, negative where nothing was heard.
    QList<QList<double>> first(references.size() + 1), later(references.size() + 1);
    QList<double> firstShowing;
    QString notHeard;
    for (int i = 0; i < runs; ++i) {
        const QByteArray out = runChild({QStringLiteral("--sound-pimpoly")}, soundEnv);
        const QList<double> shown = numbers(out, "first-showing");
        if (shown.size() != 1) {
            std::fprintf(stderr, "pimpoly-bench: the sound child of Pimpoly failed\n");
            break;
        }
        firstShowing << shown[0];
        notHeard = textOf(out, "not-listening");
        if (!notHeard.isNull())
            continue;
        const QList<double> pimpoly = numbers(out, "sound");
        const QStringList recordings = {textOf(out, "first-recording"),
                                        textOf(out, "later-recording")};
        if (pimpoly.size() != 2 || recordings.contains(QString())) {
            std::fprintf(stderr, "pimpoly-bench: no time to sound from Pimpoly\n");
            break;
        }
        first[0] << pimpoly[0];
        later[0] << pimpoly[1];
        for (int r = 0; r < references.size(); ++r) {
            QProcessEnvironment referenceEnv = soundEnv;
            if (references[r].backend)
                referenceEnv.insert(QStringLiteral("QT_MEDIA_BACKEND"),
                                    QString::fromLatin1(references[r].backend));
            const QList<double> heard =
                numbers(runChild({QString::fromLatin1(references[r].mode),
                                  QDir::current().absoluteFilePath(recordings[0]),
                                  QDir::current().absoluteFilePath(recordings[1])},
                                 referenceEnv),
                        "sound");
            if (heard.size() == 2) {
                first[r + 1] << heard[0];
                later[r + 1] << heard[1];
            }
        }
    }
    if (!notHeard.isNull()) {
        std::printf("\nTime to sound was not measured: %s\n", qPrintable(notHeard));
    } else {
        QStringList header = {QStringLiteral("what"), QStringLiteral("Pimpoly")};
        for (const SoundReference &r : references)
            header << QString::fromLatin1(r.title);
        header << QStringLiteral("Pimpoly / bare sink");
        if (references.size() > 1)
            header << QStringLiteral("Pimpoly / best QMediaPlayer");
        QList<int> widths = {46};
        for (int c = 1; c < header.size(); ++c)
            widths << std::max(22, int(header[c].size()));
        std::printf("\nTime to sound, from the click on play to the first sound heard at the "
                    "speaker\n\n");
        tableLine(header, widths);
        QStringList rule;
        for (int w : widths)
            rule << QString(w, QLatin1Char('-'));
        tableLine(rule, widths);
        tableLine(soundRow("first play after start", first), widths);
        tableLine(soundRow("a later play of another recording", later), widths);
    }
    std::printf("\nThe first showing after start (spring, %d x %d): %.2f ms\n",
                sizes.first().width(), sizes.first().height(), median(firstShowing));

    // Memory.
    const QStringList recordings =
        QDir(QStringLiteral("MP3")).entryList({QStringLiteral("*.mp3")}, QDir::Files, QDir::Name);
    const QByteArray plainMemoryOut =
        recordings.isEmpty()
            ? QByteArray()
            : runChild(
                  {QStringLiteral("--memory-plain"),
                   QDir::current().absoluteFilePath(QStringLiteral("MP3/") + recordings.first())},
                  soundEnv);
    const QList<double> plainMemory = numbers(plainMemoryOut, "memory");
    std::printf("\nResident memory, MB\n\n| %-46s |", "what");
    for (const QSize size : sizes)
        std::printf(" %11s |",
                    qPrintable(QStringLiteral("%1 x %2").arg(size.width()).arg(size.height())));
    std::printf("\n|------------------------------------------------|");
    for (int i = 0; i < sizes.size(); ++i)
        std::printf("-------------|");
    std::printf("\n");
    const char *memoryRows[] = {"before the windows", "after start", "after 100 showings",
                                "after 1,000 showings"};
    for (int r = 0; r < 4; ++r) {
        std::printf("| %-46s |", memoryRows[r]);
        for (const QList<double> &m : memory)
            std::printf(" %8.1f MB |", m.size() == 4 ? m[r] / 1024 : 0.0);
        std::printf("\n");
    }
    std::printf("| %-46s |", "after 1,000 showings / after start");
    for (const QList<double> &m : memory)
        std::printf(" %11.2f |", m.size() == 4 && m[1] > 0 ? m[3] / m[1] : 0.0);
    std::printf("\n");
    const QList<double> samples = numbers(plainMemoryOut, "samples");
    if (plainMemory.size() == 3 && samples.size() == 1)
        std::printf("\nA plain Qt program playing one recording through a bare QAudioSink "
                    "(%d x %d): %.1f MB with its window, +%.1f MB while playing with its %.1f MB "
                    "of decoded samples, +%.1f MB once it has let go of them\n",
                    sizes.first().width(), sizes.first().height(), plainMemory[0] / 1024,
                    (plainMemory[1] - plainMemory[0]) / 1024, samples[0],
                    (plainMemory[2] - plainMemory[0]) / 1024);
    return 0;
}
