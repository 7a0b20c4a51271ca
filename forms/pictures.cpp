#include "forms/pictures.h"

#include "forms/utf8.h"

#include <QImageReader>
#include <QResource>
#include <QtEndian>

#include <cstring>
#include <optional>

namespace keld {

namespace {

// The windows show fifty pictures, all made when the quiz window is: they are
// read here straight from the compiled-in bytes, each row copied or turned
// once into what the screen paints from. Qt's BMP reading, though built into
// QtGui, reads through a device a row at a time, widens 24-bit pixels one by
// one and, asked through QImage::loadFromData, loads every image plugin on
// the way: about five times the instructions of this reading, enough to take
// the quiz window's start past its target. Qt's ICO reading is a plugin,
// whose loading alone costs the start-up to the first window more than 2 %
// (README, Performance). Anything these two formats do not cover still goes
// to Qt's readers.
quint32 readLe32(const uchar* p) { return qFromLittleEndian<quint32>(p); }
quint16 readLe16(const uchar* p) { return qFromLittleEndian<quint16>(p); }

constexpr qsizetype kInfoHeaderSize = 40;

// The pixels of one device-independent bitmap: BITMAPINFOHEADER, palette, rows.
struct Dib {
    int width = 0, height = 0, bitCount = 0;
    const uchar* palette = nullptr;
    int paletteSize = 0;
    const uchar* rows = nullptr;  // bottom row first
    qsizetype stride = 0;
};

// `height` is the header's for a BMP and half of it for an icon, whose mask follows the rows.
std::optional<Dib> readDib(const uchar* header, const uchar* end, const uchar* rows, bool icon)
{
    if (end - header < kInfoHeaderSize || readLe32(header) != kInfoHeaderSize)
        return std::nullopt;
    Dib dib;
    dib.width = static_cast<qint32>(readLe32(header + 4));
    const qint32 height = static_cast<qint32>(readLe32(header + 8));
    dib.height = icon ? height / 2 : height;
    dib.bitCount = readLe16(header + 14);
    const quint32 compression = readLe32(header + 16);
    const quint32 coloursUsed = readLe32(header + 32);
    if (dib.width <= 0 || dib.height <= 0 || readLe16(header + 12) != 1 || compression != 0)
        return std::nullopt;
    if (dib.bitCount != 4 && dib.bitCount != 8 && dib.bitCount != 24)
        return std::nullopt;
    if (dib.bitCount <= 8) {
        dib.paletteSize = coloursUsed ? static_cast<int>(coloursUsed) : 1 << dib.bitCount;
        if (dib.paletteSize > 1 << dib.bitCount)
            return std::nullopt;
        dib.palette = header + kInfoHeaderSize;
        if (end - dib.palette < 4 * qsizetype(dib.paletteSize))
            return std::nullopt;
    }
    if (!rows)
        rows = header + kInfoHeaderSize + 4 * dib.paletteSize;
    dib.rows = rows;
    dib.stride = ((qsizetype(dib.width) * dib.bitCount + 31) / 32) * 4;
    if (rows < header || end - rows < dib.stride * dib.height)
        return std::nullopt;
    return dib;
}

QList<QRgb> colourTable(const Dib& dib)
{
    QList<QRgb> table(dib.paletteSize);
    for (int i = 0; i < dib.paletteSize; ++i) {
        const uchar* bgr = dib.palette + 4 * i;
        table[i] = qRgb(bgr[2], bgr[1], bgr[0]);
    }
    return table;
}

// One row of blue-green-red triples to opaque pixels, four pixels (twelve
// bytes) to three reads.
void bgrRow(const uchar* in, QRgb* out, int width)
{
    constexpr quint32 opaque = 0xff000000u;
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 12) {
        const quint32 a = qFromLittleEndian<quint32>(in);
        const quint32 b = qFromLittleEndian<quint32>(in + 4);
        const quint32 c = qFromLittleEndian<quint32>(in + 8);
        out[x] = opaque | (a & 0xffffff);
        out[x + 1] = opaque | a >> 24 | (b & 0xffff) << 8;
        out[x + 2] = opaque | b >> 16 | (c & 0xff) << 16;
        out[x + 3] = opaque | c >> 8;
    }
    for (; x < width; ++x, in += 3)
        out[x] = opaque | in[2] << 16 | in[1] << 8 | in[0];
}

// One image of an icon: its colours where the mask is clear, transparent where it is set.
QImage decodeIconImage(const Dib& dib)
{
    QImage image(dib.width, dib.height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const QList<QRgb> table = dib.bitCount <= 8 ? colourTable(dib) : QList<QRgb>();
    const uchar* mask = dib.rows + dib.stride * dib.height;
    const qsizetype maskStride = ((qsizetype(dib.width) + 31) / 32) * 4;
    for (int y = 0; y < dib.height; ++y) {
        const uchar* row = dib.rows + y * dib.stride;
        const uchar* maskRow = mask + y * maskStride;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(dib.height - 1 - y));
        for (int x = 0; x < dib.width; ++x) {
            if (maskRow[x / 8] & (0x80 >> (x % 8))) {
                out[x] = 0;
                continue;
            }
            int index = 0;
            switch (dib.bitCount) {
            case 4: index = (row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0f; break;
            case 8: index = row[x]; break;
            default: out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]); continue;
            }
            out[x] = index < table.size() ? table[index] : qRgb(0, 0, 0);
        }
    }
    return image;
}

