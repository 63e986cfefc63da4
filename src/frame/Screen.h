#pragma once

#include "rules/Season.h"

#include <QWidget>

class Navigator;

// A screen shown in the main window's host panel. Its show handler runs only when navigation
// turns it from hidden to visible (not when a minimised main window is restored), its hide
// handler only when navigation hides it, and its paint-time layout after every show, on every
// resize and wherever a handler asks for a repaint.
class Screen : public QWidget
{
    Q_OBJECT
public:
    // `navigator` shows the screen and the screens it leads to, and outlives it.
    explicit Screen(Navigator &navigator, QWidget *parent = nullptr);

    Navigator &navigator() const { return m_navigator; }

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
    Navigator &m_navigator;
    SeasonEntry m_entry = SeasonEntry::WholeYear;
    bool m_showPending = false;
};
