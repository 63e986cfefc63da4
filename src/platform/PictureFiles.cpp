#include "platform/PictureFiles.h"

#include "rules/ContentTree.h"
#include "rules/Layout.h"
#include "rules/ProgramError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The words the user reads, in the translations' context "PictureFiles".
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PictureFiles)
};

QImage decode(NameLookup &names, const QString &path)
{
    QImageReader reader(names.resolve(path));
    reader.setAutoTransform(false);
    return reader.read();
}

[[noreturn]] void throwUnreadable(NameLookup &names, const QString &path)
{
    const QFileInfo info(names.resolve(path));
    const QString why = !info.exists() ? Texts::tr("soubor neexistuje")
                        : info.isDir() ? Texts::tr("je to složka, ne obrázek")
                                       : Texts::tr("obrázek nelze přečíst");
    throw ProgramError(Texts::tr("Nelze načíst obrázek „%1“: %2.").arg(path, why));
}

// The format the screen draws from, so that the GUI thread only wraps the picture.
QImage forScreen(const QImage &image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

// Half the size each way, every pixel the mean of four: far cheaper than a smooth scale, and as
// smooth at exactly a half. The picture is grey (as line drawings are stored; halved before it
// is made fit for the screen, which costs more than the rest) or in one of forScreen's formats.
QImage halved(const QImage &image)
{
    const int w = image.width() / 2, h = image.height() / 2;
    QImage out(w, h, image.format());
    if (image.format() == QImage::Format_Grayscale8) {
        for (int y = 0; y < h; ++y) {
            const uchar *a = image.constScanLine(2 * y);
            const uchar *b = image.constScanLine(2 * y + 1);
            uchar *o = out.scanLine(y);
            for (int x = 0; x < w; ++x)
                o[x] = uchar((a[2 * x] + a[2 * x + 1] + b[2 * x] + b[2 * x + 1] + 2) / 4);
        }
        return out;
    }
    for (int y = 0; y < h; ++y) {
        const auto *a = reinterpret_cast<const quint32 *>(image.constScanLine(2 * y));
        const auto *b = reinterpret_cast<const quint32 *>(image.constScanLine(2 * y + 1));
        auto *o = reinterpret_cast<quint32 *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const quint32 p[4] = {a[2 * x], a[2 * x + 1], b[2 * x], b[2 * x + 1]};
            // Two channels at a time, each with room for the sum of four.
            quint64 even = 0, odd = 0;
            for (quint32 q : p) {
                even += (q & 0x00ff00ffu);
                odd += (q >> 8) & 0x00ff00ffu;
            }
            even = ((even + 0x00020002u) >> 2) & 0x00ff00ffu;
            odd = ((odd + 0x00020002u) >> 2) & 0x00ff00ffu;
            o[x] = quint32(even | (odd << 8));
        }
    }
    return out;
}

PictureFiles::Decoded decodeForScreen(NameLookup *names, const QString &path)
{
    const QImage image = decode(*names, path);
    if (image.isNull())
        return {};
    return {forScreen(image), image.size()};
}

// Decodes a picture at the size it is drawn at, scaled the rest of the way as the paint
// would scale it.
PictureFiles::Decoded decodeAtSize(NameLookup *names, const QString &path,
                                   const PictureFiles::DrawSize &drawSize)
{
    PictureFiles::Decoded decoded = PictureFiles::readAtSize(*names, path, drawSize);
    if (decoded.image.isNull())
        return {};
    QImage image = forScreen(decoded.image);
    const QSize drawn = drawSize(decoded.natural);
    if (!drawn.isEmpty() && image.size() != drawn && image.width() >= drawn.width() &&
        image.height() >= drawn.height())
        image = image.scaled(drawn, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return {image, decoded.natural};
}

} // namespace

