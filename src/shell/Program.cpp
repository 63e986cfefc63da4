#include "shell/Program.h"

#include <QTimer>

Program::Program(const QString &bookFolder, Language language)
    : m_book(bookFolder), m_navigator(m_book.names()), m_art(language),
      m_mainWindow(std::make_unique<MainWindow>(m_navigator, m_book))
{
    HostPanel *host = m_mainWindow->hostPanel();
    m_menu = new PictureMenu(m_navigator, m_art, host);
    m_seasonPlayer = new SeasonPlayer(m_book, m_navigator, m_art, nullptr, host);
    m_magicBox = new MagicBox(m_book, m_navigator, m_art, nullptr, nullptr, host);
    m_coloringBook = new ColoringBook(m_book, m_navigator, m_art, nullptr, host);
    for (SeasonEntry entry : SeasonPlayerEntries)
        m_navigator.setScreen(entry, m_seasonPlayer);
    m_navigator.setScreen(SeasonEntry::MagicBox, m_magicBox);
    m_navigator.setScreen(SeasonEntry::ColoringBook, m_coloringBook);
}

Program::~Program()
{
    // The main window takes every other window with it, and only then removes the fonts.
    m_mainWindow.reset();
}

void Program::showMainWindow()
{
    // The window keeps its restored size, so that the window manager has a place to restore
    // it to with its title bar in sight.
    m_mainWindow->showMaximized();
    // A window manager maximises the window at once when it maps it; half a second later a
    // window still at its restored size and without a frame has none.
    QTimer::singleShot(500, m_mainWindow.get(), [this] { m_mainWindow->fillScreenIfUnmanaged(); });
}
