/*
 * Cuts each line of a non-Waveform member after its last dot with a positive thickness, diameter
 * or position; lines with no dots stay empty.
 */
#include "evaluation/Evaluation.h"

#include "model/GJCodes.h"

namespace ferrolens {

void TrimTailPoints(St_GJData& member)
{
    if (member.nDetectType == DETECT_WAVEFORM)
        return;
    for (St_LineData& line : member.vecLines) {
        auto& dots = line.vecPoints;
        if (dots.empty())
            continue;
        std::size_t nKeep = 1;  // an all-empty line keeps its first dot
        // Scans from the end. For thicknesses 25, 0, 0 with all other values 0, it stops at i = 1,
        // so nKeep is 1 and two dots go.
        for (std::size_t i = dots.size(); i > 0; --i) {
            const St_PointData& dot = dots[i - 1];
            if (dot.nThickness > 0 || dot.nDiameter > 0 || dot.nPosition > 0) {
                nKeep = i;
                break;
            }
        }
        dots.erase(dots.begin() + static_cast<std::ptrdiff_t>(nKeep), dots.end());
    }
}

}  // namespace ferrolens
