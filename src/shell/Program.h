#pragma once

#include "frame/Navigator.h"
#include "screens/ColoringBook.h"
#include "screens/MagicBox.h"
#include "screens/SeasonPlayer.h"
#include "shell/AboutBox.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

// The program's six windows, each created once at start and alive until the program ends.
// The program owns them, and nothing else deletes them: they are members, declared in the order
// of creation, so that they are destroyed in reverse order. Every window that lives inside the
// main window (the screens in its host panel, the About box above it) is gone before the main
// window, which removes the fonts at the very end.
class Program
{
public:
    Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Shows the main window maximised, with the picture menu inside.
    void showMainWindow();

    // What the windows know of the book they show.
    Book book;
    // Shows the screens in the main window's host panel.
    Navigator navigator;
    MainWindow mainWindow;
    PictureMenu menu;
    SeasonPlayer seasonPlayer;
    MagicBox magicBox;
    ColoringBook coloringBook;
    AboutBox aboutBox;
};
