#include "frame/Navigator.h"

#include "rules/ContentTree.h"

Navigator::Navigator(NameLookup &names) : m_names(names) {}

void Navigator::setHost(QWidget *hostPanel, Screen *menu)
{
    m_hostPanel = hostPanel;
    m_menu = menu;
}

void Navigator::showScreen(QWidget *leave, Screen *target, std::optional<SeasonEntry> entry)
{
    // Folders listed to find names that differ in letter case are listed anew for each showing.
    m_names.forgetListings();
    if (leave)
        leave->hide();
    if (entry)
        target->setSeasonEntry(*entry);
    if (target->parentWidget() != m_hostPanel) {
        target->setParent(m_hostPanel);
        if (m_hostPanel)
            target->setGeometry(m_hostPanel->contentsRect());
    }
    target->show();
    target->raise();
}

void Navigator::backToMenu(Screen *from)
{
    showScreen(from, m_menu);
}
