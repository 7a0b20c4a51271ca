/*
 * Turns a QImage into the bytes of an uncompressed Windows bitmap file. bmp24 and bmp8 both start
 * with writeHeaders, then write rows bottom to top through a ByteWriter, padding each row to
 * dibStride. bmp8 puts its palette, four bytes per entry, between the headers and the pixels, so
 * the pixel offset grows with paletteEntries.
 */
#include "bmp_writer.h"

#include "byte_writer.h"

namespace keld::assetgen {
namespace {

// With no palette the pixels start at byte 14 + 40 = 54.
constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;
// 96 dots per inch, as a screen capture would carry.
constexpr std::int32_t pixelsPerMetre = 3780;

// Width 3 at 24 bits gives a stride of ((72 + 31) / 32) * 4 = 12, so height 2 gives 24 pixel bytes
// and a file size of 54 + 24 = 78.
void writeHeaders(ByteWriter& out, int width, int height, int bitsPerPixel, int paletteEntries)
{
    const int imageSize = dibStride(width, bitsPerPixel) * height;
    const int offset = fileHeaderSize + infoHeaderSize + paletteEntries * 4;
    out.u8('B');
    out.u8('M');
    out.u32(static_cast<std::uint32_t>(offset + imageSize));
    out.u16(0);
    out.u16(0);
    out.u32(static_cast<std::uint32_t>(offset));

    out.u32(infoHeaderSize);
    out.i32(width);
    out.i32(height);  // positive: bottom-up
    out.u16(1);
    out.u16(static_cast<std::uint16_t>(bitsPerPixel));
    out.u32(0);  // BI_RGB
    out.u32(static_cast<std::uint32_t>(imageSize));
    out.i32(pixelsPerMetre);
    out.i32(pixelsPerMetre);
    // Colours used is the palette length; the zero after it counts every colour as important.
    out.u32(static_cast<std::uint32_t>(paletteEntries));
    out.u32(0);
}

}  // namespace

QByteArray bmp24(const QImage& image)
{
    // RGB32 lets each scanline be read as QRgb whatever format came in; alpha is dropped.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const int w = rgb.width();
    const int h = rgb.height();
    ByteWriter out;
    writeHeaders(out, w, h, 24, 0);
    // Width 3: 12 - 9 = 3 zero bytes after each row.
    const int padding = dibStride(w, 24) - w * 3;
    for (int y = h - 1; y >= 0; --y) {
        const auto* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Bitmap pixels are stored blue, green, red.
            out.u8(static_cast<std::uint8_t>(qBlue(line[x])));
            out.u8(static_cast<std::uint8_t>(qGreen(line[x])));
            out.u8(static_cast<std::uint8_t>(qRed(line[x])));
        }
        out.zeros(padding);
    }
    return out.bytes();
}

QByteArray bmp8(const QImage& indexed, const QList<QRgb>& palette)
{
    Q_ASSERT(indexed.format() == QImage::Format_Indexed8);
    const int w = indexed.width();
    const int h = indexed.height();
    ByteWriter out;
    // The entry count comes from the palette argument, not the image's colour table.
    writeHeaders(out, w, h, 8, static_cast<int>(palette.size()));
    for (QRgb c : palette) {
        out.u8(static_cast<std::uint8_t>(qBlue(c)));
        out.u8(static_cast<std::uint8_t>(qGreen(c)));
        out.u8(static_cast<std::uint8_t>(qRed(c)));
        // The fourth byte of each palette entry is reserved.
        out.u8(0);
    }
    const int padding = dibStride(w, 8) - w;
    for (int y = h - 1; y >= 0; --y) {
        const uchar* line = indexed.constScanLine(y);
        for (int x = 0; x < w; ++x)
            out.u8(line[x]);
        out.zeros(padding);
    }
    return out.bytes();
}

}  // namespace keld::assetgen
