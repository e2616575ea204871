/*
 * Tests the evaluation of members. Each dot's deviation is its thickness minus the design
 * thickness of its direction, and its spacing is the step from the previous dot's position. A dot
 * qualifies when its deviation lies inside a window whose ends come from option texts chosen by
 * member type. From the dots, the evaluation builds the X and Y figures (thickness extremes,
 * average, population deviation, diameter totals, average spacing), the direction point lists and
 * the merged X01/Y01 lines. EvaluateDataCenter runs over every member, and the tests also call the
 * separate steps and helpers directly. Waveform members are evaluated from vecWavePoints.
 */
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "settings/SettingsIo.h"
#include "settings/SettingsStore.h"
#include "text/PlainInteger.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace ferrolens {
namespace {

// Averages, deviations and rates are single-precision floats: a relative error of 1e-6
// is what float arithmetic allows for values computed in a different order.
constexpr double kSingleRelative = 1e-6;
// The tolerance scales with the expected value, so an expected 0 must match exactly.
#define EXPECT_SINGLE_NEAR(actual, expected) \
    EXPECT_NEAR((actual), (expected), std::abs(static_cast<double>(expected)) * kSingleRelative)

// Takes ints so cases can be written plainly; the values are narrowed to the 16-bit fields.
St_PointData Dot(int nThickness, int nPosition, int nDiameter = 0, int nSpace = 0)
{
    St_PointData dot;
    dot.nThickness = static_cast<std::int16_t>(nThickness);
    dot.nPosition = static_cast<std::int16_t>(nPosition);
    dot.nDiameter = static_cast<std::int16_t>(nDiameter);
    dot.nSpace = static_cast<std::int16_t>(nSpace);
    return dot;
}

St_LineData Line(std::string name, std::vector<St_PointData> dots)
{
    St_LineData line;
    line.strLineName = std::move(name);
    // The count always matches the dots given, so nPointNum agrees with vecPoints.
    line.nPointNum = static_cast<std::int16_t>(dots.size());
    line.vecPoints = std::move(dots);
    return line;
}

// A Waveform line as the reader builds it: every sample in vecPoints, the samples with a
// thickness in vecWavePoints.
St_LineData WaveLine(std::string name, std::vector<St_PointData> samples)
{
    St_LineData line = Line(std::move(name), std::move(samples));
    for (St_PointData& sample : line.vecPoints) {
        // Gives each sample a distinct signal so that a sample copied to the wrong place shows up
        // in comparisons.
        sample.nSignal = 1000 + sample.nPosition;
        // Only samples with a positive thickness go into the wave points.
        if (sample.nThickness > 0)
            line.vecWavePoints.push_back(sample);
    }
    return line;
}

St_GJData Member(int nGJType, int nDesignX, int nDesignY, std::vector<St_LineData> lines)
{
    St_GJData member;
    member.nGJType = static_cast<std::int16_t>(nGJType);
    member.nDetectType = DETECT_ORDINARY;
    member.stResultX.nDesignThickness = static_cast<std::int16_t>(nDesignX);
    member.stResultY.nDesignThickness = static_cast<std::int16_t>(nDesignY);
    member.vecLines = std::move(lines);
    return member;
}

// A center holding the default evaluation options.
CGJDataCenterRC Center(std::vector<St_GJData> members = {})
{
    // The default options set the windows checked in DefaultWindowOfEachMemberType.
    CGJDataCenterRC center{CMemorySettings()};
    center.stOptionInfo = DefaultOptionInfo();
    center.vecGJData = std::move(members);
    return center;
}

// Figures of a direction as a data file may carry them, none of which the evaluation
// would compute for the members below.
St_GJResult FileResult()
{
    // Every value is non-zero and distinct, so a figure the evaluation overwrote would differ from
    // these.
    St_GJResult result;
    result.nDesignThickness = 40;
    result.nDesignDiameter = 16;
    result.nRecordDots = 5;
    result.nQualifiedDots = 4;
    result.nMaxThickness = 77;
    result.nMinThickness = 11;
    result.fAvgThickness = 33.5f;
    result.fStdThickness = 2.25f;
    result.nMaxDiameter = 22;
    result.nMinDiameter = 8;
    result.nTotalDiameter = 99;
    result.nDiameterNum = 6;
    result.nRebarNum = 9;
    result.fAvgSpace = 123.5f;
    result.nDesignSpace = 150;
    // Ten bytes with trailing zeros, as a fixed-width field reads.
    result.strNC = std::string("NC-1\0\0\0\0\0\0", 10);
    return result;
}

std::vector<int> Deviations(const std::vector<St_PointData>& dots)
{
    std::vector<int> values;
    for (const St_PointData& dot : dots)
        values.push_back(dot.nDeviation);
    return values;
}

std::vector<int> Spaces(const std::vector<St_PointData>& dots)
{
    std::vector<int> values;
    for (const St_PointData& dot : dots)
        values.push_back(dot.nSpace);
    return values;
}

std::vector<std::string> MergedNames(const St_GJData& member)
{
    std::vector<std::string> names;
    for (const St_LineData& line : member.vecMergedLines)
        names.push_back(line.strLineName);
    return names;
}

TEST(Evaluation, WorkedExampleOfASlab)
{
    // Design 25 with thicknesses 20, 24, 30 and 34 gives deviations -5, -1, 5 and 9; the slab
    // window -5 to 8 passes the first three.
    CGJDataCenterRC center = Center({Member(GJ_SITE_SLAB, 25, 0,
                                            {Line("X01", {Dot(20, 0, 12, 0), Dot(24, 150, 12), Dot(30, 300, 0),
                                                          Dot(34, 450, 14)})})});
    EvaluateDataCenter(center);
    const St_GJData& member = center.vecGJData[0];
    const St_GJResult& x = member.stResultX;

    EXPECT_EQ(Deviations(member.vecLines[0].vecPoints), (std::vector<int>{-5, -1, 5, 9}));
    // Spacing is the position difference from the previous dot, and the first dot keeps its own
    // spacing of 0.
    EXPECT_EQ(Spaces(member.vecLines[0].vecPoints), (std::vector<int>{0, 150, 150, 150}));
    EXPECT_EQ(x.nQualifiedDots, 3);
    EXPECT_EQ(member.vecXPoints.size(), 4u);
    // The rate is 100 * qualified / dots: 100 * 3 / 4 = 75.
    EXPECT_EQ(CalcQualifiedRate(x, member.vecXPoints.size()), 75.0f);  // 3 / 4 is exact
    // 75 is below the 90 needed to pass (see QualifiedRateAndVerdict).
    EXPECT_FALSE(IsDirectionQualified(x, member.vecXPoints.size()));

    EXPECT_EQ(x.nMaxThickness, 34);
    EXPECT_EQ(x.nMinThickness, 20);
    EXPECT_EQ(x.fAvgThickness, 27.0f);  // 108 / 4 is exact in single precision
    EXPECT_SINGLE_NEAR(x.fStdThickness, std::sqrt(29.0));  // population: (49 + 9 + 9 + 49) / 4
    EXPECT_EQ(x.nMaxDiameter, 14);
    // The zero diameter still sets the minimum, while nDiameterNum counts only the three non-zero
    // diameters.
    EXPECT_EQ(x.nMinDiameter, 0);
    EXPECT_EQ(x.nTotalDiameter, 38);
    EXPECT_EQ(x.nDiameterNum, 3);
    // The average spacing divides the sum of spacings by one less than the number of dots.
    EXPECT_EQ(x.fAvgSpace, 150.0f);  // 450 / 3

    // Design values are the user's; the evaluation leaves them.
    EXPECT_EQ(x.nDesignThickness, 25);
    // The evaluation does not set nRecordDots.
    EXPECT_EQ(x.nRecordDots, 0);

    // No Y line: no Y list, no Y figures.
    EXPECT_TRUE(member.vecYPoints.empty());
    // With no Y line, the Y figures stay as they were before the evaluation.
    EXPECT_EQ(member.stResultY, St_GJResult{});
    ASSERT_EQ(MergedNames(member), std::vector<std::string>{"X01"});
    EXPECT_EQ(member.vecMergedLines[0].nPointNum, 4);
    EXPECT_EQ(member.vecMergedLines[0].vecPoints, member.vecXPoints);
    EXPECT_EQ(member.vecXPoints, member.vecLines[0].vecPoints);
}

TEST(Evaluation, WindowEndsAreInclusive)
{
    // Slab window -5 .. 8 around a design of 30.
    St_GJData member = Member(GJ_SITE_SLAB, 30, 0, {Line("X01", {Dot(24, 0), Dot(25, 100), Dot(38, 200), Dot(39, 300)})});
    CGJDataCenterRC center = Center();
    // Called alone, without CalcDeviation first, and it still writes the deviations.
    CalcQualifiedDots(center, member);
    EXPECT_EQ(Deviations(member.vecLines[0].vecPoints), (std::vector<int>{-6, -5, 8, 9}));
    // The count also sets the spacings, as the deviation pass does.
    EXPECT_EQ(Spaces(member.vecLines[0].vecPoints), (std::vector<int>{0, 100, 100, 100}));
    EXPECT_EQ(member.stResultX.nQualifiedDots, 2);
    EXPECT_EQ(member.stResultY.nQualifiedDots, 0);
}

using OptionKey = std::string St_OptionInfo::*;
using O = St_OptionInfo;

// A member type code and the option fields that hold its lower and upper window ends.
struct WindowCase {
    int nGJType;
    OptionKey lower;  // nullptr: the code has no pair and its window is 0 .. 0
    OptionKey upper;
};

// Codes 0 to 8 each have a pair; any other code, including negative ones, gets the window 0 to 0.
const WindowCase kWindowCases[] = {
    {0, &O::strSiteBUpDev, &O::strSiteBDownDev},
    {1, &O::strSiteLUpDev, &O::strSiteLDownDev},
    {2, &O::strSiteZUpDev, &O::strSiteZDownDev},
    {3, &O::strSiteQUpDev, &O::strSiteQDownDev},
    {4, &O::strPreBUpDev, &O::strPreBDownDev},
    {5, &O::strPreLUpDev, &O::strPreLDownDev},
    {6, &O::strPreZUpDev, &O::strPreZDownDev},
    {7, &O::strPreQBUpDev, &O::strPreQBDownDev},
    {8, &O::strOtherUp, &O::strOtherDown},
    {9, nullptr, nullptr},
    {-1, nullptr, nullptr},
    {100, nullptr, nullptr},
    {-32768, nullptr, nullptr},
};

TEST(Evaluation, EachMemberTypeSelectsItsOptionPair)
{
    // Every key gets a value of its own, so a code reaching the wrong key shows.
    CGJDataCenterRC center = Center();
    St_OptionInfo& options = center.stOptionInfo;
    const OptionKey upKeys[] = {&O::strSiteBUpDev, &O::strSiteQUpDev, &O::strSiteLUpDev, &O::strSiteZUpDev,
                                &O::strPreBUpDev,  &O::strPreQBUpDev, &O::strPreLUpDev,  &O::strPreZUpDev,
                                &O::strPreHJUpDev, &O::strOtherUp};
    const OptionKey downKeys[] = {&O::strSiteBDownDev, &O::strSiteQDownDev, &O::strSiteLDownDev,
                                  &O::strSiteZDownDev, &O::strPreBDownDev,  &O::strPreQBDownDev,
                                  &O::strPreLDownDev,  &O::strPreZDownDev,  &O::strPreHJDownDev,
                                  &O::strOtherDown};
    // Up keys get -1 to -10 and down keys 11 to 20, so each key holds a value no other key has.
    // The Up text is the lower end of the window.
    for (int i = 0; i < 10; ++i) {
        options.*upKeys[i] = std::to_string(-1 - i);
        options.*downKeys[i] = std::to_string(11 + i);
    }

    for (const WindowCase& c : kWindowCases) {
        SCOPED_TRACE("nGJType " + std::to_string(c.nGJType));
        const int nLower = c.lower ? PlainToInt(options.*c.lower) : 0;
        const int nUpper = c.upper ? PlainToInt(options.*c.upper) : 0;
        St_GJData member = Member(c.nGJType, 0, 0,
                                  {Line("X1", {Dot(nLower - 1, 0), Dot(nLower, 10), Dot(nUpper, 20), Dot(nUpper + 1, 30)})});
        EXPECT_EQ(GetLowerDeviation(member, options), nLower);
        EXPECT_EQ(GetUpperDeviation(member, options), nUpper);
        // The precast-truss pair belongs to no stored code.
        EXPECT_NE(GetLowerDeviation(member, options), PlainToInt(options.strPreHJUpDev));
        EXPECT_NE(GetUpperDeviation(member, options), PlainToInt(options.strPreHJDownDev));
        CalcQualifiedDots(center, member);
        EXPECT_EQ(member.stResultX.nQualifiedDots, 2);
    }
}

TEST(Evaluation, DefaultWindowOfEachMemberType)
{
    struct Case {
        int nGJType;
        int nLower;
        int nUpper;
    };
    // Defaults: codes 1 and 5 give -7 to 10, codes 0, 2 and 3 give -5 to 8, and codes 4, 6, 7 and
    // 8 give -5 to 5.
    const Case cases[] = {
        {0, -5, 8}, {1, -7, 10}, {2, -5, 8}, {3, -5, 8}, {4, -5, 5}, {5, -7, 10}, {6, -5, 5}, {7, -5, 5}, {8, -5, 5},
    };
    const St_OptionInfo options = DefaultOptionInfo();
    for (const Case& c : cases) {
        SCOPED_TRACE("nGJType " + std::to_string(c.nGJType));
        const St_GJData member = Member(c.nGJType, 0, 0, {});
        EXPECT_EQ(GetLowerDeviation(member, options), c.nLower);
        EXPECT_EQ(GetUpperDeviation(member, options), c.nUpper);
    }
}

TEST(Evaluation, RuleTextThatIsNoNumberCountsAsZero)
{
    struct Case {
        const char* text;
        int nValue;
    };
    // PlainToInt reads one optional sign and then digits up to the first other character. A text
    // with no digit after the sign gives 0, so "--2" gives 0 and "7.9" gives 7.
    const Case cases[] = {{"abc", 0}, {"", 0}, {"-3mm", -3}, {"+4", 4}, {"--2", 0}, {"7.9", 7}};
    const St_GJData slab = Member(GJ_SITE_SLAB, 0, 0, {});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        St_OptionInfo options = DefaultOptionInfo();
        options.strSiteBUpDev = c.text;
        options.strSiteBDownDev = c.text;
        EXPECT_EQ(GetLowerDeviation(slab, options), c.nValue);
        EXPECT_EQ(GetUpperDeviation(slab, options), c.nValue);
    }

