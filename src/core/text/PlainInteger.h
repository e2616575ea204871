#pragma once

#include <string_view>

namespace ferrolens {

// The conversion used for every number typed by the user and every numeric setting:
// leading blanks, an optional sign and the leading decimal digits; anything else gives 0.
// Values beyond the range of int saturate.
int PlainToInt(std::string_view text);

}  // namespace ferrolens
