/*
 * Turns code names into table text, and lists the directions of a member that were measured, X
 * before Y. Each listed direction points at the member's own result, so the list is valid only
 * while the member lives.
 */
#include "cli/SurveyedDirections.h"

#include <algorithm>

namespace ferrolens::cli {

std::string CodeName(std::string_view name, int nCode)
{
    if (name.empty())
        return "code " + std::to_string(nCode);
    std::string text(name);
    // Only trailing blanks are cut, so "Beam  " becomes "Beam". An all-blank name becomes empty
    // text, not "code N".
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

std::vector<St_SurveyedDirection> SurveyedDirections(const St_GJData& member)
{
    std::vector<St_SurveyedDirection> directions;
    for (const bool bX : {true, false}) {
        const std::size_t nDots = bX ? member.vecXPoints.size() : member.vecYPoints.size();
        const bool bHasLines = std::any_of(member.vecLines.begin(), member.vecLines.end(),
                                           [&](const St_LineData& line) { return bX ? IsXLine(line) : IsYLine(line); });
        // A direction is listed when it has dots or when IsXLine or IsYLine assigns any line to
        // it. A direction with lines but no dots therefore still appears, with nDots 0.
        if (nDots > 0 || bHasLines)
            directions.push_back({bX, bX ? &member.stResultX : &member.stResultY, nDots});
    }
    return directions;
}

}  // namespace ferrolens::cli
