#pragma once

#include <cstdint>

namespace ferrolens {

// A drawing colour, 8 bits a channel.
struct St_Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    friend bool operator==(const St_Color&, const St_Color&) = default;
};

}  // namespace ferrolens
