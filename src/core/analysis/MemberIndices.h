#pragma once

#include "model/GJDataCenterRC.h"

#include <cstdint>
#include <vector>

namespace ferrolens {

// The index of every member of the data center, in order: the choice of members that stands
// for "the whole job" where a function takes a choice of members.
std::vector<std::int32_t> AllMemberIndices(const CGJDataCenterRC& center);

}  // namespace ferrolens
