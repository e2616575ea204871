/*
 * Gathers a member's dots by direction into vecXPoints and vecYPoints, choosing each line's point
 * list through DotsOf. It then adds one merged line for each non-empty direction, named "X01" or
 * "Y01", holding a copy of those dots.
 */
#include "evaluation/Evaluation.h"

#include "evaluation/DotList.h"

namespace ferrolens {
namespace {

St_LineData MergedLine(const char* name, const std::vector<St_PointData>& dots)
{
    St_LineData line;
    line.strLineName = name;
    // nPointNum is taken from the dots given, so it matches the merged list.
    line.nPointNum = static_cast<std::int16_t>(dots.size());
    line.vecPoints = dots;
    return line;
}

}  // namespace

void BuildDirectionPoints(CGJDataCenterRC& center, int nGJIndex)
{
    // An index outside the center leaves everything unchanged.
    if (nGJIndex < 0 || static_cast<std::size_t>(nGJIndex) >= center.vecGJData.size())
        return;
    St_GJData& member = center.vecGJData[static_cast<std::size_t>(nGJIndex)];
    // Cleared first so that building again does not add the same dots twice.
    member.vecXPoints.clear();
    member.vecYPoints.clear();
    member.vecMergedLines.clear();
    // Sized first: the lists of a large job hold a million dots between them.
    std::size_t nXDots = 0;
    std::size_t nYDots = 0;
    for (const St_LineData& line : member.vecLines) {
        nXDots += IsXLine(line) ? DotsOf(member, line).size() : 0;
        nYDots += IsYLine(line) ? DotsOf(member, line).size() : 0;
    }
    member.vecXPoints.reserve(nXDots);
    member.vecYPoints.reserve(nYDots);
    for (const St_LineData& line : member.vecLines) {
        const auto& dots = DotsOf(member, line);
        // The two tests are independent: a line that is both an X and a Y line goes into both
        // lists.
        if (IsXLine(line))
            member.vecXPoints.insert(member.vecXPoints.end(), dots.begin(), dots.end());
        if (IsYLine(line))
            member.vecYPoints.insert(member.vecYPoints.end(), dots.begin(), dots.end());
    }
    if (!member.vecXPoints.empty())
        member.vecMergedLines.push_back(MergedLine("X01", member.vecXPoints));
    if (!member.vecYPoints.empty())
        member.vecMergedLines.push_back(MergedLine("Y01", member.vecYPoints));
}

}  // namespace ferrolens
