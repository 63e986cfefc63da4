#pragma once

#include "screens/ColoringBookUnit.h"
#include "screens/MagicBoxUnit.h"
#include "screens/PlaylistUnit.h"
#include "shell/CreditUnit.h"
#include "shell/MainUnit.h"
#include "shell/MenuUnit.h"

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

    TMainForm MainForm;
    TMenuForm MenuForm;
    TPlaylistForm PlaylistForm;
    TMagicBoxForm MagicBoxForm;
    TColoringBookForm ColoringBookForm;
    TCreditForm CreditForm;
};
