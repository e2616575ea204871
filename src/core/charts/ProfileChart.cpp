#include "charts/Charts.h"

#include "charts/ChartAxes.h"

namespace ferrolens {

using namespace chart_parts;

void DrawProfileChart(ChartSurface& surface, int nLower, int nUpper, ChartTarget eTarget, CGJDataCenterRC& center,
                      const St_GJData& member, const St_Rect& rect)
{
    const St_ChartStyle style = ChartStyleFor(eTarget);
    if (style.bSkipMemberWithoutLines && member.vecLines.empty())
        return;
    const CFontScope font(surface, ChartLabelFont());
    const auto& points = PlottedPoints(member);
    const int nMaxPosition = points.empty() ? 0 : points.back().nPosition;
    // The axis runs 100 mm past the last dot; positions that end before -100 leave no axis.
    const bool bScaled = nMaxPosition + 100 > 0;
    DrawTopAxis(surface, rect, (nMaxPosition + 100) / 10, bScaled);
    DrawTopAxisTitle(surface, rect, style.strProfileTitle);

    const St_GJResult& result =
        style.bProfileResultFollowsPoints && member.vecXPoints.empty() ? member.stResultY : member.stResultX;
    const St_ThicknessScale scale = DrawThicknessAxis(surface, center, result, nLower, nUpper, rect, style, true);
    if (points.empty() || !bScaled)
        return;
    const double fUnitsPerMm = rect.Width() / static_cast<double>(nMaxPosition + 100);
    for (const St_PointData& point : points) {
        const int x = static_cast<int>(point.nPosition * fUnitsPerMm) + rect.left;
        const int y = scale.Y(point.nThickness, rect);
        DrawMark(surface, x, y, style.nMarkRadius, BandColor(point.nThickness, scale.nLow, scale.nHigh));
        DrawValueLabel(surface, x, y, point.nThickness);
    }
    DrawBandLines(surface, scale, rect, style);
}

}  // namespace ferrolens