QByteArray resourceBytes(const QString& path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    return resource.compressionAlgorithm() == QResource::NoCompression
               ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size())
               : resource.uncompressedData();
}

// Any other picture: Qt's readers, the largest image of the file.
QImage readWithPlugins(const QString& path)
{
    QImageReader reader(path);
    QImage image;
    for (int i = 0, n = std::max(1, reader.imageCount()); i < n; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        QImage candidate = reader.read();
        if (candidate.width() > image.width())
            image = std::move(candidate);
    }
    return image;
}

// An uncompressed BMP of 8 or 24 bits per pixel, stored bottom row first; null
// for any other. An 8-bit picture keeps its palette, a quarter of the memory of
// 32-bit pixels; a 24-bit one becomes the 32-bit pixels the screen paints with,
// as its three-byte rows would otherwise be converted again at every paint.
QImage decodeBmp(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* end = data + bytes.size();
    if (bytes.size() < 14 + kInfoHeaderSize || data[0] != 'B' || data[1] != 'M')
        return {};
    const quint32 pixelsAt = readLe32(data + 10);
    if (pixelsAt >= quint32(bytes.size()))
        return {};
    const auto dib = readDib(data + 14, end, data + pixelsAt, false);
    if (!dib || dib->bitCount == 4)
        return {};
    const bool indexed = dib->bitCount == 8;
    QImage image(dib->width, dib->height, indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
    if (image.isNull())
        return {};
    if (indexed)
        image.setColorTable(colourTable(*dib));
    for (int y = 0; y < dib->height; ++y) {
        const uchar* in = dib->rows + y * dib->stride;
        uchar* out = image.scanLine(dib->height - 1 - y);
        if (indexed)
            std::memcpy(out, in, static_cast<std::size_t>(dib->width));
        else
            bgrRow(in, reinterpret_cast<QRgb*>(out), dib->width);
    }
    return image;
}

// Every image of an ICO, in the file's order; empty when the file is of another kind.
QList<QImage> decodeIco(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    const uchar* end = data + bytes.size();
    if (bytes.size() < 6 || readLe16(data) != 0 || readLe16(data + 2) != 1)
        return {};
    const int count = readLe16(data + 4);
    if (bytes.size() < 6 + 16 * qsizetype(count))
        return {};
    QList<QImage> images;
    for (int i = 0; i < count; ++i) {
        const quint32 at = readLe32(data + 6 + 16 * i + 12);
        if (at >= quint32(bytes.size()))
            return {};
        const auto dib = readDib(data + at, end, nullptr, true);
        if (!dib || end - dib->rows < (dib->stride + ((qsizetype(dib->width) + 31) / 32) * 4) * dib->height)
            return {};
        QImage image = decodeIconImage(*dib);
        if (image.isNull())
            return {};
        images.append(std::move(image));
    }
    return images;
}

}  // namespace

QPixmap decodePicture(std::string_view resource)
{
    const QString path = toQString(resource);
    const QByteArray bytes = resourceBytes(path);
    QImage image = decodeBmp(bytes);
    if (image.isNull()) {
        // An icon holds a 32 x 32 and a 16 x 16 image: a picture view shows the larger.
        for (QImage& candidate : decodeIco(bytes)) {
            if (candidate.width() > image.width())
                image = std::move(candidate);
        }
    }
    if (image.isNull())
        image = readWithPlugins(path);
    // A palette picture is painted from its palette; left to itself, fromImage
    // would widen it to 32 bits.
    const Qt::ImageConversionFlags flags =
        image.format() == QImage::Format_Indexed8 ? Qt::NoFormatConversion : Qt::AutoColor;
    return QPixmap::fromImage(std::move(image), flags);
}

QIcon decodeIcon(std::string_view resource)
{
    const QString path = toQString(resource);
    const QList<QImage> images = decodeIco(resourceBytes(path));
    if (images.isEmpty())
        return QIcon(path);
    QIcon icon;
    for (const QImage& image : images)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

}  // namespace keld
