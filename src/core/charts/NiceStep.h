#pragma once

#include <cstdint>

namespace ferrolens {

// An axis step that reads well: the smallest of 1, 2, 5 times a power of ten that is at least
// fMinimum and a multiple of nMultipleOf (1 for anything up to 1, also for a NaN).
std::int64_t NiceStep(double fMinimum, std::int64_t nMultipleOf = 1);

}  // namespace ferrolens
