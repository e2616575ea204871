/*
 * Chooses which dots and which line a member's charts show, from the line index the graph window
 * passes in St_ChartOptions.
 */
#include "charts/ChartSelection.h"

namespace ferrolens {
namespace {

const St_LineData* ChosenLine(const St_GJData& member, const St_ChartOptions& options)
{
    // A negative or too large index behaves like -1: no line is chosen.
    if (options.nLineIndex < 0 || options.nLineIndex >= static_cast<int>(member.vecLines.size()))
        return nullptr;
    return &member.vecLines[static_cast<std::size_t>(options.nLineIndex)];
}

}  // namespace

St_PlottedDots PlottedDotsOf(const St_GJData& member, const St_ChartOptions& options)
{
    // The default is the Y dots when there are any; a chosen line that is neither X nor Y keeps
    // this default.
    char cDirection = member.vecYPoints.empty() ? 'X' : 'Y';
    if (const St_LineData* line = ChosenLine(member, options)) {
        // A line named with both letters counts as an X line, as the grid chart counts it.
        if (IsXLine(*line))
            cDirection = 'X';
        else if (IsYLine(*line))
            cDirection = 'Y';
    }
    if (cDirection == 'Y')
        return {member.vecYPoints, member.stResultY, 'Y'};
    return {member.vecXPoints, member.stResultX, 'X'};
}

const St_LineData* WaveLineOf(const St_GJData& member, const St_ChartOptions& options)
{
    if (const St_LineData* line = ChosenLine(member, options))
        return line;
    return member.vecLines.empty() ? nullptr : &member.vecLines.front();
}

}  // namespace ferrolens
