/*
 * Computes each member's thickness, diameter and spacing summary per direction from the dots
 * DotsOf yields for that direction's lines, and writes it into stResultX or stResultY.
 * CalcStatistics picks the directions and FirstLineHasDots decides whether each one is computed.
 * StoreDirection then passes over the same dots twice: once for sums and extremes in
 * DirectionSums, and once for squared deviations from the mean. Only the summary fields set in
 * StoreDirection change; design values, dot counts, nRebarNum and strNC stay as they were.
 */
#include "evaluation/Evaluation.h"

#include "evaluation/DotList.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ferrolens {
namespace {

// Sums are 32-bit as in the instrument's software; a block holds too few dots to overflow them.
struct DirectionSums {
    int nDots = 0;
    std::int32_t nThicknessSum = 0;
    std::int32_t nDiameterSum = 0;
    std::int32_t nDiameterCount = 0;
    std::int32_t nSpaceSum = 0;
    // These are sentinels. StoreDirection runs only when there is at least one dot, so each
    // extreme is replaced by a real value before it is stored.
    std::int16_t nMaxThickness = std::numeric_limits<std::int16_t>::min();
    std::int16_t nMinThickness = std::numeric_limits<std::int16_t>::max();
    std::int16_t nMaxDiameter = std::numeric_limits<std::int16_t>::min();
    std::int16_t nMinDiameter = std::numeric_limits<std::int16_t>::max();

    void Add(const St_PointData& dot)
    {
        ++nDots;
        nThicknessSum += dot.nThickness;
        nDiameterSum += dot.nDiameter;
        // Counts the dots whose diameter is not zero, while the sum above takes every diameter;
        // for example, diameters 12, 0, 14 give a sum of 26 and a count of 2.
        nDiameterCount += dot.nDiameter != 0 ? 1 : 0;
        nSpaceSum += dot.nSpace;
        nMaxThickness = std::max(nMaxThickness, dot.nThickness);
        nMinThickness = std::min(nMinThickness, dot.nThickness);
        nMaxDiameter = std::max(nMaxDiameter, dot.nDiameter);
        nMinDiameter = std::min(nMinDiameter, dot.nDiameter);
    }
};

// A direction is computed only when its first line has dots; otherwise its figures stay.
bool FirstLineHasDots(const St_GJData& member, bool (*isDirection)(const St_LineData&))
{
    // The first line in vecLines that passes the test decides; later lines of that direction do
    // not count here, even if they have dots.
    const auto first = std::find_if(member.vecLines.begin(), member.vecLines.end(), isDirection);
    return first != member.vecLines.end() && !DotsOf(member, *first).empty();
}

void StoreDirection(const St_GJData& member, bool (*isDirection)(const St_LineData&), St_GJResult& result)
{
    DirectionSums sums;
    for (const St_LineData& line : member.vecLines)
        if (isDirection(line))
            for (const St_PointData& dot : DotsOf(member, line))
                sums.Add(dot);
    // The mean is taken in double for the second pass. nDots is at least 1 here, because the first
    // line of the direction has dots.
    const double mean = static_cast<double>(sums.nThicknessSum) / sums.nDots;
    double squares = 0.0;
    for (const St_LineData& line : member.vecLines)
        if (isDirection(line))
            for (const St_PointData& dot : DotsOf(member, line))
                squares += (dot.nThickness - mean) * (dot.nThickness - mean);

    result.nMaxThickness = sums.nMaxThickness;
    result.nMinThickness = sums.nMinThickness;
    result.nMaxDiameter = sums.nMaxDiameter;
    result.nMinDiameter = sums.nMinDiameter;
    // The average is computed in float from the 32-bit sum, separately from the double mean used
    // for the spread.
    result.fAvgThickness = static_cast<float>(sums.nThicknessSum) / static_cast<float>(sums.nDots);
    // This is the population deviation. For example, thicknesses 20, 30, 40 give a mean of 30,
    // squares of 200 and sqrt(200 / 3), about 8.16.
    result.fStdThickness = static_cast<float>(std::sqrt(squares / sums.nDots));
    result.nTotalDiameter = sums.nDiameterSum;
    // Narrowed to 16 bits, the width of the result field.
    result.nDiameterNum = static_cast<std::int16_t>(sums.nDiameterCount);
    // Divides by the gaps between dots, not by the dots: spaces 0, 100, 120 give 220 / 2 = 110,
    // and a single dot gives 0.
    result.fAvgSpace =
        sums.nDots > 1 ? static_cast<float>(sums.nSpaceSum) / static_cast<float>(sums.nDots - 1) : 0.0f;
}

}  // namespace

void CalcStatistics(St_GJData& member)
{
    // A line whose name holds both X and Y feeds both summaries.
    if (FirstLineHasDots(member, IsXLine))
        StoreDirection(member, IsXLine, member.stResultX);
    // A Waveform member has no Y direction; its Y summary is left as read.
    if (member.nDetectType != DETECT_WAVEFORM && FirstLineHasDots(member, IsYLine))
        StoreDirection(member, IsYLine, member.stResultY);
}

void CalcStatistics(CGJDataCenterRC& center)
{
    // Goes through the members in vector order; each call touches only its own member.
    for (St_GJData& member : center.vecGJData)
        CalcStatistics(member);
}

}  // namespace ferrolens
