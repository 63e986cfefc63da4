#include "shell/Program.h"

#include <QTimer>

Program::Program()
    : navigator(book.names()), mainWindow(*this), menu(navigator, mainWindow.hostPanel(), *this),
      seasonPlayer(book, navigator), magicBox(book, navigator), coloringBook(book, navigator),
      aboutBox(&mainWindow)
{}

void Program::showMainWindow()
{
    // The window keeps its restored size, so that the window manager has a place to restore
    // it to with its title bar in sight.
    mainWindow.showMaximized();
    // A window manager maximises the window at once when it maps it; half a second later a
    // window still at its restored size and without a frame has none.
    QTimer::singleShot(500, &mainWindow, [this] { mainWindow.fillScreenIfUnmanaged(); });
}
