#pragma once

#include <QList>
#include <QStringList>

class NameLookup;

// Font files registered for this program only, for as long as the object lives. Files that
// are missing or cannot be registered are skipped silently; text then uses a substitute face.
class FontResources
{
public:
    // The files are found through `names`, the book's lookup.
    FontResources(NameLookup &names, const QStringList &files);
    ~FontResources();
    FontResources(const FontResources &) = delete;
    FontResources &operator=(const FontResources &) = delete;

    // Removes the registered files, in the order they were registered.
    void removeAll();

    // Font database ids of the files, in registration order; -1 where registration failed.
    const QList<int> &ids() const { return m_ids; }

private:
    QList<int> m_ids;
};
