#include "analysis/CoverHistogram.h"

#include <algorithm>

namespace ferrolens {
namespace {

// Rounds towards minus infinity, so negative thicknesses fall into the right bin too.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    const std::int64_t q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

std::int64_t BinCount(std::int64_t nLow, std::int64_t nHigh, std::int64_t nWidth)
{
    return FloorDiv(nHigh, nWidth) - FloorDiv(nLow, nWidth) + 1;
}

}  // namespace

std::size_t St_CoverHistogram::Largest() const
{
    std::size_t nLargest = 0;
    for (const St_CoverBin& bin : vecBins)
        nLargest = std::max(nLargest, bin.Total());
    return nLargest;
}

St_CoverHistogram MakeCoverHistogram(const CCoverSample& sample, int nMaxBins)
{
    St_CoverHistogram histogram;
    const std::vector<int>& values = sample.Thicknesses();
    if (values.empty())
        return histogram;
    const auto [minIt, maxIt] = std::minmax_element(values.begin(), values.end());
    std::int64_t nLow = *minIt;
    std::int64_t nHigh = *maxIt;
    // A window may widen the axis, but by no more than the points' own span (at least 20 mm).
    const std::int64_t nMargin = std::max<std::int64_t>(20, nHigh - nLow);
    for (const St_CoverWindow& window : sample.Windows()) {
        nLow = std::min(nLow, std::max(window.nLow, *minIt - nMargin));
        nHigh = std::max(nHigh, std::min(window.nHigh, *maxIt + nMargin));
    }
    // A little room on both sides, so the window's limits show against the axis ends.
    const std::int64_t nPad = std::max<std::int64_t>(1, (nHigh - nLow) / 10);
    nLow -= nPad;
    nHigh += nPad;
    const std::int64_t nBins = std::max(1, nMaxBins);
    std::int64_t nWidth = 1;
    for (std::int64_t nDecade = 1; BinCount(nLow, nHigh, nWidth) > nBins; nDecade *= 10) {
        for (const std::int64_t nStep : {1, 2, 5}) {
            nWidth = nStep * nDecade;
            if (BinCount(nLow, nHigh, nWidth) <= nBins)
                break;
        }
    }
    histogram.nBinWidth = nWidth;
    histogram.nFirst = FloorDiv(nLow, nWidth) * nWidth;
    histogram.vecBins.assign(static_cast<std::size_t>(BinCount(nLow, nHigh, nWidth)), St_CoverBin{});
    const std::vector<ECoverPlace>& places = sample.Places();
    for (std::size_t i = 0; i < values.size(); ++i) {
        St_CoverBin& bin = histogram.vecBins[static_cast<std::size_t>(FloorDiv(values[i], nWidth) - FloorDiv(nLow, nWidth))];
        switch (places[i]) {
        case ECoverPlace::Below: ++bin.nBelow; break;
        case ECoverPlace::Within: ++bin.nWithin; break;
        case ECoverPlace::Above: ++bin.nAbove; break;
        }
    }
    return histogram;
}

}  // namespace ferrolens
