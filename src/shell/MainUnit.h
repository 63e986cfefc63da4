#pragma once

#include "platform/AfterPaint.h"

#include <QFrame>
#include <QMainWindow>

#include <memory>

class QAction;
class QMenu;
class FontResources;
class Program;

// The host panel: every screen is its child and fills it.
class HostPanel : public QFrame
{
    Q_OBJECT
public:
    explicit HostPanel(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *e) override;
};

// The main window: the Czech main menu and the host panel in which every screen is shown.
class TMainForm : public QMainWindow
{
    Q_OBJECT
public:
    // The main menu leads to the screens and the About box of `program`, made after this window.
    explicit TMainForm(Program &program);
    ~TMainForm() override;

    // The menu items are named after their captions, accented letters and spaces left out.
    QMenuBar *MainMenu;
    QMenu *Aplikace1;
    QAction *Ons1; // "O nás"
    HostPanel *Panel;
    QAction *Ukonit1; // "&Ukončit"
    QAction *Celrok1; // "&Celý rok"
    QAction *Jaro1;
    QAction *Lto1; // "&Léto"
    QAction *Podzim1;
    QAction *Zima1;
    QAction *N1;              // separator
    QAction *Kouzelnkrabika1; // "&Kouzelná krabička"
    QAction *Omalovnky1;      // "&Omalovánky"
    QAction *N2;              // separator

    // The font files of the "Crimson Text" family, in the order they are registered and removed.
    static const QStringList fontFiles;

    void Ukonit1Click();
    void Ons1Click();
    void Celrok1Click();
    void Jaro1Click();
    void Lto1Click();
    void Podzim1Click();
    void Zima1Click();
    void Kouzelnkrabika1Click();
    void Omalovnky1Click();

    // The size of the restored window: the design's client area below the menu bar.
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
    void FormCreate();
    void FormDestroy();
    void showSeason(int tag);
    void keepFrame();

    Program &m_program;
    bool m_unmanaged = false; // shown on a display without a window manager
    std::unique_ptr<FontResources> m_fonts;
    // The window's icon is read once the window has been painted: reading its four pictures
    // would delay the first paint, and the icon is not part of it.
    AfterPaint m_icon;
    bool m_iconAsked = false;
};
