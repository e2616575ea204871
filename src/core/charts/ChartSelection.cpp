#include "charts/ChartSelection.h"

namespace ferrolens {

St_PlottedDots PlottedDotsOf(const St_GJData& member)
{
    if (!member.vecYPoints.empty())
        return {member.vecYPoints, member.stResultY, 'Y'};
    return {member.vecXPoints, member.stResultX, 'X'};
}

}  // namespace ferrolens
