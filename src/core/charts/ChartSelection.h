#pragma once

#include "model/GJData.h"

#include <vector>

namespace ferrolens {

// What the graph window asks of a chart beyond the member itself. Bitmaps and print draw
// with the defaults.
struct St_ChartOptions {
    int nLineIndex = -1;         // the line chosen in vecLines; -1 (or no such line): the member
    bool bFitThickness = false;  // the thickness axis spans the plotted dots and their window only
};

// The dots the dots and profile charts plot, and the result block that judges them: always
// of one direction. A chosen X or Y line names the direction; otherwise the Y dots when there
// are any, else the X dots.
struct St_PlottedDots {
    const std::vector<St_PointData>& points;
    const St_GJResult& result;
    char cDirection;  // 'X' or 'Y'
};
St_PlottedDots PlottedDotsOf(const St_GJData& member, const St_ChartOptions& options);

// The line whose signal and bars the waveform chart draws: the chosen one, else the first;
// nullptr when the member has no lines.
const St_LineData* WaveLineOf(const St_GJData& member, const St_ChartOptions& options);

}  // namespace ferrolens
