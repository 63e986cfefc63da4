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

// `path` as the file system resolves it, absolute and clean: every symbolic link followed, one
// at the end that points at nothing yet too, and what does not exist yet kept as
// written.
QString resolved(const QString &path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    // As many links as the system follows before it gives up on a loop.
    for (int links = 0; links < 40;) {
        const QFileInfo info(existing);
        if (info.exists()) {
            existing = info.canonicalFilePath();
            break;
        }
        if (info.isSymLink()) {
            existing = QDir::cleanPath(info.symLinkTarget());
            ++links;
            continue;
        }
        const qsizetype slash = existing.lastIndexOf(QLatin1Char('/'));
        if (slash < 0 || existing == QLatin1String("/"))
            break;
        missing.prepend(existing.mid(slash + 1));
        existing = slash == 0 ? QStringLiteral("/") : existing.left(slash);
    }
    if (missing.isEmpty())
        return existing;
    return (existing.endsWith(QLatin1Char('/')) ? existing : existing + QLatin1Char('/')) +
           missing.join(QLatin1Char('/'));
}

// What of `file` lies below `folder` (both resolved); nothing when the file does not lie below
// the folder.
std::optional<QString> below(const QString &file, const QString &folder)
{
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (file.size() <= prefix.size() || !file.startsWith(prefix))
        return std::nullopt;
    return file.mid(prefix.size());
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

NameLookup::NameLookup(const QString &root)
    : m_root(root.isEmpty() ? QString() : QDir::cleanPath(QDir(root).absolutePath()))
{}

NameLookup::Found NameLookup::find(const QString &path)
{
    Found found;
    const bool relative = QDir::isRelativePath(path);
    // The root is where the program was told the book is; only the names below it are looked up.
    QString current = relative ? m_root : path.left(path.indexOf(QLatin1Char('/')) + 1);
    const QString below = relative ? path : path.mid(current.size());
    if (relative && !m_root.isEmpty())
        found.path =
            m_root.endsWith(QLatin1Char('/')) ? m_root + path : m_root + QLatin1Char('/') + path;
    else
        found.path = path;
    const QStringList names = below.split(QLatin1Char('/'), Qt::SkipEmptyParts);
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

namespace {

// The name, relative to the book's root, of `file` (resolved) when it lies in a content folder.
std::optional<QString> inContentFolder(const QString &root, const QString &file, NameLookup &names)
{
    // The content folders where the book has them, wherever their links lead.
    for (const QString &folder : ContentTree::ContentFolders) {
        const NameLookup::Found found = names.find(root + QLatin1Char('/') + folder);
        if (!found.exists)
            continue;
        if (const std::optional<QString> rest = below(file, resolved(found.path)))
            return QFileInfo(found.path).fileName() + QLatin1Char('/') + *rest;
    }
    // A content folder in another letter case, or one the book lacks: named by the path below
    // the root.
    const std::optional<QString> inBook = below(file, resolved(root));
    if (!inBook)
        return std::nullopt;
    const qsizetype slash = inBook->indexOf(QLatin1Char('/'));
    if (slash < 0)
        return std::nullopt;
    for (const QString &folder : ContentTree::ContentFolders)
        if (inBook->left(slash).compare(folder, Qt::CaseInsensitive) == 0)
            return inBook;
    return std::nullopt;
}

} // namespace

std::optional<QString> ContentTree::ownFile(const QString &root, const QString &path,
                                            NameLookup &names)
{
    // A link is written through to its target: both where the link stands and where it leads
    // must lie outside the content folders.
    const QString clean = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const qsizetype slash = clean.lastIndexOf(QLatin1Char('/'));
    const QString parent = resolved(slash <= 0 ? QStringLiteral("/") : clean.left(slash));
    const QString standing =
        (parent.endsWith(QLatin1Char('/')) ? parent : parent + QLatin1Char('/')) +
        clean.mid(slash + 1);
    if (const std::optional<QString> name = inContentFolder(root, standing, names))
        return name;
    return inContentFolder(root, resolved(clean), names);
}
