#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "output/MemberBitmap.h"
#include "render/QtChartSurface.h"
#include "render/QtRasterImage.h"
#include "support/RblBuilder.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace ferrolens {
namespace {

constexpr int kWidth = 650;
constexpr int kHeight = 450;
constexpr St_Color kWhiteColor{255, 255, 255};
constexpr St_Color kBlackColor{0, 0, 0};

// A pixel of a 32-bit bitmap file: rows bottom first, blue, green, red, 0.
St_Color BmpPixel(const std::string& bytes, int x, int y)
{
    const std::size_t offset = 54 + static_cast<std::size_t>((kHeight - 1 - y) * kWidth + x) * 4;
    return {static_cast<std::uint8_t>(bytes[offset + 2]), static_cast<std::uint8_t>(bytes[offset + 1]),
            static_cast<std::uint8_t>(bytes[offset])};
}

std::uint32_t Field32(const std::string& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[offset + i])) << (8 * i);
    return value;
}

St_PointData Dot(int nThickness, int nPosition)
{
    St_PointData dot;
    dot.nThickness = static_cast<std::int16_t>(nThickness);
    dot.nPosition = static_cast<std::int16_t>(nPosition);
    return dot;
}

// A cast-in-place slab (band 55 ... 68 around 60) with a dot below, within and above the band,
// on a stored axis of 40 ... 80 so that no mark touches the frame.
CGJDataCenterRC SlabCenter()
{
    CGJDataCenterRC center = test::MakeTestCenter();
    DefaultOptionSettings(center);
    center.stOptionInfo.strYMinThickness = "40";
    St_GJData member;
    member.strGJName = test::RblText("B1", 26);
    member.nGJType = GJ_SITE_SLAB;
    member.nDetectType = DETECT_ORDINARY;
    member.stResultX.nDesignThickness = 60;
    St_LineData line;
    line.strLineName = "X01";
    line.vecPoints = {Dot(50, 0), Dot(60, 100), Dot(75, 200)};
    line.nPointNum = 3;
    member.vecLines = {line};
    center.vecGJData = {member};
    EvaluateDataCenter(center);
    return center;
}

// Where the chart frame starts: title height + 15, then five text rows.
int FrameTop()
{
    CQtRasterImage image(10, 10);
    ChartSurface& surface = image.Surface();
    surface.SelectFont({"Arial", 200, 0});
    const int y0 = surface.TextExtent("Measurement Diagram").cy + 15;
    surface.SelectFont({"Arial", 100, 0});
    return y0 + 5 * surface.TextExtent("Member Name: B1").cy;
}

// The bounding box of the non-white pixels of an image, {left, top, right, bottom} inclusive;
// {-1, ...} when there is no ink.
std::vector<int> InkBox(const QImage& image)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return {right < 0 ? -1 : left, top, right, bottom};
}

// One text drawn at (x, y) on a white image of the given size.
QImage DrawText(const St_Font& font, std::string_view text, int x, int y, int nWidth = 200, int nHeight = 200)
{
    CQtRasterImage image(nWidth, nHeight);
    image.Surface().SelectFont(font);
    image.Surface().TextAt(x, y, text);
    image.Finish();
    return image.Image().copy();
}

