#pragma once

#include "platform/AfterPaint.h"
#include "rules/Season.h"

#include <QFrame>
#include <QMainWindow>
#include <QPointer>

#include <memory>

class QAction;
class QMenu;
class AboutBox;
class Book;
class FontResources;
class Navigator;

// The host panel: every screen is its child and fills it. The screens go with the panel, in
// reverse order of their coming into it: the content screens before the picture menu.
class HostPanel : public QFrame
{
    Q_OBJECT
public:
    explicit HostPanel(QWidget *parent = nullptr);
    ~HostPanel() override;

protected:
    void resizeEvent(QResizeEvent *e) override;
    void childEvent(QChildEvent *e) override;

private:
    // The panel's children in the order they came into it (raising one changes Qt's order).
    QList<QPointer<QObject>> m_arrivals;
};

// The main window: the main menu and the host panel in which every screen is shown.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The main menu opens the screens through `navigator` and shows the window's About box; the
    // window reads its fonts from `book`. Both outlive the window.
    MainWindow(Navigator &navigator, Book &book);
    ~MainWindow() override;

    // The main menu: "&Aplikace" with the screens and "&Ukončit", and "O nás" beside it.
    QMenuBar *mainMenu() const { return m_menuBar; }
    QMenu *appMenu() const { return m_appMenu; }
    QAction *aboutAction() const { return m_aboutAction; }
    QAction *quitAction() const { return m_quitAction; }
    QAction *wholeYearAction() const { return m_wholeYearAction; }
    QAction *springAction() const { return m_springAction; }
    QAction *summerAction() const { return m_summerAction; }
    QAction *autumnAction() const { return m_autumnAction; }
    QAction *winterAction() const { return m_winterAction; }
    QAction *magicBoxAction() const { return m_magicBoxAction; }
    QAction *coloringBookAction() const { return m_coloringBookAction; }
    // The panel every screen is shown in.
    HostPanel *hostPanel() const { return m_hostPanel; }
    AboutBox *aboutBox() const { return m_aboutBox; }

    // The font files of the "Crimson Text" family, in the order they are registered and removed.
    static const QStringList fontFiles;

    void quit();
    void showAbout();

    // The size of the restored window: a client area of 635 × 299 below the menu bar.
    QSize restoredSize() const;

    // Where nothing maximised the window shown maximised (an X server without a window
    // manager: a kiosk, a bare test display), gives it the whole screen, so that the layout
    // made for the screen is not cut off. A window the window manager looks after is left alone.
    void fillScreenIfUnmanaged();

protected:
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void keepFrame();

    QMenuBar *m_menuBar;
    QMenu *m_appMenu;
    QAction *m_wholeYearAction, *m_springAction, *m_summerAction, *m_autumnAction, *m_winterAction;
    QAction *m_magicBoxAction, *m_coloringBookAction, *m_quitAction;
    QAction *m_aboutAction;
    HostPanel *m_hostPanel;
    AboutBox *m_aboutBox = nullptr;
    bool m_unmanaged = false; // shown on a display without a window manager
    // The book's fonts, registered while the window lives; removed only after every window
    // inside it is gone (~MainWindow).
    std::unique_ptr<FontResources> m_fonts;
    // The window's icon is read once the window has been painted: reading its four pictures
    // would delay the first paint, and the icon is not part of it.
    AfterPaint m_icon;
    bool m_iconAsked = false;
};
