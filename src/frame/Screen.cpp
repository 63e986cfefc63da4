#include "frame/Screen.h"

#include "frame/Navigator.h"
#include "platform/Application.h"
#include "platform/Picture.h"

#include <QShowEvent>

#include <exception>

Screen::Screen(Navigator &navigator, QWidget *parent) : QWidget(parent), m_navigator(navigator) {}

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
    // An error in the show handler ends it; the screen stays visible and is laid out before the
    // error is shown, so that the message stands over the screen as it will stay, not over one
    // half built.
    std::exception_ptr error;
    try {
        onShown();
    } catch (const std::exception &) {
        error = std::current_exception();
    }
    Application::runHandler([this] { repaintScreen(); });
    if (error)
        Application::runHandler([&error] { std::rethrow_exception(error); });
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
        if (this != m_navigator.menu())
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
