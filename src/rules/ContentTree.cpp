#include "rules/ContentTree.h"

#include <QDir>
#include <QFileInfo>
#include <QMutexLocker>

namespace {

// Letters in which two names that differ only in case differ.
qsizetype caseDifferences(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    qsizetype differences = std::abs(a.size() - b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            ++differences;
    return differences;
}

} // namespace

QString NameLookup::bestMatch(const QString &name, const QStringList &entries)
{
    QString best;
    qsizetype bestDifferences = 0;
    for (const QString &entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        const qsizetype differences = caseDifferences(entry, name);
        if (best.isNull() || differences < bestDifferences ||
            (differences == bestDifferences && entry < best)) {
            best = entry;
            bestDifferences = differences;
        }
    }
    return best;
}

QStringList NameLookup::listing(const QString &folder)
{
    QMutexLocker lock(&m_mutex);
    const auto kept = m_listings.constFind(folder);
    if (kept != m_listings.cend())
        return *kept;
    ++m_listingCount;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    m_listings.insert(folder, entries);
    return entries;
}

NameLookup::Found NameLookup::find(const QString &path)
{
    Found found;
    found.path = path;
    QString current = path.startsWith(QLatin1Char('/')) ? QStringLiteral("/") : QString();
    const QStringList names = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    bool caseOnly = false;
    for (const QString &name : names) {
        const QString joined = current.isEmpty() ? name
                               : current.endsWith(QLatin1Char('/'))
                                   ? current + name
                                   : current + QLatin1Char('/') + name;
        if (name == QLatin1String(".") || name == QLatin1String("..") ||
            QFileInfo::exists(joined)) {
            current = joined;
            continue;
        }
        const QString match =
            bestMatch(name, listing(current.isEmpty() ? QStringLiteral(".") : current));
        if (match.isNull())
            return found;
        current = joined.left(joined.size() - name.size()) + match;
        caseOnly = true;
    }
    found.exists = true;
    found.caseOnly = caseOnly;
    if (caseOnly)
        found.path = current;
    return found;
}

void NameLookup::forgetListings()
{
    QMutexLocker lock(&m_mutex);
    m_listings.clear();
}

int NameLookup::listingCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_listingCount;
}

bool ContentTree::isDesktopFile(const QFileInfo &file)
{
    const QString name = file.fileName();
    if (name.startsWith(QLatin1Char('.')) || file.isHidden())
        return true;
    for (const char *added : {"Thumbs.db", "ehthumbs.db", "desktop.ini"}) {
        if (name.compare(QLatin1String(added), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QFileInfoList ContentTree::contentFiles(const QString &folder)
{
    QFileInfoList files =
        QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                   QDir::Name | QDir::IgnoreCase);
    files.removeIf([](const QFileInfo &f) { return isDesktopFile(f); });
    return files;
}
