#pragma once

#include "reports/CellReference.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace ferrolens {

class CExcelSharedStrings;

// What a cell holds, in the forms the engine writes and templates use. A cell of any other
// form keeps its XML as it was read.
enum class ECellContent : std::uint8_t {
    Empty,       // <c r="A1"/>
    Number,      // <c r="A1"><v>27.13</v></c>
    SharedText,  // <c r="A1" t="s"><v>4</v></c>: an index into the shared texts
    InlineText,  // <c r="A1" t="inlineStr"><is><t>Slab</t></is></c>
    Xml,         // the t attribute and the children as read: ` t="str"><f>A2</f><v>3</v></c>`
};

// The cell names no format of its own (it has no s attribute).
constexpr int kNoCellFormat = -1;

// A cell apart from its place.
struct St_CellData {
    int nFormat = kNoCellFormat;
    std::string strAttributes;  // attributes besides r, s and t, as read: ` cm="1"`
    ECellContent eContent = ECellContent::Empty;
    std::string strValue;       // the number or text as stored; for Xml, the XML from the t attribute on
};

St_CellData ReadCellXml(pugi::xml_node cell);
// A copied cell keeps the last computed value of a formula: formulas are not re-addressed.
void DropFormula(St_CellData& data);

// <c r="B5" s="15"/>, <c r="E5" s="17"><v>25</v></c>, ...
void AppendCellXml(std::string& out, St_CellPos pos, int nFormat, std::string_view strAttributes,
                   ECellContent eContent, std::string_view strValue);

// The shown text: the text, or the number as stored; "" for an empty cell and for a shared
// index that names no text.
std::string CellContentText(ECellContent eContent, std::string_view strValue, const CExcelSharedStrings* pStrings);

// A node as the XML library writes it (raw: no indentation), so that the parts written here
// in pieces come out as the library would write them whole.
void AppendNodeXml(std::string& out, pugi::xml_node node);
// An element's attributes as the library writes them: ` ht="24" customHeight="1"`.
std::string AttributesXml(pugi::xml_node element);
// Character data escaped as the library escapes it.
void AppendEscapedText(std::string& out, std::string_view strText);

}  // namespace ferrolens
