/*
 * Reads the first byte of the language file and maps it to an edition path, English for byte 1 or
 * no byte.
 */
#include "LanguageFlag.h"

#include <fstream>

namespace ferrolens::launcher {

std::optional<unsigned char> ReadLanguageFlag(const std::filesystem::path& configFile)
{
    std::ifstream in(configFile, std::ios::binary);
    char byte = 0;
    // A missing, unreadable or empty file fails this read and gives no flag.
    if (!in.get(byte))
        return std::nullopt;
    return static_cast<unsigned char>(byte);
}

const char* EditionForFlag(std::optional<unsigned char> flag)
{
    return !flag || *flag == 1 ? kEnglishEdition : kChineseEdition;
}

}  // namespace ferrolens::launcher
