#include "frame/Screen.h"

#include "platform/Application.h"
#include "platform/Picture.h"
#include "rules/ContentTree.h"

#include <QPointer>
#include <QShowEvent>

Screen::Screen(QWidget *parent) : QWidget(parent) {}

void Screen::setVisible(bool visible)
{
    if (visible && isHidden())
        m_showPending = true;
    QWidget::setVisible(visible);
}

void Screen::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    if (e->spontaneous() || !m_showPending)
        return;
    m_showPending = false;
    // An error in the show handler ends it; the screen stays visible and is still laid out.
    Application::runHandler([this] { onShown(); });
    Application::runHandler([this] { repaintScreen(); });
}

void Screen::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    if (!e->spontaneous() && isHidden()) {
        Application::runHandler([this] { onLeft(); });
        // A screen that is left keeps no picture it can have again when it is next shown:
        // built-in pictures come back from BuiltinArt's shared copies, scaled copies are
        // scaled again.
        for (Picture *picture : findChildren<Picture *>())
            picture->releaseDecoded();
        // What that freed goes back to the system; not when the menu is left, as a showing
        // is just starting then.
        if (this != Navigation::menu())
            Application::giveBackFreedMemory();
    }
}

void Screen::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    if (isVisible())
        Application::runHandler([this] { layOut(); });
}

void Screen::repaintScreen()
{
    layOut();
    update();
}

namespace Navigation {
namespace {
QPointer<QWidget> g_host;
QPointer<Screen> g_menu;
} // namespace

void setHost(QWidget *hostPanel, Screen *menu)
{
    g_host = hostPanel;
    g_menu = menu;
}

QWidget *hostPanel()
{
    return g_host;
}

Screen *menu()
{
    return g_menu;
}

void showScreen(QWidget *leave, Screen *target, std::optional<SeasonEntry> entry)
{
    // Folders listed to find names that differ in letter case are listed anew for each showing.
    ContentTree::names().forgetListings();
    if (leave)
        leave->hide();
    if (entry)
        target->setSeasonEntry(*entry);
    if (target->parentWidget() != g_host) {
        target->setParent(g_host);
        if (g_host)
            target->setGeometry(g_host->contentsRect());
    }
    target->show();
    target->raise();
}

void backToMenu(Screen *from)
{
    showScreen(from, g_menu);
}

} // namespace Navigation
