/*
 * Computes where the dots, profile and grid charts put their marks, so a point in the graph window
 * can be matched to a dot with FindChartDotAt. LocateChartDots picks the placement by the member's
 * detect type and gets the style for the target. For dots and profile charts it takes the plotted
 * dots and builds the thickness scale as the charts do, but on a copy of the stored options, so
 * the center stays unchanged. Each returned dot carries its direction and its 1-based number in
 * its list.
 */
#include "charts/ChartDots.h"

#include "charts/ChartAxes.h"
#include "model/GJCodes.h"

#include <cstdint>

namespace ferrolens {

using namespace chart_parts;

namespace {

// The chart widens the stored range as it draws; widening a copy gives the same scale
// without touching the center (a fitted range stores nothing).
St_ThicknessScale ScaleFor(const CGJDataCenterRC& center, const St_PlottedDots& plotted, int nLower, int nUpper,
                           const St_Rect& rect, bool bFit)
{
    // This is a copy because widening may rewrite the stored range strings, and that must not
    // reach the center here.
    St_OptionInfo options = center.stOptionInfo;
    return ThicknessScaleFor(options, plotted, nLower, nUpper, rect, bFit);
}

void LocateOrdinary(std::vector<St_ChartDot>& dots, const CGJDataCenterRC& center, const St_PlottedDots& plotted,
                    int nLower, int nUpper, const St_ChartStyle& style, const St_Rect& rect, bool bFit)
{
    const auto& points = plotted.points;
    // Marks go left to right in list order, numbered from 1.
    const int step = DotStep(rect, points.size());
    const St_ThicknessScale scale = ScaleFor(center, plotted, nLower, nUpper, rect, bFit);
    for (std::size_t k = 0; k < points.size(); ++k)
        dots.push_back({rect.left + static_cast<int>(k) * step, scale.Y(points[k].nThickness, rect), style.nMarkRadius,
                        plotted.cDirection, static_cast<int>(k) + 1, points[k]});
}

void LocateProfile(std::vector<St_ChartDot>& dots, const CGJDataCenterRC& center, const St_PlottedDots& plotted,
                   int nLower, int nUpper, const St_ChartStyle& style, const St_Rect& rect, bool bFit)
{
    const auto& points = plotted.points;
    const St_ProfileScale distance = ProfileScaleOf(points, rect);
    // A profile with no dots, or whose axis would end at or before 0, gets no marks, and no
    // thickness scale is computed for it.
    if (points.empty() || !distance.bScaled)
        return;
    const St_ThicknessScale scale = ScaleFor(center, plotted, nLower, nUpper, rect, bFit);
    for (std::size_t k = 0; k < points.size(); ++k)
        dots.push_back({distance.X(points[k].nPosition, rect), scale.Y(points[k].nThickness, rect), style.nMarkRadius,
                        plotted.cDirection, static_cast<int>(k) + 1, points[k]});
}

void LocateGrid(std::vector<St_ChartDot>& dots, const St_GJData& member, const St_ChartStyle& style,
                const St_Rect& rect)
{
    const St_GridSets sets = CollectGridSets(member);
    // Numbering restarts for each direction; X bars sit on the top edge and Y bars on the left
    // edge.
    int nNumber = 0;
    for (const St_PointData* point : sets.xPoints)
        dots.push_back({sets.X(point->nPosition, rect), rect.top, style.nMarkRadius, 'X', ++nNumber, *point});
    nNumber = 0;
    for (const St_PointData* point : sets.yPoints)
        dots.push_back({rect.left, sets.Y(point->nPosition, rect), style.nMarkRadius, 'Y', ++nNumber, *point});
}

}  // namespace

std::vector<St_ChartDot> LocateChartDots(const CGJDataCenterRC& center, const St_GJData& member, int nLower,
                                         int nUpper, ChartTarget eTarget, const St_Rect& rect,
                                         const St_ChartOptions& options)
{
    const St_ChartStyle style = ChartStyleFor(eTarget);
    std::vector<St_ChartDot> dots;
    switch (member.nDetectType) {
    case DETECT_ORDINARY:
        // The Window style sets bSkipMemberWithoutLines to false, so the graph window places marks
        // even for a member without lines.
        if (!style.bSkipMemberWithoutLines || !member.vecLines.empty())
            LocateOrdinary(dots, center, PlottedDotsOf(member, options), nLower, nUpper, style, rect,
                           options.bFitThickness);
        break;
    case DETECT_PROFILE:
        if (!style.bSkipMemberWithoutLines || !member.vecLines.empty())
            LocateProfile(dots, center, PlottedDotsOf(member, options), nLower, nUpper, style, rect,
                          options.bFitThickness);
        break;
    case DETECT_GRID:
        LocateGrid(dots, member, style, rect);
        break;
    // Any other detect type gets no marks.
    default:
        break;
    }
    return dots;
}

const St_ChartDot* FindChartDotAt(const std::vector<St_ChartDot>& dots, int x, int y, int nSlack)
{
    const St_ChartDot* pFound = nullptr;
    std::int64_t nBest = 0;
    for (const St_ChartDot& dot : dots) {
        // 64-bit differences keep the squared distances from overflowing int.
        const std::int64_t dx = x - dot.x;
        const std::int64_t dy = y - dot.y;
        const std::int64_t nReach = dot.nRadius + nSlack;
        const std::int64_t nDistance = dx * dx + dy * dy;
        if (nDistance > nReach * nReach)
            continue;
        // Using <= lets a later mark at the same distance replace an earlier one, since it is
        // drawn on top.
        if (!pFound || nDistance <= nBest) {
            pFound = &dot;
            nBest = nDistance;
        }
    }
    return pFound;
}

}  // namespace ferrolens
