#pragma once

#include <pugixml.hpp>

namespace ferrolens {

// Table.Borders: the grid lines of a table, written into its w:tblBorders. Line style 0 is
// no line and 1 a single line; other styles raise COfficeError.
class CWordBorders {
public:
    explicit CWordBorders(pugi::xml_node table) : m_nodeTable(table) {}

    void SetInsideLineStyle(int nStyle);
    void SetOutsideLineStyle(int nStyle);
    // On the outside edges that are drawn.
    void SetShadow(bool bShadow);

private:
    pugi::xml_node m_nodeTable;
};

}  // namespace ferrolens
