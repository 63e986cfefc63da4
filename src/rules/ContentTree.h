#pragma once

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// Names in a content tree. Trees are prepared on Windows, whose file systems match names without
// regard to letter case; here a folder "Image" or a file "MP3/List.txt" must still be found when
// the program asks for "image" or "MP3/list.txt".
//
// A path is found name by name. Each name is taken as it is when that entry exists; otherwise
// the entry of the same folder whose name differs from it only in letter case (accented letters
// included) is taken. Where several entries differ only in case, the one that differs in the
// fewest letters wins, and among those the first in code-unit order ("List.txt" before
// "list.TXT" for "list.txt"; "LIST.TXT" before "list.TXT" when both differ in as many): the
// choice never depends on the order in which the file system lists a folder.
class NameLookup
{
public:
    // Where a path was found.
    struct Found
    {
        QString path;          // the path to open; the path as asked when nothing matched
        bool exists = false;   // every name of the path was found
        bool caseOnly = false; // at least one name was found only by letter case
    };

    // A lookup of paths below `root` (a book's folder); with no root, relative paths are the
    // working directory's.
    explicit NameLookup(const QString &root = {});

    // The folder relative paths are found in.
    const QString &root() const { return m_root; }

    // Finds `path`, absolute or relative to the root, with "/" between names. The path found is
    // absolute; only the names below the root are looked up.
    Found find(const QString &path);

    // find(path).path
    QString resolve(const QString &path) { return find(path).path; }

    // Forgets the listings kept so far: a folder is listed at most once between two calls.
    void forgetListings();

    // How many folders have been listed so far.
    int listingCount() const;

    // Of `entries`, the one that matches `name` by the rule above; empty when none does.
    static QString bestMatch(const QString &name, const QStringList &entries);

private:
    QStringList listing(const QString &folder);

    const QString m_root;
    mutable QMutex m_mutex;
    QHash<QString, QStringList> m_listings;
    int m_listingCount = 0;
};

// The names of a content tree, relative to its root (the book's folder): every
// file and folder the program reads, but for the season table's pictures, which are named by
// the table (Season.h), the recordings, named by the audio path rule (Catalogue.h), and the
// colouring pages, named by the files found in their folders.
namespace ContentTree {

// The poem catalogue, and the folder of the recordings beside it.
inline const QString CatalogueFile = QStringLiteral("MP3/list.txt");
inline const QString RecordingFolder = QStringLiteral("MP3");

// The pictures: the season table's, the playback buttons' and the magic box's arrows.
inline const QString PictureFolder = QStringLiteral("image");

// The colouring pages, and their thumbnails under the same names.
inline const QString PageFolder = QStringLiteral("coloringbook");
inline const QString PreviewFolder = QStringLiteral("coloringbook/preview");

// The font family "Crimson Text".
inline const QString FontFolder = QStringLiteral("crimson_text");

// The folders the program reads every file of: the catalogue and the recordings, the pictures,
// the colouring pages with their thumbnails, and the fonts.
inline const std::array<QString, 4> ContentFolders = {RecordingFolder, PictureFolder, PageFolder,
                                                      FontFolder};

// A picture of image/.
inline QString picture(const QString &name)
{
    return PictureFolder + QLatin1Char('/') + name;
}

// A colouring page and its thumbnail, by file name.
inline QString page(const QString &name)
{
    return PageFolder + QLatin1Char('/') + name;
}
inline QString preview(const QString &name)
{
    return PreviewFolder + QLatin1Char('/') + name;
}

// A picture button's two files in image/: the plain picture, and the one shown while the mouse
// is over it (for a playback button also while it is the active one).
struct ButtonPictures
{
    QString plain;
    QString hover;
};

// The playback buttons' pictures: play, pause, stop and loop, in the order of their buttons.
inline const std::array<ButtonPictures, 4> PlaybackButtons = {{
    {QStringLiteral("play.jpg"), QStringLiteral("play_hover.jpg")},
    {QStringLiteral("pause.jpg"), QStringLiteral("pause_hover.jpg")},
    {QStringLiteral("stop.jpg"), QStringLiteral("stop_hover.jpg")},
    {QStringLiteral("replay.jpg"), QStringLiteral("replay_hover.jpg")},
}};

// The magic box's arrows: add to the playlist, take out of it.
inline const ButtonPictures ArrowRight{QStringLiteral("arrowRight.png"),
                                       QStringLiteral("arrowRight_hover.png")};
inline const ButtonPictures ArrowLeft{QStringLiteral("arrowLeft.png"),
                                      QStringLiteral("arrowLeft_hover.png")};

// Whether a file is one that desktops and file systems add to folders, not content: hidden
// files (".DS_Store", "._name" and every other name that starts with a dot, and files hidden
// on Windows), and Windows' "Thumbs.db", "ehthumbs.db" and "desktop.ini" in any letter case.
bool isDesktopFile(const QFileInfo &file);

// The files of a content folder that are content, in name order regardless of letter case:
// no folders, and none that isDesktopFile() names.
QFileInfoList contentFiles(const QString &folder);

// The book's own file at `path`, which nothing the program writes may replace or add to: its
// name relative to the book's `root` ("MP3/list.txt") when the file lies inside a content folder;
// nothing when it lies elsewhere, a new file in the root folder among them. Both paths are taken
// as the file system resolves them: "." and "..", symbolic links (also one that points at a file
// not there yet) and the book reached by another path all lead to the same file. A content
// folder is the one `names` finds, in the letter case the book has it, also where it is a link
// to another disc; a folder or file of the root whose name matches a content folder's but for
// letter case counts as one too, since the lookup may find it there.
std::optional<QString> ownFile(const QString &root, const QString &path, NameLookup &names);

// The font files, in the order they are registered and removed.
inline const std::array<QString, 6> FontFiles = {
    QStringLiteral("CrimsonText-Roman.ttf"),    QStringLiteral("CrimsonText-BoldItalic.ttf"),
    QStringLiteral("CrimsonText-Italic.ttf"),   QStringLiteral("CrimsonText-Bold.ttf"),
    QStringLiteral("CrimsonText-Semibold.ttf"), QStringLiteral("CrimsonText-SemiboldItalic.ttf"),
};

// A font file of crimson_text/.
inline QString font(const QString &name)
{
    return FontFolder + QLatin1Char('/') + name;
}

} // namespace ContentTree
