// Ferrolens_CE: starts the English or the Chinese edition, as the first byte of "Config.txt" in
// the working directory says, and ends at once. The edition is started relative to the working
// directory, inherits it, and gets the launcher's own arguments (files to open).
#include "DetachedStart.h"
#include "LanguageFlag.h"

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

using namespace ferrolens::launcher;

int main(int argc, char** argv)
{
    const std::string edition = EditionForFlag(ReadLanguageFlag(kConfigFile));

    std::vector<char*> arguments;
    arguments.push_back(const_cast<char*>(edition.c_str()));
    for (int i = 1; i < argc; ++i)
        arguments.push_back(argv[i]);
    arguments.push_back(nullptr);

    if (const int nError = StartDetached(edition, arguments.data()); nError != 0) {
        std::error_code ignored;
        std::cerr << "Ferrolens_CE: cannot start " << edition << " in " << std::filesystem::current_path(ignored).string()
                  << ": " << std::strerror(nError) << '\n';
        return 1;
    }
    return 0;
}
