/*
 * Holds the instrument's own names in arrays indexed by code and looks them up both ways. NameOf
 * returns an empty view for a code outside the array, and CodeOf scans for an exact match.
 */
#include "model/GJCodes.h"

#include <array>

namespace ferrolens {
namespace {

// The index is the GJType code.
constexpr std::array<std::string_view, kGJTypeCount> kGJTypeNames{
    "Cast-in-place Slab", "Cast-in-place Beam", "Cast-in-place Column", "Cast-in-place Wall", "Precast Slab ",
    "Precast Beam ",      "Precast Column",     "Precast Wall",         "Others",
};

constexpr std::array<std::string_view, kDetectTypeCount> kDetectTypeNames{"Ordinary", "Profile", "Grid", "Waveform"};

template <std::size_t N>
std::string_view NameOf(const std::array<std::string_view, N>& names, int nCode)
{
    return nCode >= 0 && nCode < static_cast<int>(N) ? names[static_cast<std::size_t>(nCode)] : std::string_view();
}

template <std::size_t N>
std::optional<int> CodeOf(const std::array<std::string_view, N>& names, std::string_view name)
{
    // The match is exact, including case and blanks, so "Precast Slab" without its trailing blank
    // finds no code.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name)
            return static_cast<int>(i);
    return std::nullopt;
}

}  // namespace

std::string_view GetGJTypeName(int nCode) { return NameOf(kGJTypeNames, nCode); }
std::string_view GetDetectTypeName(int nCode) { return NameOf(kDetectTypeNames, nCode); }
std::optional<int> FindGJTypeCode(std::string_view name) { return CodeOf(kGJTypeNames, name); }
std::optional<int> FindDetectTypeCode(std::string_view name) { return CodeOf(kDetectTypeNames, name); }

}  // namespace ferrolens
