/*
 * Finds a table's cells by row and column counted from 1, and puts the document's cursor at a
 * cell's first place in the story.
 */
#include "reports/WordTable.h"

#include "reports/OfficeError.h"
#include "reports/WordDocument.h"
#include "reports/WordSelection.h"

#include <string>

namespace ferrolens {

void CWordCell::Select()
{
    const int nStop = m_document.Story().FirstIn(m_nodeCell);
    if (nStop < 0)
        throw COfficeError("Cell.Select: the cell holds no paragraph");
    m_document.Selection().SetPosition(nStop, 0);
}

CWordCell CWordTable::Cell(int nRow, int nColumn) const
{
    int nRowAt = 0;
    for (pugi::xml_node row : m_nodeTable.children("w:tr")) {
        // Only direct w:tr and w:tc children are counted, so Cell(2, 3) is the third cell of the
        // second row; a zero or negative index never matches and ends in the throw.
        if (++nRowAt != nRow)
            continue;
        int nColumnAt = 0;
        for (pugi::xml_node cell : row.children("w:tc")) {
            if (++nColumnAt == nColumn)
                return CWordCell(m_document, cell);
        }
    }
    throw COfficeError("Table.Cell: the table has no cell (" + std::to_string(nRow) + ", " + std::to_string(nColumn) +
                       ")");
}

}  // namespace ferrolens
