#pragma once

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <functional>
#include <optional>

class NameLookup;
class PicturePrefetch;

// Reading the book's picture files: whole, or at the size they are drawn at, and from what a
// showing decoded meanwhile on the other processor cores. Names are found through the book's
// lookup, as the content tree spells them (NameLookup). No widget here: the picture control and
// whoever needs a whole picture (the strip's motif, the printed page) read through this.
namespace PictureFiles {

// The size, in device pixels, a picture of the stored size `natural` is drawn at.
using DrawSize = std::function<QSize(QSize natural)>;

struct Decoded
{
    QImage image;
    QSize natural; // the picture's stored size
};

// Reads a whole picture file, taken from `prefetch` when that holds it; raises ProgramError
// naming the file when it cannot be read.
QImage read(NameLookup &names, const QString &path, PicturePrefetch *prefetch = nullptr);

// Reads a picture file at the size `drawSize` gives for its stored size, taken from `prefetch`
// when that holds it (decoded whole or at that size); raises ProgramError naming the file when
// it cannot be read.
Decoded readToDraw(NameLookup &names, const QString &path, const DrawSize &drawSize,
                   PicturePrefetch *prefetch = nullptr);

// Reads a picture file at the size `drawSize` gives for its stored size. A picture drawn
// smaller than stored is decoded smaller: a JPEG at the smallest of a half, a quarter or an
// eighth of its size that is not smaller than drawn, any other picture at the drawn size.
// A null picture when the file cannot be read; no error.
Decoded readAtSize(NameLookup &names, const QString &path, const DrawSize &drawSize);

} // namespace PictureFiles

// Picture files that a showing is about to read, decoded meanwhile on the other processor
// cores. The showing makes one on its stack and hands it to the reads it makes; such a read
// takes the file's picture from it instead of decoding the file again, and a file that cannot
// be read raises its error at that read, as it would without the prefetch. Each prefetched
// picture is handed out once. Decodes nobody asked for (the showing ended early) are dropped:
// those not started yet never start, those under way are waited for when the prefetch goes, as
// they look their files up in `names`, which the prefetch does not keep. Made and read on the
// GUI thread only.
class PicturePrefetch
{
public:
    PicturePrefetch(NameLookup &names, const QStringList &paths);
    ~PicturePrefetch();
    // Adds a file to be read at the size `drawSize` gives (a picture drawn smaller than stored
    // is read and scaled down), for the picture control that draws it.
    void addAtDrawSize(const QString &path, const PictureFiles::DrawSize &drawSize);
    PicturePrefetch(const PicturePrefetch &) = delete;
    PicturePrefetch &operator=(const PicturePrefetch &) = delete;

    // The whole picture decoded for `path`, waiting for it if need be; nothing when this
    // prefetch does not hold the file whole.
    std::optional<QImage> take(const QString &path);
    // As take(), also for a picture decoded at its drawn size, and with its stored size.
    std::optional<PictureFiles::Decoded> takeDecoded(const QString &path);

private:
    struct Pending
    {
        QFuture<PictureFiles::Decoded> future;
        bool atDrawSize;
    };
    std::optional<PictureFiles::Decoded> takeIf(const QString &path, bool atDrawSize);

    NameLookup &m_names;
    QHash<QString, Pending> m_pending;
};
