#pragma once

#include <memory>

class TMainForm;
class TMenuForm;
class TPlaylistForm;
class TMagicBoxForm;
class TColoringBookForm;
class TCreditForm;

// The program's six windows, each created once at start and alive until it ends.
extern TMainForm *MainForm;
extern TMenuForm *MenuForm;
extern TPlaylistForm *PlaylistForm;
extern TMagicBoxForm *MagicBoxForm;
extern TColoringBookForm *ColoringBookForm;
extern TCreditForm *CreditForm;

// Creates the six windows in order (the main window first) and destroys them in reverse order,
// the main window last.
class Program
{
public:
    Program();
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Shows the main window maximised, with the picture menu inside.
    void showMainWindow();

private:
    std::unique_ptr<TMainForm> m_main;
    std::unique_ptr<TMenuForm> m_menu;
    std::unique_ptr<TPlaylistForm> m_playlist;
    std::unique_ptr<TMagicBoxForm> m_magicBox;
    std::unique_ptr<TColoringBookForm> m_coloringBook;
    std::unique_ptr<TCreditForm> m_credit;
};
