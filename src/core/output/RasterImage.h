#pragma once

#include "charts/ChartSurface.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace ferrolens {

// A 32-bit memory image with a drawing surface on it, made by the render layer.
class CRasterImage {
public:
    virtual ~CRasterImage() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual ChartSurface& Surface() = 0;
    // Finishes drawing; the rows then hold 4 bytes per pixel: blue, green, red, unused.
    virtual void Finish() = 0;
    virtual const std::uint8_t* ScanLine(int y) const = 0;  // top row first
};

using RasterImageFactory = std::function<std::unique_ptr<CRasterImage>(int nWidth, int nHeight)>;

}  // namespace ferrolens
