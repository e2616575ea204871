#pragma once

#include "common/IoResult.h"
#include "model/GJDataCenterRC.h"

#include <cstddef>
#include <filesystem>

namespace ferrolens::bench {

// A large job as the instrument would record it: Ordinary and Grid members, each filling its
// block with dots (about 1000 records), numbered and typed in turn, with varied covers,
// diameters and spacings. The same arguments always give the same bytes.
inline constexpr std::size_t kLargeFileMembers = 1000;

CGJDataCenterRC MakeLargeDataCenter(std::size_t nMembers = kLargeFileMembers);
St_IoResult WriteLargeDataFile(const std::filesystem::path& path, std::size_t nMembers = kLargeFileMembers);

// Settings as the program installs them, so the evaluation has its usual windows.
const CSettingsStore& DefaultSettingsStore();

}  // namespace ferrolens::bench