    // With both ends unreadable the window is 0 .. 0: only an exact design thickness passes.
    CGJDataCenterRC center = Center();
    center.stOptionInfo.strSiteBUpDev = "n/a";
    center.stOptionInfo.strSiteBDownDev = "n/a";
    // Only 30 has deviation 0; 29 and 31 fall outside the window 0 to 0.
    St_GJData member = Member(GJ_SITE_SLAB, 30, 0, {Line("X1", {Dot(29, 0), Dot(30, 10), Dot(31, 20)})});
    CalcQualifiedDots(center, member);
    EXPECT_EQ(member.stResultX.nQualifiedDots, 1);
}

TEST(Evaluation, LineNamedWithBothLetters)
{
    CGJDataCenterRC center =
        Center({Member(GJ_SITE_SLAB, 30, 50, {Line("XY1", {Dot(28, 0, 10), Dot(30, 100, 12), Dot(36, 200, 14)})})});
    EvaluateDataCenter(center);
    const St_GJData& member = center.vecGJData[0];

    // The X design thickness applies, and its dots count for X only.
    EXPECT_EQ(Deviations(member.vecLines[0].vecPoints), (std::vector<int>{-2, 0, 6}));
    EXPECT_EQ(member.stResultX.nQualifiedDots, 3);
    EXPECT_EQ(member.stResultY.nQualifiedDots, 0);

    // It feeds both lists and both sets of figures.
    EXPECT_EQ(member.vecXPoints, member.vecLines[0].vecPoints);
    EXPECT_EQ(member.vecYPoints, member.vecLines[0].vecPoints);
    EXPECT_EQ(MergedNames(member), (std::vector<std::string>{"X01", "Y01"}));
    for (const St_GJResult* result : {&member.stResultX, &member.stResultY}) {
        EXPECT_EQ(result->nMaxThickness, 36);
        EXPECT_EQ(result->nMinThickness, 28);
        // 10 + 12 + 14 = 36, and the two steps of 100 average to 100.
        EXPECT_EQ(result->nTotalDiameter, 36);
        EXPECT_EQ(result->fAvgSpace, 100.0f);
    }
    EXPECT_EQ(member.stResultY.nDesignThickness, 50);
}

