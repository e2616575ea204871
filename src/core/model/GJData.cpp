/*
 * Derives shown texts and counts from a member's stored fields.
 */
#include "model/GJData.h"

#include "text/TextCodec.h"

namespace ferrolens {

std::string MemberDisplayName(const St_GJData& member)
{
    // A name that DisplayText turns into an empty string falls back to the number.
    const std::string name = DisplayText(member.strGJName);
    return name.empty() ? DisplayText(member.strGJNum) : name;
}

int DirectionDotCount(const St_GJData& member, bool bX)
{
    return static_cast<int>(bX ? member.vecXPoints.size() : member.vecYPoints.size());
}

std::string FormatTimeText(const TimeValues& values)
{
    static constexpr const char* kSeparators[] = {"-", "-", " ", ":", ":", ""};
    std::string text;
    for (std::size_t i = 0; i < 6; ++i) {
        std::string part = std::to_string(values[i]);
        // Only one-character parts get a leading zero; for example, {14, 3, 5, 9, 7, 30} gives
        // "14-03-05 09:07:30", and values 6 and 7 are ignored.
        if (part.size() == 1)
            part.insert(part.begin(), '0');
        text += part;
        text += kSeparators[i];
    }
    return text;
}

}  // namespace ferrolens
