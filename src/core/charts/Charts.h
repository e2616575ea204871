#pragma once

#include "charts/ChartSelection.h"
#include "charts/ChartStyle.h"
#include "charts/ChartSurface.h"
#include "model/GJDataCenterRC.h"

#include <cstdint>
#include <vector>

namespace ferrolens {

// The chart of one member, drawn into `rect` (ticks, labels, marks, reference lines; never
// the frame, which the caller draws). `nLower`/`nUpper` are the member's allowed deviations.
// The dots and profile charts may widen the stored thickness-axis range of the center
// (strYMaxThickness, strYMinThickness) so that it covers the data and the allowed band.
// `options` is what the graph window chose; bitmaps and print leave it at its defaults.
void DrawOrdinaryChart(ChartSurface& surface, int nLower, int nUpper, ChartTarget eTarget, CGJDataCenterRC& center,
                       const St_GJData& member, const St_Rect& rect, const St_ChartOptions& options = {});
void DrawProfileChart(ChartSurface& surface, int nLower, int nUpper, ChartTarget eTarget, CGJDataCenterRC& center,
                      const St_GJData& member, const St_Rect& rect, const St_ChartOptions& options = {});
void DrawGridChart(ChartSurface& surface, int nLower, int nUpper, ChartTarget eTarget, const St_GJData& member,
                   const St_Rect& rect);
// `windowFrame` is the graph window's drawing frame; only the Window chart uses it (for its
// axis title). Callers leave room below `rect` for the bar depths and spacings.
void DrawWaveChart(ChartSurface& surface, ChartTarget eTarget, const CGJDataCenterRC& center, const St_GJData& member,
                   const St_Rect& rect, const St_Rect& windowFrame, const St_ChartOptions& options = {});
void DrawWaveChart(ChartSurface& surface, ChartTarget eTarget, const CGJDataCenterRC& center, const St_GJData& member,
                   const St_Rect& rect);

// The chart that fits the member's detection type (nothing for an unknown type). The grid
// chart always shows both directions and ignores a chosen line.
void DrawMemberChart(ChartSurface& surface, int nLower, int nUpper, ChartTarget eTarget, CGJDataCenterRC& center,
                     const St_GJData& member, const St_Rect& rect, const St_ChartOptions& options = {});

// 1 when the first level is not below the value; otherwise the 1-based position k + 2 of the
// first neighbours with level k < value <= level k + 1; 0 when there is none.
int FindWaveLevel(const std::vector<std::int32_t>& levels, std::int32_t nValue);

}  // namespace ferrolens
