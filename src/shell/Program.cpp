#include "shell/Program.h"

#include "screens/ColoringBookUnit.h"
#include "screens/MagicBoxUnit.h"
#include "screens/PlaylistUnit.h"
#include "shell/CreditUnit.h"
#include "shell/MainUnit.h"
#include "shell/MenuUnit.h"

TMainForm *MainForm = nullptr;
TMenuForm *MenuForm = nullptr;
TPlaylistForm *PlaylistForm = nullptr;
TMagicBoxForm *MagicBoxForm = nullptr;
TColoringBookForm *ColoringBookForm = nullptr;
TCreditForm *CreditForm = nullptr;

namespace {
template <typename T, typename... Args>
T *create(std::unique_ptr<T> &slot, T *&global, Args &&...args)
{
    slot = std::make_unique<T>(std::forward<Args>(args)...);
    global = slot.get();
    return global;
}
} // namespace

Program::Program()
{
    create(m_main, MainForm);
    create(m_menu, MenuForm);
    create(m_playlist, PlaylistForm);
    create(m_magicBox, MagicBoxForm);
    create(m_coloringBook, ColoringBookForm);
    create(m_credit, CreditForm, MainForm);
}

Program::~Program()
{
    // The last created first; the main window, which removes the fonts, at the very end.
    m_credit.reset();
    CreditForm = nullptr;
    m_coloringBook.reset();
    ColoringBookForm = nullptr;
    m_magicBox.reset();
    MagicBoxForm = nullptr;
    m_playlist.reset();
    PlaylistForm = nullptr;
    m_menu.reset();
    MenuForm = nullptr;
    m_main.reset();
    MainForm = nullptr;
}

void Program::showMainWindow()
{
    // The window keeps its restored size, so that the window manager has a place to restore
    // it to with its title bar in sight.
    MainForm->showMaximized();
}
