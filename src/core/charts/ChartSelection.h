#pragma once

#include "model/GJData.h"

#include <vector>

namespace ferrolens {

// The dots the dots and profile charts plot, and the result block that judges them: always
// of one direction, the Y dots when there are any, else the X dots.
struct St_PlottedDots {
    const std::vector<St_PointData>& points;
    const St_GJResult& result;
    char cDirection;  // 'X' or 'Y'
};
St_PlottedDots PlottedDotsOf(const St_GJData& member);

}  // namespace ferrolens