TEST(RenderMemberBitmap, FileHeaderWhiteBackgroundFrameAndMarks)
{
    CGJDataCenterRC center = SlabCenter();
    const std::string bytes = RenderMemberBitmap(center, center.vecGJData[0], QtRasterImageFactory());
    ASSERT_EQ(bytes.size(), 1170054u);
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(Field32(bytes, 2), 1170054u);
    EXPECT_EQ(Field32(bytes, 10), 54u);
    EXPECT_EQ(Field32(bytes, 18), 650u);
    EXPECT_EQ(Field32(bytes, 22), 450u);
    EXPECT_EQ(Field32(bytes, 28) & 0xFFFF, 32u);

    const int nTop = FrameTop();
    ASSERT_GT(nTop, 60);
    ASSERT_LT(nTop, 200);
    // Right of the frame and below the chart nothing is drawn.
    for (int y = nTop; y < kHeight; ++y)
        for (int x = 540; x < kWidth; ++x)
            ASSERT_EQ(BmpPixel(bytes, x, y), kWhiteColor) << x << "," << y;
    for (int y = 360; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_EQ(BmpPixel(bytes, x, y), kWhiteColor) << x << "," << y;

    // The frame: one-pixel black lines on rows nTop and 350 and on column 530; only the three
    // band lines cross the right edge in their own colours. The far corner is left out: where
    // a line ends is up to the painter.
    for (int x = 60; x < 530; ++x) {
        EXPECT_EQ(BmpPixel(bytes, x, nTop), kBlackColor) << "top, x " << x;
        EXPECT_EQ(BmpPixel(bytes, x, 350), kBlackColor) << "bottom, x " << x;
    }
    int nNotBlack = 0;
    for (int y = nTop; y < 350; ++y)
        nNotBlack += BmpPixel(bytes, 530, y) == kBlackColor ? 0 : 1;
    EXPECT_LE(nNotBlack, 3);
    EXPECT_EQ(BmpPixel(bytes, 531, (nTop + 350) / 2), kWhiteColor);
    EXPECT_EQ(BmpPixel(bytes, 300, 351), kWhiteColor);

    // Each band colour fills a mark on the chart (the first one is centred on its left edge).
    struct St_Count {
        St_Color color;
        int n = 0;
    };
    std::vector<St_Count> counts = {{{205, 12, 46}}, {{112, 57, 223}}, {{240, 235, 40}}};
    for (int y = nTop + 1; y < 350; ++y)
        for (int x = 55; x < 530; ++x)
            for (St_Count& count : counts)
                count.n += BmpPixel(bytes, x, y) == count.color ? 1 : 0;
    for (const St_Count& count : counts)
        EXPECT_GE(count.n, 15) << int(count.color.r) << "," << int(count.color.g) << "," << int(count.color.b);
}

TEST(RasterImage, IsA32BitImageAt96Dpi)
{
    CQtRasterImage image(kWidth, kHeight);
    EXPECT_EQ(image.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(image.Image().logicalDpiY(), 96);
    EXPECT_EQ(image.Surface().DpiY(), 96);
}

TEST(Fonts, ArialResolvesToAMetricCompatibleFamily)
{
    InstallFontSubstitutions();
    QFont arial("Arial");
    arial.setPixelSize(1000);
    const QString family = QFontInfo(arial).family();
    EXPECT_FALSE(family.startsWith("DejaVu")) << family.toStdString();
    // Advance widths of the original face, in thousandths of an em.
    const QFontMetricsF metrics(arial);
    struct St_Advance {
        const char* text;
        double fAdvance;
    };
    for (const St_Advance& advance : {St_Advance{"0", 556}, St_Advance{" ", 278}, St_Advance{"M", 833},
                                      St_Advance{"W", 944}, St_Advance{"i", 222}})
        EXPECT_NEAR(metrics.horizontalAdvance(QString::fromLatin1(advance.text)), advance.fAdvance, 2.0)
            << advance.text << " in " << family.toStdString();

    // On the 96-dpi surface, ten 8-point digits take ten advances of 0.556 x 11 pixels.
    CQtRasterImage image(10, 10);
    image.Surface().SelectFont({"Arial", 80, 0});
    const int nDigits = image.Surface().TextExtent("0123456789").cx;
    EXPECT_GE(nDigits, 56);
    EXPECT_LE(nDigits, 64);
}

TEST(Fonts, ChineseTextIsDrawnWithRealGlyphs)
{
    // Two different characters give two different pictures; missing glyphs would be equal boxes.
    const St_Font font{"Arial", 200, 0};
    const QImage beam = DrawText(font, "梁", 5, 5, 60, 60);
    const QImage column = DrawText(font, "柱", 5, 5, 60, 60);
    EXPECT_NE(InkBox(beam)[0], -1);
    EXPECT_NE(InkBox(column)[0], -1);
    EXPECT_NE(beam, column);
    // A Chinese face name of the instrument's world resolves to an installed CJK family.
    const QImage songti = DrawText({"宋体", 200, 0}, "梁", 5, 5, 60, 60);
    EXPECT_NE(InkBox(songti)[0], -1);
    EXPECT_NE(songti, DrawText({"宋体", 200, 0}, "柱", 5, 5, 60, 60));
}

TEST(Fonts, EightPointTextIsAboutElevenPixelsHigh)
{
    // 8 points at 96 dpi is an em of 10.7 pixels; a vertical bar spans most of it.
    CQtRasterImage image(10, 10);
    image.Surface().SelectFont({"Arial", 80, 0});
    const int nLineHeight = image.Surface().TextExtent("Hg|").cy;
    EXPECT_GE(nLineHeight, 11);
    EXPECT_LE(nLineHeight, 14);
    const std::vector<int> ink = InkBox(DrawText({"Arial", 80, 0}, "|", 10, 10, 40, 40));
    ASSERT_NE(ink[0], -1);
    const int nInkHeight = ink[3] - ink[1] + 1;
    EXPECT_GE(nInkHeight, 9);
    EXPECT_LE(nInkHeight, 12);

    CQtRasterImage large(10, 10);
    large.Surface().SelectFont({"Arial", 100, 0});
    EXPECT_GT(large.Surface().TextExtent("Hg|").cy, nLineHeight) << "10 points is larger";
}

TEST(Fonts, EscapementNineHundredRunsUpwardsFromThePoint)
{
    const int x = 40;
    const int y = 180;
    const QImage image = DrawText({"Arial", 80, 900}, "Thickness (mm)", x, y);
    const std::vector<int> ink = InkBox(image);
    ASSERT_NE(ink[0], -1);
    const int nInkWidth = ink[2] - ink[0] + 1;
    const int nInkHeight = ink[3] - ink[1] + 1;
    EXPECT_GT(nInkHeight, 3 * nInkWidth) << "taller than wide";
    // The text's top edge faces left: it lies right of x and above y.
    EXPECT_GE(ink[0], x - 1);
    EXPECT_LE(ink[2], x + 16);
    EXPECT_LE(ink[3], y + 1);
    EXPECT_GE(ink[1], y - 100);
}

}  // namespace
}  // namespace ferrolens

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Fonts need a GUI application object; the tests run without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