TEST(Evaluation, LineOfNeitherDirectionUsesThePreviousDesign)
{
    // Each dot lies 2 above the design thickness that applies to it.
    CGJDataCenterRC center = Center({Member(GJ_SITE_SLAB, 30, 50,
                                            {Line("P1", {Dot(2, 0)}), Line("X1", {Dot(32, 0)}), Line("Z2", {Dot(32, 0)}),
                                             Line("Y1", {Dot(52, 0)}), Line("Q3", {Dot(52, 0)})})});
    EvaluateDataCenter(center);
    const St_GJData& member = center.vecGJData[0];
    for (const St_LineData& line : member.vecLines) {
        SCOPED_TRACE(line.strLineName);
        EXPECT_EQ(line.vecPoints[0].nDeviation, 2);
    }
    // Dots of such lines are inside the window but belong to no direction.
    EXPECT_EQ(member.stResultX.nQualifiedDots, 1);
    EXPECT_EQ(member.stResultY.nQualifiedDots, 1);
    EXPECT_EQ(member.vecXPoints.size(), 1u);
    EXPECT_EQ(member.vecYPoints.size(), 1u);
    EXPECT_EQ(member.stResultX.fAvgThickness, 32.0f);
    EXPECT_EQ(member.stResultY.fAvgThickness, 52.0f);
}

