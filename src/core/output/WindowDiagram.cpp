/*
 * Draws a member's diagram into a window's client area and locates its chart marks.
 * DrawWindowDiagram paints the ground white and draws the title in a 20-point font. It then
 * switches to 10 points for the name and the statistics block, frames the chart area below them
 * and draws the chart of the member's detection type into it. LocateWindowDots repeats the
 * deviations and window target the drawing used, so its marks line up with the rectangle
 * DrawWindowDiagram returned.
 */
#include "output/WindowDiagram.h"

#include "charts/ChartStyle.h"
#include "charts/Charts.h"
#include "evaluation/Evaluation.h"
#include "model/CodeTexts.h"
#include "model/GJCodes.h"
#include "output/StatisticsBlock.h"
#include "text/UiText.h"

#include <array>
#include <cctype>

namespace ferrolens {
namespace {

constexpr int kFrameInset = 30;
constexpr int kFrameBottomInset = 50;
constexpr int kChartLeft = 60;
constexpr int kChartRightInset = 20;
constexpr int kWaveRoom = 60;  // below the chart for the bar depths and spacings

// Indexed by detection type code; a code outside 0 to kDetectTypeCount − 1 gets no word in the
// title.
constexpr std::array<std::string_view, kDetectTypeCount> kDetectionWords{
    UiTextNoop("Chart", "ordinary"), UiTextNoop("Chart", "profile "), UiTextNoop("Chart", "grid"),
    UiTextNoop("Chart", "wave")};

// Drops trailing spaces and lower-cases the name byte by byte before it goes to ShownCodeText.
std::string LowerCaseTypeName(int nGJType)
{
    std::string name(GetGJTypeName(nGJType));
    while (!name.empty() && name.back() == ' ')
        name.pop_back();
    for (char& c : name)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace

St_Rect WindowFrameOf(int nClientWidth, int nClientHeight)
{
    return {kFrameInset, kFrameInset, nClientWidth - kFrameInset, nClientHeight - kFrameBottomInset};
}

std::string WindowTitleOf(const St_GJData& member)
{
    const int nDetect = member.nDetectType;
    const std::string_view word =
        nDetect >= 0 && nDetect < kDetectTypeCount ? kDetectionWords[static_cast<std::size_t>(nDetect)] : "";
    // The type's lower-case name is its code text, which the panel's lists translate too.
    return UiFormat(UiText("Chart", " %1 rebar of %2  diagram "),
                    {word.empty() ? std::string() : UiTextOf("Chart", word),
                     ShownCodeText(LowerCaseTypeName(member.nGJType))});
}

St_Rect DrawWindowDiagram(ChartSurface& surface, CGJDataCenterRC& center, const St_GJData& member, int nClientWidth,
                          int nClientHeight, const St_ChartOptions& options)
{
    surface.FillRect({0, 0, nClientWidth, nClientHeight}, chart_colors::kWhite);
    const St_Rect frame = WindowFrameOf(nClientWidth, nClientHeight);
    const int nColumn = frame.Width() / 3;

    int y0 = 0;
    {
        const CFontScope title(surface, St_Font{"Arial", 200, 0});
        const std::string text = WindowTitleOf(member);
        surface.DrawTextInBox(text, {20, 10, frame.Width() + 10, frame.bottom}, ETextAlign::Center);
        // The statistics start 15 units below the title's height: a title 32 high puts them at y
        // 47.
        y0 = surface.TextExtent(text).cy + 15;
    }
    const CFontScope text(surface, St_Font{"Arial", 100, 0});
    const std::string nameLine = UiText("Chart", "Member Name: ") + MemberDisplayName(member);
    const int nRowHeight = surface.TextExtent(nameLine).cy;

    // The chart frame begins five text rows below y0, which leaves room for the three statistics
    // rows: with y0 at 47 and rows 16 high it starts at 127.
    const int y1 = y0 + 5 * nRowHeight;
    const int nRight = frame.right - kChartRightInset;
    const int nBottom = member.nDetectType == DETECT_WAVEFORM ? frame.bottom - kWaveRoom : frame.bottom;
    surface.MoveTo(kChartLeft, y1);
    surface.LineTo(nRight, y1);
    surface.LineTo(nRight, nBottom);
    surface.LineTo(kChartLeft, nBottom);
    surface.LineTo(kChartLeft, y1);

    St_StatisticsLayout layout;
    layout.nColumn1 = 20;
    // Columns start 20 units into each third of the frame: a 900-wide client gives a frame 840
    // wide, thirds of 280 and starts of 20, 300 and 580, or 600 when both directions share the
    // third column.
    layout.nColumn2 = nColumn + 20;
    layout.nColumn3OneDirection = 2 * nColumn + 20;
    layout.nColumn3TwoDirections = 2 * nColumn + 40;
    layout.nRightLimit = frame.right;
    layout.strQualifiedDots = UiTextNoop("Chart", "Qualified  Dots: ");
    DrawStatisticsBlock(surface, member, nameLine, y0, nRowHeight, layout);

    const St_Rect chart{kChartLeft, y1, nRight, nBottom};
    // The 10-point text font stays selected while the chart is drawn, because its scope lasts to
    // the end of the function.
    if (member.nDetectType == DETECT_WAVEFORM)
        DrawWaveChart(surface, ChartTarget::Window, center, member, chart, frame, options);
    else
        DrawMemberChart(surface, GetLowerDeviation(member, center.stOptionInfo),
                        GetUpperDeviation(member, center.stOptionInfo), ChartTarget::Window, center, member, chart,
                        options);
    return chart;
}

std::vector<St_ChartDot> LocateWindowDots(const CGJDataCenterRC& center, const St_GJData& member,
                                          const St_Rect& chartRect, const St_ChartOptions& options)
{
    return LocateChartDots(center, member, GetLowerDeviation(member, center.stOptionInfo),
                           GetUpperDeviation(member, center.stOptionInfo), ChartTarget::Window, chartRect, options);
}

}  // namespace ferrolens
