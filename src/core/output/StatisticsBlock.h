#pragma once

#include "charts/ChartSurface.h"
#include "model/GJData.h"
#include "text/UiText.h"

#include <string_view>

namespace ferrolens {

// Where the three columns of the statistics rows start at the least, how far they may
// reach, and the words of the window's and the bitmap's variants (as written; they are
// shown translated).
struct St_StatisticsLayout {
    int nColumn1 = 20;
    int nColumn2 = 176;
    int nColumn3OneDirection = 332;
    int nColumn3TwoDirections = 352;
    int nRightLimit = 640;
    St_Font font{"Arial", 100, 0};
    std::string_view strQualifiedDots = UiTextNoop("Chart", "Qualified Dots: ");
};

// The member name and the thickness statistics in three rows from y0.
// A Grid member, or any member with dots recorded in both directions, shows both as "X/Y";
// otherwise the one recorded direction is shown. A column that would run into the next one
// pushes it to the right, and when the rows then pass the right limit the block is drawn in
// a smaller font, so that no text overlaps another.
void DrawStatisticsBlock(ChartSurface& surface, const St_GJData& member, std::string_view nameLine, int y0,
                         int nRowHeight, const St_StatisticsLayout& layout);

}  // namespace ferrolens