TEST(Evaluation, WaveformMemberUsesItsWaveSamples)
{
    const std::vector<St_PointData> xSamples = {Dot(0, 0), Dot(0, 10), Dot(18, 20), Dot(0, 30),
                                                Dot(25, 40), Dot(0, 50), Dot(0, 0), Dot(0, 0)};
    St_GJData member = Member(GJ_SITE_SLAB, 20, 40,
                              {WaveLine("X01", xSamples), WaveLine("Y01", {Dot(0, 0), Dot(41, 10), Dot(47, 30)})});
    member.nDetectType = DETECT_WAVEFORM;
    for (St_LineData& line : member.vecLines)
        for (St_PointData& sample : line.vecPoints)
            sample.nDeviation = 99;  // marks samples the evaluation must not touch
    const St_LineData xBefore = member.vecLines[0];
    // Y figures read from the file are not recomputed for a Waveform member; the comparison below
    // checks that only the count changes.
    member.stResultY = FileResult();
    CGJDataCenterRC center = Center({member});

    EvaluateDataCenter(center);
    const St_GJData& result = center.vecGJData[0];
    const St_LineData& x = result.vecLines[0];

    // The sample list stays as read, trailing empty samples included.
    EXPECT_EQ(x.vecPoints, xBefore.vecPoints);
    ASSERT_EQ(x.vecWavePoints.size(), 2u);
    // Design 20: 18 and 25 give -2 and 5; in Y, design 40 with 41 and 47 gives 1 and 7.
    EXPECT_EQ(Deviations(x.vecWavePoints), (std::vector<int>{-2, 5}));
    EXPECT_EQ(Spaces(x.vecWavePoints), (std::vector<int>{0, 20}));
    EXPECT_EQ(Deviations(result.vecLines[1].vecWavePoints), (std::vector<int>{1, 7}));
    EXPECT_EQ(result.stResultX.nQualifiedDots, 2);

    EXPECT_EQ(result.stResultX.nMaxThickness, 25);
    EXPECT_EQ(result.stResultX.nMinThickness, 18);
    EXPECT_EQ(result.stResultX.fAvgThickness, 21.5f);
    // Population deviation: both samples are 3.5 away from 21.5.
    EXPECT_SINGLE_NEAR(result.stResultX.fStdThickness, 3.5);
    // The single step from position 20 to 40, divided by 2 - 1.
    EXPECT_EQ(result.stResultX.fAvgSpace, 20.0f);

    // Y figures are never computed for a Waveform member; only the count is.
    St_GJResult expectedY = FileResult();
    expectedY.nQualifiedDots = 2;
    EXPECT_EQ(result.stResultY, expectedY);

    // The merged lines carry the wave samples in vecPoints.
    ASSERT_EQ(MergedNames(result), (std::vector<std::string>{"X01", "Y01"}));
    EXPECT_EQ(result.vecMergedLines[0].vecPoints, x.vecWavePoints);
    EXPECT_EQ(result.vecMergedLines[0].nPointNum, 2);
    EXPECT_TRUE(result.vecMergedLines[0].vecWavePoints.empty());
    EXPECT_EQ(result.vecXPoints, x.vecWavePoints);
    EXPECT_EQ(result.vecMergedLines[1].vecPoints, result.vecLines[1].vecWavePoints);
}

