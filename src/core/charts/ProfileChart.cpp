/*
 * Draws a profile chart: dots are placed along the top axis by their measured position rather than
 * by order, and vertically by thickness on the same kind of scale as the dots chart. Axes and
 * titles are drawn even when there is nothing to plot.
 */
#include "charts/Charts.h"

#include "charts/ChartAxes.h"

namespace ferrolens {

using namespace chart_parts;

void DrawProfileChart(ChartSurface& surface, int nLower, int nUpper, ChartTarget eTarget, CGJDataCenterRC& center,
                      const St_GJData& member, const St_Rect& rect, const St_ChartOptions& options)
{
    const St_ChartStyle style = ChartStyleFor(eTarget);
    if (style.bSkipMemberWithoutLines && member.vecLines.empty())
        return;
    const CFontScope font(surface, ChartLabelFont());
    const St_PlottedDots plotted = PlottedDotsOf(member, options);
    const auto& points = plotted.points;
    const St_ProfileScale distance = ProfileScaleOf(points, rect);
    CValueLabels labels(surface);
    // The tick labels share one tracker with the dot labels drawn later. For example, a last
    // position of 900 gives a label step of 100.
    DrawTopAxis(surface, rect, (distance.nMaxPosition + 100) / 10, distance.bScaled, &labels);
    DrawTopAxisTitle(surface, rect, style.strProfileTitle);

    const St_ThicknessScale scale =
        ThicknessScaleFor(center.stOptionInfo, plotted, nLower, nUpper, rect, options.bFitThickness);
    DrawThicknessAxis(surface, scale, rect, style, true);
    if (points.empty() || !distance.bScaled)
        return;
    for (const St_PointData& point : points) {
        const int x = distance.X(point.nPosition, rect);
        const int y = scale.Y(point.nThickness, rect);
        DrawMark(surface, x, y, style.nMarkRadius, BandColor(point.nThickness, scale.nLow, scale.nHigh));
        DrawValueLabel(labels, surface, x, y, point.nThickness);
    }
    DrawBandLines(surface, scale, rect, style);
}

}  // namespace ferrolens
