/*
 * Draws a dots chart: the member's plotted dots sit at equal steps along the top axis, each at the
 * height of its thickness, marked by band colour, labelled and joined to the previous dot. Tick
 * labels are reserved in the same label tracker that the value labels use later. One thickness
 * scale serves the axis, the marks and the band lines.
 */
#include "charts/Charts.h"

#include "charts/ChartAxes.h"
#include "text/UiText.h"

#include <string>

namespace ferrolens {

using namespace chart_parts;

void DrawOrdinaryChart(ChartSurface& surface, int nLower, int nUpper, ChartTarget eTarget, CGJDataCenterRC& center,
                       const St_GJData& member, const St_Rect& rect, const St_ChartOptions& options)
{
    const St_ChartStyle style = ChartStyleFor(eTarget);
    if (style.bSkipMemberWithoutLines && member.vecLines.empty())
        return;
    const CFontScope font(surface, ChartLabelFont());
    const St_PlottedDots plotted = PlottedDotsOf(member, options);
    const auto& points = plotted.points;
    const int n = static_cast<int>(points.size());

    // Dot axis: one tick per dot. Without dots only the title is drawn.
    CValueLabels labels(surface);
    // Dot i sits at rect.left + i × step. For example, left 100 and step 40 put three dots at 100,
    // 140 and 180, with the closing tick at 220.
    const int step = DotStep(rect, points.size());
    for (int i = 0; i < n; ++i) {
        const int x = rect.left + i * step;
        surface.MoveTo(x, rect.top);
        surface.LineTo(x, rect.top - 5);
        const std::string label = std::to_string(i + 1);
        const St_Size size = surface.TextExtent(label);
        // The box starts above the top edge by the label height plus 6; its bottom only bounds the
        // layout.
        const St_Rect box{x - size.cx / 2, rect.top - size.cy - 6, x + size.cx / 2, rect.bottom};
        surface.DrawTextInBox(label, box, ETextAlign::Center);
        labels.Reserve(TextInkOf(box, size, ETextAlign::Center));
    }
    if (n > 0) {
        surface.MoveTo(rect.left + n * step, rect.top);
        surface.LineTo(rect.left + n * step, rect.top - 5);
    }
    DrawTopAxisTitle(surface, rect, UiText("Chart", "Dots"));

    const St_ThicknessScale scale =
        ThicknessScaleFor(center.stOptionInfo, plotted, nLower, nUpper, rect, options.bFitThickness);
    DrawThicknessAxis(surface, scale, rect, style, false);
    int xPrevious = 0;
    int yPrevious = 0;
    for (int k = 0; k < n; ++k) {
        const int nThickness = points[static_cast<std::size_t>(k)].nThickness;
        const int x = rect.left + k * step;
        const int y = scale.Y(nThickness, rect);
        DrawMark(surface, x, y, style.nMarkRadius, BandColor(nThickness, scale.nLow, scale.nHigh));
        DrawValueLabel(labels, surface, x, y, nThickness);
        // The join pen is selected for each segment and restored at once, so the marks keep the
        // surrounding pen.
        if (k >= 1) {
            const CPenScope pen(surface, {EPenStyle::Solid, 1, chart_colors::kJoinLine});
            surface.MoveTo(x, y);
            surface.LineTo(xPrevious, yPrevious);
        }
        xPrevious = x;
        yPrevious = y;
    }
    if (n > 0)
        DrawBandLines(surface, scale, rect, style);
}

}  // namespace ferrolens
