#pragma once

#include <string_view>

namespace ferrolens {

// The conversion used for every number typed by the user and every numeric setting:
// leading blanks, an optional sign and the leading decimal digits; anything else gives 0.
// Values beyond the range of int saturate.
int PlainToInt(std::string_view text);

// Whether a typed text is a number and nothing else: leading blanks, an optional sign, at
// least one decimal digit, trailing blanks. "12abc" and "abc" are not, although PlainToInt
// reads them as 12 and 0.
bool IsPlainNumber(std::string_view text);

}  // namespace ferrolens
