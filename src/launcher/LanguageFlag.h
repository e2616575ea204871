#pragma once

#include <filesystem>
#include <optional>

namespace ferrolens::launcher {

inline constexpr const char* kConfigFile = "Config.txt";
inline constexpr const char* kEnglishEdition = "E/Ferrolens_E";
inline constexpr const char* kChineseEdition = "C/Ferrolens_C";

// The first byte of the language file, or nothing when it cannot be read or is empty.
std::optional<unsigned char> ReadLanguageFlag(const std::filesystem::path& configFile);

// The edition to start, relative to the working directory: 1 names the English edition and
// any other byte the Chinese one. Without a flag the English edition starts, as on a first
// start before either edition has written the file.
const char* EditionForFlag(std::optional<unsigned char> flag);

}  // namespace ferrolens::launcher
