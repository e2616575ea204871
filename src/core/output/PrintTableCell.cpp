/*
 * Measures table rows and draws rules and centred cells on a ChartSurface in its current font. Row
 * heights come from the extent of a fixed sample text plus a margin. A cell whose text is too wide
 * is drawn in a proportionally smaller size of the current font, and that font is put back
 * afterwards.
 */
#include "output/PrintTableCell.h"

#include <algorithm>

namespace ferrolens {
namespace {

constexpr std::string_view kRowSample = "Table Information";
constexpr int kRowMargin = 10;         // device units
constexpr int kSmallestCellFont = 40;  // tenths of a point

}  // namespace

int TableTextHeight(ChartSurface& surface) { return surface.TextExtent(kRowSample).cy; }

int TableRowHeight(int nTextHeight) { return nTextHeight + kRowMargin; }

int TableRowHeight(ChartSurface& surface) { return TableRowHeight(TableTextHeight(surface)); }

void DrawRule(ChartSurface& surface, int x1, int y1, int x2, int y2)
{
    surface.MoveTo(x1, y1);
    surface.LineTo(x2, y2);
}

void DrawHRule(ChartSurface& surface, int left, int right, int y) { DrawRule(surface, left, y, right, y); }

void DrawVRule(ChartSurface& surface, int x, int top, int bottom) { DrawRule(surface, x, top, x, bottom); }

void DrawTableCell(ChartSurface& surface, std::string_view text, int left, int top, int right, int bottom)
{
    const St_Rect cell{left, top, right, bottom};
    // The room is the width less a 25th of it, at least 2 units, and never below 1: a 500-wide
    // cell leaves 480.
    const int nRoom = std::max(1, cell.Width() - std::max(2, cell.Width() / 25));
    const int nWidth = text.empty() ? 0 : surface.TextExtent(text).cx;
    if (nWidth <= nRoom) {
        surface.DrawTextCentredInCell(text, cell);
        return;
    }
    const St_Font current = surface.SelectFont(St_Font{});
    St_Font smaller = current;
    // Scales the size by room over text width, in 64-bit to keep the product from overflowing,
    // never below 4 points: 10 pt text 600 wide in 480 of room becomes 8 pt.
    smaller.nTenthsOfPoint = std::max(kSmallestCellFont, static_cast<int>(static_cast<long long>(current.nTenthsOfPoint) *
                                                                          nRoom / nWidth));
    surface.SelectFont(smaller);
    surface.DrawTextCentredInCell(text, cell);
    surface.SelectFont(current);
}

}  // namespace ferrolens