namespace PictureFiles {

Decoded readAtSize(NameLookup &names, const QString &path, const DrawSize &drawSize)
{
    QImageReader reader(names.resolve(path));
    reader.setAutoTransform(false);
    const QSize natural = reader.size();
    const QSize drawn = drawSize(natural);
    if (drawn.width() <= 0 || drawn.height() <= 0 || drawn.width() >= natural.width() ||
        drawn.height() >= natural.height())
        return {reader.read(), natural};
    // A JPEG decodes fastest at a half, a quarter or an eighth of its size: it is read at the
    // smallest of those that is not smaller than drawn, and the rest is scaled afterwards.
    if (reader.format() == "jpeg") {
        for (int k : {8, 4, 2}) {
            const QSize part((natural.width() + k - 1) / k, (natural.height() + k - 1) / k);
            if (part.width() >= drawn.width() && part.height() >= drawn.height()) {
                reader.setScaledSize(part);
                return {reader.read(), natural};
            }
        }
    }
    // Other formats are read whole: halved while that stays at least as large as drawn, and
    // the rest is scaled afterwards.
    if (natural.width() >= 2 * drawn.width() && natural.height() >= 2 * drawn.height()) {
        QImage image = reader.read();
        if (image.format() != QImage::Format_Grayscale8)
            image = forScreen(image);
        while (!image.isNull() && image.width() >= 2 * drawn.width() &&
               image.height() >= 2 * drawn.height())
            image = halved(image);
        return {image, natural};
    }
    reader.setScaledSize(drawn);
    return {reader.read(), natural};
}

QImage read(NameLookup &names, const QString &path, PicturePrefetch *prefetch)
{
    const std::optional<QImage> prefetched =
        prefetch ? prefetch->take(path) : std::optional<QImage>();
    const QImage image = prefetched ? *prefetched : decode(names, path);
    if (image.isNull())
        throwUnreadable(names, path);
    return image;
}

Decoded readToDraw(NameLookup &names, const QString &path, const DrawSize &drawSize,
                   PicturePrefetch *prefetch)
{
    std::optional<Decoded> decoded = prefetch ? prefetch->takeDecoded(path) : std::nullopt;
    if (!decoded)
        decoded = readAtSize(names, path, drawSize);
    if (decoded->image.isNull())
        throwUnreadable(names, path);
    return *decoded;
}

QRect Placing::rectFor(QSize natural, QSize control) const
{
    return Layout::fitRect(natural, control, stretch, proportional, center);
}

DrawSize Placing::drawSize(QSize control, qreal ratio) const
{
    // Where the picture lies does not change its size.
    const Placing placing = *this;
    return [=](QSize natural) { return placing.rectFor(natural, control).size() * ratio; };
}

} // namespace PictureFiles

namespace {

// One lambda for each of a variant's types, for std::visit.
template <class... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <class... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

} // namespace

PictureSource PictureSource::whole(const QPixmap &pixmap)
{
    return PictureSource(Whole{pixmap});
}

PictureSource PictureSource::file(NameLookup &names, const QString &path,
                                  const PictureFiles::DrawSize &drawSize, PicturePrefetch *prefetch)
{
    // Reading and scaling in one go costs no more than reading, and the paint then only copies
    // the picture.
    const PictureFiles::Decoded decoded = PictureFiles::readToDraw(names, path, drawSize, prefetch);
    QPixmap read = QPixmap::fromImage(decoded.image);
    const QSize natural = decoded.natural.isValid() ? decoded.natural : read.size();
    return PictureSource(File{path, std::move(read), natural});
}

PictureSource PictureSource::file(PictureShelf &shelf, const QString &path)
{
    QPixmap read = shelf.picture(path);
    const QSize natural = read.size();
    return PictureSource(File{path, std::move(read), natural});
}

PictureSource PictureSource::scalable(QSize natural, ScalableDraw draw)
{
    return PictureSource(Scalable{natural, std::move(draw), {}});
}

bool PictureSource::isScalable() const
{
    return std::holds_alternative<Scalable>(m_source);
}

QSize PictureSource::naturalSize() const
{
    return std::visit(Overloaded{
                          [](const std::monostate &) { return QSize(); },
                          [](const Whole &whole) { return whole.pixmap.size(); },
                          [](const File &file) { return file.natural; },
                          [](const Scalable &scalable) { return scalable.natural; },
                      },
                      m_source);
}

const QString &PictureSource::fileName() const
{
    static const QString none;
    const auto *file = std::get_if<File>(&m_source);
    return file ? file->path : none;
}

const QPixmap &PictureSource::picture(qreal ratio) const
{
    static const QPixmap none;
    return std::visit(Overloaded{
                          [](const std::monostate &) -> const QPixmap & { return none; },
                          [](const Whole &whole) -> const QPixmap & { return whole.pixmap; },
                          [](const File &file) -> const QPixmap & { return file.read; },
                          [ratio](const Scalable &scalable) -> const QPixmap & {
                              scalable.atNatural = scalable.draw(scalable.natural, ratio);
                              return scalable.atNatural;
                          },
                      },
                      m_source);
}

QPixmap PictureSource::draw(QSize size, qreal ratio) const
{
    const auto *scalable = std::get_if<Scalable>(&m_source);
    return scalable ? scalable->draw(size, ratio) : QPixmap();
}

