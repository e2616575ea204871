#pragma once

#include "charts/ChartDots.h"
#include "charts/ChartSurface.h"
#include "model/GJDataCenterRC.h"

#include <string>
#include <vector>

namespace ferrolens {

// The graph window's drawing frame: its client area less 30 units at the left, top and
// right and 50 at the bottom.
St_Rect WindowFrameOf(int nClientWidth, int nClientHeight);

// The window's title line: the member's detection word and its type as the user reads it,
// " ordinary rebar of cast-in-place beam  diagram ".
std::string WindowTitleOf(const St_GJData& member);

// The member's diagram on a client area of the given size: white ground, title, name,
// thickness statistics, the framed chart of its detection type drawn with the window's
// options. Returns the chart rectangle. The chart may widen the center's stored thickness
// range, so `center` is the real one even when `member` is a copy.
St_Rect DrawWindowDiagram(ChartSurface& surface, CGJDataCenterRC& center, const St_GJData& member, int nClientWidth,
                          int nClientHeight, const St_ChartOptions& options = {});

// The marks of the member's chart in the chart rectangle DrawWindowDiagram returned, drawn
// with the same options.
std::vector<St_ChartDot> LocateWindowDots(const CGJDataCenterRC& center, const St_GJData& member,
                                          const St_Rect& chartRect, const St_ChartOptions& options = {});

}  // namespace ferrolens
