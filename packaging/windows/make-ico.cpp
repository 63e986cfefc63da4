// make-ico: writes the product icon for Windows from the drawn icon pictures.
//
//   make-ico <output.ico> <picture.png>...
//
// Every picture (square, up to 256 pixels) goes into the icon three times: in 32-bit colour
// with its alpha channel, in 256 colours and in 16 colours (the standard Windows palette), the
// last two with a transparency mask. The 256-pixel image in 32-bit colour is stored as PNG,
// as Windows expects for that size; all other images are device-independent bitmaps.

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QList>
#include <QSaveFile>
#include <QStringList>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

namespace {

struct Entry
{
    int size;
    int bitCount;
    QByteArray data;
};

int fail(const QString &message)
{
    std::fprintf(stderr, "make-ico: %s\n", qPrintable(message));
    return 1;
}

void put16(QByteArray &out, quint16 v)
{
    const quint16 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 2);
}

void put32(QByteArray &out, quint32 v)
{
    const quint32 le = qToLittleEndian(v);
    out.append(reinterpret_cast<const char *>(&le), 4);
}

// Bytes of one bitmap row, padded to whole 32-bit words.
int rowBytes(int width, int bitCount)
{
    return (width * bitCount + 31) / 32 * 4;
}

// The pixels that stay transparent in the images with a mask.
bool transparentAt(const QImage &image, int x, int y)
{
    return qAlpha(image.pixel(x, y)) < 128;
}

