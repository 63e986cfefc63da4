#pragma once

// An X server of the test's own (Xvfb) on a free display, with a window manager (openbox) on
// it, for tests that look at real windows as a user sees them; xdotool is their hands. Qt Core
// and POSIX only.

#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

// Sets DISPLAY for the test and the programs it starts; ended with the test.
class XSession
{
public:
    QString why;           // empty when the session runs
    bool installed = true; // false when a tool is missing, the other reasons are faults
    QTemporaryDir home;

    // `screen` as Xvfb takes it: WxHxDepth.
    explicit XSession(const char *screen = "1920x1080x24")
    {
        for (const char *tool : {"Xvfb", "openbox", "xdotool"})
            if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
                why = QStringLiteral("%1 is not installed").arg(QLatin1String(tool));
                installed = false;
                return;
            }
        // The server picks a free display and writes its number to the pipe.
        int fds[2];
        if (pipe(fds) != 0) {
            why = QStringLiteral("no pipe");
            return;
        }
        m_server = fork();
        if (m_server == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten",
                   "tcp", static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string display;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            display += c;
        close(fds[0]);
        if (display.empty()) {
            why = QStringLiteral("Xvfb did not start");
            return;
        }
        display = ":" + display;
        setenv("DISPLAY", display.c_str(), 1);
        // Openbox with its default settings, and a sign that it has started.
        const std::string config = home.path().toStdString();
        const std::string ready = config + "/ready";
        m_manager = fork();
        if (m_manager == 0) {
            setenv("XDG_CONFIG_HOME", config.c_str(), 1);
            const std::string startup = "touch " + ready;
            execlp("openbox", "openbox", "--sm-disable", "--startup", startup.c_str(),
                   static_cast<char *>(nullptr));
            _exit(127);
        }
        for (int i = 0; i < 200 && access(ready.c_str(), F_OK) != 0; ++i)
            usleep(50000);
        if (access(ready.c_str(), F_OK) != 0)
            why = QStringLiteral("openbox did not start");
    }
    ~XSession()
    {
        for (pid_t pid : {m_manager, m_server})
            if (pid > 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
    }
    XSession(const XSession &) = delete;
    XSession &operator=(const XSession &) = delete;

private:
    pid_t m_server = -1;
    pid_t m_manager = -1;
};
