#include "platform/Application.h"

#include "rules/ProgramError.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <QMessageBox>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
Application::Reporter &reporter()
{
    static Application::Reporter r;
    return r;
}

// How the C library's allocator keeps the memory it is given back, set before the first
// thread starts. Pictures are decoded on the thread pool and freed on the GUI thread, and
// every showing makes and frees blocks of a picture's size. With glibc's defaults, each
// thread that decodes (and each of the media framework's) gets an arena of its own, up to
// eight per core, whose freed memory it keeps; and the size from which a block gets pages of
// its own, given back when it is freed, rises to the largest block freed so far, so that
// after the first large picture even the window-sized pictures of a large screen stay in the
// heap. Here the threads share two arenas, and blocks from 8 MiB on (the window's backing
// store on a large screen) always get pages of their own; a screen that is left gives the
// rest back with giveBackFreedMemory(). Measured over 1,000 showings
// (with the screens' own pictures already let go): 126 -> 104 MB resident at 1920 x 1080
// and 179 -> 145 MB at 3840 x 2160. The price: the next showing takes its pages from the
// system again, measured at between nothing and about ten milliseconds a showing.
int &tuneAllocator(int &argc)
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 8 * 1024 * 1024);
    mallopt(M_ARENA_MAX, 2);
#endif
    return argc;
}
} // namespace

Application::Application(int &argc, char **argv) : QApplication(tuneAllocator(argc), argv) {}

void Application::giveBackFreedMemory()
{
    // The heap's free pages, in every arena, go back to the system (see tuneAllocator).
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    // The program's handlers catch their own errors (runHandler); this is the last resort.
    try {
        return QApplication::notify(receiver, event);
    } catch (const ProgramError &e) {
        reportError(e.message());
    } catch (const std::exception &e) {
        reportError(QString::fromLocal8Bit(e.what()));
    }
    return false;
}

bool Application::loadCzechQtTexts()
{
    auto qt = std::make_unique<QTranslator>();
    if (!qt->load(QLocale(QLocale::Czech, QLocale::CzechRepublic), QStringLiteral("qt"),
                  QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    installTranslator(qt.get());
    qt.release()->setParent(this);
    return true;
}

QString Application::errorCaption(const QString &executablePath)
{
    QString name = QFileInfo(executablePath).fileName();
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

void Application::reportError(const QString &message)
{
    const QString caption = errorCaption(QCoreApplication::applicationFilePath());
    if (reporter()) {
        reporter()(caption, message);
        return;
    }
    QMessageBox::critical(QApplication::activeWindow(), caption, message);
}

void Application::setErrorReporter(Reporter r)
{
    reporter() = std::move(r);
}
