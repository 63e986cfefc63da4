#pragma once

#include "platform/AfterPaint.h"

#include <QFuture>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

class NameLookup;
class PicturePrefetch;
class PictureShelf;

// Reading the book's picture files: whole, or at the size they are drawn at, and from what a
// showing decoded meanwhile on the other processor cores. Names are found through the book's
// lookup, as the content tree spells them (NameLookup); with the picture control's source and the
// rule for the size it draws at. No widget here: the picture control and whoever needs a whole
// picture (the strip's motif, the printed page) read through this.
namespace PictureFiles {

// The size, in device pixels, a picture of the stored size `natural` is drawn at.
using DrawSize = std::function<QSize(QSize natural)>;

// Where a picture is drawn in its control's rectangle: at its stored size from the top-left
// corner, or centred (center); scaled to the control (stretch), or kept in its proportions
// (proportional: scaled to fit with stretch, otherwise only made smaller where it does not fit).
struct Placing
{
    bool stretch = false;
    bool proportional = false;
    bool center = false;

    // The rectangle a picture of the stored size `natural` is drawn into, in the coordinates
    // of a control of size `control`.
    QRect rectFor(QSize natural, QSize control) const;
    // The size, in device pixels, a control of size `control` and device pixel ratio `ratio`
    // draws a picture at. The rule keeps what it needs and may be used on any thread.
    DrawSize drawSize(QSize control, qreal ratio) const;
};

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

// Where a picture control's picture comes from, one source at a time: nothing, a whole picture
// given by code, a file read at the size it is drawn at, or a scalable picture drawn at the size
// it is shown at. Each source keeps what it alone needs, so that taking another lets go of all
// the last one held. No widget: the control places, scales and paints what this holds.
class PictureSource
{
public:
    // Returns the picture for a size in the control's pixels and a device pixel ratio: that
    // size times the ratio in pixels, with the ratio set.
    using ScalableDraw = std::function<QPixmap(QSize size, qreal ratio)>;

    // Nothing.
    PictureSource() = default;
    // A whole picture given by code, kept as given.
    static PictureSource whole(const QPixmap &pixmap);
    // The picture of `path`, read at the size `drawSize` gives where that is smaller than
    // stored, taken from `prefetch` when that holds it; raises ProgramError naming the file when
    // it cannot be read.
    static PictureSource file(NameLookup &names, const QString &path,
                              const PictureFiles::DrawSize &drawSize,
                              PicturePrefetch *prefetch = nullptr);
    // The picture of `path` from `shelf`, which holds it whole; raises ProgramError naming the
    // file when it cannot be read.
    static PictureSource file(PictureShelf &shelf, const QString &path);
    // A picture drawn from a scalable source; `natural` is the size its placing works from.
    static PictureSource scalable(QSize natural, ScalableDraw draw);

    bool isScalable() const;
    // The picture's size as stored, which its placing works from (a file's picture may have
    // been read smaller, at the size it is drawn at).
    QSize naturalSize() const;
    // The file this source reads (empty for any other source).
    const QString &fileName() const;
    // The picture as held: whole, as read, or a scalable one drawn at its natural size for
    // `ratio` (kept until releaseDecoded).
    const QPixmap &picture(qreal ratio) const;
    // A scalable picture drawn at `size` (in the control's pixels) for `ratio`; null for any
    // other source.
    QPixmap draw(QSize size, qreal ratio) const;
    // A file's picture read smaller than stored, read again for a place of `size` (in the
    // control's pixels) at `ratio` that it no longer fills, at the size `drawSize` gives; null
    // when nothing is to be read again, or that read fails or gives another size.
    QPixmap readAgainLarger(NameLookup &names, QSize size, qreal ratio,
                            const PictureFiles::DrawSize &drawSize) const;

    // Whether a decoded picture is held now (a scalable one only once drawn).
    bool holdsDecoded() const;
    // Lets go of what a scalable picture drew; a picture given whole or read from a file stays.
    void releaseDecoded();

private:
    struct Whole
    {
        QPixmap pixmap;
    };
    // `read` is the picture at the size it is drawn at where that is smaller than `natural`.
    struct File
    {
        QString path;
        QPixmap read;
        QSize natural;
    };
    // `atNatural` is what picture() last drew, let go of with releaseDecoded.
    struct Scalable
    {
        QSize natural;
        ScalableDraw draw;
        mutable QPixmap atNatural;
    };
    using Source = std::variant<std::monostate, Whole, File, Scalable>;

    explicit PictureSource(Source source) : m_source(std::move(source)) {}

    Source m_source;
};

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

// Picture files a screen shows again and again while it is shown: the plain and hover looks of
// its buttons. They are decoded ahead on the other processor cores, once the screen has been
// painted (stock), and handed out as often as asked, so that the mouse entering or leaving a
// button only swaps pictures. A file that cannot be read raises its error, naming the file,
// each time it is asked for, as reading it then would. Leaving the screen empties the shelf
// (clear): the next showing reads the files anew, another disc's among them; a file that could
// not be read stays so until then. GUI thread only.
class PictureShelf
{
public:
    explicit PictureShelf(NameLookup &names);
    ~PictureShelf();
    PictureShelf(const PictureShelf &) = delete;
    PictureShelf &operator=(const PictureShelf &) = delete;

    // Decodes the files not on the shelf yet, starting once the paints already asked for are
    // done.
    void stock(const QStringList &paths);
    // The picture of `path`: from the shelf, waiting for its decode if it is still under way;
    // a file that was not stocked is read now and kept. Raises ProgramError naming the file
    // when it cannot be read.
    QPixmap picture(const QString &path);
    // Puts a picture read elsewhere on the shelf, whole, so that it is not decoded again; one
    // already on it, or being decoded, stays.
    void keep(const QString &path, const QPixmap &picture);
    // Lets go of every picture and drops what is still to be decoded.
    void clear();

private:
    void startDecodes();
    void dropPending();

    NameLookup &m_names;
    QStringList m_toStock;
    AfterPaint m_stock{[this] { startDecodes(); }};
    QHash<QString, QFuture<QImage>> m_pending;
    // A null picture for a file that could not be read.
    QHash<QString, QPixmap> m_kept;
};
