/*
 * Formats a float with two decimals by widening it to double for snprintf.
 */
#include "text/NumberFormat.h"

#include <cstdio>

namespace ferrolens {

std::string FormatTwoDecimals(float value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
    return buffer;
}

}  // namespace ferrolens
