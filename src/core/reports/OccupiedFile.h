#pragma once

#include <filesystem>

namespace ferrolens {

// Whether an existing file is held by someone else: it cannot be opened for writing because
// access is refused or it is busy, or an office program's lock file stands beside it
// (".~lock.NAME#", "~$NAME"). A missing file, and any other failure to open it, is not.
bool IsFileOccupied(const std::filesystem::path& path);

}  // namespace ferrolens
