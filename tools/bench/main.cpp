// pimpoly-bench [--runs N] [--book DIR]
//
// Measures Pimpoly on a content tree (the sample book unless told otherwise) at the size of the
// primary screen, offscreen, and prints each figure beside its floor:
//   start-up to the first painted picture menu   vs  a minimal maximised window of seven pictures
//   each screen's showing                        vs  decoding its picture files with QImageReader
//   LoadPoem and play-to-playing latency         (the Qt Multimedia backend of this machine)
//   resident memory after start and after 1,000 navigation cycles
// Every figure is the median of several runs.

#include "frame/PlaybackBlock.h"
#include "frame/Screen.h"
#include "platform/Application.h"
#include "platform/ListBox.h"
#include "platform/MediaPlayer.h"
#include "platform/Picture.h"
#include "rules/ContentTree.h"
#include "rules/Season.h"
#include "screens/ColoringBookUnit.h"
#include "screens/MagicBoxUnit.h"
#include "screens/PlaylistUnit.h"
#include "shell/MainUnit.h"
#include "shell/MenuUnit.h"
#include "shell/Program.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QMediaPlayer>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

long residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> f = statm.readAll().split(' ');
    return f.size() > 1 ? f[1].toLong() * 4 : -1;
}

// Reports on standard output once the widget has painted itself for the first time.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && !m_done) {
            m_done = true;
            QTimer::singleShot(0, [] {
                std::puts("painted");
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(o, e);
    }

private:
    bool m_done = false;
};

