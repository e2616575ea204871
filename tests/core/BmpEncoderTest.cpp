/*
 * Checks that EncodeBmp32 turns a CRasterImage into a 32-bit BMP: a 54-byte header followed by the
 * pixel rows, with the bottom row first. Each test fills a CPixelImage, encodes it and reads the
 * result back byte by byte. ExpectHeader walks a table of header fields and decodes each one with
 * ReadLittleEndian, while BytesAt pulls out the pixel bytes. The tests pin down the file size, the
 * row order, that the unused byte is written as 0, and that rows carry no padding.
 */
#include "output/BmpEncoder.h"
#include "support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace ferrolens {
namespace {

// An image whose pixels a test sets directly: 4 bytes each, blue, green, red, unused.
class CPixelImage : public CRasterImage {
public:
    // Every byte starts as nFill, including the unused fourth byte, so the default 0xFF gives
    // white pixels whose unused byte is also 0xFF; the buffer holds width * height * 4 bytes.
    CPixelImage(int nWidth, int nHeight, std::uint8_t nFill = 0xFF)
        : m_nWidth(nWidth), m_nHeight(nHeight), m_pixels(static_cast<std::size_t>(nWidth * nHeight * 4), nFill)
    {
    }
    int Width() const override { return m_nWidth; }
    int Height() const override { return m_nHeight; }
    ChartSurface& Surface() override { return m_surface; }
    void Finish() override {}
    // Rows lie top row first and back to back, width * 4 bytes apart, so row y starts at y * width
    // * 4.
    const std::uint8_t* ScanLine(int y) const override { return m_pixels.data() + static_cast<std::size_t>(y * m_nWidth * 4); }

    void Set(int x, int y, std::uint8_t b, std::uint8_t g, std::uint8_t r, std::uint8_t unused)
    {
        // x and y must lie inside the image: the offset (y * width + x) * 4 is used without a
        // range check.
        std::uint8_t* pixel = m_pixels.data() + static_cast<std::size_t>((y * m_nWidth + x) * 4);
        pixel[0] = b;
        pixel[1] = g;
        pixel[2] = r;
        pixel[3] = unused;
    }

private:
    int m_nWidth;
    int m_nHeight;
    std::vector<std::uint8_t> m_pixels;
    test::CRecordingSurface m_surface;
};

// Builds the value least significant byte first, so bytes 36 00 00 00 give 54. Each char goes
// through unsigned char, so a byte such as 0xFF adds 255 and does not sign-extend. bytes.at throws
// std::out_of_range when the field runs past the end.
std::uint32_t ReadLittleEndian(const std::string& bytes, std::size_t offset, std::size_t nSize)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < nSize; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes.at(offset + i))) << (8 * i);
    return value;
}

std::vector<int> BytesAt(const std::string& bytes, std::size_t offset, std::size_t nCount)
{
    std::vector<int> values;
    for (std::size_t i = 0; i < nCount; ++i)
        values.push_back(static_cast<unsigned char>(bytes.at(offset + i)));
    return values;
}

struct St_HeaderField {
    std::size_t nOffset;
    std::size_t nSize;
    const char* name;
    std::uint32_t nValue;
};

// ASSERT_GE in a void helper returns from this helper only and the calling test goes on; the
// minimum of 54 bytes keeps every lookup in the table inside the string.
void ExpectHeader(const std::string& bytes, std::uint32_t nWidth, std::uint32_t nHeight)
{
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // Each entry names a field by its offset and width and gives the value it must hold; the
    // expected file size is the length of the encoded string itself.
    const St_HeaderField fields[] = {
        {2, 4, "file size", static_cast<std::uint32_t>(bytes.size())},
        {6, 2, "reserved", 0},
        {8, 2, "reserved", 0},
        {10, 4, "offset of the pixels", 54},
        {14, 4, "header size", 40},
        {18, 4, "width", nWidth},
        {22, 4, "height (positive: bottom row first)", nHeight},
        {26, 2, "planes", 1},
        {28, 2, "bits per pixel", 32},
        {30, 4, "compression", 0},
        {34, 4, "image size", 0},
        {38, 4, "horizontal resolution", 0},
        {42, 4, "vertical resolution", 0},
        {46, 4, "colours used", 0},
        {50, 4, "important colours", 0},
    };
    // Streaming the name and offset into the failure message shows which header field was wrong.
    for (const St_HeaderField& field : fields)
        EXPECT_EQ(ReadLittleEndian(bytes, field.nOffset, field.nSize), field.nValue)
            << field.name << " at offset " << field.nOffset;
}

