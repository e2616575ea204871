/*
 * Writes face and size into a run's properties and validates what the cursor's font setters
 * receive. ApplyFont replaces w:rFonts and w:sz/w:szCs only for the fields that are set, placing
 * them in the order the run properties need. Each setter stores its value and passes only the
 * changed field to the owner's callback.
 */
#include "reports/WordFont.h"

#include "reports/OfficeError.h"

#include <array>
#include <cmath>

namespace ferrolens {

namespace {

constexpr float kMinSize = 1.0F;
constexpr float kMaxSize = 1638.0F;

// Elements of w:rPr that come after the size; the size goes before the first of them.
constexpr std::array<std::string_view, 15> kAfterSize = {
    "w:highlight", "w:u",  "w:effect", "w:bdr",  "w:shd",  "w:fitText",         "w:vertAlign",  "w:rtl",
    "w:cs",        "w:em", "w:lang",   "w:eastAsianLayout", "w:specVanish", "w:oMath", "w:rPrChange"};

pugi::xml_node FirstAfterSize(pugi::xml_node runProperties)
{
    for (pugi::xml_node child : runProperties.children()) {
        for (std::string_view strName : kAfterSize) {
            if (strName == child.name())
                return child;
        }
    }
    return {};
}

}  // namespace

void ApplyFont(pugi::xml_node runProperties, const St_WordFont& font)
{
    // An empty name leaves the run's fonts as they are.
    if (!font.strName.empty()) {
        runProperties.remove_child("w:rFonts");
        pugi::xml_node style = runProperties.child("w:rStyle");
        // w:rFonts follows w:rStyle when there is one; otherwise it is the first element.
        pugi::xml_node fonts = style ? runProperties.insert_child_after("w:rFonts", style)
                                     : runProperties.prepend_child("w:rFonts");
        // The same face is written for all four script slots.
        for (const char* strAttribute : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
            fonts.append_attribute(strAttribute) = font.strName.c_str();
    }
    if (font.fSize) {
        runProperties.remove_child("w:sz");
        runProperties.remove_child("w:szCs");
        // Sizes are stored in half-points, so 10.5 pt gives 21 and 10.25 pt gives lround(20.5) =
        // 21.
        const long nHalfPoints = std::lround(*font.fSize * 2.0F);
        pugi::xml_node after = FirstAfterSize(runProperties);
        pugi::xml_node size = after ? runProperties.insert_child_before("w:sz", after) : runProperties.append_child("w:sz");
        size.append_attribute("w:val") = nHalfPoints;
        // w:szCs is placed right after w:sz with the same value.
        runProperties.insert_child_after("w:szCs", size).append_attribute("w:val") = nHalfPoints;
    }
}

void CWordFont::SetSize(float fSize)
{
    // The negated form also refuses NaN, since every comparison with NaN is false.
    if (!(fSize >= kMinSize && fSize <= kMaxSize))
        throw COfficeError("Font.Size: " + std::to_string(fSize) + " is not a font size (1 to 1638 points)");
    m_font.fSize = fSize;
    // Only the size goes to the owner, so the face of the selected text is not rewritten.
    m_fnChanged(St_WordFont{fSize, {}});
}

void CWordFont::SetName(std::string_view strName)
{
    if (strName.empty())
        throw COfficeError("Font.Name: a font needs a name");
    m_font.strName = std::string(strName);
    m_fnChanged(St_WordFont{{}, m_font.strName});
}

}  // namespace ferrolens
