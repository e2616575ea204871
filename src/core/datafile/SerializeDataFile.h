#pragma once

#include "common/IoResult.h"
#include "model/GJDataCenterRC.h"

#include <filesystem>

namespace ferrolens {

// Reads the data file at `path` into the center (appending its members) when bWrite is
// false; writes the center's members to `path` when it is true. A write goes to a
// temporary file beside the target, which replaces the target only when everything was
// written: after any failure the old file is untouched.
St_IoResult SerializeDataFile(const std::filesystem::path& path, bool bWrite, CGJDataCenterRC& center);

}  // namespace ferrolens
