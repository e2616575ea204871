#pragma once

#include "charts/ChartSurface.h"

#include <string>
#include <string_view>
#include <vector>

namespace ferrolens {

// A UTF-8 text broken into lines no wider than nWidth in the surface's current font: at
// spaces between words, and between any two characters of Chinese text, which has no spaces.
// No line starts with closing punctuation or a percent sign, nor with a unit that follows a
// number. A word wider than a whole line is broken between its characters. Always at least
// one line.
std::vector<std::string> WrapText(ChartSurface& surface, std::string_view text, int nWidth);

}  // namespace ferrolens
