#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace ferrolens {

// A path from UTF-8 text, on every platform (a plain narrow string would be read in the
// Windows code page there).
inline std::filesystem::path PathFromUtf8(std::string_view utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace ferrolens
