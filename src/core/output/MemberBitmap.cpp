/*
 * Renders one member's diagram onto a fixed 650 x 450 raster and saves it as a BMP.
 * DrawMemberDiagram clears the surface, writes the title, frames the chart area and hands the rest
 * to the statistics block and the chart drawer. RenderMemberBitmap makes the image from the
 * factory, draws, calls Finish and then encodes. WriteMemberBitmap passes the encoded bytes to
 * WriteFileAtomically.
 */
#include "output/MemberBitmap.h"

#include "charts/ChartStyle.h"
#include "charts/Charts.h"
#include "common/AtomicFile.h"
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "output/BmpEncoder.h"
#include "output/StatisticsBlock.h"
#include "text/UiText.h"

namespace ferrolens {
namespace {

constexpr int kFrameLeft = 60;
constexpr int kFrameRight = 530;
constexpr int kFrameBottom = 350;
constexpr int kWaveFrameBottom = 290;  // room below for the bar depths and spacings

}  // namespace

void DrawMemberDiagram(ChartSurface& surface, CGJDataCenterRC& center, const St_GJData& member)
{
    surface.FillRect({0, 0, kMemberBitmapWidth, kMemberBitmapHeight}, chart_colors::kWhite);
    const int nLower = GetLowerDeviation(member, center.stOptionInfo);
    const int nUpper = GetUpperDeviation(member, center.stOptionInfo);

    // y0 is measured while the title font is active; the font scope then ends, and the text font
    // takes over for the rows below.
    int y0 = 0;
    {
        const CFontScope titleFont(surface, St_Font{"Arial", 200, 0});
        const std::string title = UiText("Chart", "Measurement Diagram");
        surface.DrawTextInBox(title, {20, 10, 510, kFrameBottom}, ETextAlign::Center);
        y0 = surface.TextExtent(title).cy + 15;
    }
    const CFontScope text(surface, St_Font{"Arial", 100, 0});
    const std::string nameLine = UiText("Chart", "Member Name: ") + MemberDisplayName(member);
    const int nRowHeight = surface.TextExtent(nameLine).cy;

    // The frame top is five text rows below the title, the space the statistics block gets from
    // y0. A title 30 high and rows 16 high give y0 = 45 and y1 = 125.
    const int y1 = y0 + 5 * nRowHeight;
    // Waveform charts end their frame higher, leaving the space below for the bar annotations.
    const int nBottom = member.nDetectType == DETECT_WAVEFORM ? kWaveFrameBottom : kFrameBottom;
    surface.MoveTo(kFrameLeft, y1);
    surface.LineTo(kFrameRight, y1);
    surface.LineTo(kFrameRight, nBottom);
    surface.LineTo(kFrameLeft, nBottom);
    surface.LineTo(kFrameLeft, y1);

    DrawStatisticsBlock(surface, member, nameLine, y0, nRowHeight, St_StatisticsLayout{});
    DrawMemberChart(surface, nLower, nUpper, ChartTarget::Bitmap, center, member, {kFrameLeft, y1, kFrameRight, nBottom});
}

std::string RenderMemberBitmap(CGJDataCenterRC& center, const St_GJData& member, const RasterImageFactory& makeImage)
{
    const auto image = makeImage(kMemberBitmapWidth, kMemberBitmapHeight);
    DrawMemberDiagram(image->Surface(), center, member);
    // Finish is called before EncodeBmp32 reads the scan lines.
    image->Finish();
    return EncodeBmp32(*image);
}

St_IoResult WriteMemberBitmap(const std::filesystem::path& path, CGJDataCenterRC& center, const St_GJData& member,
                              const RasterImageFactory& makeImage)
{
    return WriteFileAtomically(path, RenderMemberBitmap(center, member, makeImage));
}

}  // namespace ferrolens
