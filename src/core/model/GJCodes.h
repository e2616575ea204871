#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace ferrolens {

// Member type codes stored in St_GJData::nGJType.
enum GJType : std::int16_t {
    GJ_SITE_SLAB = 0,
    GJ_SITE_BEAM = 1,
    GJ_SITE_COLUMN = 2,
    GJ_SITE_WALL = 3,
    GJ_PRE_SLAB = 4,
    GJ_PRE_BEAM = 5,
    GJ_PRE_COLUMN = 6,
    GJ_PRE_WALL = 7,
    GJ_OTHERS = 8,
};
inline constexpr int kGJTypeCount = 9;

// Detection type codes stored in St_GJData::nDetectType.
enum DetectType : std::int16_t {
    DETECT_ORDINARY = 0,
    DETECT_PROFILE = 1,
    DETECT_GRID = 2,
    DETECT_WAVEFORM = 3,
};
inline constexpr int kDetectTypeCount = 4;

// Names as the instrument's software spells them ("Precast Slab " ends in a blank);
// empty for a code outside the table.
std::string_view GetGJTypeName(int nCode);
std::string_view GetDetectTypeName(int nCode);
std::optional<int> FindGJTypeCode(std::string_view name);
std::optional<int> FindDetectTypeCode(std::string_view name);

}  // namespace ferrolens
