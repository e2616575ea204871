#pragma once

#include "common/IoResult.h"

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ferrolens {

class COoxmlPackage;

// The workbook's table of texts that cells refer to by index. Equal plain texts share one
// entry.
class CExcelSharedStrings {
public:
    St_IoResult Load(const COoxmlPackage& package, std::string strPart);
    void Store(COoxmlPackage& package) const;

    int Add(std::string_view strText);
    // The plain text of an entry (runs joined); nothing for an index out of range.
    std::optional<std::string> Text(int nIndex) const;

private:
    std::string m_strPart;
    pugi::xml_document m_doc;
    std::vector<pugi::xml_node> m_vecItems;  // the <si> by index
    std::unordered_map<std::string_view, int> m_mapIndex;  // plain texts; the views are of m_doc's texts
    bool m_bChanged = false;
};

// Writes a text into <t>, keeping leading and trailing blanks that XML would let go.
void SetXmlText(pugi::xml_node t, std::string_view strText);
// True when the text begins or ends with a blank: its <t> then says xml:space="preserve".
bool HasEdgeBlank(std::string_view strText);

}  // namespace ferrolens
