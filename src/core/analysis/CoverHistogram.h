#pragma once

#include "analysis/CoverDistribution.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ferrolens {

// The points of one bin, by where each lies against the window of its own direction (the
// members of a class may have different windows).
struct St_CoverBin {
    std::size_t nBelow = 0;
    std::size_t nWithin = 0;
    std::size_t nAbove = 0;

    std::size_t Total() const { return nBelow + nWithin + nAbove; }
    friend bool operator==(const St_CoverBin&, const St_CoverBin&) = default;
};

// The cover thickness of a sample counted in bins of equal width. Bin i holds the thicknesses
// t with nFirst + i w <= t < nFirst + (i + 1) w. The bins span the points and the windows of
// the sample and a tenth more on each side, so the windows can be shaded on the same axis; a
// window reaching far beyond the points (odd settings) is cut at a margin around them.
struct St_CoverHistogram {
    std::int64_t nFirst = 0;
    std::int64_t nBinWidth = 1;  // mm: 1, 2 or 5 times a power of ten
    std::vector<St_CoverBin> vecBins;

    std::int64_t AxisLow() const { return nFirst; }
    std::int64_t AxisHigh() const { return nFirst + nBinWidth * static_cast<std::int64_t>(vecBins.size()); }
    // The most points in one bin.
    std::size_t Largest() const;
};

// At most nMaxBins bins (at least one); no bins for a sample without points.
St_CoverHistogram MakeCoverHistogram(const CCoverSample& sample, int nMaxBins = 30);

}  // namespace ferrolens
