/*
 * Converts single <c> cell elements to and from St_CellData, the compact form the sheet keeps.
 * ReadCellXml gives a cell a plain form only when AppendCellXml would write the same XML back, and
 * otherwise keeps its t attribute and children as serialized text. DropFormula and CellContentText
 * parse that text again through ParseContent. AppendNodeXml, AttributesXml and AppendEscapedText
 * match the XML library's raw writer, so pieces written here agree with parts the library writes
 * whole.
 */
#include "reports/ExcelSheetXml.h"

#include "reports/ExcelSharedStrings.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace ferrolens {

namespace {

// Lets the library print straight into a std::string by appending each chunk it writes.
class CStringWriter : public pugi::xml_writer {
public:
    explicit CStringWriter(std::string& out) : m_out(out) {}
    void write(const void* pData, size_t nSize) override { m_out.append(static_cast<const char*>(pData), nSize); }

private:
    std::string& m_out;
};

// The text of an element whose only child is one non-empty run of character data.
std::optional<std::string_view> SoleText(pugi::xml_node element)
{
    pugi::xml_node text = element.first_child();
    // A null element, an empty one or mixed content gives nothing; a null element's first child is
    // null and fails the type test.
    if (text.type() != pugi::node_pcdata || text.next_sibling() || !*text.value())
        return std::nullopt;
    return std::string_view(text.value());
}

// The element's only child when it is an element of that name.
pugi::xml_node SoleChild(pugi::xml_node element, std::string_view strName)
{
    pugi::xml_node child = element.first_child();
    // A null element gives a null node, so nested calls such as SoleChild(SoleChild(cell, "is"),
    // "t") fail quietly.
    if (child.type() != pugi::node_element || child.next_sibling() || strName != child.name())
        return {};
    return child;
}

// <v>25</v>
std::optional<std::string_view> PlainValue(pugi::xml_node cell)
{
    pugi::xml_node v = SoleChild(cell, "v");
    // A <v> with any attribute is not plain, because AppendCellXml writes <v> bare.
    return v.first_attribute() ? std::nullopt : SoleText(v);
}

// <is><t>text</t></is>, with xml:space="preserve" exactly when the text needs it.
std::optional<std::string_view> PlainInlineText(pugi::xml_node cell)
{
    pugi::xml_node is = SoleChild(cell, "is");
    pugi::xml_node t = SoleChild(is, "t");
    const auto text = SoleText(t);
    // An attribute on <is> would be lost when the cell is written back.
    if (!text || is.first_attribute())
        return std::nullopt;
    pugi::xml_attribute space = t.first_attribute();
    const bool bPreserve = space && !space.next_attribute() && std::string_view(space.name()) == "xml:space" &&
                           std::string_view(space.value()) == "preserve";
    // Accepted only when AppendCellXml would write the same <t>: no attribute when the text has no
    // edge blank, exactly xml:space="preserve" when it has one. Example: <t> a</t> without
    // preserve stays in the Xml form.
    if ((space && !bPreserve) || bPreserve != HasEdgeBlank(*text))
        return std::nullopt;
    return text;
}

std::string SharedText(std::string_view strIndex, const CExcelSharedStrings* pStrings)
{
    // No index names no text, not the first.
    const int nIndex = strIndex.empty() ? -1 : std::atoi(std::string(strIndex).c_str());
    // An index out of range, or no table at all, gives empty text.
    const auto text = pStrings ? pStrings->Text(nIndex) : std::nullopt;
    return text ? *text : std::string();
}

// The shown text of a cell of any form.
std::string CellXmlText(pugi::xml_node cell, const CExcelSharedStrings* pStrings)
{
    const std::string_view strType = cell.attribute("t").as_string();
    if (strType == "inlineStr") {
        // Rich text: the text of a direct <t>, then the <t> of each run, in order.
        std::string text = cell.child("is").child("t").text().get();
        for (pugi::xml_node run : cell.child("is").children("r"))
            text += run.child("t").text().get();
        return text;
    }
    const std::string strValue = cell.child("v").text().get();
    // Other types, such as str, b or e, show the <v> text unchanged.
    return strType == "s" ? SharedText(strValue, pStrings) : strValue;
}

// The element <c ...> of the XML content of a cell.
pugi::xml_node ParseContent(pugi::xml_document& doc, std::string_view strContentXml)
{
    // The stored content starts right after "<c", so prefixing it gives a whole element again.
    const std::string text = "<c" + std::string(strContentXml);
    // Line ends were made plain when the part was read: reading them again must not change them.
    doc.load_buffer(text.data(), text.size(), (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single);
    // A failed parse leaves no <c>, and a null node follows.
    return doc.child("c");
}

}  // namespace

St_CellData ReadCellXml(pugi::xml_node cell)
{
    St_CellData data;
    pugi::xml_attribute type;
    bool bOthers = false;
    for (pugi::xml_attribute attribute : cell.attributes()) {
        const std::string_view strName = attribute.name();
        if (strName == "s")
            data.nFormat = std::max(attribute.as_int(), 0);  // written back plainly: s="01" as s="1"
        else if (strName == "t")
            type = attribute;
        else
            bOthers = bOthers || strName != "r";
    }
    // The other attributes are copied in their read order into a bare element and kept as text.
    if (bOthers) {
        pugi::xml_document scratch;
        pugi::xml_node others = scratch.append_child("c");
        for (pugi::xml_attribute attribute : cell.attributes()) {
            const std::string_view strName = attribute.name();
            if (strName != "r" && strName != "s" && strName != "t")
                others.append_copy(attribute);
        }
        data.strAttributes = AttributesXml(others);
    }

    const std::string_view strType = type.value();
    // Only a cell with neither t nor children is Empty; a cell with t but no children falls
    // through to the Xml form.
    if (!type && !cell.first_child()) {
        data.eContent = ECellContent::Empty;
        return data;
    }
    const auto value = PlainValue(cell);
    // An explicit t="n", or any type other than s, does not qualify, so such cells keep the Xml
    // form.
    if (value && (!type || strType == "s")) {
        data.eContent = type ? ECellContent::SharedText : ECellContent::Number;
        data.strValue = *value;
        return data;
    }
    const auto text = strType == "inlineStr" ? PlainInlineText(cell) : std::nullopt;
    if (text) {
        data.eContent = ECellContent::InlineText;
        data.strValue = *text;
        return data;
    }
    // Example: <c r="A1"><f>A2</f><v>3</v></c> serializes as <c><f>A2</f><v>3</v></c> and is
    // stored as "><f>A2</f><v>3</v></c>"; r, s and the other attributes are already held apart.
    pugi::xml_document scratch;
    pugi::xml_node content = scratch.append_child("c");
    if (type)
        content.append_copy(type);
    for (pugi::xml_node child : cell.children())
        content.append_copy(child);
    std::string strXml;
    AppendNodeXml(strXml, content);
    data.eContent = ECellContent::Xml;
    data.strValue = strXml.substr(2);  // after "<c"
    return data;
}

void DropFormula(St_CellData& data)
{
    if (data.eContent != ECellContent::Xml)
        return;
    pugi::xml_document doc;
    pugi::xml_node cell = ParseContent(doc, data.strValue);
    // An Xml cell without a formula stays as it was.
    if (!cell.remove_child("f"))
        return;
    // Read again so that a cell reduced to plain content takes a plain form:
    // "><f>A2</f><v>3</v></c>" becomes Number "3", while " t="str"><f>A2</f><v>3</v></c>" becomes
    // Xml " t="str"><v>3</v></c>". The format and other attributes are kept from data.
    const St_CellData plain = ReadCellXml(cell);
    data.eContent = plain.eContent;
    data.strValue = plain.strValue;
}

void AppendCellXml(std::string& out, St_CellPos pos, int nFormat, std::string_view strAttributes,
                   ECellContent eContent, std::string_view strValue)
{
    out += "<c r=\"";
    AppendCellReference(out, pos);
    out += '"';
    // No s at all for a cell that names no format of its own.
    if (nFormat != kNoCellFormat) {
        out += " s=\"";
        AppendDecimal(out, nFormat);
        out += '"';
    }
    out += strAttributes;
    switch (eContent) {
    case ECellContent::Empty:
        out += "/>";
        return;
    case ECellContent::Number:
    case ECellContent::SharedText:
        out += eContent == ECellContent::Number ? "><v>" : " t=\"s\"><v>";
        AppendEscapedText(out, strValue);
        out += "</v></c>";
        return;
    case ECellContent::InlineText:
        // xml:space="preserve" is written exactly when needed, matching what PlainInlineText
        // accepts.
        out += HasEdgeBlank(strValue) ? " t=\"inlineStr\"><is><t xml:space=\"preserve\">" : " t=\"inlineStr\"><is><t>";
        AppendEscapedText(out, strValue);
        out += "</t></is></c>";
        return;
    case ECellContent::Xml:
        // The stored text already holds the t attribute, the children and the closing tag.
        out += strValue;
        return;
    }
}

std::string CellContentText(ECellContent eContent, std::string_view strValue, const CExcelSharedStrings* pStrings)
{
    switch (eContent) {
    case ECellContent::Empty:
        return {};
    case ECellContent::Number:
    case ECellContent::InlineText:
        return std::string(strValue);
    case ECellContent::SharedText:
        return SharedText(strValue, pStrings);
    case ECellContent::Xml:
        break;
    }
    pugi::xml_document doc;
    // Xml content is parsed again each time its text is asked for.
    return CellXmlText(ParseContent(doc, strValue), pStrings);
}

void AppendNodeXml(std::string& out, pugi::xml_node node)
{
    CStringWriter writer(out);
    // Printing a node rather than a document writes no declaration.
    node.print(writer, "", pugi::format_raw, pugi::encoding_utf8);
}

std::string AttributesXml(pugi::xml_node element)
{
    if (!element.first_attribute())
        return {};
    // A copy without children makes the library write a self-closing tag.
    pugi::xml_document scratch;
    pugi::xml_node bare = scratch.append_child(element.name());
    for (pugi::xml_attribute attribute : element.attributes())
        bare.append_copy(attribute);
    std::string text;
    AppendNodeXml(text, bare);
    // <name a="1"/> without "<name" and "/>"
    const std::size_t nNameEnd = 1 + std::string_view(element.name()).size();
    return text.substr(nNameEnd, text.size() - nNameEnd - 2);
}

void AppendEscapedText(std::string& out, std::string_view strText)
{
    std::size_t nPlain = 0;
    for (std::size_t i = 0; i < strText.size(); ++i) {
        const auto c = static_cast<unsigned char>(strText[i]);
        // Tab, line feed and carriage return pass unescaped, while other bytes below 32 are
        // escaped; quotes are left as they are, as in character data.
        const bool bControl = c < 32 && c != '\t' && c != '\n' && c != '\r';
        if (c != '&' && c != '<' && c != '>' && !bControl)
            continue;
        // Flushes the run of plain bytes before the escaped one; bytes of 128 and up pass through,
        // so UTF-8 sequences stay whole.
        out.append(strText.substr(nPlain, i - nPlain));
        nPlain = i + 1;
        if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else {
            // Always two decimal digits, since the byte is below 32: byte 1 gives &#01; and byte
            // 27 gives &#27;.
            const char code[] = {'&', '#', static_cast<char>('0' + c / 10), static_cast<char>('0' + c % 10), ';'};
            out.append(code, sizeof code);
        }
    }
    out.append(strText.substr(nPlain));
}

}  // namespace ferrolens
