/*
 * Dispatches a member's chart by its detection type and passes the caller's arguments through
 * unchanged.
 */
#include "charts/Charts.h"

#include "model/GJCodes.h"

namespace ferrolens {

void DrawMemberChart(ChartSurface& surface, int nLower, int nUpper, ChartTarget eTarget, CGJDataCenterRC& center,
                     const St_GJData& member, const St_Rect& rect, const St_ChartOptions& options)
{
    switch (member.nDetectType) {
    case DETECT_ORDINARY:
        DrawOrdinaryChart(surface, nLower, nUpper, eTarget, center, member, rect, options);
        break;
    case DETECT_PROFILE:
        DrawProfileChart(surface, nLower, nUpper, eTarget, center, member, rect, options);
        break;
    case DETECT_GRID:
        // The grid chart takes neither the center nor the options.
        DrawGridChart(surface, nLower, nUpper, eTarget, member, rect);
        break;
    case DETECT_WAVEFORM:
        // The chart rect doubles as the window frame, so a Window title is kept within rect.right
        // plus the margin.
        DrawWaveChart(surface, eTarget, center, member, rect, rect, options);
        break;
    default:
        break;
    }
}

}  // namespace ferrolens
