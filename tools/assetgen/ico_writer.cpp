/*
 * Turns drawings into 16-colour Windows icon files. toIconImage reduces a drawing to a palette
 * index and a transparency flag per pixel. icoFile then writes the directory for all images,
 * followed by each image's bitmaps through writeImage. imageBytes must equal exactly what
 * writeImage emits, because the directory's sizes and offsets are computed from it before any
 * image is written.
 */
#include "ico_writer.h"

#include "byte_writer.h"

#include <limits>

namespace keld::assetgen {

QList<QRgb> iconPalette()
{
    // Each colour's position in this list is the 4-bit index stored per pixel; toIconImage and
    // writeImage both read this list, so the indices and the written palette agree.
    return {
        qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
        qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xC0, 0xC0, 0xC0),
        qRgb(0x80, 0x80, 0x80), qRgb(0xFF, 0x00, 0x00), qRgb(0x00, 0xFF, 0x00), qRgb(0xFF, 0xFF, 0x00),
        qRgb(0x00, 0x00, 0xFF), qRgb(0xFF, 0x00, 0xFF), qRgb(0x00, 0xFF, 0xFF), qRgb(0xFF, 0xFF, 0xFF),
    };
}

IconImage toIconImage(const QImage& drawing)
{
    const QImage argb = drawing.convertToFormat(QImage::Format_ARGB32);
    const QList<QRgb> palette = iconPalette();
    IconImage icon;
    icon.size = argb.width();
    icon.indices.reserve(icon.size * icon.size);
    icon.transparent.reserve(icon.size * icon.size);
    for (int y = 0; y < icon.size; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < icon.size; ++x) {
            const QRgb c = line[x];
            // Alpha 0..127 counts as transparent; index 0 is still stored under the set mask bit
            // so every nibble is defined.
            if (qAlpha(c) < 128) {
                icon.indices.append(0);
                icon.transparent.append(true);
                continue;
            }
            // Un-premultiplied colour against the sixteen entries, eyes weigh green most.
            int best = 0;
            int bestDistance = std::numeric_limits<int>::max();
            for (int i = 0; i < palette.size(); ++i) {
                const int dr = qRed(c) - qRed(palette[i]);
                const int dg = qGreen(c) - qGreen(palette[i]);
                const int db = qBlue(c) - qBlue(palette[i]);
                // Weighted squared distance: (200,200,200) scores 3·64+4·64+2·64 = 576 against
                // silver and 27225 against white, so it becomes silver. Strict < keeps the lower
                // index on a tie, and the largest sum, 9·255², fits in an int.
                const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            icon.indices.append(static_cast<quint8>(best));
            icon.transparent.append(false);
        }
    }
    return icon;
}

namespace {

int imageBytes(int size)
{
    // The header, sixteen four-byte palette entries, then n rows of the colour bitmap and n rows
    // of the mask, each row dibStride bytes long.
    return 40 + 16 * 4 + dibStride(size, 4) * size + dibStride(size, 1) * size;
}

void writeImage(ByteWriter& out, const IconImage& icon)
{
    const int n = icon.size;
    out.u32(40);
    out.i32(n);
    out.i32(2 * n);  // XOR bitmap and AND mask stacked
    out.u16(1);
    out.u16(4);
    out.u32(0);
    out.u32(static_cast<std::uint32_t>(dibStride(n, 4) * n + dibStride(n, 1) * n));
    out.i32(0);
    out.i32(0);
    out.u32(0);
    out.u32(0);
    for (QRgb c : iconPalette()) {
        out.u8(static_cast<std::uint8_t>(qBlue(c)));
        out.u8(static_cast<std::uint8_t>(qGreen(c)));
        out.u8(static_cast<std::uint8_t>(qRed(c)));
        out.u8(0);
    }
    // Two pixels share a byte, so a row carries n / 2 bytes before padding up to the stride; the
    // inner loop reads x + 1, which needs an even size.
    const int xorPadding = dibStride(n, 4) - n / 2;
    // Bitmap rows are stored bottom row first, while indices runs top row first.
    for (int y = n - 1; y >= 0; --y) {
        for (int x = 0; x < n; x += 2) {
            const int hi = icon.indices[y * n + x];
            const int lo = icon.indices[y * n + x + 1];
            // The left pixel goes in the high nibble.
            out.u8(static_cast<std::uint8_t>((hi << 4) | lo));
        }
        out.zeros(xorPadding);
    }
    const int andStride = dibStride(n, 1);
    for (int y = n - 1; y >= 0; --y) {
        QByteArray row(andStride, '\0');
        // A set bit marks a transparent pixel; the leftmost pixel of each group of eight is the
        // byte's top bit.
        for (int x = 0; x < n; ++x)
            if (icon.transparent[y * n + x])
                row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        for (char b : row)
            out.u8(static_cast<std::uint8_t>(b));
    }
}

}  // namespace

QByteArray icoFile(const QList<IconImage>& images)
{
    ByteWriter out;
    out.u16(0);
    out.u16(1);  // icon, not cursor
    out.u16(static_cast<std::uint16_t>(images.size()));
    // The first image starts after the 6-byte header and one 16-byte entry per image, so with two
    // images it starts at 38.
    int offset = 6 + 16 * static_cast<int>(images.size());
    for (const IconImage& icon : images) {
        // A size of 256 wraps to 0 in this byte, which the icon format reads as 256.
        out.u8(static_cast<std::uint8_t>(icon.size));
        out.u8(static_cast<std::uint8_t>(icon.size));
        out.u8(16);
        out.u8(0);
        out.u16(1);
        out.u16(4);
        out.u32(static_cast<std::uint32_t>(imageBytes(icon.size)));
        out.u32(static_cast<std::uint32_t>(offset));
        offset += imageBytes(icon.size);
    }
    // Written in directory order, so the running offsets computed above match.
    for (const IconImage& icon : images)
        writeImage(out, icon);
    return out.bytes();
}

}  // namespace keld::assetgen
