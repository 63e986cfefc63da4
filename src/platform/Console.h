#pragma once

#include <QStringList>

// Where the program was started from, for the errors it meets before it has a window.
namespace Console {

// Whether a terminal shows what the program writes to standard error. Not so when it was started
// from a desktop launcher or a file manager (on Windows a windowed program has no console), nor
// when standard error goes to a file.
bool showsStandardError();

// Whether a window can be shown at all: not in a text console or over a remote shell, where Qt
// would end the program for want of a display.
bool hasDisplay();

// The program's arguments as the user gave them, `argv` those main() was given. On Windows they
// come from the command line in UTF-16: `argv` holds only what the system's ANSI code page can
// spell, and a book folder named with other letters (Ľ on a Western Windows) would be lost.
QStringList arguments(int argc, char **argv);

} // namespace Console
