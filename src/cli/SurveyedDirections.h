#pragma once

#include "model/GJData.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolens::cli {

// A code's name without its trailing blanks, or "code N" when the code has no name.
std::string CodeName(std::string_view name, int nCode);

// A direction of a member that was surveyed: it lists dots or has lines of its own.
struct St_SurveyedDirection {
    bool bX = true;
    const St_GJResult* result = nullptr;
    std::size_t nDots = 0;

    const char* Name() const { return bX ? "X" : "Y"; }
};

// The surveyed directions of a member, X first; a direction that was not surveyed has no row
// in the tables and files of the command line.
std::vector<St_SurveyedDirection> SurveyedDirections(const St_GJData& member);

}  // namespace ferrolens::cli
