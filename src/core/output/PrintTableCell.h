#pragma once

#include "charts/ChartSurface.h"

#include <string_view>

namespace ferrolens {

// The pieces every table of a printout is built from: its rules, its row height and its
// cells, in the surface's current font.

inline constexpr St_Pen kTablePen{EPenStyle::Solid, 1, {0, 0, 0}};

// The height of a table's text in the current font, measured on a sample and never drawn.
int TableTextHeight(ChartSurface& surface);
// A table row: its text height and a margin that keeps the text off the rules.
int TableRowHeight(int nTextHeight);
// The same in the current font.
int TableRowHeight(ChartSurface& surface);

// A rule from (x1, y1) to (x2, y2); across and down.
void DrawRule(ChartSurface& surface, int x1, int y1, int x2, int y2);
void DrawHRule(ChartSurface& surface, int left, int right, int y);
void DrawVRule(ChartSurface& surface, int x, int top, int bottom);

// A table cell's text centred in it. The table columns are narrow for the title font: a text
// wider than its cell is drawn in a smaller size of the same face, so that neighbouring cells
// never run into each other.
void DrawTableCell(ChartSurface& surface, std::string_view text, int left, int top, int right, int bottom);

}  // namespace ferrolens
