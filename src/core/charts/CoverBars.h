#pragma once

#include "analysis/LotAcceptance.h"
#include "charts/ChartAxes.h"
#include "model/GJData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ferrolens {

// One reading of a grid member as a bar of the reinforcement mesh, judged against the window
// of its direction.
struct St_CoverBar {
    char cDirection = 'X';  // 'X': a bar at nPosition along the X axis, running along Y; 'Y' the other way
    std::string strName;    // as the data grid names the dot: its line, then its number in the line ("X02-3")
    int nPosition = 0;      // mm
    int nThickness = 0;     // mm
    int nDesign = 0;        // design thickness of the direction
    std::int64_t nLow = 0;  // the allowed window; the deviations may reach the ends of int
    std::int64_t nHigh = 0;
    chart_parts::EBand eBand = chart_parts::EBand::Within;
    EBeyondWindow eBeyond = EBeyondWindow::No;
};

// The bars of a grid member, its X readings first, in line order: the dots of the X lines,
// and of the Y lines that are not also X lines, as the grid chart draws them; none for a
// member of another detection type.
std::vector<St_CoverBar> CollectCoverBars(const St_GJData& member, int nLower, int nUpper);

}  // namespace ferrolens
