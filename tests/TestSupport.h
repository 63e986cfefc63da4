#pragma once

// Shared pieces of the GUI tests: the application with a recording error handler, a recording
// media player, and content trees to run on.

#include "platform/Application.h"
#include "platform/MediaPlayer.h"
#include "rules/ProgramError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTest>

// Errors the application's handler would show, recorded instead of a message box.
struct ErrorRecorder
{
    QStringList captions;
    QStringList messages;

    ErrorRecorder()
    {
        Application::setErrorReporter([this](const QString &caption, const QString &message) {
            captions.append(caption);
            messages.append(message);
        });
    }
    ~ErrorRecorder() { Application::setErrorReporter({}); }
    void clear()
    {
        captions.clear();
        messages.clear();
    }
};

// A player that records the calls made to it and reports states only when told to.
class RecordingPlayer : public MediaPlayer
{
public:
    QStringList calls;
    QString url;
    bool loopMode = false;
    bool failPlay = false;

    void setURL(const QString &path) override
    {
        calls << QStringLiteral("URL ") + path;
        url = path;
    }
    QString URL() const override { return url; }
    void play() override
    {
        calls << QStringLiteral("play");
        if (failPlay)
            throw ProgramError(QStringLiteral("Přehrávač selhal."));
    }
    void pause() override { calls << QStringLiteral("pause"); }
    void stop() override { calls << QStringLiteral("stop"); }
    void setMode(Mode mode, bool on) override
    {
        Q_ASSERT(mode == Mode::Loop);
        calls << QStringLiteral("setMode loop %1").arg(on);
        loopMode = on;
    }
    void close() override
    {
        calls << QStringLiteral("close");
        url.clear();
    }
    void report(State state) { Q_EMIT PlayStateChange(state); }
};

// The sample book the build generates.
inline QString sampleBook()
{
    return QProcessEnvironment::systemEnvironment().value(QStringLiteral("PIMPOLY_TEST_BOOK"));
}

// Makes the sample book the working directory, as the program is started in it. False when the
// build has not made the book; `previous` receives the folder to go back to.
inline bool enterSampleBook(QString *previous = nullptr)
{
    if (!QFileInfo::exists(sampleBook() + QStringLiteral("/MP3/list.txt")))
        return false;
    if (previous)
        *previous = QDir::currentPath();
    return QDir::setCurrent(sampleBook());
}

// Copies a content tree, e.g. the sample book into a temporary folder that a test may damage.
inline void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (it.fileInfo().isDir())
            QDir().mkpath(target);
        else
            QFile::copy(path, target);
    }
}

// A small picture file of one colour.
inline void writePicture(const QString &path, QSize size, QColor colour = Qt::gray)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
}

// Runs a handler the way the program runs it: its errors go to the error handler.
template <typename F> void asHandler(F f)
{
    Application::runHandler(f);
}

// Every test runs with the program's application object, so errors reach its handler.
#define PIMPOLY_GUI_TEST_MAIN(TestClass)                                                           \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        Application app(argc, argv);                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestClass tc;                                                                              \
        return QTest::qExec(&tc, argc, argv);                                                      \
    }
