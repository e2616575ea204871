#pragma once

#include "analysis/CoverDistribution.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ferrolens {

// The cover thickness of a sample counted in bins of equal width. Bin i holds the thicknesses
// t with nFirst + i w <= t < nFirst + (i + 1) w. The bins span the points and the windows of
// the sample and a tenth more on each side, so the windows can be shaded on the same axis; a
// window reaching far beyond the points (odd settings) is cut at a margin around them.
struct St_CoverHistogram {
    std::int64_t nFirst = 0;
    std::int64_t nBinWidth = 1;  // mm: 1, 2 or 5 times a power of ten
    std::vector<std::size_t> vecCounts;

    std::int64_t AxisLow() const { return nFirst; }
    std::int64_t AxisHigh() const { return nFirst + nBinWidth * static_cast<std::int64_t>(vecCounts.size()); }
    std::size_t Largest() const;
};

// Where the thicknesses of a bin lie against the windows: Mixed when the bin straddles a
// window limit or the windows disagree on it.
enum class EBinPlace { Below, Within, Above, Mixed };
EBinPlace PlaceOfBin(const St_CoverHistogram& histogram, std::size_t nBin, const std::vector<St_CoverWindow>& windows);

// At most nMaxBins bins (at least one); no bins for a sample without points.
St_CoverHistogram MakeCoverHistogram(const CCoverSample& sample, int nMaxBins = 30);

}  // namespace ferrolens
