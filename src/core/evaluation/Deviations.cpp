#include "evaluation/Evaluation.h"

#include "evaluation/DotList.h"

namespace ferrolens {
namespace {

// A line named with both letters counts as an X line here.
enum class ELineDirection { X, Y, None };

// Walks the lines with the running design thickness: a line of neither direction keeps
// the previous line's value (0 before the first directed line). The direction is settled
// once per line, not per dot.
template <class PerDot>
void ForEachDotWithDesign(St_GJData& member, PerDot perDot)
{
    std::int16_t nDesign = 0;
    for (St_LineData& line : member.vecLines) {
        const ELineDirection direction =
            IsXLine(line) ? ELineDirection::X : (IsYLine(line) ? ELineDirection::Y : ELineDirection::None);
        if (direction == ELineDirection::X)
            nDesign = member.stResultX.nDesignThickness;
        else if (direction == ELineDirection::Y)
            nDesign = member.stResultY.nDesignThickness;
        auto& dots = DotsOf(member, line);
        for (std::size_t i = 0; i < dots.size(); ++i) {
            St_PointData& dot = dots[i];
            dot.nDeviation = static_cast<std::int16_t>(dot.nThickness - nDesign);
            perDot(direction, dot);
            if (i >= 1)
                dot.nSpace = static_cast<std::int16_t>(dot.nPosition - dots[i - 1].nPosition);
        }
    }
}

}  // namespace

void CalcDeviation(St_GJData& member)
{
    ForEachDotWithDesign(member, [](ELineDirection, const St_PointData&) {});
}

void CalcQualifiedDots(const CGJDataCenterRC& center, St_GJData& member)
{
    const int nLower = GetLowerDeviation(member, center.stOptionInfo);
    const int nUpper = GetUpperDeviation(member, center.stOptionInfo);
    int nQualifiedX = 0;
    int nQualifiedY = 0;
    ForEachDotWithDesign(member, [&](ELineDirection direction, const St_PointData& dot) {
        if (dot.nDeviation < nLower || dot.nDeviation > nUpper)
            return;
        if (direction == ELineDirection::X)
            ++nQualifiedX;
        else if (direction == ELineDirection::Y)
            ++nQualifiedY;
    });
    member.stResultX.nQualifiedDots = static_cast<std::int16_t>(nQualifiedX);
    member.stResultY.nQualifiedDots = static_cast<std::int16_t>(nQualifiedY);
}

}  // namespace ferrolens
