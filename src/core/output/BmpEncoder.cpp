/*
 * Builds an uncompressed 32-bit BMP file in memory: a 14-byte file header, a 40-byte info header,
 * then the raster's rows, last scan line first. Put16 and Put32 write little-endian integers at
 * fixed offsets into a string that is sized and zero-filled in advance.
 */
#include "output/BmpEncoder.h"

#include <cstring>

namespace ferrolens {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
// The pixel data starts right after the two headers, at byte 54.
constexpr std::size_t kPixelOffset = kFileHeaderSize + kInfoHeaderSize;

void Put16(std::string& out, std::size_t pos, std::uint16_t value)
{
    out[pos] = static_cast<char>(value & 0xFF);
    out[pos + 1] = static_cast<char>(value >> 8);
}

void Put32(std::string& out, std::size_t pos, std::uint32_t value)
{
    for (std::size_t i = 0; i < 4; ++i)
        out[pos + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

}  // namespace

std::string EncodeBmp32(const CRasterImage& image)
{
    const auto width = static_cast<std::size_t>(image.Width());
    const auto height = static_cast<std::size_t>(image.Height());
    const std::size_t rowBytes = width * 4;
    // Zero-filled, so every header field not set below stays 0. Rows of 4-byte pixels are always
    // multiples of 4 bytes and need no padding: 650 x 450 gives 54 + 2600 * 450 = 1 170 054 bytes.
    std::string out(kPixelOffset + rowBytes * height, '\0');
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 2, static_cast<std::uint32_t>(out.size()));
    Put32(out, 10, static_cast<std::uint32_t>(kPixelOffset));
    Put32(out, 14, static_cast<std::uint32_t>(kInfoHeaderSize));
    Put32(out, 18, static_cast<std::uint32_t>(width));
    Put32(out, 22, static_cast<std::uint32_t>(height));  // positive: bottom row first
    Put16(out, 26, 1);
    Put16(out, 28, 32);
    // Compression, image size, resolutions and colour counts stay 0.
    char* pixels = out.data() + kPixelOffset;
    for (std::size_t row = 0; row < height; ++row) {
        // A positive height means the file stores the bottom row first, so file row 0 takes the
        // raster's last scan line. The bytes are copied as they are, so the raster's byte order
        // becomes the file's pixel order.
        const std::uint8_t* source = image.ScanLine(static_cast<int>(height - 1 - row));
        char* target = pixels + row * rowBytes;
        std::memcpy(target, source, rowBytes);
        // Every fourth byte, the one after blue, green and red, is cleared, whatever the raster
        // held there.
        for (std::size_t x = 3; x < rowBytes; x += 4)
            target[x] = 0;
    }
    return out;
}

}  // namespace ferrolens
