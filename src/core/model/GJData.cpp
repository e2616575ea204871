#include "model/GJData.h"

namespace ferrolens {

std::string FormatTimeText(const TimeValues& values)
{
    static constexpr const char* kSeparators[] = {"-", "-", " ", ":", ":", ""};
    std::string text;
    for (std::size_t i = 0; i < 6; ++i) {
        std::string part = std::to_string(values[i]);
        if (part.size() == 1)
            part.insert(part.begin(), '0');
        text += part;
        text += kSeparators[i];
    }
    return text;
}

}  // namespace ferrolens
