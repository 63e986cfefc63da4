#pragma once

#include "frame/Screen.h"
#include "rules/Season.h"

#include <QPointer>

#include <optional>

class NameLookup;

// The steps by which every screen is shown in the main window's host panel. The program has
// one; the screens and windows that lead to other screens are handed it.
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

    // Hides `leave` (the screen being left, or the target itself), gives the target its season
    // table entry when one is given, makes the host panel its parent and shows it in front of
    // every other screen.
    void showScreen(QWidget *leave, Screen *target,
                    std::optional<SeasonEntry> entry = std::nullopt);

    // A content screen's way back: hides it and brings the picture menu to the front.
    void backToMenu(Screen *from);

private:
    NameLookup &m_names;
    // Not owned: the host panel belongs to the main window, the menu to the host panel.
    QPointer<QWidget> m_hostPanel;
    QPointer<Screen> m_menu;
};
