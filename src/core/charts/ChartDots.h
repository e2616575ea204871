#pragma once

#include "charts/ChartSelection.h"
#include "charts/ChartStyle.h"
#include "charts/ChartSurface.h"
#include "model/GJDataCenterRC.h"

#include <vector>

namespace ferrolens {

// The mark a chart draws for one dot: its centre, its radius and the dot itself.
struct St_ChartDot {
    int x = 0;
    int y = 0;
    int nRadius = 0;
    char cDirection = 'X';  // of the list the dot comes from
    int nNumber = 0;        // 1-based place in that list
    St_PointData point;
};

// Where DrawMemberChart would put the marks of the member's dots, profile or grid chart in
// `rect` with the center as it is now and the same options, in drawing order; nothing for a
// Waveform member, whose chart has no marks. The center is not changed: right after a chart
// was drawn, its stored thickness range is the one the chart used.
std::vector<St_ChartDot> LocateChartDots(const CGJDataCenterRC& center, const St_GJData& member, int nLower,
                                         int nUpper, ChartTarget eTarget, const St_Rect& rect,
                                         const St_ChartOptions& options = {});

// The mark under (x, y), counting nSlack units around each; of several, the nearest, and of
// equally near ones the one drawn last (it lies on top). nullptr when there is none.
const St_ChartDot* FindChartDotAt(const std::vector<St_ChartDot>& dots, int x, int y, int nSlack);

}  // namespace ferrolens