// The child process for the start-up figures: Pimpoly itself, or the floor.
int startChild(int argc, char **argv, bool floor)
{
    Application app(argc, argv);
    if (floor) {
        // Any Qt program: a maximised window with seven pictures of the menu's sizes.
        QWidget window;
        const QSize sizes[] = {{234, 202}, {222, 230}, {235, 203}, {217, 230},
                               {197, 200}, {209, 81},  {200, 81}};
        int x = 0;
        for (const QSize &s : sizes) {
            QImage image(s, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            QPainter(&image).fillRect(image.rect().adjusted(5, 5, -5, -5), Qt::darkGreen);
            auto *label = new QLabel(&window);
            label->setPixmap(QPixmap::fromImage(image));
            label->setGeometry(x, 100, s.width(), s.height());
            x += s.width();
        }
        FirstPaint watch(&window);
        window.showMaximized();
        return app.exec();
    }
    app.loadCzechQtTexts();
    Program program;
    FirstPaint watch(program.MenuForm.menuPanel);
    program.showMainWindow();
    return app.exec();
}

// Milliseconds from starting a child to its first painted window.
double timeStart(const QString &self, const QString &mode)
{
    QProcess child;
    QElapsedTimer t;
    t.start();
    child.start(self, {mode});
    while (child.waitForReadyRead(30000))
        if (child.readAllStandardOutput().contains("painted"))
            break;
    const double ms = t.nsecsElapsed() / 1e6;
    child.waitForFinished(30000);
    return ms;
}

// Times a showing from its construction until the screen is on the screen: until the window's
// update request that painted it has painted and flushed the window. Work queued behind that
// request (a recording being opened, say) is not what a child waits for.
class PaintWait : public QObject
{
public:
    explicit PaintWait(QWidget *w) : m_widget(w), m_window(w->window())
    {
        m_widget->installEventFilter(this);
        m_window->installEventFilter(this);
        m_timer.start();
    }
    ~PaintWait() override
    {
        m_widget->removeEventFilter(this);
        m_window->removeEventFilter(this);
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (o == m_widget && e->type() == QEvent::Paint)
            m_painted = true;
        if (o == m_window && e->type() == QEvent::UpdateRequest && m_ms < 0) {
            // The request is carried out here so that its end can be timed.
            static_cast<QObject *>(m_window)->event(e);
            if (m_painted)
                m_ms = m_timer.nsecsElapsed() / 1e6;
            return true;
        }
        return QObject::eventFilter(o, e);
    }
    // Milliseconds until the screen was shown (5 s at most).
    double wait()
    {
        while (m_ms < 0 && m_timer.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return m_ms < 0 ? m_timer.nsecsElapsed() / 1e6 : m_ms;
    }

private:
    QWidget *m_widget;
    QWidget *m_window;
    QElapsedTimer m_timer;
    bool m_painted = false;
    double m_ms = -1;
};

double timeMs(const std::function<void()> &f)
{
    QElapsedTimer t;
    t.start();
    f();
    return t.nsecsElapsed() / 1e6;
}

void decode(const QStringList &files)
{
    for (const QString &f : files) {
        QImageReader reader(f);
        const QImage image = reader.read();
        if (image.isNull())
            std::fprintf(stderr, "cannot decode %s\n", qPrintable(f));
    }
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

void row(const char *what, double value, double floor, const char *unit = "ms")
{
    if (floor > 0)
        std::printf("| %-44s | %9.2f %s | %9.2f %s | %5.2f |\n", what, value, unit, floor, unit,
                    value / floor);
    else
        std::printf("| %-44s | %9.2f %s | %12s | %5s |\n", what, value, unit, "", "");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--start-pimpoly") == 0)
        return startChild(argc, argv, false);
    if (argc > 1 && qstrcmp(argv[1], "--start-floor") == 0)
        return startChild(argc, argv, true);

    // Without a platform of its own choosing the bench runs offscreen on a 1920 x 1080 screen (the
    // offscreen platform's own screen is 800 x 600). The children inherit the setting.
    QTemporaryDir scratch;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        const QString config = scratch.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(R"({ "screens": [ { "name": "screen", "x": 0, "y": 0, "width": 1920,)"
                       R"( "height": 1080, "logicalDpi": 96 } ] })") < 0 ||
            !file.flush()) {
            std::fprintf(stderr, "pimpoly-bench: cannot write %s\n", qPrintable(config));
            return 2;
        }
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    }
    Application app(argc, argv);
    int runs = 7;
    QString book = QDir::currentPath();
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs"))
            runs = std::max(1, args[i + 1].toInt());
        if (args[i] == QLatin1String("--book"))
            book = QFileInfo(args[i + 1]).absoluteFilePath();
    }
    if (!QFileInfo::exists(QDir(book).filePath(ContentTree::CatalogueFile))) {
        std::fprintf(stderr, "pimpoly-bench: no content tree in %s (use --book DIR)\n",
                     qPrintable(book));
        return 2;
    }
    const QString book33 = scratch.filePath(QStringLiteral("book"));
    makeBook33(book, book33);
    QDir::setCurrent(book33);

    const QSize screen = QGuiApplication::primaryScreen()->size();
    std::printf("Pimpoly on %s, screen %d x %d, median of %d runs\n\n", qPrintable(book),
                screen.width(), screen.height(), runs);
    std::printf("| %-44s | %12s | %12s | %5s |\n", "what", "Pimpoly", "floor", "ratio");
    std::printf("|%s|%s|%s|%s|\n", "----------------------------------------------",
                "--------------", "--------------", "-------");

    const QString self = QCoreApplication::applicationFilePath();
    QList<double> start, startFloor;
    for (int i = 0; i < runs; ++i) {
        start << timeStart(self, QStringLiteral("--start-pimpoly"));
        startFloor << timeStart(self, QStringLiteral("--start-floor"));
    }
    row("start to the painted picture menu", median(start), median(startFloor));

    const long rssBefore = residentKiB();
    Program program;
    program.showMainWindow();
    QCoreApplication::processEvents();
    const long rssStart = residentKiB();

    struct Showing
    {
        const char *what;
        std::function<void()> show;
        std::function<void()> back;
        QStringList pictures;
        std::function<QWidget *()> screen;
    };
    const auto playlistPanel = [&] { return static_cast<QWidget *>(program.PlaylistForm.Panel); };
    const auto seasonPictures = [](SeasonEntry entry) {
        const TSeason s = seasonDefaults(entry);
        return QStringList{ContentTree::picture(s.MainImage),
                           ContentTree::picture(s.BottomImage.Image)} +
               PlaybackBlock::plainPictures();
    };
    QStringList previews;
    for (const QString &p : QDir(ContentTree::PreviewFolder).entryList(QDir::Files, QDir::Name))
        previews << ContentTree::preview(p);
    const Showing showings[] = {
        {"show: whole year", [&] { program.MenuForm.menuClick(program.MenuForm.imgYear); },
         [&] { program.PlaylistForm.ImageBackClick(); }, seasonPictures(WholeYear), playlistPanel},
        {"show: spring", [&] { program.MenuForm.menuClick(program.MenuForm.imgSpring); },
         [&] { program.PlaylistForm.ImageBackClick(); }, seasonPictures(Spring), playlistPanel},
        {"show: winter", [&] { program.MenuForm.menuClick(program.MenuForm.imgWinter); },
         [&] { program.PlaylistForm.ImageBackClick(); }, seasonPictures(Winter), playlistPanel},
        {"show: magic box",
         [&] { program.MenuForm.ImgMagicBoxClick(); },
         [&] { program.MagicBoxForm.ImageBackClick(); },
         {PlaybackBlock::plainPicture(4)},
         [&] { return static_cast<QWidget *>(program.MagicBoxForm.Panel); }},
        {"show: colouring book, 33 pages", [&] { program.MenuForm.ImgColoringBookClick(); },
         [&] { program.ColoringBookForm.ImageBackClick(); }, previews,
         [&] { return static_cast<QWidget *>(program.ColoringBookForm.Panel); }},
    };
    for (const Showing &s : showings) {
        QList<double> shown, floor;
        for (int i = 0; i < runs; ++i) {
            {
                PaintWait paint(s.screen());
                s.show();
                shown << paint.wait();
            }
            s.back();
            QCoreApplication::processEvents();
            floor << timeMs([&] { decode(s.pictures); });
        }
        row(s.what, median(shown), median(floor));
    }

    // What any Qt program pays to bring a new page onto this screen: a plain white page shown
    // over the menu and timed the same way. The decoding floors above leave this out.
    {
        QWidget page(Navigation::hostPanel());
        page.setGeometry(Navigation::hostPanel()->contentsRect());
        page.setAutoFillBackground(true);
        page.setPalette(QPalette(Qt::white));
        QList<double> shown;
        for (int i = 0; i < runs; ++i) {
            {
                PaintWait paint(&page);
                page.show();
                shown << paint.wait();
            }
            page.hide();
            QCoreApplication::processEvents();
        }
        row("show: a plain white page (any Qt program)", median(shown), 0);
    }

    // Playback latency on the real player.
    program.MenuForm.menuClick(program.MenuForm.imgSpring);
    QList<double> load, playing;
    for (int i = 0; i < runs; ++i) {
        program.PlaylistForm.ListBox1->setItemIndex(i % program.PlaylistForm.ListBox1->count());
        load << timeMs([&] { program.PlaylistForm.LoadPoem(); });
        auto *player = static_cast<QtMediaPlayer *>(program.PlaylistForm.block->WindowsMediaPlayer);
        QElapsedTimer t;
        t.start();
        player->play();
        while (player->player()->playbackState() != QMediaPlayer::PlayingState &&
               t.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        playing << t.nsecsElapsed() / 1e6;
        player->stop();
    }
    row("LoadPoem (GStreamer backend)", median(load), 0);
    row("play to playing (GStreamer backend)", median(playing), 0);
    program.PlaylistForm.ImageBackClick();

    long rss100 = 0;
    for (int i = 0; i < 1000; ++i) {
        const Showing &s = showings[i % 5];
        s.show();
        s.back();
        QCoreApplication::processEvents();
        if (i == 99)
            rss100 = residentKiB();
    }
    const long rssCycles = residentKiB();
    std::printf("| %-44s | %9ld KiB | %12s | %5s |\n", "resident memory before the windows",
                rssBefore, "", "");
    std::printf("| %-44s | %9ld KiB | %12s | %5s |\n", "resident memory after start", rssStart, "",
                "");
    std::printf("| %-44s | %9ld KiB | %12s | %5s |\n", "resident memory after 100 showings", rss100,
                "", "");
    std::printf("| %-44s | %9ld KiB | %12s | %5s |\n", "resident memory after 1,000 showings",
                rssCycles, "", "");
    return 0;
}
