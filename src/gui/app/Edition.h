#pragma once

#include <filesystem>
#include <string_view>

namespace ferrolens {

// The two editions share one installation folder: the English one in "E", the Chinese one in
// "C", and the launcher beside them starts the one that the first byte of "Config.txt" names.
enum class EEdition { English, Chinese };

// The edition this program shows; main() sets it once, before the main window is made.
EEdition CurrentEdition();
void SetCurrentEdition(EEdition eEdition);

inline constexpr std::string_view kEditionConfigFile = "Config.txt";

// The first byte of "Config.txt" that makes the launcher start eEdition: 1 English, any other
// value Chinese (0 is what is written).
unsigned char EditionConfigByte(EEdition eEdition);

// The other edition, the one the edition switch hands over to.
EEdition OtherEdition(EEdition eEdition);

// The executable of an edition, relative to the installation folder: "E/Ferrolens_E" or
// "C/Ferrolens_C" (".exe" on Windows).
std::filesystem::path EditionProgram(EEdition eEdition);

// Records eNext in "Config.txt" of folder. Only an existing file is written (its first byte,
// the rest stays), so a folder without one gets none. Returns whether the byte was written.
bool WriteEditionConfig(const std::filesystem::path& folder, EEdition eNext);

}  // namespace ferrolens
