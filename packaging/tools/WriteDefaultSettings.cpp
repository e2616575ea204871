// Writes "RCCONFIG.ini" with the default settings for the installed folder, through the same
// code the program uses when it finds no settings file, so both always agree.
#include "settings/SettingsIo.h"

#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUT.ini\n";
        return 2;
    }
    const ferrolens::St_IoResult result = ferrolens::WriteDefaultSettingsFile(argv[1]);
    if (!result.IsOk()) {
        std::cerr << argv[1] << ": " << result.Message() << '\n';
        return 1;
    }
    return 0;
}
