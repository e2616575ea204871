/*
 * Lists a grid member's readings as bars of the mesh for use outside drawing, each with its
 * direction's design thickness, its allowed window and where the reading falls. A lambda makes one
 * pass per direction over the lines and their dots, and the X pass runs first, so X bars lead the
 * result.
 */
#include "charts/CoverBars.h"

#include "model/GJCodes.h"
#include "text/TextCodec.h"

namespace ferrolens {

std::vector<St_CoverBar> CollectCoverBars(const St_GJData& member, int nLower, int nUpper)
{
    std::vector<St_CoverBar> bars;
    if (member.nDetectType != DETECT_GRID)
        return bars;
    const auto add = [&](bool bX) {
        const int nDesign = bX ? member.stResultX.nDesignThickness : member.stResultY.nDesignThickness;
        const St_BeyondLimits beyond(nDesign, nLower, nUpper);
        for (const St_LineData& line : member.vecLines) {
            // A line named with both letters is an X line, as on the grid chart.
            if (bX != IsXLine(line) || (!bX && !IsYLine(line)))
                continue;
            const std::string strLine = DisplayText(line.strLineName);
            for (std::size_t i = 0; i < line.vecPoints.size(); ++i) {
                const St_PointData& point = line.vecPoints[i];
                St_CoverBar bar;
                bar.cDirection = bX ? 'X' : 'Y';
                bar.strName = strLine + "-" + std::to_string(i + 1);
                bar.nPosition = point.nPosition;
                bar.nThickness = point.nThickness;
                bar.nDesign = nDesign;
                // For example, design 50 with nLower -5 and nUpper 10 gives the window 45..60,
                // which both the band and the beyond test then use.
                bar.nLow = std::int64_t{nDesign} + nLower;
                bar.nHigh = std::int64_t{nDesign} + nUpper;
                bar.eBand = CoverPlaceOf(bar.nThickness, bar.nLow, bar.nHigh);
                bar.eBeyond = beyond.Where(bar.nThickness);
                bars.push_back(std::move(bar));
            }
        }
    };
    add(true);
    add(false);
    return bars;
}

}  // namespace ferrolens