TEST(Evaluation, WaveformMemberWithoutSamplesOnItsFirstXLineKeepsItsFigures)
{
    // X01 has no sample with a thickness, so the X figures stay as read. X02's 22 against design
    // 20 still counts as one qualified dot.
    St_GJData member =
        Member(GJ_SITE_SLAB, 20, 0, {WaveLine("X01", {Dot(0, 0), Dot(0, 10)}), WaveLine("X02", {Dot(22, 0)})});
    member.nDetectType = DETECT_WAVEFORM;
    member.stResultX = FileResult();
    member.stResultX.nDesignThickness = 20;
    CGJDataCenterRC center = Center({member});
    EvaluateDataCenter(center);
    St_GJResult expected = member.stResultX;
    expected.nQualifiedDots = 1;
    EXPECT_EQ(center.vecGJData[0].stResultX, expected);
    EXPECT_EQ(center.vecGJData[0].vecXPoints.size(), 1u);
}

TEST(Evaluation, DirectionWithoutLinesKeepsTheFiguresOfTheFile)
{
    St_GJData member = Member(GJ_SITE_SLAB, 25, 0, {Line("X01", {Dot(25, 0), Dot(26, 100)})});
    member.stResultY = FileResult();
    CGJDataCenterRC center = Center({member});
    EvaluateDataCenter(center);

    St_GJResult expected = FileResult();
    // The count is reset to 0 even when the direction has no lines.
    expected.nQualifiedDots = 0;  // counted anew, also when there is nothing to count
    EXPECT_EQ(center.vecGJData[0].stResultY, expected);
    EXPECT_TRUE(center.vecGJData[0].vecYPoints.empty());
    EXPECT_EQ(MergedNames(center.vecGJData[0]), std::vector<std::string>{"X01"});
    EXPECT_FALSE(IsDirectionQualified(center.vecGJData[0].stResultY, 0));
}

