/*
 * Lays out a member's name and thickness statistics as a three-by-three grid of texts and draws
 * it. FiguresOf turns each direction's result into strings, Join pairs them as "X/Y", and
 * PlaceColumns finds where each column starts in the trial font. DrawStatisticsBlock retries
 * smaller fonts until the rows fit the layout's right limit. It then draws each non-empty cell at
 * the column positions from the last trial.
 */
#include "output/StatisticsBlock.h"

#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <string>

namespace ferrolens {
namespace {

constexpr int kColumnGap = 12;
constexpr int kSmallestTenths = 60;

struct St_DirectionFigures {
    std::string max, min, avg, std, design, total, qualified, rate;
};

St_DirectionFigures FiguresOf(const St_GJResult& result, std::size_t nDots)
{
    // A direction with no recorded dots shows a 0.00% rate instead of calling CalcQualifiedRate.
    const float fRate = result.nRecordDots > 0 ? CalcQualifiedRate(result, nDots) : 0.0f;
    return {std::to_string(result.nMaxThickness), std::to_string(result.nMinThickness),
            FormatTwoDecimals(result.fAvgThickness), FormatTwoDecimals(result.fStdThickness),
            std::to_string(result.nDesignThickness), std::to_string(nDots), std::to_string(result.nQualifiedDots),
            FormatTwoDecimals(fRate) + "%"};
}

using Cells = std::array<std::array<std::string, 3>, 3>;  // [row][column]

// Columns start where the layout puts them, or after the widest text on their left.
// Returns where the rows end.
int PlaceColumns(ChartSurface& surface, const Cells& cells, const std::array<int, 3>& starts,
                 std::array<int, 3>& columns)
{
    int nRight = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        // Each column starts at its layout start or 12 units past the end of the widest text
        // before it: starts 20 and 176, with a first column 180 wide, put the second at max(176,
        // 212) = 212.
        columns[c] = c == 0 ? starts[0] : std::max(starts[c], nRight + kColumnGap);
        int nWidest = 0;
        for (const auto& row : cells)
            nWidest = std::max(nWidest, surface.TextExtent(row[c]).cx);
        nRight = columns[c] + nWidest;
    }
    return nRight;
}

St_DirectionFigures Join(const St_DirectionFigures& x, const St_DirectionFigures& y)
{
    return {x.max + "/" + y.max, x.min + "/" + y.min, x.avg + "/" + y.avg, x.std + "/" + y.std,
            x.design + "/" + y.design, x.total + "/" + y.total, x.qualified + "/" + y.qualified,
            x.rate + "/" + y.rate};
}

}  // namespace

void DrawStatisticsBlock(ChartSurface& surface, const St_GJData& member, std::string_view nameLine, int y0,
                         int nRowHeight, const St_StatisticsLayout& layout)
{
    const bool bX = member.stResultX.nRecordDots > 0;
    const bool bY = member.stResultY.nRecordDots > 0;
    // A Grid member counts as two-directional even with no dots recorded. A member that is not
    // Grid and has no dots in either direction fills only the name cell, and its empty cells are
    // skipped when drawing.
    const bool bBoth = member.nDetectType == DETECT_GRID || (bX && bY);
    Cells cells;
    cells[0][0] = std::string(nameLine);
    if (bBoth || bX || bY) {
        const St_DirectionFigures x = FiguresOf(member.stResultX, member.vecXPoints.size());
        const St_DirectionFigures y = FiguresOf(member.stResultY, member.vecYPoints.size());
        const St_DirectionFigures f = bBoth ? Join(x, y) : (bX ? x : y);
        cells[0][1] = UiText("Chart", "Maximum Thickness: ") + f.max;
        cells[0][2] = UiText("Chart", "Minimum Thickness: ") + f.min;
        cells[1][0] = UiText("Chart", "Average Thickness: ") + f.avg;
        cells[1][1] = UiText("Chart", "Standard deviation of thickness: ") + f.std;
        cells[1][2] = UiText("Chart", "Design Thickness: ") + f.design;
        cells[2][0] = UiText("Chart", "Total Dots: ") + f.total;
        cells[2][1] = UiTextOf("Chart", layout.strQualifiedDots) + f.qualified;
        cells[2][2] = UiText("Chart", "Qualified Rate: ") + f.rate;
    }
    const int nColumn3 = bBoth ? layout.nColumn3TwoDirections : layout.nColumn3OneDirection;
    const std::array<int, 3> starts = {layout.nColumn1, layout.nColumn2, nColumn3};

    St_Font font = layout.font;
    std::array<int, 3> columns{};
    // Each trial lowers the size by 5 tenths of a point: from the layout's 100 it tries 100, 95, …
    // down to 60. The loop breaks before decrementing, so columns hold the positions measured in
    // the very font that is then drawn.
    for (;; font.nTenthsOfPoint -= 5) {
        const CFontScope trial(surface, font);
        if (PlaceColumns(surface, cells, starts, columns) <= layout.nRightLimit || font.nTenthsOfPoint <= kSmallestTenths)
            break;
    }
    const CFontScope chosen(surface, font);
    for (std::size_t r = 0; r < 3; ++r)
        for (std::size_t c = 0; c < 3; ++c)
            if (!cells[r][c].empty())
                surface.TextAt(columns[c], y0 + static_cast<int>(r) * nRowHeight, cells[r][c]);
}

}  // namespace ferrolens
