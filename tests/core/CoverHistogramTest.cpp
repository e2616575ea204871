#include "analysis/CoverHistogram.h"
#include "model/GJCodes.h"
#include "support/ReportCenters.h"

#include <gtest/gtest.h>

#include <climits>
#include <numeric>
#include <vector>

namespace ferrolens {
namespace {

std::vector<St_PointData> Dots(const std::vector<int>& thicknesses)
{
    std::vector<St_PointData> dots;
    for (const int nThickness : thicknesses)
        dots.push_back({.nThickness = static_cast<std::int16_t>(nThickness)});
    return dots;
}

TEST(CoverHistogramTest, BinsSpanThePointsAndTheWindowAtARoundWidth)
{
    struct Case {
        const char* what;
        std::vector<int> thicknesses;
        int nDesign, nLower, nUpper;
        std::int64_t nFirst, nWidth;
        std::size_t nBins;
    };
    const Case cases[] = {
        // 20..33 with the window: 14 one-millimetre bins.
        {"narrow", {25, 26, 27}, 25, -5, 8, 20, 1, 14},
        // 0..1000: 2 mm gives 501 bins, 50 mm the first width within 30 (21 bins).
        {"wide", {0, 1000}, 500, -5, 5, 0, 50, 21},
        // Negative thicknesses round down into their bins: -7..13 at 1 mm is 21 bins.
        {"negative", {-7, 3}, 8, -5, 5, -7, 1, 21},
        // A window far below the points (odd settings) is cut 20 mm below them: 10..35 at 1 mm.
        {"odd window", {30, 35}, 25, INT_MIN / 2, 8, 10, 1, 26},
        // 0..59 would need 60 bins: 2 mm gives 30.
        {"just fits", {0, 59}, 30, -5, 5, 0, 2, 30},
    };
    for (const Case& c : cases) {
        CCoverSample sample;
        sample.AddDirection(Dots(c.thicknesses), c.nDesign, c.nLower, c.nUpper);
        const St_CoverHistogram histogram = MakeCoverHistogram(sample, 30);
        EXPECT_EQ(histogram.nFirst, c.nFirst) << c.what;
        EXPECT_EQ(histogram.nBinWidth, c.nWidth) << c.what;
        EXPECT_EQ(histogram.vecCounts.size(), c.nBins) << c.what;
        EXPECT_EQ(std::accumulate(histogram.vecCounts.begin(), histogram.vecCounts.end(), std::size_t{0}),
                  c.thicknesses.size())
            << c.what;
    }
}

TEST(CoverHistogramTest, AThicknessOnABinEdgeCountsInTheUpperBin)
{
    CCoverSample sample;
    sample.AddDirection(Dots({0, 49, 50, 50, 1000}), 500, 0, 0);
    const St_CoverHistogram histogram = MakeCoverHistogram(sample, 30);
    ASSERT_EQ(histogram.nBinWidth, 50);
    EXPECT_EQ(histogram.vecCounts[0], 2u);
    EXPECT_EQ(histogram.vecCounts[1], 2u);
    EXPECT_EQ(histogram.vecCounts.back(), 1u);
    EXPECT_EQ(histogram.Largest(), 2u);
    EXPECT_EQ(histogram.AxisHigh(), 1050);
}

TEST(CoverHistogramTest, NoPointsGiveNoBins)
{
    CCoverSample sample;
    sample.AddDirection({}, 25, -5, 8);
    const St_CoverHistogram histogram = MakeCoverHistogram(sample);
    EXPECT_TRUE(histogram.vecCounts.empty());
    EXPECT_EQ(histogram.Largest(), 0u);
    // A direction without points has no window to shade either.
    EXPECT_TRUE(sample.Windows().empty());
}

TEST(CoverHistogramTest, AClassSampleKeepsEachDistinctWindowOnce)
{
    using test::ReportCenter;
    using test::ReportMember;
    // Beams, cast in place or precast, default to -7..+10; two designs make two windows.
    const CGJDataCenterRC center = ReportCenter({
        ReportMember({.nGJType = GJ_SITE_BEAM, .vecX = {25, 26}, .vecY = {27}}),
        ReportMember({.nGJType = GJ_SITE_BEAM, .vecX = {24}}),
        ReportMember({.nGJType = GJ_PRE_BEAM, .vecX = {30}, .nDesign = 30}),
        ReportMember({.nGJType = GJ_SITE_SLAB, .vecX = {90}}),
    });
    const CCoverSample sample = ClassCoverSample(center, EMemberClass::Beams);
    EXPECT_EQ(sample.Thicknesses(), (std::vector<int>{25, 26, 27, 24, 30}));
    const std::vector<St_CoverWindow> expected = {{25, 18, 35}, {30, 23, 40}};
    EXPECT_EQ(sample.Windows(), expected);
}

}  // namespace
}  // namespace ferrolens
