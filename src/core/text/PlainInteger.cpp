/*
 * Parses typed integers leniently, saturating at the int range, and separately checks whether a
 * text is strictly a number.
 */
#include "text/PlainInteger.h"

#include <climits>
#include <cstdint>

namespace ferrolens {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

int PlainToInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool bNegative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        bNegative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // Capping at INT_MAX + 1 keeps the int64 from overflowing on long runs of digits and still
        // lets the negative side reach INT_MIN.
        if (value > std::int64_t{INT_MAX} + 1)
            value = std::int64_t{INT_MAX} + 1;
    }
    if (bNegative)
        value = -value;
    // For "99999999999" the value caps at 2147483648: a positive sign returns INT_MAX, and a
    // negative one fits as INT_MIN.
    if (value > INT_MAX)
        return INT_MAX;
    return static_cast<int>(value);
}

bool IsPlainNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t nFirstDigit = i;
    while (i < text.size() && IsDigit(text[i]))
        ++i;
    if (i == nFirstDigit)
        return false;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i == text.size();
}

}  // namespace ferrolens
