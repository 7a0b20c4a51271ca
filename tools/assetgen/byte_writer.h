#pragma once
// Little-endian field writer for the BMP and ICO headers.

#include <QByteArray>

#include <cstdint>

namespace keld::assetgen {

class ByteWriter {
public:
    void u8(std::uint8_t v) { bytes_.append(static_cast<char>(v)); }
    void u16(std::uint16_t v)
    {
        u8(static_cast<std::uint8_t>(v & 0xFF));
        u8(static_cast<std::uint8_t>(v >> 8));
    }
    void u32(std::uint32_t v)
    {
        u16(static_cast<std::uint16_t>(v & 0xFFFF));
        u16(static_cast<std::uint16_t>(v >> 16));
    }
    void i32(std::int32_t v) { u32(static_cast<std::uint32_t>(v)); }
    void zeros(int count) { bytes_.append(count, '\0'); }
    const QByteArray& bytes() const { return bytes_; }
    int size() const { return static_cast<int>(bytes_.size()); }

private:
    QByteArray bytes_;
};

// Rows of a device-independent bitmap are padded to a multiple of four bytes.
constexpr int dibStride(int width, int bitsPerPixel)
{
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

}  // namespace keld::assetgen
