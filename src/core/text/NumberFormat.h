#pragma once

#include <cstdio>
#include <string>

namespace ferrolens {

// Averages, deviations and rates are shown with two decimals ("%.2f").
std::string FormatTwoDecimals(float value);

// printf-style text of a few numbers (table cells, page numbers); at most 127 bytes.
std::string FormatPrintf(const char* format, auto... values)
{
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

}  // namespace ferrolens
