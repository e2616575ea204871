#include "app/Edition.h"

#include <cstdio>
#include <string>

namespace ferrolens {
namespace {

// Fixed for the life of the process: main() sets it before any window exists.
EEdition g_eEdition = EEdition::English;

}  // namespace

EEdition CurrentEdition()
{
    return g_eEdition;
}

void SetCurrentEdition(EEdition eEdition)
{
    g_eEdition = eEdition;
}

unsigned char EditionConfigByte(EEdition eEdition)
{
    return eEdition == EEdition::English ? 1 : 0;
}

EEdition OtherEdition(EEdition eEdition)
{
    return eEdition == EEdition::English ? EEdition::Chinese : EEdition::English;
}

std::filesystem::path EditionProgram(EEdition eEdition)
{
#ifdef _WIN32
    constexpr const char* kSuffix = ".exe";
#else
    constexpr const char* kSuffix = "";
#endif
    if (eEdition == EEdition::English)
        return std::filesystem::path("E") / (std::string("Ferrolens_E") + kSuffix);
    return std::filesystem::path("C") / (std::string("Ferrolens_C") + kSuffix);
}

bool WriteEditionConfig(const std::filesystem::path& folder, EEdition eNext)
{
    const std::filesystem::path path = folder / kEditionConfigFile;
    // "r+b" opens only an existing file and keeps what follows the first byte.
#ifdef _WIN32
    std::FILE* file = _wfopen(path.c_str(), L"r+b");
#else
    std::FILE* file = std::fopen(path.c_str(), "r+b");
#endif
    if (!file)
        return false;
    const unsigned char byte = EditionConfigByte(eNext);
    const bool bWritten = std::fwrite(&byte, 1, 1, file) == 1;
    return std::fclose(file) == 0 && bWritten;
}

}  // namespace ferrolens
