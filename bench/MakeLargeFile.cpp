// Writes the large job the benchmarks read, for measuring the command-line tool on it:
//   ferrolens_make_large_file OUT.rbl

#include "LargeDataFile.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT.rbl\n", argv[0]);
        return 2;
    }
    const ferrolens::St_IoResult result = ferrolens::bench::WriteLargeDataFile(argv[1]);
    if (!result.IsOk()) {
        std::fprintf(stderr, "%s\n", result.Message().c_str());
        return 1;
    }
    std::printf("%s: %zu members, %ju bytes\n", argv[1], ferrolens::bench::kLargeFileMembers,
                static_cast<std::uintmax_t>(std::filesystem::file_size(argv[1])));
    return 0;
}
