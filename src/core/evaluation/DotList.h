#pragma once

#include "model/GJCodes.h"
#include "model/GJData.h"

#include <vector>

namespace ferrolens {

// The dots a line contributes to the evaluation of its member.
inline std::vector<St_PointData>& DotsOf(const St_GJData& member, St_LineData& line)
{
    return member.nDetectType == DETECT_WAVEFORM ? line.vecWavePoints : line.vecPoints;
}

inline const std::vector<St_PointData>& DotsOf(const St_GJData& member, const St_LineData& line)
{
    return member.nDetectType == DETECT_WAVEFORM ? line.vecWavePoints : line.vecPoints;
}

}  // namespace ferrolens
