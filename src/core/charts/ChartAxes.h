#pragma once

#include "analysis/CoverPlace.h"
#include "charts/ChartSelection.h"
#include "charts/ChartStyle.h"
#include "charts/ChartSurface.h"
#include "model/GJDataCenterRC.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Pieces shared by the charts: axes, marks and the allowed band.
namespace ferrolens::chart_parts {

class CValueLabels;

// A horizontal axis along the top edge: ten labelled major ticks k * nLabelStep, four minor
// ticks between them, an unlabelled closing tick. Without labels when bLabels is false. The
// labels' places go into pValueLabels when given, for the value labels to keep clear of.
void DrawTopAxis(ChartSurface& surface, const St_Rect& rect, int nLabelStep, bool bLabels,
                 CValueLabels* pValueLabels = nullptr);
// Its title, one text line above the labels, ending at the right edge.
void DrawTopAxisTitle(ChartSurface& surface, const St_Rect& rect, std::string_view title);

// The vertical thickness scale and what is placed on it. The deviations and the stored range
// come from the settings and may reach the ends of int, so the band and the axis are 64-bit.
struct St_ThicknessScale {
    int nDesign = 0;
    std::int64_t nLow = 0;   // design + lower deviation
    std::int64_t nHigh = 0;  // design + upper deviation
    std::int64_t nYMin = 0;
    std::int64_t nRange = 1;  // yMax - yMin, at least 1
    double fScale = 0.0;  // device units per mm
    int Y(int nThickness, const St_Rect& rect) const;
};

// The range the thickness axis takes: the stored one, widened (and the stored strings
// rewritten) when the plotted dots or the band of their result block leave it.
St_ThicknessScale WidenThicknessScale(St_OptionInfo& options, const St_PlottedDots& plotted, int nLower, int nUpper,
                                      const St_Rect& rect);

// The range fitted to one member: its plotted dots and their allowed window, with a little
// room at both ends and a round label step; never empty. Nothing is stored.
St_ThicknessScale FitThicknessScale(const St_PlottedDots& plotted, int nLower, int nUpper, const St_Rect& rect);

// The fitted range when bFit is set, else the stored one as WidenThicknessScale widens it.
St_ThicknessScale ThicknessScaleFor(St_OptionInfo& options, const St_PlottedDots& plotted, int nLower, int nUpper,
                                    const St_Rect& rect, bool bFit);

// Ticks, labels and the title of the thickness scale down the left edge.
void DrawThicknessAxis(ChartSurface& surface, const St_ThicknessScale& scale, const St_Rect& rect,
                       const St_ChartStyle& style, bool bProfile);

// The design line (sky blue) and the two limit lines (red) across the chart.
void DrawBandLines(ChartSurface& surface, const St_ThicknessScale& scale, const St_Rect& rect,
                   const St_ChartStyle& style);

// The dots chart spreads its n dots evenly: dot k sits at left + k * step.
int DotStep(const St_Rect& rect, std::size_t nDots);

// The profile chart's distance scale: the axis runs 100 mm past the last plotted dot.
struct St_ProfileScale {
    int nMaxPosition = 0;
    bool bScaled = false;  // positions that end before -100 leave no axis
    double fUnitsPerMm = 0.0;
    int X(int nPosition, const St_Rect& rect) const;
};
St_ProfileScale ProfileScaleOf(const std::vector<St_PointData>& points, const St_Rect& rect);

// The bars of a grid member: the dots of the X lines, and of the Y lines that are not also X
// lines, in line order, with the largest position that scales each axis. A missing direction
// is scaled like the other one; a largest position of 0 becomes 500.
struct St_GridSets {
    std::vector<const St_PointData*> xPoints;
    std::vector<const St_PointData*> yPoints;
    int nMaxX = 500;
    int nMaxY = 500;
    int X(int nPosition, const St_Rect& rect) const;
    int Y(int nPosition, const St_Rect& rect) const;
};
St_GridSets CollectGridSets(const St_GJData& member);

// Below, within or above the band [low, high] (both limits belong to it), and its colour.
using EBand = ECoverPlace;
St_Color BandColorOf(EBand eBand);
St_Color BandColor(std::int64_t nThickness, std::int64_t nLow, std::int64_t nHigh);

// Where the text of `size` lies when drawn into a layout box (texts start at its top edge).
St_Rect TextInkOf(const St_Rect& box, const St_Size& size, ETextAlign align);

// The value labels of one chart drawing. A label that would overlap one drawn before is left
// out, so crowded dots keep readable labels; the graph window's tooltip still tells its value.
class CValueLabels {
public:
    explicit CValueLabels(ChartSurface& surface) : m_surface(surface) {}
    // Draws the text (of the extent the caller measured) into its layout box unless it would
    // overlap; true when drawn.
    bool Draw(std::string_view text, const St_Size& size, const St_Rect& box, ETextAlign align);
    // Takes the place a text lies on (its ink), unless a label drawn before covers part of it.
    bool Claim(const St_Rect& ink);
    // A label the chart drew otherwise (an axis label): value labels keep clear of it too.
    void Reserve(const St_Rect& ink) { m_drawn.push_back(ink); }

private:
    ChartSurface& m_surface;
    std::vector<St_Rect> m_drawn;
};

// A mark outlined with the current pen, and the value label above and right of it.
void DrawMark(ChartSurface& surface, int x, int y, int nRadius, St_Color fill);
void DrawValueLabel(CValueLabels& labels, ChartSurface& surface, int x, int y, int nValue);

}  // namespace ferrolens::chart_parts
