#pragma once

#include <string>

namespace ferrolens {

// Averages, deviations and rates are shown with two decimals ("%.2f").
std::string FormatTwoDecimals(float value);

}  // namespace ferrolens