// 650 * 450 pixels * 4 bytes = 1,170,000 bytes of pixels, plus the 54-byte header, gives
// 1,170,054.
TEST(BmpEncoder, MemberBitmapIsExactly1170054Bytes)
{
    CPixelImage image(650, 450);
    image.Set(0, 0, 0, 0, 255, 0xFF);      // top-left red
    image.Set(649, 449, 255, 0, 0, 0xFF);  // bottom-right blue
    const std::string bytes = EncodeBmp32(image);
    ASSERT_EQ(bytes.size(), 1170054u);
    ExpectHeader(bytes, 650, 450);
    EXPECT_EQ(ReadLittleEndian(bytes, 2, 4), 1170054u);
    // The file starts with the bottom row: its last pixel is the blue one.
    EXPECT_EQ(BytesAt(bytes, 54 + 649 * 4, 4), (std::vector<int>{255, 0, 0, 0}));
    // Offset 54 is pixel (0, 449), which the test never set: the white fill comes out as 255, 255,
    // 255, and its unused byte 0xFF comes out as 0.
    EXPECT_EQ(BytesAt(bytes, 54, 4), (std::vector<int>{255, 255, 255, 0}));
    // ... and ends with the top row, whose first pixel is the red one.
    EXPECT_EQ(BytesAt(bytes, 54 + 449 * 650 * 4, 4), (std::vector<int>{0, 0, 255, 0}));
}

TEST(BmpEncoder, SmallImageRowsBottomFirstInBlueGreenRedZero)
{
    // 3 x 2: the unused byte of the source (any value) is written as 0.
    CPixelImage image(3, 2, 0);
    image.Set(0, 0, 1, 2, 3, 0xFF);
    image.Set(1, 0, 4, 5, 6, 0x7F);
    image.Set(2, 0, 7, 8, 9, 0x01);
    image.Set(0, 1, 10, 11, 12, 0xFF);
    image.Set(1, 1, 13, 14, 15, 0xFF);
    image.Set(2, 1, 16, 17, 18, 0xFF);
    const std::string bytes = EncodeBmp32(image);
    ASSERT_EQ(bytes.size(), 54u + 24u);
    ExpectHeader(bytes, 3, 2);
    // Row y = 1 (values 10 to 18) comes before row y = 0 (values 1 to 9), and every fourth byte is
    // 0, whatever the source held (0xFF, 0x7F, 0x01).
    EXPECT_EQ(BytesAt(bytes, 54, 24), (std::vector<int>{10, 11, 12, 0, 13, 14, 15, 0, 16, 17, 18, 0,  //
                                                        1, 2, 3, 0, 4, 5, 6, 0, 7, 8, 9, 0}));
}

TEST(BmpEncoder, OnePixelAndAnOddWidthNeedNoRowPadding)
{
    // 32-bit rows are whole multiples of four bytes: no padding whatever the width.
    for (const int nWidth : {1, 5, 7}) {
        CPixelImage image(nWidth, 3);
        const std::string bytes = EncodeBmp32(image);
        // Width 5 gives 54 + 5 * 3 * 4 = 114 bytes; any padding would make the file longer than
        // this.
        EXPECT_EQ(bytes.size(), 54u + static_cast<std::size_t>(nWidth) * 3 * 4) << nWidth;
        ExpectHeader(bytes, static_cast<std::uint32_t>(nWidth), 3);
    }
}

}  // namespace
}  // namespace ferrolens
