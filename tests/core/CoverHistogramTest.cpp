#include "analysis/CoverHistogram.h"
#include "model/GJCodes.h"
#include "support/ReportCenters.h"

#include <gtest/gtest.h>

#include <climits>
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
        // 20..33 with the window, a tenth (1 mm) more each side: 16 one-millimetre bins.
        {"narrow", {25, 26, 27}, 25, -5, 8, 19, 1, 16},
        // -100..1100: 2 mm gives 601 bins, 50 mm the first width within 30 (25 bins).
        {"wide", {0, 1000}, 500, -5, 5, -100, 50, 25},
        // Negative thicknesses round down into their bins: -9..15 at 1 mm is 25 bins.
        {"negative", {-7, 3}, 8, -5, 5, -9, 1, 25},
        // A window far below the points (odd settings) is cut 20 mm below them: 8..37 at 1 mm.
        {"odd window", {30, 35}, 25, INT_MIN / 2, 8, 8, 1, 30},
        // -4..53 would need 58 bins: 2 mm gives 29.
        {"two millimetres", {0, 49}, 30, -5, 5, -4, 2, 29},
    };
    for (const Case& c : cases) {
        CCoverSample sample;
        sample.AddDirection(Dots(c.thicknesses), c.nDesign, c.nLower, c.nUpper);
        const St_CoverHistogram histogram = MakeCoverHistogram(sample, 30);
        EXPECT_EQ(histogram.nFirst, c.nFirst) << c.what;
        EXPECT_EQ(histogram.nBinWidth, c.nWidth) << c.what;
        EXPECT_EQ(histogram.vecBins.size(), c.nBins) << c.what;
        std::size_t nCounted = 0;
        for (const St_CoverBin& bin : histogram.vecBins)
            nCounted += bin.Total();
        EXPECT_EQ(nCounted, c.thicknesses.size()) << c.what;
    }
}

TEST(CoverHistogramTest, AThicknessOnABinEdgeCountsInTheUpperBin)
{
    CCoverSample sample;
    sample.AddDirection(Dots({0, 49, 50, 50, 1000}), 500, 0, 0);
    const St_CoverHistogram histogram = MakeCoverHistogram(sample, 30);
    ASSERT_EQ(histogram.nBinWidth, 50);
    ASSERT_EQ(histogram.nFirst, -100);
    EXPECT_EQ(histogram.vecBins[2].Total(), 2u);   // 0 to 49
    EXPECT_EQ(histogram.vecBins[3].Total(), 2u);   // 50 to 99
    EXPECT_EQ(histogram.vecBins[22].Total(), 1u);  // 1000 to 1049
    EXPECT_EQ(histogram.Largest(), 2u);
    EXPECT_EQ(histogram.AxisHigh(), 1150);
}

TEST(CoverHistogramTest, EachPointCountsAgainstItsOwnWindow)
{
    // Two directions with different windows share the bins: 22 mm lies within the first window
    // and below the second; a 5 mm bin straddling a limit splits its points.
    CCoverSample sample;
    sample.AddDirection(Dots({22, 24, 40}), 25, -7, 10);  // window 18..35
    sample.AddDirection(Dots({22, 30, 31}), 35, -5, 5);   // window 30..40
    const St_CoverHistogram histogram = MakeCoverHistogram(sample, 30);
    const auto binOf = [&](int nThickness) {
        return histogram.vecBins[static_cast<std::size_t>((nThickness - histogram.nFirst) / histogram.nBinWidth)];
    };
    ASSERT_EQ(histogram.nBinWidth, 1);
    EXPECT_EQ(binOf(22), (St_CoverBin{.nBelow = 1, .nWithin = 1}));
    EXPECT_EQ(binOf(24), (St_CoverBin{.nWithin = 1}));
    EXPECT_EQ(binOf(40), (St_CoverBin{.nAbove = 1}));
    EXPECT_EQ(binOf(30), (St_CoverBin{.nWithin = 1}));
    EXPECT_EQ(histogram.Largest(), 2u);

    const St_CoverHistogram wide = MakeCoverHistogram(sample, 5);
    std::size_t nBelow = 0, nWithin = 0, nAbove = 0;
    for (const St_CoverBin& bin : wide.vecBins) {
        nBelow += bin.nBelow;
        nWithin += bin.nWithin;
        nAbove += bin.nAbove;
    }
    EXPECT_EQ(nBelow, 1u);
    EXPECT_EQ(nWithin, 4u);
    EXPECT_EQ(nAbove, 1u);
}

TEST(CoverHistogramTest, NoPointsGiveNoBins)
{
    CCoverSample sample;
    sample.AddDirection({}, 25, -5, 8);
    const St_CoverHistogram histogram = MakeCoverHistogram(sample);
    EXPECT_TRUE(histogram.vecBins.empty());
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
        ReportMember({.nGJType = GJ_PRE_BEAM}),  // no points: not a member of the sample
    });
    const CCoverSample sample = ClassCoverSample(center, EMemberClass::Beams);
    EXPECT_EQ(sample.Thicknesses(), (std::vector<int>{25, 26, 27, 24, 30}));
    EXPECT_EQ(sample.MemberCount(), 3u);
    const std::vector<St_CoverWindow> expected = {{25, 18, 35}, {30, 23, 40}};
    EXPECT_EQ(sample.Windows(), expected);
}

}  // namespace
}  // namespace ferrolens
