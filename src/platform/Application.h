#pragma once

#include <QApplication>
#include <QString>
#include <QTimer>

#include "rules/Language.h"
#include "rules/ProgramError.h"

#include <functional>

// The application object with the program's one error handler: an error raised in any
// handler is shown in a critical message box and the handler ends there; the program goes on.
class Application : public QApplication
{
    Q_OBJECT
public:
    using Reporter = std::function<void(const QString &caption, const QString &message)>;

    Application(int &argc, char **argv);

    // The application object of this process; null where the process runs on another (a tool
    // on a plain QApplication) or on none yet.
    static Application *instance();

    bool notify(QObject *receiver, QEvent *event) override;

    // Gives the memory freed so far back to the system, where the C library keeps it, once
    // the program has had two seconds without another call.
    static void giveBackFreedMemory();

    // Shows an error the way the error handler does. Also used where start-up cannot go on.
    // Without an application object of this type the message box is shown.
    static void reportError(const QString &message);

    // Tells why the program does not start, before its application object exists: `line` on
    // standard error and, where no terminal shows that (started from a desktop launcher or a
    // file manager) but a display is there, `message` in the error box too, on an application
    // object made for it from the program's name alone (argv[0]), in `language`. Nothing when
    // `line` is empty.
    static void reportStartError(char **argv, Language language, const QString &line,
                                 const QString &message);

    // Runs one handler of the program. An error it raises ends the handler and is shown by the
    // error handler; it never travels on through Qt's own code, which is not built for it.
    template <typename F> static void runHandler(F &&f) noexcept
    {
        try {
            f();
        } catch (const ProgramError &e) {
            reportError(e.message());
        } catch (const std::exception &e) {
            reportError(QString::fromLocal8Bit(e.what()));
        }
    }

    // Replaces the message box, e.g. with a recorder in tests. An empty reporter restores it.
    void setErrorReporter(Reporter reporter);

    // The message box caption: the executable's name up to its first dot, capitalised.
    static QString errorCaption(const QString &executablePath);

private:
    QTimer m_giveBack;
    // What reportError shows errors with; the message box when empty.
    Reporter m_reporter;
};

// A slot that runs a member function of `object` as a handler of the program.
template <typename T, typename... Args> auto handler(T *object, void (T::*method)(Args...))
{
    return [object, method](Args... args) {
        Application::runHandler([&] { (object->*method)(args...); });
    };
}

// A slot that runs `f` as a handler of the program.
template <typename F> auto handler(F f)
{
    return [f = std::move(f)]() { Application::runHandler(f); };
}
