#pragma once

#include <cstdint>

namespace ferrolens {

// Where a cover thickness lies against a window [low, high]; both limits belong to it. In 64
// bits: a window from the settings may reach past the ends of int.
enum class ECoverPlace : std::uint8_t { Below, Within, Above };

inline ECoverPlace CoverPlaceOf(std::int64_t nThickness, std::int64_t nLow, std::int64_t nHigh)
{
    return nThickness < nLow ? ECoverPlace::Below : nThickness > nHigh ? ECoverPlace::Above : ECoverPlace::Within;
}

}  // namespace ferrolens
