/*
 * Treats a regular file as occupied when a lock file lies beside it, or when opening it for
 * reading and writing fails with a permission, busy or read-only error. A missing path, or one
 * that is not a regular file, counts as free.
 */
#include "reports/OccupiedFile.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace ferrolens {

namespace {

bool HasLockFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::filesystem::path folder = path.parent_path();
    const std::filesystem::path name = path.filename();
    const std::filesystem::path lockNames[] = {
        ".~lock." + name.string() + "#",  // LibreOffice
        "~$" + name.string(),             // Word, Excel
    };
    for (const auto& lockName : lockNames) {
        // An error while checking counts as no lock file.
        if (std::filesystem::exists(folder / lockName, error))
            return true;
    }
    return false;
}

bool CannotOpenForWriting(const std::filesystem::path& path)
{
    errno = 0;
#ifdef _WIN32
    std::FILE* file = _wfopen(path.c_str(), L"r+b");
#else
    std::FILE* file = std::fopen(path.c_str(), "r+b");
#endif
    if (file != nullptr) {
        std::fclose(file);
        return false;
    }
    // Other errors, such as a missing file, do not count as occupied.
    const int nError = errno;
    return nError == EACCES || nError == EPERM || nError == EBUSY || nError == ETXTBSY || nError == EROFS;
}

}  // namespace

bool IsFileOccupied(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    return HasLockFile(path) || CannotOpenForWriting(path);
}

}  // namespace ferrolens
