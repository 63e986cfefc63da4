#pragma once

#include <QWidget>

// A screen shown in the main window's host panel. Its show handler runs only when navigation
// turns it from hidden to visible (not when a minimised main window is restored), its hide
// handler only when navigation hides it, and its paint-time layout after every show, on every
// resize and wherever a handler asks for a repaint.
class Screen : public QWidget
{
    Q_OBJECT
public:
    explicit Screen(QWidget *parent = nullptr);

    // Selects the screen's entry of the season table; written only by navigation.
    int Tag = 0;

    void setVisible(bool visible) override;

    // Runs the paint-time layout now, then repaints.
    void repaintScreen();

protected:
    virtual void FormShow() {}
    virtual void FormHide() {}
    virtual void FormPaint() {}

    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    bool m_showPending = false;
};

// The steps by which every screen is shown in the host panel.
namespace Navigation {

// The main window's host panel and the picture menu, set once at start.
void setHost(QWidget *hostPanel, Screen *menu);
QWidget *hostPanel();
Screen *menu();

// Hides `leave` (the screen being left, or the target itself), sets the target's Tag when one
// is given, makes the host panel its parent and shows it in front of every other screen.
void showScreen(QWidget *leave, Screen *target, int tag = -1);

// A content screen's way back: hides it and brings the picture menu to the front.
void backToMenu(Screen *from);

} // namespace Navigation
