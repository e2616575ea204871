/*
 * Reads and edits the workbook's styles part, handing out cell format indexes with one feature
 * changed. Load caches the cell formats, fonts and custom number formats as lists of nodes in the
 * live document. The With methods copy a format or its font, edit the copy, and reuse an equal
 * entry or append it, so repeated requests do not grow the lists. Results are memoized per change,
 * format and argument in m_mapChanged; m_bChanged is set when a cell format or number format is
 * appended, and Store writes the part only then. Load must succeed first, since lookups fall back
 * to the first format and font.
 */
#include "reports/ExcelStyles.h"

#include "reports/OoxmlPackage.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <utility>

namespace ferrolens {

namespace {

// Number formats every spreadsheet program knows by id; a workbook does not list them.
constexpr std::array<std::pair<int, std::string_view>, 10> kBuiltinFormats{{
    {0, "General"}, {1, "0"}, {2, "0.00"}, {3, "#,##0"}, {4, "#,##0.00"},
    {9, "0%"}, {10, "0.00%"}, {11, "0.00E+00"}, {12, "# ?/?"}, {49, "@"},
}};
// Ids below this are reserved for built-in formats.
constexpr int kFirstCustomFormatId = 164;

// Raw serialization used as the equality test for entries: two entries match only when they print
// the same, attribute order included.
std::string NodeText(pugi::xml_node node)
{
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return text.str();
}

// Appends a copy of the model to the list unless an equal entry exists; returns its index.
int FindOrAppend(pugi::xml_node list, std::vector<pugi::xml_node>& vecItems, pugi::xml_node model)
{
    const std::string strModel = NodeText(model);
    const auto it = std::find_if(vecItems.begin(), vecItems.end(),
                                 [&](pugi::xml_node item) { return NodeText(item) == strModel; });
    // An equal entry is reused, so deriving the same change twice yields one index.
    if (it != vecItems.end())
        return static_cast<int>(it - vecItems.begin());
    // The copy goes into the live list and the cache together, keeping their indexes in step;
    // count is updated, or added, to match.
    vecItems.push_back(list.append_copy(model));
    const auto nCount = static_cast<int>(vecItems.size());
    list.attribute("count") ? list.attribute("count").set_value(nCount)
                            : list.append_attribute("count").set_value(nCount);
    return nCount - 1;
}

std::vector<pugi::xml_node> Items(pugi::xml_node list, const char* szItem)
{
    std::vector<pugi::xml_node> vecItems;
    for (pugi::xml_node item : list.children(szItem))
        vecItems.push_back(item);
    return vecItems;
}

void SetAttribute(pugi::xml_node node, const char* szName, const char* szValue)
{
    // An existing attribute is set in place and keeps its position.
    pugi::xml_attribute attribute = node.attribute(szName);
    if (!attribute)
        attribute = node.append_attribute(szName);
    attribute.set_value(szValue);
}

bool FlagOn(pugi::xml_node node)
{
    // <b/> is on; <b val="0"/> or <b val="false"/> is off.
    if (!node)
        return false;
    const pugi::xml_attribute value = node.attribute("val");
    return !value || value.as_bool();
}

// Switches <b/> or <i/> of a font, keeping the order the format prescribes: b, i, then the rest.
void SetFontFlag(pugi::xml_node font, const char* szFlag, bool bOn)
{
    // Every copy of the flag is removed first, so no repeated element survives.
    while (pugi::xml_node old = font.child(szFlag))
        font.remove_child(old);
    if (!bOn)
        return;
    // Example: turning i on in <b/><sz/> gives <b/><i/><sz/>; turning b on in <i/><sz/> prepends
    // it, giving <b/><i/><sz/>.
    if (std::string_view(szFlag) == "i" && font.child("b"))
        font.insert_child_after(szFlag, font.child("b"));
    else
        font.prepend_child(szFlag);
}

}  // namespace

St_IoResult CExcelStyles::Load(const COoxmlPackage& package, std::string strPart)
{
    m_strPart = std::move(strPart);
    // Reset before reading, so a failed load leaves nothing marked to store.
    m_bChanged = false;
    St_IoResult result = package.ReadXml(m_strPart, m_doc);
    if (!result.IsOk())
        return result;
    pugi::xml_node sheet = m_doc.child("styleSheet");
    m_vecFormats = Items(sheet.child("cellXfs"), "xf");
    m_vecFonts = Items(sheet.child("fonts"), "font");
    m_vecNumberFormats = Items(sheet.child("numFmts"), "numFmt");
    // Memoized indexes refer to the previous part and are dropped.
    m_mapChanged.clear();
    // At least one xf and one font are required, since out-of-range indexes fall back to the first
    // entry.
    if (m_vecFormats.empty() || m_vecFonts.empty())
        return St_IoResult::Failure(EIoStatus::ReadFailed, package.Name(),
                                    "part " + m_strPart + " has no cell formats or no fonts");
    return {};
}

void CExcelStyles::Store(COoxmlPackage& package) const
{
    if (m_bChanged)
        package.WriteXml(m_strPart, m_doc);
}

int CExcelStyles::FormatCount() const
{
    return static_cast<int>(m_vecFormats.size());
}

// An index beyond a list reads as its first entry, the default.
pugi::xml_node CExcelStyles::CellFormat(int nFormat) const
{
    return nFormat >= 0 && nFormat < FormatCount() ? m_vecFormats[static_cast<std::size_t>(nFormat)]
                                                   : m_vecFormats.front();
}

pugi::xml_node CExcelStyles::Font(int nFormat) const
{
    const int nFont = CellFormat(nFormat).attribute("fontId").as_int();
    return nFont >= 0 && nFont < static_cast<int>(m_vecFonts.size()) ? m_vecFonts[static_cast<std::size_t>(nFont)]
                                                                      : m_vecFonts.front();
}

std::string_view CExcelStyles::FormatCode(int nFormat) const
{
    const int nId = CellFormat(nFormat).attribute("numFmtId").as_int();
    // A listed custom format wins over a built-in with the same id; an id found in neither reads
    // as General.
    for (pugi::xml_node custom : m_vecNumberFormats) {
        if (custom.attribute("numFmtId").as_int() == nId)
            return custom.attribute("formatCode").as_string();
    }
    for (const auto& [nBuiltin, strCode] : kBuiltinFormats) {
        if (nBuiltin == nId)
            return strCode;
    }
    return "General";
}

std::string CExcelStyles::NumberFormatCode(int nFormat) const { return std::string(FormatCode(nFormat)); }
bool CExcelStyles::IsTextFormat(int nFormat) const { return FormatCode(nFormat) == "@"; }
bool CExcelStyles::IsBold(int nFormat) const { return FlagOn(Font(nFormat).child("b")); }
bool CExcelStyles::IsItalic(int nFormat) const { return FlagOn(Font(nFormat).child("i")); }
bool CExcelStyles::IsWrapText(int nFormat) const
{
    return CellFormat(nFormat).child("alignment").attribute("wrapText").as_bool();
}

int CExcelStyles::Changed(EChange eChange, int nFormat, int nArgument, const std::function<int()>& derive)
{
    // A format or font index beyond its list reads as the default only until the list grows
    // that far, so what is made of it is not remembered.
    const bool bInLists = nFormat >= 0 && nFormat < FormatCount() &&
                          CellFormat(nFormat).attribute("fontId").as_int() < static_cast<int>(m_vecFonts.size());
    if (!bInLists)
        return derive();
    // Keyed by change, format and argument, so WithBold(3, true) and WithBold(3, false) are
    // remembered apart.
    const auto key = std::make_tuple(eChange, nFormat, nArgument);
    if (const auto it = m_mapChanged.find(key); it != m_mapChanged.end())
        return it->second;
    const int nChanged = derive();
    m_mapChanged.emplace(key, nChanged);
    return nChanged;
}

int CExcelStyles::DeriveFormat(int nFormat, const std::function<void(pugi::xml_node)>& edit)
{
    pugi::xml_document scratch;
    // The edit works on a copy in a scratch document, so the listed format itself is untouched.
    pugi::xml_node model = scratch.append_copy(CellFormat(nFormat));
    edit(model);
    const int nCount = FormatCount();
    const int nIndex = FindOrAppend(m_doc.child("styleSheet").child("cellXfs"), m_vecFormats, model);
    // Marked as changed only when a new xf was appended, seen by the index equalling the old
    // count; reusing an existing entry changes nothing.
    m_bChanged = m_bChanged || nIndex == nCount;
    return nIndex;
}

int CExcelStyles::DeriveFont(int nFormat, const std::function<void(pugi::xml_node)>& edit)
{
    pugi::xml_document scratch;
    pugi::xml_node model = scratch.append_copy(Font(nFormat));
    edit(model);
    // The edited font is matched or appended first, then a format pointing at it is derived.
    const int nFontId = FindOrAppend(m_doc.child("styleSheet").child("fonts"), m_vecFonts, model);
    return DeriveFormat(nFormat, [nFontId](pugi::xml_node xf) {
        SetAttribute(xf, "fontId", std::to_string(nFontId).c_str());
        SetAttribute(xf, "applyFont", "1");
    });
}

int CExcelStyles::WithBold(int nFormat, bool bBold)
{
    return Changed(EChange::Bold, nFormat, bBold, [&] {
        return DeriveFont(nFormat, [bBold](pugi::xml_node font) { SetFontFlag(font, "b", bBold); });
    });
}

int CExcelStyles::WithItalic(int nFormat, bool bItalic)
{
    return Changed(EChange::Italic, nFormat, bItalic, [&] {
        return DeriveFont(nFormat, [bItalic](pugi::xml_node font) { SetFontFlag(font, "i", bItalic); });
    });
}

int CExcelStyles::WithWrapText(int nFormat, bool bWrap)
{
    return Changed(EChange::WrapText, nFormat, bWrap, [&] {
        return DeriveFormat(nFormat, [bWrap](pugi::xml_node xf) {
            pugi::xml_node alignment = xf.child("alignment");
            if (!alignment)
                alignment = xf.prepend_child("alignment");  // alignment comes first among an xf's children
            SetAttribute(alignment, "wrapText", bWrap ? "1" : "0");
            SetAttribute(xf, "applyAlignment", "1");
        });
    });
}

int CExcelStyles::WithNumberFormat(int nFormat, std::string_view strCode)
{
    // The id is found, or a numFmt appended, before the memo lookup, so the memo key is the id and
    // not the code text.
    const int nId = NumberFormatId(strCode);
    return Changed(EChange::NumberFormat, nFormat, nId, [&] {
        return DeriveFormat(nFormat, [nId](pugi::xml_node xf) {
            SetAttribute(xf, "numFmtId", std::to_string(nId).c_str());
            SetAttribute(xf, "applyNumberFormat", "1");
        });
    });
}

int CExcelStyles::NumberFormatId(std::string_view strCode)
{
    // Built-in codes map to their fixed ids without touching the part.
    for (const auto& [nBuiltin, strBuiltin] : kBuiltinFormats) {
        if (strBuiltin == strCode)
            return nBuiltin;
    }
    int nNextId = kFirstCustomFormatId;
    for (pugi::xml_node custom : m_vecNumberFormats) {
        if (custom.attribute("formatCode").as_string() == strCode)
            return custom.attribute("numFmtId").as_int();
        // New ids go past the highest custom id and never below 164: customs 164 and 170 give 171.
        nNextId = std::max(nNextId, custom.attribute("numFmtId").as_int() + 1);
    }
    pugi::xml_node sheet = m_doc.child("styleSheet");
    pugi::xml_node list = sheet.child("numFmts");
    if (!list)
        list = sheet.prepend_child("numFmts");  // the list of number formats opens the styles part
    pugi::xml_node custom = m_vecNumberFormats.emplace_back(list.append_child("numFmt"));
    custom.append_attribute("numFmtId").set_value(nNextId);
    custom.append_attribute("formatCode").set_value(std::string(strCode).c_str());
    // count follows the cached list, which holds every numFmt of the part.
    SetAttribute(list, "count", std::to_string(m_vecNumberFormats.size()).c_str());
    m_bChanged = true;
    return nNextId;
}

}  // namespace ferrolens
