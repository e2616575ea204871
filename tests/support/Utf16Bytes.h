#pragma once

#include <string>
#include <string_view>

namespace ferrolens::test {

// The bytes of UTF-16 code units as a Windows editor saves "Unicode" text (give the byte
// order mark U+FEFF as the first unit to have one).
inline std::string Utf16Bytes(std::u16string_view units, bool bBigEndian)
{
    std::string bytes;
    for (const char16_t unit : units) {
        const char high = static_cast<char>(unit >> 8);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bBigEndian ? high : low;
        bytes += bBigEndian ? low : high;
    }
    return bytes;
}

}  // namespace ferrolens::test
