#pragma once

#include <array>
#include <cstdint>

namespace ferrolens {

// Width of the text carried by a dot record. Kept as a fixed array rather than a
// string: files hold up to a million dots, and each is copied into the direction lists.
inline constexpr std::size_t kPointTextSize = 6;
using PointText = std::array<char, kPointTextSize>;

// One detected bar, or one sample of a Waveform line.
struct St_PointData {
    std::int16_t nThickness = 0;
    std::int16_t nPosition = 0;
    std::int16_t nDiameter = 0;
    std::int16_t nDeviation = 0;
    std::int16_t nSpace = 0;
    PointText strPointText{};   // on a Waveform sample only the first byte (its mark) is used
    std::int32_t nSignal = 0;   // Waveform samples only, 0 to 65280

    friend bool operator==(const St_PointData&, const St_PointData&) = default;
};

}  // namespace ferrolens
