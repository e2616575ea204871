#pragma once

#include "model/GJDataCenterRC.h"

#include <optional>
#include <string>
#include <vector>

namespace ferrolens::cli {

// `bitmaps`: one 650 x 450 bitmap per chosen member into the "Rebar-<file>" folder of
// `folder`. nMember (1-based) exports that member alone; otherwise the detection types named
// in `types` (ordinary, profile, grid, wave; all when empty). Existing files are replaced.
int RunBitmapExport(CGJDataCenterRC& center, const std::string& folder, std::optional<int> nMember,
                    const std::vector<std::string>& types);

}  // namespace ferrolens::cli
