#pragma once

#include "output/RasterImage.h"

#include <string>

namespace ferrolens {

// A Windows bitmap file of the image: 54 bytes of headers, then 32-bit pixels (blue, green,
// red, 0), bottom row first, no compression.
std::string EncodeBmp32(const CRasterImage& image);

}  // namespace ferrolens
