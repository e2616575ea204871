#pragma once

#include "common/IoResult.h"
#include "model/GJDataCenterRC.h"
#include "output/RasterImage.h"

#include <filesystem>
#include <string>

namespace ferrolens {

inline constexpr int kMemberBitmapWidth = 650;
inline constexpr int kMemberBitmapHeight = 450;

// The member's diagram on a 650 x 450 surface: title, name, thickness statistics, the framed
// chart of its detection type. The chart may widen the center's stored thickness range.
void DrawMemberDiagram(ChartSurface& surface, CGJDataCenterRC& center, const St_GJData& member);

// The diagram as the bytes of a 32-bit bitmap file (1 170 054 bytes).
std::string RenderMemberBitmap(CGJDataCenterRC& center, const St_GJData& member, const RasterImageFactory& makeImage);

// Draws the diagram and writes it; the file is replaced only when complete.
St_IoResult WriteMemberBitmap(const std::filesystem::path& path, CGJDataCenterRC& center, const St_GJData& member,
                              const RasterImageFactory& makeImage);

}  // namespace ferrolens
