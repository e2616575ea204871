// Writes the large job the benchmarks read, for measuring the command-line tool on it:
//   ferrolens_make_large_file OUT.rbl [MEMBERS]   (1000 members when not given)

#include "LargeDataFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv)
{
    // Anything but an output path and an optional count prints the usage and returns 2, as a bad
    // count does; 1 is kept for a failed write.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUT.rbl [MEMBERS]\n", argv[0]);
        return 2;
    }
    std::size_t nMembers = ferrolens::bench::kLargeFileMembers;
    if (argc == 3) {
        char* end = nullptr;
        const unsigned long long nValue = std::strtoull(argv[2], &end, 10);
        // Rejects a count with no digits, with trailing characters such as "12x", or equal to 0.
        if (end == argv[2] || *end != '\0' || nValue == 0) {
            std::fprintf(stderr, "%s: MEMBERS must be a whole number above 0\n", argv[0]);
            return 2;
        }
        nMembers = static_cast<std::size_t>(nValue);
    }
    const ferrolens::St_IoResult result = ferrolens::bench::WriteLargeDataFile(argv[1], nMembers);
    if (!result.IsOk()) {
        std::fprintf(stderr, "%s\n", result.Message().c_str());
        return 1;
    }
    // The size is read back from the file just written.
    std::printf("%s: %zu members, %ju bytes\n", argv[1], nMembers,
                static_cast<std::uintmax_t>(std::filesystem::file_size(argv[1])));
    return 0;
}
