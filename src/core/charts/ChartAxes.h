#pragma once

#include "charts/ChartStyle.h"
#include "charts/ChartSurface.h"
#include "model/GJDataCenterRC.h"

#include <cstdint>
#include <string_view>
#include <vector>

// Pieces shared by the charts: axes, marks and the allowed band.
namespace ferrolens::chart_parts {

// A horizontal axis along the top edge: ten labelled major ticks k * nLabelStep, four minor
// ticks between them, an unlabelled closing tick. Without labels when bLabels is false.
void DrawTopAxis(ChartSurface& surface, const St_Rect& rect, int nLabelStep, bool bLabels);
// Its title, one text line above the labels, ending at the right edge.
void DrawTopAxisTitle(ChartSurface& surface, const St_Rect& rect, std::string_view title);

// The vertical thickness scale and what is placed on it. The deviations and the stored range
// come from the settings and may reach the ends of int, so the band and the axis are 64-bit.
struct St_ThicknessScale {
    int nDesign = 0;
    std::int64_t nLow = 0;   // design + lower deviation
    std::int64_t nHigh = 0;  // design + upper deviation
    std::int64_t nYMin = 0;
    double fScale = 0.0;  // device units per mm
    int Y(int nThickness, const St_Rect& rect) const;
};

// Works out the range (widening the stored one when the data or the band leave it), draws
// ticks, labels and the title down the left edge.
St_ThicknessScale DrawThicknessAxis(ChartSurface& surface, CGJDataCenterRC& center, const St_GJResult& result,
                                    int nLower, int nUpper, const St_Rect& rect, const St_ChartStyle& style,
                                    bool bProfile);

// The design line (sky blue) and the two limit lines (red) across the chart.
void DrawBandLines(ChartSurface& surface, const St_ThicknessScale& scale, const St_Rect& rect,
                   const St_ChartStyle& style);

// What the dots and profile charts plot: the Y dots when there are any, else the X dots.
const std::vector<St_PointData>& PlottedPoints(const St_GJData& member);

// Below, within or above the band [low, high] (both limits belong to it).
St_Color BandColor(std::int64_t nThickness, std::int64_t nLow, std::int64_t nHigh);

// A mark outlined with the current pen, and the value label above and right of it.
void DrawMark(ChartSurface& surface, int x, int y, int nRadius, St_Color fill);
void DrawValueLabel(ChartSurface& surface, int x, int y, int nValue);

}  // namespace ferrolens::chart_parts
