#pragma once

#include "charts/ChartSurface.h"
#include "model/GJDataCenterRC.h"
#include "output/PrintPagination.h"

namespace ferrolens {

// Drawing the pages of a printout on the printer surface, in its device units, from the
// layout that pagination built. Everything is drawn with a 1-unit black pen and black text;
// tables use the title font. The charts may widen the center's stored thickness range, the
// only change drawing makes.

// One whole page (nPageNo from 1): page number, header, footer, and the body of its kind.
// A page number the layout does not know leaves the page blank.
void DrawPrintPage(ChartSurface& surface, const St_PrintLayout& layout, CGJDataCenterRC& center, int nPageNo);

// The three bands, each in the header/footer font.
void DrawPageNumber(ChartSurface& surface, const St_PrintLayout& layout, const St_PrintSetInfo& printSet, int nPageNo);
void DrawPageHeader(ChartSurface& surface, const St_PrintLayout& layout, const St_PrintSetInfo& printSet);
void DrawPageFooter(ChartSurface& surface, const St_PrintLayout& layout, const St_PrintSetInfo& printSet);

// One member of a diagram page: its title-information table and its framed chart.
void DrawMemberBlock(ChartSurface& surface, CGJDataCenterRC& center, const St_GJData& member, const St_Rect& block);

// The title-information table of nRows rows at the top of `rect`; its right edge is left to
// the caller.
void DrawTitleInfo(ChartSurface& surface, int nRows, const St_GJData& member, const CGJDataCenterRC& center,
                   const St_Rect& rect);

void DrawTablePage(ChartSurface& surface, const St_PrintLayout& layout, const CGJDataCenterRC& center,
                   const St_PrintPageItemInfo& page);
void DrawDataPage(ChartSurface& surface, const St_PrintLayout& layout, const CGJDataCenterRC& center,
                  const St_PrintPageItemInfo& page);

// nRows rows of a line's dots from dot number nFirstDot (from 1), three groups side by side
// filled column by column; dots after nLastDot (and after the line's end) stay out. `h` is
// the text height the row height follows.
void DrawDataRows(ChartSurface& surface, int nFirstDot, int nRows, int nLastDot, const St_Rect& rect, int h,
                  const St_LineData& line, const St_GJData& member, const CGJDataCenterRC& center);

}  // namespace ferrolens