TEST(Evaluation, DirectionWhoseFirstLineHasNoDotsKeepsItsFigures)
{
    // With design 40 from FileResult, 40 qualifies and 60 (deviation 20) does not, which gives the
    // count of 1.
    St_GJData member = Member(GJ_SITE_SLAB, 0, 0, {Line("X01", {}), Line("X02", {Dot(40, 0), Dot(60, 100)})});
    member.stResultX = FileResult();  // design thickness 40
    CGJDataCenterRC center = Center({member});
    EvaluateDataCenter(center);
    const St_GJData& result = center.vecGJData[0];

    St_GJResult expected = FileResult();
    expected.nQualifiedDots = 1;
    EXPECT_EQ(result.stResultX, expected);
    // The lists still hold the dots of the later line.
    EXPECT_EQ(result.vecXPoints, result.vecLines[1].vecPoints);
    EXPECT_EQ(MergedNames(result), std::vector<std::string>{"X01"});
    EXPECT_TRUE(result.vecLines[0].vecPoints.empty());
}

TEST(Evaluation, TrimDropsEmptyDotsAtTheEndOfEachLine)
{
    struct Case {
        const char* name;
        std::vector<St_PointData> dots;
        std::size_t nKept;
    };
    // An empty dot whose spacing, deviation and signal are set; trimming must still drop it.
    St_PointData spacedEmpty = Dot(0, 0, 0, 7);
    spacedEmpty.nDeviation = -3;
    spacedEmpty.nSignal = 5;
    // A dot counts as empty when its thickness, position and diameter are all zero or below. Only
    // trailing empty dots are dropped, a non-empty line keeps at least one dot, and empty dots
    // between others stay.
    const Case cases[] = {
        {"X trailing empty dots", {Dot(30, 0), Dot(25, 100), Dot(0, 0), Dot(0, 0)}, 2},
        {"X all empty keeps the first", {Dot(0, 0), Dot(0, 0), Dot(0, 0)}, 1},
        {"X negative values count as empty", {Dot(20, 0), Dot(-1, -5, -3), Dot(0, -100)}, 1},
        {"X position alone keeps a dot", {Dot(0, 0), Dot(0, 50), Dot(0, 0)}, 2},
        {"X diameter alone keeps a dot", {Dot(0, 0), Dot(0, 0, 12), Dot(0, 0)}, 2},
        {"X empty dots inside stay", {Dot(20, 0), Dot(0, 0), Dot(22, 100)}, 3},
        {"X other fields do not count", {Dot(30, 10), spacedEmpty}, 1},
        {"Y single empty dot", {Dot(0, 0)}, 1},
        {"Y no dots", {}, 0},
    };
    St_GJData member = Member(GJ_SITE_SLAB, 25, 25, {});
    for (const Case& c : cases)
        member.vecLines.push_back(Line(c.name, c.dots));

    TrimTailPoints(member);
    ASSERT_EQ(member.vecLines.size(), std::size(cases));  // lines are never removed
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        const std::vector<St_PointData> expected(cases[i].dots.begin(),
                                                 cases[i].dots.begin() + static_cast<std::ptrdiff_t>(cases[i].nKept));
        EXPECT_EQ(member.vecLines[i].vecPoints, expected);
    }
}

