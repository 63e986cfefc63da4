#pragma once

#include "rules/Season.h"

#include <QWidget>

#include <optional>

// A screen shown in the main window's host panel. Its show handler runs only when navigation
// turns it from hidden to visible (not when a minimised main window is restored), its hide
// handler only when navigation hides it, and its paint-time layout after every show, on every
// resize and wherever a handler asks for a repaint.
class Screen : public QWidget
{
    Q_OBJECT
public:
    explicit Screen(QWidget *parent = nullptr);

    // The screen's entry of the season table; set only by navigation.
    SeasonEntry seasonEntry() const { return m_entry; }
    void setSeasonEntry(SeasonEntry entry) { m_entry = entry; }

    void setVisible(bool visible) override;

    // Runs the paint-time layout now, then repaints.
    void repaintScreen();

protected:
    virtual void onShown() {}
    virtual void onLeft() {}
    virtual void layOut() {}

    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    SeasonEntry m_entry = SeasonEntry::WholeYear;
    bool m_showPending = false;
};

// The steps by which every screen is shown in the host panel.
namespace Navigation {

// The main window's host panel and the picture menu, set once at start.
void setHost(QWidget *hostPanel, Screen *menu);
QWidget *hostPanel();
Screen *menu();

// Hides `leave` (the screen being left, or the target itself), gives the target its season table
// entry when one is given, makes the host panel its parent and shows it in front of every other
// screen.
void showScreen(QWidget *leave, Screen *target, std::optional<SeasonEntry> entry = std::nullopt);

// A content screen's way back: hides it and brings the picture menu to the front.
void backToMenu(Screen *from);

} // namespace Navigation
