#pragma once

#include <pugixml.hpp>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ferrolens {

// Face and size that the cursor gives the text typed after them; unset keeps the formatting
// of the text where the cursor stands.
struct St_WordFont {
    std::optional<float> fSize;  // points
    std::string strName;
};

// Writes the font into a run's properties (w:rPr), keeping the order of its elements.
void ApplyFont(pugi::xml_node runProperties, const St_WordFont& font);

// Selection.Font: what is set here applies to the text typed next, and is handed to the
// owner to apply to the text the selection holds.
class CWordFont {
public:
    using FnChanged = std::function<void(const St_WordFont& change)>;
    explicit CWordFont(FnChanged fnChanged) : m_fnChanged(std::move(fnChanged)) {}

    // Out of the range 1 to 1638 points raises COfficeError.
    void SetSize(float fSize);
    // An empty face raises COfficeError.
    void SetName(std::string_view strName);
    const St_WordFont& Value() const { return m_font; }

private:
    St_WordFont m_font;
    FnChanged m_fnChanged;
};

}  // namespace ferrolens