TEST(Evaluation, TrimLeavesWaveformMembersAlone)
{
    St_GJData member = Member(GJ_SITE_SLAB, 25, 0, {WaveLine("X01", {Dot(20, 0), Dot(0, 0), Dot(0, 0)})});
    member.nDetectType = DETECT_WAVEFORM;
    const St_GJData before = member;
    TrimTailPoints(member);
    // A Waveform member keeps its trailing empty samples.
    EXPECT_EQ(member, before);
}

TEST(Evaluation, SingleDotDirection)
{
    CGJDataCenterRC center = Center({Member(GJ_SITE_SLAB, 30, 0, {Line("X01", {Dot(33, 500, 16, 40)})})});
    EvaluateDataCenter(center);
    const St_GJData& member = center.vecGJData[0];
    EXPECT_EQ(member.stResultX.fAvgThickness, 33.0f);
    // With one dot there is no spread and no step, so the standard deviation and average spacing
    // are 0.
    EXPECT_EQ(member.stResultX.fStdThickness, 0.0f);
    EXPECT_EQ(member.stResultX.fAvgSpace, 0.0f);
    EXPECT_EQ(member.stResultX.nMaxThickness, 33);
    EXPECT_EQ(member.stResultX.nMinThickness, 33);
    EXPECT_EQ(member.stResultX.nMinDiameter, 16);
    // The first dot of a line keeps the spacing it has.
    EXPECT_EQ(member.vecLines[0].vecPoints[0].nSpace, 40);
}

TEST(Evaluation, FirstDotOfALaterLineAddsItsStoredSpacing)
{
    CGJDataCenterRC center = Center({Member(GJ_SITE_SLAB, 30, 0,
                                            {Line("X01", {Dot(30, 0), Dot(30, 100), Dot(30, 200)}),
                                             Line("X02", {Dot(30, 10, 0, 55), Dot(30, 110)})})});
    EvaluateDataCenter(center);
    const St_GJData& member = center.vecGJData[0];
    EXPECT_EQ(Spaces(member.vecLines[1].vecPoints), (std::vector<int>{55, 100}));
    // (0 + 100 + 100 + 55 + 100) / (5 - 1), exact in single precision.
    EXPECT_EQ(member.stResultX.fAvgSpace, 88.75f);
    EXPECT_EQ(member.stResultX.nQualifiedDots, 5);
    EXPECT_EQ(member.vecXPoints.size(), 5u);
}

TEST(Evaluation, DirectionListsFollowLineOrderAndAreRebuilt)
{
    CGJDataCenterRC center = Center({Member(GJ_SITE_SLAB, 30, 30,
                                            {Line("Y1", {Dot(31, 0)}), Line("X1", {Dot(32, 0), Dot(33, 100)}),
                                             Line("Y2", {}), Line("X2", {Dot(34, 0)})})});
    BuildDirectionPoints(center, 0);
    // Calling it twice shows that it rebuilds the lists instead of appending to them.
    BuildDirectionPoints(center, 0);  // a second run replaces, it does not add
    const St_GJData& member = center.vecGJData[0];
    ASSERT_EQ(member.vecXPoints.size(), 3u);
    EXPECT_EQ(member.vecXPoints[0].nThickness, 32);
    EXPECT_EQ(member.vecXPoints[1].nThickness, 33);
    EXPECT_EQ(member.vecXPoints[2].nThickness, 34);
    ASSERT_EQ(member.vecYPoints.size(), 1u);
    // X01 comes first even when a Y line leads the member.
    ASSERT_EQ(MergedNames(member), (std::vector<std::string>{"X01", "Y01"}));
    St_LineData expectedY01;
    expectedY01.strLineName = "Y01";
    expectedY01.nPointNum = 1;
    expectedY01.vecPoints = member.vecYPoints;
    // A merged line holds only the name, the count and the points of its direction.
    EXPECT_EQ(member.vecMergedLines[1], expectedY01);

    // An index outside the members changes nothing.
    const CGJDataCenterRC before = center;
    // Indexes past the end and negative indexes are both ignored.
    BuildDirectionPoints(center, 1);
    BuildDirectionPoints(center, -1);
    EXPECT_EQ(center.vecGJData, before.vecGJData);
}

