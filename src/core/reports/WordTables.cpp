/*
 * Inserts a new table into the body XML right before the paragraph at a selection, after ending
 * that paragraph at the selection's offset when it lies inside it. The column widths come from the
 * section holding the selection. Each cell gets a copy of the paragraph's properties, and the
 * cursor is left at the start of that paragraph, which now follows the table. Grid lines are drawn
 * through CWordBorders once the table exists.
 */
#include "reports/WordTables.h"

#include "reports/OfficeError.h"
#include "reports/WordDocument.h"
#include "reports/WordParagraphText.h"
#include "reports/WordSelection.h"

#include <string>

namespace ferrolens {

namespace {

// A4 with margins of one inch, for a section that gives no size.
constexpr int kDefaultTextWidth = 9026;

// Page width minus the left and right margins: an A4 width of 11906 with margins of 1440 gives
// 9026. A missing size, or margins that leave no room, fall back to the default.
int TextWidth(pugi::xml_node section)
{
    const int nPage = section.child("w:pgSz").attribute("w:w").as_int();
    const pugi::xml_node margins = section.child("w:pgMar");
    const int nText = nPage - margins.attribute("w:left").as_int() - margins.attribute("w:right").as_int();
    return nPage > 0 && nText > 0 ? nText : kDefaultTextWidth;
}

}  // namespace

CWordTable CWordTables::Add(const CWordSelection& range, int nRows, int nColumns, int nDefaultBehavior, int nAutoFit)
{
    if (nRows < 1 || nColumns < 1)
        throw COfficeError("Tables.Add: a table needs at least one row and one column, not " + std::to_string(nRows) +
                           " x " + std::to_string(nColumns));
    if (nDefaultBehavior != 0 && nDefaultBehavior != 1)
        throw COfficeError("Tables.Add: DefaultTableBehavior " + std::to_string(nDefaultBehavior) + " is not known here");
    if (nAutoFit != 0)
        throw COfficeError("Tables.Add: only fixed column widths (AutoFitBehavior 0) are made here");
    pugi::xml_node paragraph = range.Paragraph();
    if (!paragraph)
        throw COfficeError("Tables.Add: the range stands at the end of a table row");

    const int nStop = range.StopIndex();
    // Integer division: 9026 over 4 columns gives 2256 each, and the 2 left over go unused. The
    // section is looked up by the range's stop before the paragraph is split.
    const int nColumnWidth = TextWidth(m_document.Story().SectionOf(nStop)) / nColumns;
    if (range.Offset() > 0)
        SplitParagraph(paragraph, range.Offset());

    // The table goes into the paragraph's own parent, the body or a table cell, just before it.
    pugi::xml_node table = paragraph.parent().insert_child_before("w:tbl", paragraph);
    pugi::xml_node properties = table.append_child("w:tblPr");
    pugi::xml_node width = properties.append_child("w:tblW");
    width.append_attribute("w:w") = "0";
    width.append_attribute("w:type") = "auto";
    properties.append_child("w:tblLayout").append_attribute("w:type") = "fixed";
    pugi::xml_node grid = table.append_child("w:tblGrid");
    for (int nColumn = 0; nColumn < nColumns; ++nColumn)
        grid.append_child("w:gridCol").append_attribute("w:w") = nColumnWidth;

    // The cells' paragraphs look like the one the table was put before.
    pugi::xml_node cellParagraph;
    // A temporary paragraph carries the copied properties without a section break or a page break
    // before, so no cell ends a section or starts a page; it is removed once every cell has its
    // copy.
    if (pugi::xml_node source = paragraph.child("w:pPr")) {
        cellParagraph = table.append_child("w:p");
        pugi::xml_node copy = cellParagraph.append_copy(source);
        copy.remove_child("w:sectPr");
        copy.remove_child("w:pageBreakBefore");
    }
    for (int nRow = 0; nRow < nRows; ++nRow) {
        pugi::xml_node row = table.append_child("w:tr");
        for (int nColumn = 0; nColumn < nColumns; ++nColumn) {
            pugi::xml_node cell = row.append_child("w:tc");
            pugi::xml_node cellWidth = cell.append_child("w:tcPr").append_child("w:tcW");
            cellWidth.append_attribute("w:w") = nColumnWidth;
            cellWidth.append_attribute("w:type") = "dxa";
            if (cellParagraph)
                cell.append_copy(cellParagraph);
            else
                cell.append_child("w:p");
        }
    }
    if (cellParagraph)
        table.remove_child(cellParagraph);

    m_document.MarkChanged();
    m_document.Selection().SetPosition(m_document.Story().IndexOfParagraph(paragraph), 0);
    CWordTable added(m_document, table);
    // Borders are added only to the finished table; with 0 no border elements are written.
    if (nDefaultBehavior == 1) {
        added.Borders().SetOutsideLineStyle(1);
        added.Borders().SetInsideLineStyle(1);
    }
    return added;
}

}  // namespace ferrolens
