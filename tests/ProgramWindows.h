#pragma once

// The windows of a whole program under test, by the names the program gives them. A test class
// that starts the program derives from this and binds the names to the program it started.

#include "shell/Program.h"

struct ProgramWindows
{
    TMainForm *MainForm = nullptr;
    TMenuForm *MenuForm = nullptr;
    TPlaylistForm *PlaylistForm = nullptr;
    TMagicBoxForm *MagicBoxForm = nullptr;
    TColoringBookForm *ColoringBookForm = nullptr;
    TCreditForm *CreditForm = nullptr;

    void windowsOf(Program &program)
    {
        MainForm = &program.MainForm;
        MenuForm = &program.MenuForm;
        PlaylistForm = &program.PlaylistForm;
        MagicBoxForm = &program.MagicBoxForm;
        ColoringBookForm = &program.ColoringBookForm;
        CreditForm = &program.CreditForm;
    }
};
