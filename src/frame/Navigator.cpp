/*
 * Both ways of changing screens end in show(), which hides the screen being left, hands the target
 * its entry, adopts it into the host panel and brings it to the front.
 */
#include "frame/Navigator.h"

#include "rules/ContentTree.h"

Navigator::Navigator(NameLookup &names) : m_names(names) {}

void Navigator::setHost(QWidget *hostPanel, Screen *menu)
{
    m_hostPanel = hostPanel;
    m_menu = menu;
}

void Navigator::setScreen(SeasonEntry entry, Screen *screen)
{
    m_screens[std::size_t(entry)] = screen;
}

void Navigator::open(SeasonEntry entry, Screen *from)
{
    Screen *target = screen(entry);
    if (!target)
        return;
    show(from ? from : target, target, &entry);
}

void Navigator::backToMenu(Screen *from)
{
    show(from, m_menu, nullptr);
}

void Navigator::show(QWidget *leave, Screen *target, const SeasonEntry *entry)
{
    // Folders listed to find names that differ in letter case are listed anew for each showing.
    m_names.forgetListings();
    if (leave)
        leave->hide();
    // Set before show(), so that whatever runs at the showing already reads the new entry.
    if (entry)
        target->setSeasonEntry(*entry);
    // Qt hides a widget when it is reparented, so this has to come before show().
    if (target->parentWidget() != m_hostPanel) {
        target->setParent(m_hostPanel);
        if (m_hostPanel)
            target->setGeometry(m_hostPanel->contentsRect());
    }
    target->show();
    target->raise();
}
