#pragma once

// The book and the windows of a whole program under test, by the names the program gives them.
// A test class that starts the program derives from this and binds the names to the program it
// started.

#include "shell/MainWindow.h"
#include "shell/Program.h"

#include <QTest>

struct ProgramWindows
{
    Book *book = nullptr;
    MainWindow *mainWindow = nullptr;
    PictureMenu *menu = nullptr;
    SeasonPlayer *seasonPlayer = nullptr;
    MagicBox *magicBox = nullptr;
    ColoringBook *coloringBook = nullptr;
    AboutBox *aboutBox = nullptr;

    void windowsOf(Program &program)
    {
        book = &program.book();
        mainWindow = program.mainWindow();
        menu = program.menu();
        seasonPlayer = program.seasonPlayer();
        magicBox = program.magicBox();
        coloringBook = program.coloringBook();
        aboutBox = program.aboutBox();
    }

    // Binds the names to `program` and shows its main window; true once the window is exposed.
    [[nodiscard]] bool showWindowsOf(Program &program)
    {
        windowsOf(program);
        program.showMainWindow();
        return QTest::qWaitForWindowExposed(mainWindow);
    }
};
