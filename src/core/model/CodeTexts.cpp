/*
 * Maps a member's coded fields to the panel's lower-case texts and back again. The display array
 * is indexed by GJType code, but the panel lists are built in their own order and may hold texts
 * that have no code. A chosen list item is therefore turned back into a code through the Code
 * functions, never through its position. SetCodeTexts writes the four display strings from the
 * codes, while ShownCodeText only translates a written text for display.
 */
#include "model/CodeTexts.h"

#include "model/GJCodes.h"
#include "model/GJDataCenterRC.h"
#include "text/UiText.h"

#include <algorithm>
#include <array>

namespace ferrolens {
namespace {

// The order must follow the GJType codes 0 to 8, because GJTypeText and GJTypeCode use the index
// as the code.
constexpr std::array<std::string_view, kGJTypeCount> kGJTypeTexts{
    UiTextNoop("CodeTexts", "cast-in-place slab"), UiTextNoop("CodeTexts", "cast-in-place beam"),
    UiTextNoop("CodeTexts", "cast-in-place column"), UiTextNoop("CodeTexts", "cast-in-place wall"),
    UiTextNoop("CodeTexts", "precast slab"), UiTextNoop("CodeTexts", "precast beam"),
    UiTextNoop("CodeTexts", "precast column"), UiTextNoop("CodeTexts", "precast wall"),
    UiTextNoop("CodeTexts", "others")};

}  // namespace

std::string StrengthText(int nStrength)
{
    // The instrument offers grades up to C105, one more than the list shows.
    if (nStrength >= 5 && nStrength <= 105 && nStrength % 5 == 0)
        return "C" + std::to_string(nStrength);
    // Any other value, such as 0, 32 or 110, is shown as C30.
    return "C30";
}

std::string_view GJTypeText(int nGJType)
{
    if (nGJType >= 0 && nGJType < kGJTypeCount)
        return kGJTypeTexts[static_cast<std::size_t>(nGJType)];
    // A code outside the range shows as the entry for code 0.
    return kGJTypeTexts[0];
}

std::string_view DetectTypeText(int nDetectType)
{
    switch (nDetectType) {
    case DETECT_PROFILE: return UiTextNoop("CodeTexts", "profile");
    case DETECT_GRID: return UiTextNoop("CodeTexts", "Grid");
    case DETECT_WAVEFORM: return UiTextNoop("CodeTexts", "Wave");
    // Every other code, 0 included, reads as ordinary.
    default: return UiTextNoop("CodeTexts", "ordinary");
    }
}

std::string_view PathDeviceText(int nPathDevice)
{
    // Only code 1 counts as used; every other value reads as unused.
    return nPathDevice == 1 ? UiTextNoop("CodeTexts", "used") : UiTextNoop("CodeTexts", "unused");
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
    // The detection list spells this item with a trailing blank, and both spellings give the code.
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

const std::vector<std::string_view>& GJTypeListTexts()
{
    // Each group is listed as slab, wall, beam, column, which differs from the code order, so an
    // item's position is not its type code.
    static const std::vector<std::string_view> texts{
        kGJTypeTexts[GJ_SITE_SLAB],   kGJTypeTexts[GJ_SITE_WALL], kGJTypeTexts[GJ_SITE_BEAM],
        kGJTypeTexts[GJ_SITE_COLUMN], kGJTypeTexts[GJ_PRE_SLAB],  kGJTypeTexts[GJ_PRE_WALL],
        kGJTypeTexts[GJ_PRE_BEAM],    kGJTypeTexts[GJ_PRE_COLUMN], UiTextNoop("CodeTexts", "precast truss"),
        UiTextNoop("CodeTexts", "Others")};
    return texts;
}

const std::vector<std::string_view>& DetectTypeListTexts()
{
    static const std::vector<std::string_view> texts{DetectTypeText(DETECT_ORDINARY),
                                                     UiTextNoop("CodeTexts", "profile "), DetectTypeText(DETECT_GRID),
                                                     DetectTypeText(DETECT_WAVEFORM)};
    return texts;
}

const std::vector<std::string_view>& PathDeviceListTexts()
{
    // Sorted, as the list shows them.
    static const std::vector<std::string_view> texts{PathDeviceText(0), PathDeviceText(1)};
    return texts;
}

std::string ShownCodeText(std::string_view text)
{
    // An empty text stays empty and is not looked up.
    return text.empty() ? std::string() : UiTextOf("CodeTexts", text);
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
    // Covers every member of the center, in vector order.
    for (St_GJData& member : center.vecGJData)
        SetCodeTexts(member);
}

}  // namespace ferrolens