TEST(Evaluation, EveryMemberOfTheCenterIsEvaluated)
{
    CGJDataCenterRC center = Center({Member(GJ_SITE_SLAB, 25, 0, {Line("X01", {Dot(25, 0), Dot(27, 100)})}),
                                     Member(GJ_SITE_BEAM, 0, 40, {Line("Y01", {Dot(35, 0), Dot(45, 100), Dot(0, 0)})})});
    EvaluateDataCenter(center);
    EXPECT_EQ(center.vecGJData[0].stResultX.fAvgThickness, 26.0f);
    const St_GJData& beam = center.vecGJData[1];
    // The empty dot at the end was trimmed before the lists and figures were made.
    EXPECT_EQ(beam.vecYPoints.size(), 2u);
    EXPECT_EQ(beam.stResultY.fAvgThickness, 40.0f);
    EXPECT_EQ(beam.stResultY.nQualifiedDots, 2);  // beam window -7 .. 10
    EXPECT_EQ(beam.stResultY.nMinThickness, 35);
}

TEST(Evaluation, QualifiedRateAndVerdict)
{
    struct Case {
        int nQualified;
        std::size_t nDots;
        double rate;
        bool bQualified;
    };
    // The verdict needs a rate of at least 90, so 899 of 1000 fails. With 0 dots the rate is 0 and
    // the verdict fails, whatever the count says.
    const Case cases[] = {
        {9, 10, 90.0, true},        {18, 20, 90.0, true},    {900, 1000, 90.0, true}, {899, 1000, 89.9, false},
        {8, 10, 80.0, false},       {10, 10, 100.0, true},   {0, 10, 0.0, false},     {3, 4, 75.0, false},
        {1, 3, 100.0 / 3.0, false}, {0, 0, 0.0, false},      {5, 0, 0.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nQualified) + " of " + std::to_string(c.nDots));
        St_GJResult result;
        result.nQualifiedDots = static_cast<std::int16_t>(c.nQualified);
        EXPECT_SINGLE_NEAR(CalcQualifiedRate(result, c.nDots), c.rate);
        EXPECT_EQ(IsDirectionQualified(result, c.nDots), c.bQualified);
    }
}

TEST(Evaluation, ChangingTheMemberTypeMovesTheWindow)
{
    CGJDataCenterRC center =
        Center({Member(GJ_SITE_SLAB, 30, 0, {Line("X01", {Dot(23, 0), Dot(24, 100), Dot(39, 200), Dot(40, 300)})})});
    EvaluateDataCenter(center);
    St_GJData& member = center.vecGJData[0];
    // Design 30 against 23, 24, 39 and 40.
    const std::vector<int> deviations = {-7, -6, 9, 10};
    ASSERT_EQ(Deviations(member.vecLines[0].vecPoints), deviations);
    EXPECT_EQ(member.stResultX.nQualifiedDots, 0);

    struct Case {
        int nGJType;
        int nQualified;
    };
    // The beam codes use -7 to 10 and pass all four dots; the precast slab's -5 to 5, the wall's
    // window and code 9's 0 to 0 pass none.
    const Case cases[] = {{GJ_SITE_BEAM, 4}, {GJ_PRE_BEAM, 4}, {GJ_PRE_SLAB, 0}, {GJ_SITE_WALL, 0}, {9, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("nGJType " + std::to_string(c.nGJType));
        member.nGJType = static_cast<std::int16_t>(c.nGJType);
        // Deviations depend only on the design thickness, so recomputing them after the type
        // changes leaves them as they were; only the window moves.
        CalcDeviation(member);
        CalcQualifiedDots(center, member);
        EXPECT_EQ(Deviations(member.vecLines[0].vecPoints), deviations);
        EXPECT_EQ(member.stResultX.nQualifiedDots, c.nQualified);
    }
}

TEST(Evaluation, DeviationsAndSpacingsWrapToSixteenBits)
{
    St_GJData member = Member(GJ_SITE_SLAB, -10000, 10000,
                              {Line("X01", {Dot(30000, -30000), Dot(30000, 30000)}), Line("Y01", {Dot(-30000, 0)})});
    CalcDeviation(member);
    // 30000 - (-10000) = 40000 and 30000 - (-30000) = 60000 do not fit 16 bits.
    EXPECT_EQ(member.vecLines[0].vecPoints[0].nDeviation, static_cast<std::int16_t>(40000 - 65536));
    EXPECT_EQ(member.vecLines[0].vecPoints[1].nSpace, static_cast<std::int16_t>(60000 - 65536));
    // -30000 - 10000 = -40000 wraps to -40000 + 65536 = 25536.
    EXPECT_EQ(member.vecLines[1].vecPoints[0].nDeviation, static_cast<std::int16_t>(-40000 + 65536));
}

}  // namespace
}  // namespace ferrolens
