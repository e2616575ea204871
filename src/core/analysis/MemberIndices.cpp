/*
 * Builds the list 0, 1, …, n−1 over the center's members; an empty center yields an empty list.
 */
#include "analysis/MemberIndices.h"

#include <numeric>

namespace ferrolens {

std::vector<std::int32_t> AllMemberIndices(const CGJDataCenterRC& center)
{
    std::vector<std::int32_t> all(center.vecGJData.size());
    std::iota(all.begin(), all.end(), std::int32_t{0});
    return all;
}

}  // namespace ferrolens
