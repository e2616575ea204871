#pragma once

#include <cstdint>
#include <vector>

namespace ferrolens {

// The 148 signal levels of the waveform chart, in the instrument's order (the 39th value
// is out of sequence and the last one far above its predecessor; both are kept).
std::vector<std::int32_t> DefaultWaveLevels();

}  // namespace ferrolens
