#pragma once

#include "reports/WordBorders.h"

#include <pugixml.hpp>

namespace ferrolens {

class CWordDocument;

// Table.Cell(row, column): a cell of a table, by row and column from 1.
class CWordCell {
public:
    CWordCell(CWordDocument& document, pugi::xml_node cell) : m_document(document), m_nodeCell(cell) {}

    // Puts the cursor at the start of the cell.
    void Select();

private:
    CWordDocument& m_document;
    pugi::xml_node m_nodeCell;
};

// A table of the main text.
class CWordTable {
public:
    CWordTable(CWordDocument& document, pugi::xml_node table) : m_document(document), m_nodeTable(table) {}

    // A cell outside the table raises COfficeError.
    CWordCell Cell(int nRow, int nColumn) const;
    CWordBorders Borders() const { return CWordBorders(m_nodeTable); }
    pugi::xml_node Node() const { return m_nodeTable; }

private:
    CWordDocument& m_document;
    pugi::xml_node m_nodeTable;
};

}  // namespace ferrolens
