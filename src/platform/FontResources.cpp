/*
 * Registers fonts in Qt's application font database on construction and takes them out on
 * destruction.
 */
#include "platform/FontResources.h"

#include "rules/ContentTree.h"

#include <QFontDatabase>

FontResources::FontResources(NameLookup &names, const QStringList &files)
{
    for (const QString &file : files)
        m_ids.append(QFontDatabase::addApplicationFont(names.resolve(file)));
}

FontResources::~FontResources()
{
    removeAll();
}

void FontResources::removeAll()
{
    for (int id : std::as_const(m_ids))
        if (id >= 0)
            QFontDatabase::removeApplicationFont(id);
    // Emptied so that the destructor removes nothing twice after an explicit call.
    m_ids.clear();
}
