#pragma once

#include "reports/CellReference.h"

#include <string_view>

namespace ferrolens {

class CExcelWorksheet;
class CExcelFont;

// A block of cells of one worksheet. Writing is counted from the block's top-left cell.
class CExcelRange {
public:
    CExcelRange(CExcelWorksheet& sheet, St_CellArea area) : m_pSheet(&sheet), m_stArea(area) {}

    CExcelWorksheet& Worksheet() const { return *m_pSheet; }
    const St_CellArea& Area() const { return m_stArea; }

    void Select();
    // Copies the block for a later CExcelWorksheet::Paste.
    void Copy();
    // Row and column from 1 at the top-left cell; an offset may reach beyond the block but not
    // beyond the sheet (COfficeError). The text is stored as the table in CellText.h says.
    void SetItem(int nRow, int nCol, std::string_view strText);
    void SetWrapText(bool bWrap);
    // "@" makes the cells text cells: later writes keep the text as written.
    void SetNumberFormatLocal(std::string_view strCode);
    CExcelFont Font() const;

private:
    CExcelWorksheet* m_pSheet;
    St_CellArea m_stArea;
};

// The emphasis of every cell of a range.
class CExcelFont {
public:
    explicit CExcelFont(const CExcelRange& range) : m_range(range) {}
    void SetBold(bool bBold);
    void SetItalic(bool bItalic);

private:
    CExcelRange m_range;
};

}  // namespace ferrolens
