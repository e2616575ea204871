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
    if (HasEdgeBlank(strText) && !t.attribute("xml:space"))
        t.append_attribute("xml:space").set_value("preserve");
    t.text().set(std::string(strText).c_str());
}

St_IoResult CExcelSharedStrings::Load(const COoxmlPackage& package, std::string strPart)
{
    m_strPart = std::move(strPart);
    m_mapIndex.clear();
    m_nCount = 0;
    m_bChanged = false;
    St_IoResult result = package.ReadXml(m_strPart, m_doc);
    if (!result.IsOk())
        return result;
    for (pugi::xml_node item : m_doc.child("sst").children("si")) {
        pugi::xml_node t = item.child("t");
        if (t && !item.child("r"))
            m_mapIndex.emplace(t.text().get(), m_nCount);
        ++m_nCount;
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
    if (uses)
        uses.set_value(uses.as_int() + 1);
    m_bChanged = true;
    if (auto it = m_mapIndex.find(strText); it != m_mapIndex.end())
        return it->second;
    SetXmlText(table.append_child("si").append_child("t"), strText);
    const int nIndex = m_nCount++;
    m_mapIndex.emplace(std::string(strText), nIndex);
    if (pugi::xml_attribute unique = table.attribute("uniqueCount"))
        unique.set_value(m_nCount);
    return nIndex;
}

std::optional<std::string> CExcelSharedStrings::Text(int nIndex) const
{
    for (pugi::xml_node item : m_doc.child("sst").children("si")) {
        if (nIndex-- != 0)
            continue;
        std::string text = item.child("t").text().get();
        for (pugi::xml_node run : item.children("r"))
            text += run.child("t").text().get();
        return text;
    }
    return std::nullopt;
}

}  // namespace ferrolens
