#pragma once

#include "art/BuiltinArt.h"
#include "frame/Navigator.h"
#include "rules/Book.h"
#include "rules/Language.h"
#include "screens/ColoringBook.h"
#include "screens/MagicBox.h"
#include "screens/SeasonPlayer.h"
#include "shell/AboutBox.h"
#include "shell/MainWindow.h"
#include "shell/PictureMenu.h"

#include <memory>

// The program: the book it shows, the navigator, the built-in art and the six windows, each
// window made once at start and alive until the program ends. Every object has one owner. The
// program owns the book, the navigator, the built-in art and the main window; the other windows
// belong to their Qt parents: the picture menu and the content screens to the main window's host
// panel, the About box to the main window. The program only points at them; no window points
// back at the program.
class Program
{
public:
    // The program showing the book in `bookFolder`, in `language`: its words come from the
    // translations installed on the application object; its pictures with words are drawn in
    // the same language.
    explicit Program(const QString &bookFolder, Language language = Language::Czech);
    // The windows go first, as they read the book, navigate and draw built-in art.
    ~Program();
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;

    // Shows the main window maximised, with the picture menu inside.
    void showMainWindow();

    Book &book() { return m_book; }
    Navigator &navigator() { return m_navigator; }
    BuiltinArt::Cache &art() { return m_art; }

    MainWindow *mainWindow() const { return m_mainWindow.get(); }
    PictureMenu *menu() const { return m_menu; }
    SeasonPlayer *seasonPlayer() const { return m_seasonPlayer; }
    MagicBox *magicBox() const { return m_magicBox; }
    ColoringBook *coloringBook() const { return m_coloringBook; }
    AboutBox *aboutBox() const { return m_mainWindow->aboutBox(); }

private:
    Book m_book;
    Navigator m_navigator;
    BuiltinArt::Cache m_art;
    std::unique_ptr<MainWindow> m_mainWindow;
    // Owned by their Qt parents, inside the main window.
    PictureMenu *m_menu = nullptr;
    SeasonPlayer *m_seasonPlayer = nullptr;
    MagicBox *m_magicBox = nullptr;
    ColoringBook *m_coloringBook = nullptr;
};
