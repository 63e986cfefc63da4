#pragma once

#include <functional>

// Shared pieces of the GUI tests: the application with a recording error handler, a recording
// media player and picture files, over the pieces that every test shares.

#include "TestFiles.h"

#include "platform/Application.h"
#include "platform/AudioPlayer.h"
#include "platform/MediaPlayer.h"
#include "rules/ProgramError.h"

#include <QImage>
#include <QStringList>
#include <QTest>

#include <cstdio>
#include <cstdlib>

// Errors the application's handler would show, recorded instead of a message box.
struct ErrorRecorder
{
    QStringList captions;
    QStringList messages;
    // Runs as each error is reported, while the message box would stand on the screen.
    std::function<void()> whenReported;

    ErrorRecorder()
    {
        Application::instance()->setErrorReporter(
            [this](const QString &caption, const QString &message) {
                captions.append(caption);
                messages.append(message);
                if (whenReported)
                    whenReported();
            });
    }
    ~ErrorRecorder() { Application::instance()->setErrorReporter({}); }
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

    void setSource(const QString &path) override
    {
        calls << QStringLiteral("URL ") + path;
        url = path;
    }
    QString source() const override { return url; }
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
    void report(State state) { Q_EMIT stateChanged(state); }
};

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
        const int status = QTest::qExec(&tc, argc, argv);                                          \
        if (AudioPlayer::soundThreadsHeld()) {                                                     \
            std::fflush(nullptr);                                                                  \
            std::_Exit(status);                                                                    \
        }                                                                                          \
        return status;                                                                             \
    }
