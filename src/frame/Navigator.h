#pragma once

#include "frame/Screen.h"
#include "rules/Season.h"

#include <QPointer>

#include <array>

class NameLookup;

// The one way screens are shown in the main window's host panel. The program has one; the
// screens and windows that lead to other screens are handed it, and ask it for an entry of the
// season table, never for a screen.
class Navigator
{
public:
    // A showing forgets the folder listings `names` keeps.
    explicit Navigator(NameLookup &names);
    Navigator(const Navigator &) = delete;
    Navigator &operator=(const Navigator &) = delete;

    // The main window's host panel and the picture menu, set once the menu is made.
    void setHost(QWidget *hostPanel, Screen *menu);
    QWidget *hostPanel() const { return m_hostPanel; }
    Screen *menu() const { return m_menu; }
    // The content screen that shows `entry`.
    void setScreen(SeasonEntry entry, Screen *screen);
    Screen *screen(SeasonEntry entry) const { return m_screens[std::size_t(entry)]; }

    // Shows the screen of `entry` with that entry, in front of every other screen. Left from
    // `from` (a tile of the picture menu), that screen is hidden first. Without one (a command of
    // the menu bar) the target itself is hidden first, so that it is built anew also when it is
    // in front, and whatever else is shown stays shown beneath it.
    void open(SeasonEntry entry, Screen *from = nullptr);

    // A content screen's way back: hides it and brings the picture menu to the front.
    void backToMenu(Screen *from);

private:
    // Hides `leave`, gives `target` its entry when one is given, makes the host panel its
    // parent and shows it in front.
    void show(QWidget *leave, Screen *target, const SeasonEntry *entry);

    NameLookup &m_names;
    // Not owned: the host panel belongs to the main window, the screens to the host panel.
    QPointer<QWidget> m_hostPanel;
    QPointer<Screen> m_menu;
    std::array<QPointer<Screen>, SeasonEntryCount> m_screens;
};