// The 16 colours of the standard Windows palette, black first.
QList<QRgb> windowsPalette16()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// A palette of at most `count` colours for the picture: its most frequent colours, each
// gathered with its near neighbours (five bits per channel), black always among them.
QList<QRgb> popularColours(const QImage &image, int count)
{
    QHash<QRgb, int> frequency;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++frequency[image.pixel(x, y) & 0xf8f8f8];
    QList<QPair<int, QRgb>> ranked;
    for (auto it = frequency.cbegin(); it != frequency.cend(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    QList<QRgb> table{qRgb(0, 0, 0)};
    for (const auto &r : ranked) {
        if (table.size() == count)
            break;
        // The middle of the gathered colours' cell.
        const QRgb c = qRgb(qRed(r.second) | 4, qGreen(r.second) | 4, qBlue(r.second) | 4);
        if (r.second != 0)
            table.append(c);
    }
    return table;
}

// The colours without their alpha: transparent pixels black, the others in their own colour,
// not darkened by their partial transparency.
QImage opaqueColours(const QImage &image)
{
    QImage out(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            out.setPixel(x, y,
                         transparentAt(image, x, y) ? qRgb(0, 0, 0)
                                                    : qRgb(qRed(p), qGreen(p), qBlue(p)));
        }
    return out;
}

// BITMAPINFOHEADER of an icon image: the height counts the colour bitmap and the mask.
void putBitmapHeader(QByteArray &out, int size, int bitCount, int colours)
{
    put32(out, 40);
    put32(out, quint32(size));
    put32(out, quint32(size * 2));
    put16(out, 1);
    put16(out, quint16(bitCount));
    put32(out, 0); // no compression
    put32(out, quint32((rowBytes(size, bitCount) + rowBytes(size, 1)) * size));
    put32(out, 0);
    put32(out, 0);
    put32(out, quint32(colours));
    put32(out, 0);
}

// The AND mask, bottom row first: 1 where the screen shows through.
void putMask(QByteArray &out, const QImage &image)
{
    const int size = image.width();
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(rowBytes(size, 1), '\0');
        for (int x = 0; x < size; ++x)
            if (transparentAt(image, x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
}

QByteArray trueColourBitmap(const QImage &image)
{
    const int size = image.width();
    QByteArray out;
    putBitmapHeader(out, size, 32, 0);
    for (int y = size - 1; y >= 0; --y)
        for (int x = 0; x < size; ++x) {
            const QRgb p = image.pixel(x, y);
            out.append(char(qBlue(p)));
            out.append(char(qGreen(p)));
            out.append(char(qRed(p)));
            out.append(char(qAlpha(p)));
        }
    putMask(out, image);
    return out;
}

QByteArray pngImage(const QImage &image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

// A palette image of 4 or 8 bits per pixel. The transparent pixels take a black entry of the
// palette, so that the colour bitmap leaves the screen unchanged where the mask lets it through.
QByteArray paletteBitmap(const QImage &image, int bitCount)
{
    const int size = image.width();
    const QImage colours = opaqueColours(image);
    const QImage indexed =
        bitCount == 4 ? colours.convertToFormat(QImage::Format_Indexed8, windowsPalette16(),
                                                Qt::ThresholdDither)
                      : colours.convertToFormat(QImage::Format_Indexed8,
                                                popularColours(colours, 256), Qt::ThresholdDither);
    QList<QRgb> table = indexed.colorTable();
    const int entries = 1 << bitCount;
    int black = int(table.indexOf(qRgb(0, 0, 0)));
    if (black < 0 && table.size() < entries) {
        black = int(table.size());
        table.append(qRgb(0, 0, 0));
    }
    if (black < 0 || table.size() > entries)
        return {};
    table.resize(entries, qRgb(0, 0, 0));

    QByteArray out;
    putBitmapHeader(out, size, bitCount, entries);
    for (QRgb c : table) {
        out.append(char(qBlue(c)));
        out.append(char(qGreen(c)));
        out.append(char(qRed(c)));
        out.append('\0');
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(rowBytes(size, bitCount), '\0');
        for (int x = 0; x < size; ++x) {
            const int index = transparentAt(image, x, y) ? black : indexed.pixelIndex(x, y);
            if (bitCount == 8)
                row[x] = char(index);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
        }
        out.append(row);
    }
    putMask(out, image);
    return out;
}

QByteArray iconFile(const QList<Entry> &entries)
{
    QByteArray out;
    put16(out, 0);
    put16(out, 1); // an icon, not a cursor
    put16(out, quint16(entries.size()));
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (const Entry &e : entries) {
        out.append(char(e.size >= 256 ? 0 : e.size));
        out.append(char(e.size >= 256 ? 0 : e.size));
        out.append(char(e.bitCount == 4 ? 16 : 0));
        out.append('\0');
        put16(out, 1);
        put16(out, quint16(e.bitCount));
        put32(out, quint32(e.data.size()));
        put32(out, offset);
        offset += quint32(e.data.size());
    }
    for (const Entry &e : entries)
        out.append(e.data);
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3)
        return fail(QStringLiteral("usage: make-ico <output.ico> <picture.png>..."));
    QList<QImage> images;
    for (int i = 2; i < argc; ++i) {
        const QString path = QString::fromLocal8Bit(argv[i]);
        QImage image(path);
        if (image.isNull())
            return fail(QStringLiteral("cannot read %1").arg(path));
        if (image.width() != image.height() || image.width() > 256)
            return fail(QStringLiteral("%1 is not a square of at most 256 pixels").arg(path));
        images.append(image.convertToFormat(QImage::Format_ARGB32));
    }

    QList<Entry> entries;
    for (const QImage &image : images) {
        const int size = image.width();
        entries.append({size, 32, size >= 256 ? pngImage(image) : trueColourBitmap(image)});
    }
    for (int bitCount : {8, 4})
        for (const QImage &image : images) {
            QByteArray data = paletteBitmap(image, bitCount);
            if (data.isEmpty())
                return fail(
                    QStringLiteral("no room for black in the %1-bit palette").arg(bitCount));
            entries.append({image.width(), bitCount, data});
        }

    const QString output = QString::fromLocal8Bit(argv[1]);
    QSaveFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(iconFile(entries)) < 0 || !file.commit())
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}
