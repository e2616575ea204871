#pragma once

#include "reports/CellReference.h"
#include "reports/ExcelSheetXml.h"
#include "reports/ExcelTextPool.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ferrolens {

class CExcelSharedStrings;

// A row's attributes besides r and spans, in order: {"ht", "24"}, {"customHeight", "1"}.
using ExcelRowAttributes = std::vector<std::pair<std::string, std::string>>;

// Rows of a copied block, placed from the block's top-left cell.
struct St_BlockCell {
    int nColOffset = 0;
    St_CellData data;
};
struct St_BlockRow {
    int nRowOffset = 0;
    ExcelRowAttributes vecAttributes;
    std::vector<St_BlockCell> vecCells;
};

// The rows and cells of a sheet. A report sheet holds a million cells that differ in little
// but their place, so a cell is a few numbers: its column, its format and the ids of texts the
// sheet keeps once. Rows are found through a table by row number (4 bytes a row, 4 MB for a
// full sheet) and a row's cells are kept by column, the order the part lists them in.
class CExcelSheetData {
public:
    CExcelSheetData() = default;
    CExcelSheetData(const CExcelSheetData&) = delete;
    CExcelSheetData& operator=(const CExcelSheetData&) = delete;

    // Takes the rows out of the <sheetData> element. A row's span is only a hint to readers,
    // which pastes would make wrong, so it is dropped.
    void Load(pugi::xml_node sheetData);
    // The <row> elements.
    void AppendXml(std::string& out) const;
    // At least about the length of that XML, to reserve for it.
    std::size_t XmlSizeHint() const;
    // The area from the first cell to the last; nothing without cells.
    std::optional<St_CellArea> Extent() const;

    // 0 for a missing cell and for one naming no format.
    int CellFormat(St_CellPos pos) const;
    // Format 0 is written as none.
    void SetCellFormat(St_CellPos pos, int nFormat);
    // Empties the cell, creating it if needed; a new cell takes the format of a formatted row,
    // as a cell typed into such a row does. Returns the cell's format.
    int ClearValue(St_CellPos pos);
    void SetValue(St_CellPos pos, ECellContent eContent, std::string_view strValue);
    std::string CellText(St_CellPos pos, const CExcelSharedStrings* pStrings) const;
    std::optional<double> RowHeight(int nRow) const;

    std::vector<St_BlockRow> CopyRows(const St_CellArea& area) const;
    // The rows replace every cell of the target, blanks included; rows are placed from the
    // target's top-left cell and take the copied rows' attributes.
    void PasteRows(const std::vector<St_BlockRow>& vecRows, const St_CellArea& target);

private:
    struct St_Cell {
        std::uint16_t nCol = 0;  // up to kMaxSheetCol
        ECellContent eContent = ECellContent::Empty;
        int nFormat = kNoCellFormat;
        std::uint32_t nAttributes = CExcelTextPool::kEmpty;
        std::uint32_t nValue = CExcelTextPool::kEmpty;
    };
    struct St_Row {
        std::uint32_t nAttributes = 0;  // into m_vecRowAttributes
        std::vector<St_Cell> vecCells;  // by column
    };
    // One distinct set of row attributes, with what the engine reads of it.
    struct St_RowAttributeSet {
        ExcelRowAttributes vecItems;
        std::string strXml;  // as written after r
        std::optional<double> fHeight;
        int nCellFormat = kNoCellFormat;  // the format new cells take in a customFormat row
    };

    static constexpr std::int32_t kNoRow = -1;

    const St_Row* FindRow(int nRow) const;
    St_Row* FindRow(int nRow);
    St_Row& MakeRow(int nRow);
    // Calls function(nRow, row) for each row from nFirst to nLast, in order.
    template <typename Function>
    void ForEachRow(int nFirst, int nLast, Function function) const;
    const St_Cell* FindCell(St_CellPos pos) const;
    St_Cell& MakeCell(St_CellPos pos);
    St_Cell& InsertCell(St_Row& row, int nCol);
    void ClearArea(const St_CellArea& area);
    St_Cell StoredCell(int nCol, const St_CellData& data);
    St_CellData CellData(const St_Cell& cell) const;
    std::uint32_t InternRowAttributes(const ExcelRowAttributes& vecItems);
    std::uint32_t MergedRowAttributes(std::uint32_t nOld, std::uint32_t nPasted);

    std::deque<St_Row> m_rows;                // as they were made; a deque keeps them in place
    std::vector<std::int32_t> m_vecRowSlots;  // by row number: index into m_rows, or kNoRow
    CExcelTextPool m_texts;
    std::vector<St_RowAttributeSet> m_vecRowAttributes = std::vector<St_RowAttributeSet>(1);  // [0]: none
    std::unordered_map<std::string, std::uint32_t> m_mapRowAttributeIds;  // by names and values
};

}  // namespace ferrolens
