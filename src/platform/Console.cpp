#include "platform/Console.h"

#include <QtGlobal>

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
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
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("DISPLAY");
#endif
}

} // namespace Console
