#include "analysis/CoverHistogram.h"

#include <algorithm>
#include <optional>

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
    return vecCounts.empty() ? 0 : *std::max_element(vecCounts.begin(), vecCounts.end());
}

EBinPlace PlaceOfBin(const St_CoverHistogram& histogram, std::size_t nBin, const std::vector<St_CoverWindow>& windows)
{
    const std::int64_t nLowest = histogram.nFirst + histogram.nBinWidth * static_cast<std::int64_t>(nBin);
    const std::int64_t nHighest = nLowest + histogram.nBinWidth - 1;
    std::optional<EBinPlace> place;
    for (const St_CoverWindow& window : windows) {
        EBinPlace here = EBinPlace::Mixed;
        if (nHighest < window.nLow)
            here = EBinPlace::Below;
        else if (nLowest > window.nHigh)
            here = EBinPlace::Above;
        else if (nLowest >= window.nLow && nHighest <= window.nHigh)
            here = EBinPlace::Within;
        if (place && *place != here)
            return EBinPlace::Mixed;
        place = here;
    }
    return place.value_or(EBinPlace::Mixed);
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
    histogram.vecCounts.assign(static_cast<std::size_t>(BinCount(nLow, nHigh, nWidth)), 0);
    for (const int nThickness : values)
        ++histogram.vecCounts[static_cast<std::size_t>(FloorDiv(nThickness, nWidth) - FloorDiv(nLow, nWidth))];
    return histogram;
}

}  // namespace ferrolens
