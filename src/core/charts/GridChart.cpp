/*
 * Draws a grid member as a mesh: each X reading becomes a vertical bar and each Y reading a
 * horizontal one, placed by position and marked with a colour for its thickness band. X positions
 * run along the top axis and Y positions down the left axis. Both scales come from the same point
 * sets that supply the bars. The axis pen, when there is one, is scoped to the axis block, so the
 * bar pen is selected only after it has been restored.
 */
#include "charts/Charts.h"

#include "charts/ChartAxes.h"

#include <algorithm>
#include <optional>
#include <string>

namespace ferrolens {

using namespace chart_parts;

namespace {

// The Y positions down the left edge: labelled major ticks, minor ticks, a closing tick.
void DrawLeftPositionAxis(ChartSurface& surface, const St_Rect& rect, int nLabelStep, std::string_view title)
{
    // There are ten major divisions of g units, each split into five minor ones. For example,
    // height 305 gives g 30 and m 6, so the closing tick sits at top + 300, 5 units above the
    // bottom.
    const int g = rect.Height() / 10;
    const int m = g / 5;
    int nLabelHeight = surface.TextExtent("0").cy;
    int nWidestLabel = 0;
    for (int k = 0; k < 10; ++k) {
        const int y = rect.top + k * g;
        surface.MoveTo(rect.left, y);
        surface.LineTo(rect.left - 5, y);
        // Labels run from 0 to 9 × nLabelStep, and the closing tick carries none. For example,
        // nMaxY 900 gives a step of 100 and labels 0..900.
        const std::string label = std::to_string(k * nLabelStep);
        const St_Size size = surface.TextExtent(label);
        nLabelHeight = size.cy;
        nWidestLabel = std::max(nWidestLabel, size.cx);
        surface.DrawTextInBox(label, {rect.left - size.cx - 6, y - size.cy / 2, rect.left - 6, y + size.cy / 2},
                              ETextAlign::Right);
        for (int j = 1; j <= 4; ++j) {
            surface.MoveTo(rect.left, y + j * m);
            surface.LineTo(rect.left - 3, y + j * m);
        }
    }
    surface.MoveTo(rect.left, rect.top + 10 * g);
    surface.LineTo(rect.left - 5, rect.top + 10 * g);
    // The title runs upwards, one text height wide; long labels push it further left so that
    // it never covers them.
    const int nTitleLeft = std::min(rect.left - (3 * nLabelHeight + 3), rect.left - 9 - nWidestLabel - nLabelHeight);
    const CFontScope upward(surface, ChartUpwardFont());
    // The text starts 10 units below the bottom edge and runs upwards from there in the upward
    // font.
    surface.TextAt(nTitleLeft, rect.bottom + 10, title);
}

}  // namespace

void DrawGridChart(ChartSurface& surface, int nLower, int nUpper, ChartTarget eTarget, const St_GJData& member,
                   const St_Rect& rect)
{
    const St_ChartStyle style = ChartStyleFor(eTarget);
    const CFontScope font(surface, ChartLabelFont());
    // A missing direction is scaled like the other one and gets no bars.
    const St_GridSets sets = CollectGridSets(member);
    {
        // Only styles with bGridOwnAxisPen draw the axes in a 1-unit black pen; the others keep
        // whatever pen is already selected.
        std::optional<CPenScope> axisPen;
        if (style.bGridOwnAxisPen)
            axisPen.emplace(surface, St_Pen{EPenStyle::Solid, 1, chart_colors::kBlack});
        DrawTopAxis(surface, rect, (sets.nMaxX + 100) / 10, true);
        DrawTopAxisTitle(surface, rect, style.strGridXTitle);
        DrawLeftPositionAxis(surface, rect, (sets.nMaxY + 100) / 10, style.strGridYTitle);
    }

    // This pen is selected after the axis block has closed and lasts to the end, so every bar and
    // mark is drawn with it.
    const CPenScope barPen(surface, {EPenStyle::Solid, 2, chart_colors::kGridBar});
    CValueLabels labels(surface);
    // Deviations from the settings may reach the ends of int: the band is worked out in 64 bits.
    const std::int64_t nDesignX = member.stResultX.nDesignThickness;
    for (const St_PointData* point : sets.xPoints) {
        const int x = sets.X(point->nPosition, rect);
        surface.MoveTo(x, rect.top);
        surface.LineTo(x, rect.bottom);
        // The mark sits at the bar's top end. For example, design 40 with deviations -5 and +8
        // judges the thickness against 35..48.
        DrawMark(surface, x, rect.top, style.nMarkRadius, BandColor(point->nThickness, nDesignX + nLower, nDesignX + nUpper));
        const std::string label = std::to_string(point->nThickness);
        const St_Size size = surface.TextExtent(label);
        labels.Draw(label, size, {x + 3, rect.top + 2, x + 3 + size.cx, rect.top + 5 + size.cy}, ETextAlign::Left);
    }
    const std::int64_t nDesignY = member.stResultY.nDesignThickness;
    for (const St_PointData* point : sets.yPoints) {
        const int y = sets.Y(point->nPosition, rect);
        surface.MoveTo(rect.left, y);
        surface.LineTo(rect.right, y);
        DrawMark(surface, rect.left, y, style.nMarkRadius, BandColor(point->nThickness, nDesignY + nLower, nDesignY + nUpper));
        const std::string label = std::to_string(point->nThickness);
        const St_Size size = surface.TextExtent(label);
        labels.Draw(label, size, {rect.left + 3, y + 2, rect.left + 5 + size.cx, y + 3 + size.cy}, ETextAlign::Left);
    }
}

}  // namespace ferrolens
