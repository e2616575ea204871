/*
 * Carries a range's calls onto its worksheet. Writes go to cells by offset from the range's
 * top-left corner, Copy hands a copied block to the workbook's clipboard, and each formatting call
 * rewrites every cell's format index through the workbook's styles. ChangeFormats asks the styles
 * once per distinct format in the range and reuses the answer.
 */
#include "reports/ExcelRange.h"

#include "reports/ExcelWorkbook.h"
#include "reports/ExcelWorksheet.h"
#include "reports/OfficeError.h"

#include <functional>
#include <map>

namespace ferrolens {

namespace {

// Gives every cell of the area the format that the change makes of its own; cells that share
// a format share the changed one.
void ChangeFormats(CExcelWorksheet& sheet, const St_CellArea& area, const std::function<int(int)>& change)
{
    // Maps each old format to its changed one. A block of 72 cells that all share format 3 calls
    // change only once.
    std::map<int, int> mapChanged;
    for (int nRow = area.stFirst.nRow; nRow <= area.stLast.nRow; ++nRow) {
        for (int nCol = area.stFirst.nCol; nCol <= area.stLast.nCol; ++nCol) {
            const int nFormat = sheet.CellFormat({nRow, nCol});
            auto it = mapChanged.find(nFormat);
            if (it == mapChanged.end())
                it = mapChanged.emplace(nFormat, change(nFormat)).first;
            sheet.SetCellFormat({nRow, nCol}, it->second);
        }
    }
}

}  // namespace

void CExcelRange::Select()
{
    m_pSheet->SetSelection(m_stArea);
}

void CExcelRange::Copy()
{
    m_pSheet->Workbook().SetClipboard(m_pSheet->CopyBlock(m_stArea));
}

void CExcelRange::SetItem(int nRow, int nCol, std::string_view strText)
{
    // The sum is done in long so that a huge offset cannot overflow int before the bounds check.
    // For a range at B5, SetItem(3, 2) reaches C7.
    const long nSheetRow = static_cast<long>(m_stArea.stFirst.nRow) + nRow - 1;
    const long nSheetCol = static_cast<long>(m_stArea.stFirst.nCol) + nCol - 1;
    if (nSheetRow < 1 || nSheetRow > kMaxSheetRow || nSheetCol < 1 || nSheetCol > kMaxSheetCol)
        throw COfficeError("Range(\"" + FormatAreaReference(m_stArea) + "\").Item(" + std::to_string(nRow) + ", " +
                           std::to_string(nCol) + "): outside the sheet");
    m_pSheet->SetCellText({static_cast<int>(nSheetRow), static_cast<int>(nSheetCol)}, strText);
}

void CExcelRange::SetWrapText(bool bWrap)
{
    CExcelStyles& styles = m_pSheet->Workbook().Styles();
    ChangeFormats(*m_pSheet, m_stArea, [&](int nFormat) { return styles.WithWrapText(nFormat, bWrap); });
}

void CExcelRange::SetNumberFormatLocal(std::string_view strCode)
{
    // An empty code is rejected before the styles are touched.
    if (strCode.empty())
        throw COfficeError("Range(\"" + FormatAreaReference(m_stArea) + "\").NumberFormatLocal: empty format");
    CExcelStyles& styles = m_pSheet->Workbook().Styles();
    ChangeFormats(*m_pSheet, m_stArea, [&](int nFormat) { return styles.WithNumberFormat(nFormat, strCode); });
}

CExcelFont CExcelRange::Font() const
{
    // The font holds a copy of the range, so its setters act on the same sheet and area.
    return CExcelFont(*this);
}

void CExcelFont::SetBold(bool bBold)
{
    CExcelStyles& styles = m_range.Worksheet().Workbook().Styles();
    ChangeFormats(m_range.Worksheet(), m_range.Area(), [&](int nFormat) { return styles.WithBold(nFormat, bBold); });
}

void CExcelFont::SetItalic(bool bItalic)
{
    CExcelStyles& styles = m_range.Worksheet().Workbook().Styles();
    ChangeFormats(m_range.Worksheet(), m_range.Area(),
                  [&](int nFormat) { return styles.WithItalic(nFormat, bItalic); });
}

}  // namespace ferrolens
