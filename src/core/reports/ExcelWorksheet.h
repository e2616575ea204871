#pragma once

#include "common/IoResult.h"
#include "reports/CellReference.h"
#include "reports/ExcelMergedAreas.h"
#include "reports/ExcelRange.h"
#include "reports/ExcelSheetData.h"

#include <pugixml.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolens {

class CExcelWorkbook;
class COoxmlPackage;

// A copied block of cells: cells, row heights and merged areas, with positions relative to
// the block's top-left cell, so it can be pasted anywhere, on any sheet.
struct St_SheetBlock {
    int nRows = 0;
    int nCols = 0;
    std::vector<St_BlockRow> vecRows;
    std::vector<St_CellArea> vecMerges;  // {1, 1} is the block's top-left cell
};

// One sheet of a workbook, written back on save. Its rows and merged areas are held apart
// from the rest of its XML part, which stays a document.
class CExcelWorksheet {
public:
    CExcelWorksheet(CExcelWorkbook& workbook, std::string strName, std::string strPart);
    CExcelWorksheet(const CExcelWorksheet&) = delete;
    CExcelWorksheet& operator=(const CExcelWorksheet&) = delete;

    St_IoResult Load(const COoxmlPackage& package);
    void Store(COoxmlPackage& package);

    const std::string& Name() const { return m_strName; }
    CExcelWorkbook& Workbook() const { return m_workbook; }

    // Range("A1"), Range("A1:M30"), Range("A1", "M30"); a bad reference raises COfficeError.
    CExcelRange Range(std::string_view strCell1, std::string_view strCell2 = {});
    void Activate() {}  // nothing to show: there is no window
    void Select() {}
    // Pastes the workbook's copied block with its top-left cell at the destination's.
    void Paste(const CExcelRange& destination);

    // Cell access of the engine (and of tests that read back what was written).
    void SetCellText(St_CellPos pos, std::string_view strText);
    int CellFormat(St_CellPos pos) const;
    void SetCellFormat(St_CellPos pos, int nFormat);
    // The shown text of a stored value: the text, or the number as stored.
    std::string CellText(St_CellPos pos) const;
    std::optional<double> RowHeight(int nRow) const;
    std::vector<St_CellArea> MergedAreas() const;

    St_SheetBlock CopyBlock(const St_CellArea& area) const;
    void PasteBlock(const St_SheetBlock& block, St_CellPos topLeft);

    const St_CellArea& Selection() const { return m_stSelection; }
    void SetSelection(const St_CellArea& area) { m_stSelection = area; }

private:
    pugi::xml_node SheetData() const;
    pugi::xml_node MergeList(bool bCreate);
    void UpdateDimension();
    std::string PartXml() const;

    CExcelWorkbook& m_workbook;
    std::string m_strName;
    std::string m_strPart;
    pugi::xml_document m_doc;  // without the rows and merged areas
    CExcelSheetData m_data;
    CExcelMergedAreas m_merges;
    St_CellArea m_stSelection;
    bool m_bChanged = false;
};

}  // namespace ferrolens