QPixmap PictureSource::readAgainLarger(NameLookup &names, QSize size, qreal ratio,
                                       const PictureFiles::DrawSize &drawSize) const
{
    const auto *file = std::get_if<File>(&m_source);
    if (!file || file->read.size() == file->natural)
        return {};
    const QSize drawn = size * ratio;
    if (drawn == file->read.size())
        return {};
    if (file->read.width() >= size.width() * ratio && file->read.height() >= size.height() * ratio)
        return {};
    const PictureFiles::Decoded reread = PictureFiles::readAtSize(names, file->path, drawSize);
    if (reread.image.isNull() || reread.natural != file->natural || reread.image.size() != drawn)
        return {};
    QPixmap larger = QPixmap::fromImage(reread.image);
    larger.setDevicePixelRatio(ratio);
    return larger;
}

bool PictureSource::holdsDecoded() const
{
    // Asks no source to draw: a scalable picture holds only what was last drawn.
    return std::visit(Overloaded{
                          [](const std::monostate &) { return false; },
                          [](const Whole &whole) { return !whole.pixmap.isNull(); },
                          [](const File &file) { return !file.read.isNull(); },
                          [](const Scalable &scalable) { return !scalable.atNatural.isNull(); },
                      },
                      m_source);
}

void PictureSource::releaseDecoded()
{
    if (const auto *scalable = std::get_if<Scalable>(&m_source))
        scalable->atNatural = QPixmap();
}

PicturePrefetch::PicturePrefetch(NameLookup &names, const QStringList &paths) : m_names(names)
{
    for (const QString &path : paths)
        if (!m_pending.contains(path))
            m_pending.insert(path, {QtConcurrent::run(decodeForScreen, &m_names, path), false});
}

PicturePrefetch::~PicturePrefetch()
{
    // Only a showing that ended early leaves decodes here.
    for (Pending &pending : m_pending)
        pending.future.cancel();
    for (Pending &pending : m_pending)
        pending.future.waitForFinished();
}

void PicturePrefetch::addAtDrawSize(const QString &path, const PictureFiles::DrawSize &drawSize)
{
    if (!m_pending.contains(path))
        m_pending.insert(path, {QtConcurrent::run(decodeAtSize, &m_names, path, drawSize), true});
}

std::optional<PictureFiles::Decoded> PicturePrefetch::takeIf(const QString &path, bool atDrawSize)
{
    const auto it = m_pending.constFind(path);
    if (it == m_pending.cend() || (it->atDrawSize && !atDrawSize))
        return std::nullopt;
    QFuture<PictureFiles::Decoded> future = it->future;
    m_pending.erase(it);
    return future.result();
}

std::optional<PictureFiles::Decoded> PicturePrefetch::takeDecoded(const QString &path)
{
    return takeIf(path, true);
}

PictureShelf::PictureShelf(NameLookup &names) : m_names(names) {}

PictureShelf::~PictureShelf()
{
    dropPending();
}

void PictureShelf::stock(const QStringList &paths)
{
    for (const QString &path : paths)
        if (!m_kept.contains(path) && !m_pending.contains(path) && !m_toStock.contains(path))
            m_toStock.append(path);
    if (!m_toStock.isEmpty())
        m_stock.request();
}

void PictureShelf::startDecodes()
{
    for (const QString &path : std::exchange(m_toStock, {}))
        if (!m_kept.contains(path) && !m_pending.contains(path))
            m_pending.insert(
                path, QtConcurrent::run([names = &m_names, path] { return decode(*names, path); }));
}

QPixmap PictureShelf::picture(const QString &path)
{
    auto kept = m_kept.constFind(path);
    if (kept == m_kept.cend()) {
        m_toStock.removeOne(path);
        const auto pending = m_pending.constFind(path);
        QImage image;
        if (pending != m_pending.cend()) {
            image = pending->result();
            m_pending.erase(pending);
        } else {
            image = decode(m_names, path);
        }
        kept = m_kept.insert(path, image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    }
    if (kept->isNull())
        throwUnreadable(m_names, path);
    return *kept;
}

void PictureShelf::keep(const QString &path, const QPixmap &picture)
{
    if (picture.isNull() || m_kept.contains(path) || m_pending.contains(path))
        return;
    m_toStock.removeOne(path);
    m_kept.insert(path, picture);
}

void PictureShelf::clear()
{
    m_stock.cancel();
    m_toStock.clear();
    dropPending();
    m_kept.clear();
}

void PictureShelf::dropPending()
{
    // Decodes under way look their files up in the book's lookup, which the shelf does not
    // keep: they are waited for; those not started never start.
    for (QFuture<QImage> &pending : m_pending)
        pending.cancel();
    for (QFuture<QImage> &pending : m_pending)
        pending.waitForFinished();
    m_pending.clear();
}

std::optional<QImage> PicturePrefetch::take(const QString &path)
{
    // A picture decoded at its drawn size is no use to a reader of the whole picture; it is
    // left for the picture control it was decoded for.
    const std::optional<PictureFiles::Decoded> decoded = takeIf(path, false);
    if (!decoded)
        return std::nullopt;
    return decoded->image;
}
