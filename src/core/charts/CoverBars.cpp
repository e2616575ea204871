#include "charts/CoverBars.h"

#include "model/GJCodes.h"

namespace ferrolens {

std::vector<St_CoverBar> CollectCoverBars(const St_GJData& member, int nLower, int nUpper)
{
    std::vector<St_CoverBar> bars;
    if (member.nDetectType != DETECT_GRID)
        return bars;
    const chart_parts::St_GridSets sets = chart_parts::CollectGridSets(member);
    bars.reserve(sets.xPoints.size() + sets.yPoints.size());
    const auto add = [&](const std::vector<const St_PointData*>& points, char cDirection, int nDesign) {
        int nNumber = 0;
        for (const St_PointData* point : points) {
            St_CoverBar bar;
            bar.cDirection = cDirection;
            bar.nNumber = ++nNumber;
            bar.nPosition = point->nPosition;
            bar.nThickness = point->nThickness;
            bar.nDesign = nDesign;
            bar.nLow = std::int64_t{nDesign} + nLower;
            bar.nHigh = std::int64_t{nDesign} + nUpper;
            bar.eBand = chart_parts::BandOf(bar.nThickness, bar.nLow, bar.nHigh);
            bar.eBeyond = BeyondOneAndAHalfTimes(bar.nThickness, nDesign, nLower, nUpper);
            bars.push_back(bar);
        }
    };
    add(sets.xPoints, 'X', member.stResultX.nDesignThickness);
    add(sets.yPoints, 'Y', member.stResultY.nDesignThickness);
    return bars;
}

}  // namespace ferrolens
