#include "model/CodeTexts.h"

#include "model/GJCodes.h"
#include "model/GJDataCenterRC.h"

#include <algorithm>
#include <array>

namespace ferrolens {
namespace {

constexpr std::array<std::string_view, kGJTypeCount> kGJTypeTexts{
    "cast-in-place slab", "cast-in-place beam", "cast-in-place column", "cast-in-place wall", "precast slab",
    "precast beam",       "precast column",     "precast wall",         "others"};

}  // namespace

std::string StrengthText(int nStrength)
{
    // The instrument offers grades up to C105, one more than the list shows.
    if (nStrength >= 5 && nStrength <= 105 && nStrength % 5 == 0)
        return "C" + std::to_string(nStrength);
    return "C30";
}

std::string_view GJTypeText(int nGJType)
{
    if (nGJType >= 0 && nGJType < kGJTypeCount)
        return kGJTypeTexts[static_cast<std::size_t>(nGJType)];
    return kGJTypeTexts[0];
}

std::string_view DetectTypeText(int nDetectType)
{
    switch (nDetectType) {
    case DETECT_PROFILE: return "profile";
    case DETECT_GRID: return "Grid";
    case DETECT_WAVEFORM: return "Wave";
    default: return "ordinary";
    }
}

std::string_view PathDeviceText(int nPathDevice)
{
    return nPathDevice == 1 ? "used" : "unused";
}

std::optional<int> GJTypeCode(std::string_view text)
{
    const auto found = std::find(kGJTypeTexts.begin(), kGJTypeTexts.end(), text);
    if (found != kGJTypeTexts.end())
        return static_cast<int>(found - kGJTypeTexts.begin());
    // The panel's list spells the last entry with a capital.
    if (text == "Others")
        return GJ_OTHERS;
    return std::nullopt;
}

std::optional<int> DetectTypeCode(std::string_view text)
{
    if (text == "ordinary")
        return DETECT_ORDINARY;
    if (text == "profile " || text == "profile")
        return DETECT_PROFILE;
    if (text == "Grid")
        return DETECT_GRID;
    if (text == "Wave")
        return DETECT_WAVEFORM;
    return std::nullopt;
}

std::optional<int> PathDeviceCode(std::string_view text)
{
    if (text == "unused")
        return 0;
    if (text == "used")
        return 1;
    return std::nullopt;
}

void SetCodeTexts(St_GJData& member)
{
    // The texts are ASCII: their GB18030 bytes are their UTF-8 bytes.
    member.strStrength = StrengthText(member.nStrength);
    member.strGJType = std::string(GJTypeText(member.nGJType));
    member.strDetectType = std::string(DetectTypeText(member.nDetectType));
    member.strPathDevice = std::string(PathDeviceText(member.nPathDevice));
}

void SetCodeTexts(CGJDataCenterRC& center)
{
    for (St_GJData& member : center.vecGJData)
        SetCodeTexts(member);
}

}  // namespace ferrolens
