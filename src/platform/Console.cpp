/*
 * Asks the operating system and the environment about the terminal, the display and the command
 * line; no state is kept between calls.
 */
#include "platform/Console.h"

#include <QtGlobal>

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
// after windows.h, which it needs
#include <shellapi.h>
#else
#include <unistd.h>
#endif

namespace Console {

bool showsStandardError()
{
#ifdef _WIN32
    return GetConsoleWindow() != nullptr && _isatty(_fileno(stderr));
#else
    return isatty(fileno(stderr)) == 1;
#endif
}

bool hasDisplay()
{
#if defined(_WIN32) || defined(Q_OS_MACOS)
    return true;
#else
    // One non-empty variable is enough; an empty one counts as unset, and no connection is tried.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("DISPLAY");
#endif
}

QStringList arguments(int argc, char **argv)
{
    QStringList list;
#ifdef _WIN32
    int count = 0;
    if (LPWSTR *wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i)
            list.append(QString::fromWCharArray(wide[i]));
        // The array is the caller's to free; its strings are copied by now.
        LocalFree(wide);
        return list;
    }
#endif
    // Windows comes here too when CommandLineToArgvW returns null.
    for (int i = 0; i < argc; ++i)
        list.append(QString::fromLocal8Bit(argv[i]));
    return list;
}

} // namespace Console
