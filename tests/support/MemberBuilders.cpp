/*
 * Builds model points and lines for tests. Thickness, position and point count are narrowed to 16
 * bits, and a line's dots with positive thickness are also copied into vecWavePoints.
 */
#include "support/MemberBuilders.h"

namespace ferrolens::test {

St_PointData Dot(int nThickness, int nPosition, int nSignal)
{
    St_PointData dot;
    dot.nThickness = static_cast<std::int16_t>(nThickness);
    dot.nPosition = static_cast<std::int16_t>(nPosition);
    dot.nSignal = nSignal;
    return dot;
}

St_LineData Line(std::string name, std::vector<St_PointData> dots)
{
    St_LineData line;
    line.strLineName = std::move(name);
    // Counted before the move below leaves dots empty.
    line.nPointNum = static_cast<std::int16_t>(dots.size());
    line.vecPoints = std::move(dots);
    for (const St_PointData& dot : line.vecPoints)
        if (dot.nThickness > 0)
            line.vecWavePoints.push_back(dot);
    return line;
}

}  // namespace ferrolens::test
