/*
 * Keeps a workbook's shared string table as a parsed XML document with an index by text. Load
 * reads the part and indexes each plain item. Add reuses a matching plain item or appends a new
 * one. Text rebuilds an item from its plain and run pieces. Store writes the part back only once
 * Add has been called.
 */
#include "reports/ExcelSharedStrings.h"

#include "reports/OoxmlPackage.h"

#include <cctype>

namespace ferrolens {

bool HasEdgeBlank(std::string_view strText)
{
    return !strText.empty() && (std::isspace(static_cast<unsigned char>(strText.front())) ||
                                std::isspace(static_cast<unsigned char>(strText.back())));
}

void SetXmlText(pugi::xml_node t, std::string_view strText)
{
    // xml:space="preserve" keeps leading and trailing blanks when the text is read back.
    if (HasEdgeBlank(strText) && !t.attribute("xml:space"))
        t.append_attribute("xml:space").set_value("preserve");
    t.text().set(std::string(strText).c_str());
}

St_IoResult CExcelSharedStrings::Load(const COoxmlPackage& package, std::string strPart)
{
    m_strPart = std::move(strPart);
    m_vecItems.clear();
    m_mapIndex.clear();
    m_bChanged = false;
    St_IoResult result = package.ReadXml(m_strPart, m_doc);
    // On failure the items and index stay empty and nothing is marked changed.
    if (!result.IsOk())
        return result;
    for (pugi::xml_node item : m_doc.child("sst").children("si")) {
        pugi::xml_node t = item.child("t");
        // Items with runs are not indexed, so Add never reuses them for a plain text. They still
        // take a slot in m_vecItems so that indices match the items' positions in the part.
        if (t && !item.child("r"))
            m_mapIndex.emplace(t.text().get(), static_cast<int>(m_vecItems.size()));
        m_vecItems.push_back(item);
    }
    return {};
}

void CExcelSharedStrings::Store(COoxmlPackage& package) const
{
    if (m_bChanged)
        package.WriteXml(m_strPart, m_doc);
}

int CExcelSharedStrings::Add(std::string_view strText)
{
    pugi::xml_node table = m_doc.child("sst");
    pugi::xml_attribute uses = table.attribute("count");
    // "count" counts uses, so it grows even when an existing item is reused; "uniqueCount" tracks
    // only the items.
    if (uses)
        uses.set_value(uses.as_int() + 1);
    m_bChanged = true;
    // A matching plain item is reused without appending anything.
    if (auto it = m_mapIndex.find(strText); it != m_mapIndex.end())
        return it->second;
    pugi::xml_node item = table.append_child("si");
    pugi::xml_node t = item.append_child("t");
    SetXmlText(t, strText);
    const auto nIndex = static_cast<int>(m_vecItems.size());
    m_vecItems.push_back(item);
    m_mapIndex.emplace(t.text().get(), nIndex);
    if (pugi::xml_attribute unique = table.attribute("uniqueCount"))
        unique.set_value(static_cast<int>(m_vecItems.size()));
    return nIndex;
}

std::optional<std::string> CExcelSharedStrings::Text(int nIndex) const
{
    // An index outside the table gives nothing rather than throwing.
    if (nIndex < 0 || nIndex >= static_cast<int>(m_vecItems.size()))
        return std::nullopt;
    pugi::xml_node item = m_vecItems[static_cast<std::size_t>(nIndex)];
    std::string text = item.child("t").text().get();
    // Run texts are appended after the item's plain <t>, in document order.
    for (pugi::xml_node run : item.children("r"))
        text += run.child("t").text().get();
    return text;
}

}  // namespace ferrolens
