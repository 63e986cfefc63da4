#include "platform/Application.h"

#include "platform/Console.h"
#include "platform/Translations.h"
#include "rules/ProgramError.h"

#include <QFileInfo>

#include <cstdio>
#include <memory>
#include <QMessageBox>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {
// How the C library's allocator keeps the memory it is given back, set before the first
// thread starts. Pictures are decoded on the thread pool and freed on the GUI thread, and
// every showing makes and frees blocks of a picture's size. With glibc's defaults each thread
// that decodes (and each of the media framework's) gets an arena of its own, up to eight per
// core, that keeps what is freed in it; here the threads share two. What the heap keeps free
// goes back to the system once the program has been left alone for a moment
// (giveBackFreedMemory): given back after every showing, the next showing would take every
// page of its pictures from the system again, which costs a large screen several
// milliseconds a showing.
int &tuneAllocator(int &argc)
{
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 2);
#endif
    return argc;
}
} // namespace

Application::Application(int &argc, char **argv) : QApplication(tuneAllocator(argc), argv)
{
    m_giveBack.setSingleShot(true);
    m_giveBack.setInterval(std::chrono::seconds(2));
    connect(&m_giveBack, &QTimer::timeout, this, [] {
    // The heap's free pages, in every arena, go back to the system.
#ifdef __GLIBC__
        malloc_trim(0);
#endif
    });
}

Application *Application::instance()
{
    return qobject_cast<Application *>(QCoreApplication::instance());
}

void Application::giveBackFreedMemory()
{
    if (Application *app = instance())
        app->m_giveBack.start();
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
    if (Application *app = instance(); app && app->m_reporter) {
        app->m_reporter(caption, message);
        return;
    }
    // A message names files and names from the book: shown as typed, never as markup.
    QMessageBox box(QMessageBox::Critical, caption, message, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void Application::reportStartError(char **argv, Language language, const QString &line,
                                   const QString &message)
{
    if (line.isEmpty())
        return;
    std::fputs(line.toLocal8Bit().constData(), stderr);
    if (Console::showsStandardError() || !Console::hasDisplay())
        return;
    int argc = 1;
    Application app(argc, argv);
    const Translations words(language, Translations::QtTexts::Included);
    reportError(message);
}

void Application::setErrorReporter(Reporter reporter)
{
    m_reporter = std::move(reporter);
}
