/*
 * Tests lot acceptance and cover figures over data centers built by the ReportCenter and
 * ReportMember helpers. JudgeLotAcceptance groups members into classes by type code and judges
 * each X and Y thickness against its own member type's window. Each class then gets a verdict from
 * its pass rate and from any point beyond one and a half times the window. DescribeClassCover and
 * DescribeDirectionCover give mean, spread, extremes, a 5 % quantile and the shares outside the
 * window. Both judgment and cover take either the whole center or a list of chosen member indices.
 */
#include "analysis/CoverDistribution.h"
#include "analysis/LotAcceptance.h"
#include "model/GJCodes.h"
#include "support/ReportCenters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace ferrolens {
namespace {

using test::ReportCenter;
using test::ReportMember;
using test::St_ReportMemberPlan;

// Default windows at a design of 25 mm: cast-in-place slab -5..+8 (20..33 inside, beyond 1.5
// times below 17.5 and above 37); precast slab -5..+5 (20..30).
constexpr int kInside = 25;
// kInside sits at the design and passes every window used here; kOutside is +10, outside both slab
// windows but not beyond 37 for a cast-in-place slab.
constexpr int kOutside = 35;

// Expands (count, thickness) runs into a flat list, e.g. {{9, 25}, {1, 35}} gives nine 25s
// followed by one 35.
std::vector<int> Thicknesses(std::initializer_list<std::pair<int, int>> runs)
{
    std::vector<int> values;
    for (const auto& [nCount, nThickness] : runs)
        values.insert(values.end(), static_cast<std::size_t>(nCount), nThickness);
    return values;
}

// A LotAcceptance is indexed by the class enum's value.
const St_LotClass& ClassOf(const LotAcceptance& lots, EMemberClass eClass)
{
    return lots[static_cast<std::size_t>(eClass)];
}

TEST(LotAcceptanceTest, MembersAreGroupedIntoClassesByTypeCode)
{
    // Each type code with the class it must fall in; -1 and kGJTypeCount lie outside the code
    // range and fall into Other like GJ_OTHERS.
    const std::vector<std::pair<int, EMemberClass>> codes = {
        {GJ_SITE_SLAB, EMemberClass::Slabs},           {GJ_PRE_SLAB, EMemberClass::Slabs},
        {GJ_SITE_BEAM, EMemberClass::Beams},           {GJ_PRE_BEAM, EMemberClass::Beams},
        {GJ_SITE_COLUMN, EMemberClass::ColumnsAndWalls}, {GJ_SITE_WALL, EMemberClass::ColumnsAndWalls},
        {GJ_PRE_COLUMN, EMemberClass::ColumnsAndWalls}, {GJ_PRE_WALL, EMemberClass::ColumnsAndWalls},
        {GJ_OTHERS, EMemberClass::Other},              {-1, EMemberClass::Other},
        {kGJTypeCount, EMemberClass::Other},
    };
    std::vector<St_GJData> members;
    for (const auto& [nCode, eClass] : codes) {
        EXPECT_EQ(MemberClassOf(nCode), eClass) << "code " << nCode;
        // Each member gets two X points and one Y point, three points per member.
        members.push_back(ReportMember({.nGJType = nCode, .vecX = {kInside, kInside}, .vecY = {kInside}}));
    }
    // A member without dots is not part of the sample.
    members.push_back(ReportMember({.nGJType = GJ_SITE_SLAB}));
    const LotAcceptance lots = JudgeLotAcceptance(ReportCenter(std::move(members)));

    EXPECT_EQ(ClassOf(lots, EMemberClass::Slabs).nMembers, 2u);
    EXPECT_EQ(ClassOf(lots, EMemberClass::Beams).nMembers, 2u);
    EXPECT_EQ(ClassOf(lots, EMemberClass::ColumnsAndWalls).nMembers, 4u);
    EXPECT_EQ(ClassOf(lots, EMemberClass::Other).nMembers, 3u);
    // Four column and wall members with three points each give 12.
    EXPECT_EQ(ClassOf(lots, EMemberClass::ColumnsAndWalls).nPoints, 12u);
}

TEST(LotAcceptanceTest, EachPointIsJudgedAgainstItsOwnMembersWindow)
{
    // 32 mm is +7: inside a cast-in-place slab's window, above a precast slab's.
    const LotAcceptance lots = JudgeLotAcceptance(ReportCenter({
        ReportMember({.nGJType = GJ_SITE_SLAB, .vecX = {32, 32}}),
        ReportMember({.nGJType = GJ_PRE_SLAB, .vecX = {32}, .vecY = {kInside}}),
    }));
    // The cast-in-place slab's two 32s pass (+7 within +8), the precast slab's 32 fails (+7 over
    // +5), and its Y point 25 passes: three of four.
    const St_LotClass& slabs = ClassOf(lots, EMemberClass::Slabs);
    EXPECT_EQ(slabs.nPoints, 4u);
    EXPECT_EQ(slabs.nInside, 3u);
}

TEST(LotAcceptanceTest, VerdictFollowsPassRateAndPointsBeyondOneAndAHalfTimes)
{
    struct Case {
        const char* name;
        std::vector<int> vecX;
        std::vector<int> vecY;
        std::size_t nInside;
        std::size_t nBeyond;
        ELotVerdict eVerdict;
    };
    // A pass rate of at least 90 % accepts, at least 80 % resamples, and lower rejects; any point
    // beyond one and a half times the window rejects whatever the rate. X and Y points count
    // together, so 27 of 30 is exactly 90 %. At 25 mm the upper limit is 25 + 12 = 37 and the
    // lower 25 - 7.5 = 17.5.
    const Case cases[] = {
        {"all inside", Thicknesses({{10, kInside}}), {}, 10, 0, ELotVerdict::Accepted},
        {"exactly 90.00 %", Thicknesses({{9, kInside}, {1, kOutside}}), {}, 9, 0, ELotVerdict::Accepted},
        {"90.00 % over both directions", Thicknesses({{10, kInside}}),
         Thicknesses({{17, kInside}, {3, kOutside}}), 27, 0, ELotVerdict::Accepted},
        {"89.9 %", Thicknesses({{899, kInside}, {101, kOutside}}), {}, 899, 0, ELotVerdict::Resample},
        {"exactly 80.00 %", Thicknesses({{8, kInside}, {2, kOutside}}), {}, 8, 0, ELotVerdict::Resample},
        {"79.9 %", Thicknesses({{799, kInside}, {201, kOutside}}), {}, 799, 0, ELotVerdict::Rejected},
        {"upper: exactly 1.5 times (+12) is not beyond", Thicknesses({{9, kInside}, {1, 37}}), {}, 9, 0,
         ELotVerdict::Accepted},
        {"upper: just past 1.5 times (+13)", Thicknesses({{9, kInside}, {1, 38}}), {}, 9, 1,
         ELotVerdict::Rejected},
        {"lower: -7 is within 1.5 times (-7.5)", Thicknesses({{9, kInside}, {1, 18}}), {}, 9, 0,
         ELotVerdict::Accepted},
        {"lower: -8 is beyond", Thicknesses({{9, kInside}, {1, 17}}), {}, 9, 1, ELotVerdict::Rejected},
        {"80 % with a point beyond", Thicknesses({{8, kInside}, {1, kOutside}, {1, 38}}), {}, 8, 1,
         ELotVerdict::Rejected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LotAcceptance lots =
            JudgeLotAcceptance(ReportCenter({ReportMember({.nGJType = GJ_SITE_SLAB, .vecX = c.vecX, .vecY = c.vecY})}));
        const St_LotClass& slabs = ClassOf(lots, EMemberClass::Slabs);
        EXPECT_EQ(slabs.nPoints, c.vecX.size() + c.vecY.size());
        EXPECT_EQ(slabs.nInside, c.nInside);
        EXPECT_EQ(slabs.BeyondCount(), c.nBeyond);
        EXPECT_EQ(slabs.eVerdict, c.eVerdict) << LotVerdictName(slabs.eVerdict);
    }
}

TEST(LotAcceptanceTest, OneAndAHalfTimesHoldsForDeviationsAtTheEndsOfInt)
{
    // Settings may hold any int; doubling and tripling them must not wrap round.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // Deviations of INT_MIN and INT_MAX leave no thickness beyond. Both at INT_MAX put the window
    // wholly above 32767, giving Below, and both at INT_MIN put -32768 Above; this holds only if
    // scaling such deviations by one and a half does not wrap round.
    EXPECT_EQ(BeyondOneAndAHalfTimes(32767, 25, kMin, kMax), EBeyondWindow::No);
    EXPECT_EQ(BeyondOneAndAHalfTimes(-32768, 25, kMin, kMax), EBeyondWindow::No);
    EXPECT_EQ(BeyondOneAndAHalfTimes(32767, 25, kMax, kMax), EBeyondWindow::Below);
    EXPECT_EQ(BeyondOneAndAHalfTimes(-32768, 25, kMin, kMin), EBeyondWindow::Above);
}

TEST(LotAcceptanceTest, ResampleAsksForAsManyMembersAsTheFirstSample)
{
    // Fourteen beam points, two of them at 5 mm, below the beam's lower limit of 25 - 10.5 = 14.5.
    const LotAcceptance lots = JudgeLotAcceptance(ReportCenter({
        ReportMember({.nGJType = GJ_SITE_BEAM, .vecX = Thicknesses({{4, kInside}, {1, 5}})}),
        ReportMember({.nGJType = GJ_PRE_BEAM, .vecX = Thicknesses({{4, kInside}})}),
        ReportMember({.nGJType = GJ_SITE_BEAM, .vecY = Thicknesses({{4, kInside}, {1, 5}})}),
    }));
    // 5 mm is -20 for a beam (-7..+10): far beyond, so this lot is rejected ...
    EXPECT_EQ(ClassOf(lots, EMemberClass::Beams).eVerdict, ELotVerdict::Rejected);
    // A rejected lot asks for no extra members.
    EXPECT_EQ(ClassOf(lots, EMemberClass::Beams).nMembersToAdd, 0u);

    // ... and with those points just outside the window instead, it is resampled.
    const LotAcceptance resampled = JudgeLotAcceptance(ReportCenter({
        ReportMember({.nGJType = GJ_SITE_BEAM, .vecX = Thicknesses({{4, kInside}, {1, 17}})}),
        ReportMember({.nGJType = GJ_PRE_BEAM, .vecX = Thicknesses({{4, kInside}})}),
        ReportMember({.nGJType = GJ_SITE_BEAM, .vecY = Thicknesses({{4, kInside}, {1, 17}})}),
    }));
    // 17 mm is -8, outside -7 but within -10.5, so 12 of 14 points pass (85.7 %). That resamples,
    // asking for as many members as the first sample: three.
    const St_LotClass& beams = ClassOf(resampled, EMemberClass::Beams);
    EXPECT_EQ(beams.eVerdict, ELotVerdict::Resample);
    EXPECT_DOUBLE_EQ(beams.PassRate(), 12.0 * 100.0 / 14.0);
    EXPECT_EQ(beams.nMembersToAdd, 3u);
}

TEST(LotAcceptanceTest, EmptyClassHasNoVerdictAndNoFigures)
{
    // Only a slab is measured, so the beam class stays empty.
    const CGJDataCenterRC center = ReportCenter({ReportMember({.nGJType = GJ_SITE_SLAB, .vecX = {kInside}})});
    const LotAcceptance lots = JudgeLotAcceptance(center);
    const St_LotClass& beams = ClassOf(lots, EMemberClass::Beams);
    EXPECT_EQ(beams.nMembers, 0u);
    EXPECT_EQ(beams.nPoints, 0u);
    // With no points the pass rate is 0 instead of a division by zero, and the verdict is
    // NoPoints, not Rejected.
    EXPECT_EQ(beams.PassRate(), 0.0);
    EXPECT_EQ(beams.eVerdict, ELotVerdict::NoPoints);
    EXPECT_EQ(LotVerdictName(beams.eVerdict), "No points");
    EXPECT_EQ(beams.nMembersToAdd, 0u);

    // An empty class's cover figures are zero as well.
    const St_CoverDistribution cover = DescribeClassCover(center)[static_cast<std::size_t>(EMemberClass::Beams)];
    EXPECT_EQ(cover.nPoints, 0u);
    EXPECT_EQ(cover.fQuantile5, 0.0);
}

// A printout judges only the members it prints; the others must not count, and an index the
// center does not hold is no member.
TEST(LotAcceptanceTest, ChosenMembersOnlyFormTheLot)
{
    const CGJDataCenterRC center = ReportCenter({
        ReportMember({.nGJType = GJ_SITE_SLAB, .vecX = Thicknesses({{9, kInside}, {1, kOutside}})}),
        ReportMember({.nGJType = GJ_SITE_SLAB, .vecX = Thicknesses({{5, 10}})}),
        ReportMember({.nGJType = GJ_SITE_BEAM, .vecY = Thicknesses({{3, 40}})}),
    });
    // Index 1, the 10 mm slab, is left out; -1 and 3 lie outside the center's three members and
    // are skipped.
    const std::vector<std::int32_t> chosen = {0, 2, -1, 3};
    const LotAcceptance lots = JudgeLotAcceptance(center, chosen);
    const St_LotClass& slabs = ClassOf(lots, EMemberClass::Slabs);
    EXPECT_EQ(slabs.nMembers, 1u);
    EXPECT_EQ(slabs.nPoints, 10u);
    EXPECT_EQ(slabs.nBeyondLower, 0u);
    // Nine of ten at 25 with one 35 is exactly 90 %, and 35 is not beyond, so the chosen slab lot
    // is accepted.
    EXPECT_EQ(slabs.eVerdict, ELotVerdict::Accepted);
    EXPECT_EQ(ClassOf(lots, EMemberClass::Beams).nPoints, 3u);
    // The whole center: the 10 mm member rejects the slabs.
    EXPECT_EQ(ClassOf(JudgeLotAcceptance(center), EMemberClass::Slabs).eVerdict, ELotVerdict::Rejected);

    const auto covers = DescribeClassCover(center, chosen);
    const St_CoverDistribution& slabCover = covers[static_cast<std::size_t>(EMemberClass::Slabs)];
    EXPECT_EQ(slabCover.nPoints, 10u);
    EXPECT_EQ(slabCover.nMin, kInside);
    // An empty choice selects no member, not all of them.
    EXPECT_EQ(DescribeClassCover(center, {})[static_cast<std::size_t>(EMemberClass::Slabs)].nPoints, 0u);
}

TEST(CoverDistributionTest, DirectionFiguresMatchAHandComputedCase)
{
    // Sorted: 18 20 22 23 24 25 26 27 28 34. The 5 % quantile sits at h = 0.05 x 9 = 0.45:
    // 18 + 0.45 x (20 - 18) = 18.9. Sum of squared deviations from 24.7 is 182.1.
    const CGJDataCenterRC center = ReportCenter({ReportMember(
        {.nGJType = GJ_SITE_SLAB, .vecX = {25, 34, 18, 27, 20, 22, 26, 24, 28, 23}, .vecY = {40}})});
    // The true flag picks the X direction, so the Y point 40 is left out of these figures.
    const St_CoverDistribution cover = DescribeDirectionCover(center.vecGJData[0], true, center.stOptionInfo);
    // Tolerance: sums of ten small integers in double precision.
    constexpr double kTolerance = 1e-9;
    EXPECT_EQ(cover.nPoints, 10u);
    EXPECT_NEAR(cover.fMean, 24.7, kTolerance);
    EXPECT_NEAR(cover.fStdDev, std::sqrt(182.1 / 9.0), kTolerance);
    EXPECT_EQ(cover.nMin, 18);
    EXPECT_EQ(cover.nMax, 34);
    EXPECT_NEAR(cover.fQuantile5, 18.9, kTolerance);
    EXPECT_NEAR(cover.fShareBelow, 10.0, kTolerance);  // 18 < 20
    EXPECT_NEAR(cover.fShareAbove, 10.0, kTolerance);  // 34 > 33

    // The class figures pool both directions: 11 points, with 34 and 40 both above 33, so 2 of 11
    // lie above the window.
    const St_CoverDistribution slabs = DescribeClassCover(center)[static_cast<std::size_t>(EMemberClass::Slabs)];
    EXPECT_EQ(slabs.nPoints, 11u);
    EXPECT_EQ(slabs.nMax, 40);
    EXPECT_NEAR(slabs.fShareAbove, 200.0 / 11.0, kTolerance);
}

TEST(CoverDistributionTest, QuantileInterpolatesBetweenOrderStatistics)
{
    struct Case {
        std::vector<int> values;
        double p;
        double fExpected;
    };
    // Quantile interpolates at h = p x (n - 1) in the sorted values: {30, 10} at 0.05 gives 10 +
    // 0.05 x 20 = 11, and 21 values at 0.05 give h = 1, the second smallest. An empty list gives
    // 0.
    const Case cases[] = {
        {{}, 0.05, 0.0},
        {{7}, 0.05, 7.0},
        {{30, 10}, 0.05, 11.0},                      // h = 0.05
        {{30, 10}, 1.0, 30.0},
        {Thicknesses({{20, 40}, {1, 1}}), 0.05, 40.0},  // h = 1: the second smallest
        {{4, 1, 3, 2}, 0.5, 2.5},
    };
    for (const Case& c : cases) {
        // Quantile takes a modifiable list, so each case passes a copy.
        std::vector<int> values = c.values;
        EXPECT_NEAR(Quantile(values, c.p), c.fExpected, 1e-12) << "p " << c.p << ", " << c.values.size() << " values";
    }
}

}  // namespace
}  // namespace ferrolens
