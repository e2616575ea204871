/*
 * Keeps a sheet's rows and cells in compact form between reading and writing the <sheetData> part.
 * Load moves each <row> out of the XML into a table indexed by row number, with each cell reduced
 * to its column, its format and ids of texts interned in m_texts; AppendXml writes the rows back
 * in row order. Each distinct set of row attributes is stored once in m_vecRowAttributes, and rows
 * refer to it by index, with 0 meaning none. Edits, copies and pastes all go through MakeRow,
 * MakeCell and InsertCell, which keep each row's cells sorted by column so that lookups can
 * binary-search.
 */
#include "reports/ExcelSheetData.h"

#include <algorithm>
#include <utility>

namespace ferrolens {

namespace {

// The first cell at or after the column.
template <typename Cells>
auto CellAtOrAfter(Cells& vecCells, int nCol)
{
    // Binary search that relies on the cells being sorted by column; when two cells share a column
    // it finds the earlier one.
    return std::lower_bound(vecCells.begin(), vecCells.end(), nCol,
                            [](const auto& cell, int nWanted) { return cell.nCol < nWanted; });
}

}  // namespace

template <typename Function>
void CExcelSheetData::ForEachRow(int nFirst, int nLast, Function function) const
{
    // The range is clipped to the slot table, so asking for rows up to kMaxSheetRow visits only
    // rows that were ever made; numbers without a slot are skipped.
    const int nEnd = std::min(nLast, static_cast<int>(m_vecRowSlots.size()) - 1);
    for (int nRow = std::max(nFirst, 0); nRow <= nEnd; ++nRow) {
        if (const std::int32_t nSlot = m_vecRowSlots[static_cast<std::size_t>(nRow)]; nSlot != kNoRow)
            function(nRow, m_rows[static_cast<std::size_t>(nSlot)]);
    }
}

void CExcelSheetData::Load(pugi::xml_node sheetData)
{
    // A row or cell without a valid number follows the one before it.
    int nRow = 0;
    // Each pass takes the first remaining <row> and removes it at the end, so the loop stops once
    // none are left and the element holds no rows.
    while (pugi::xml_node row = sheetData.child("row")) {
        const int nNumber = row.attribute("r").as_int();
        // Example: after r="5", a row with no r or with r="0" becomes row 6; past kMaxSheetRow the
        // number stays at kMaxSheetRow.
        nRow = nNumber >= 1 && nNumber <= kMaxSheetRow ? nNumber : std::min(nRow + 1, kMaxSheetRow);
        ExcelRowAttributes vecItems;
        for (pugi::xml_attribute attribute : row.attributes()) {
            const std::string_view strName = attribute.name();
            if (strName != "r" && strName != "spans")
                vecItems.emplace_back(strName, attribute.value());
        }
        // A repeated row number reaches the same stored row: its attributes are merged and its
        // cells are added to those already there.
        St_Row& stored = MakeRow(nRow);
        stored.nAttributes = MergedRowAttributes(stored.nAttributes, InternRowAttributes(vecItems));
        int nCol = 0;
        for (pugi::xml_node cell : row.children("c")) {
            const auto pos = ParseCellReference(cell.attribute("r").as_string());
            // Only the column of the reference is used; the row comes from the enclosing <row>.
            nCol = pos ? pos->nCol : std::min(nCol + 1, kMaxSheetCol);
            stored.vecCells.push_back(StoredCell(nCol, ReadCellXml(cell)));
        }
        // Stable, so cells that share a column keep their order from the part.
        std::stable_sort(stored.vecCells.begin(), stored.vecCells.end(),
                         [](const St_Cell& a, const St_Cell& b) { return a.nCol < b.nCol; });
        sheetData.remove_child(row);
    }
}

void CExcelSheetData::AppendXml(std::string& out) const
{
    ForEachRow(1, kMaxSheetRow, [&](int nRow, const St_Row& row) {
        out += "<row r=\"";
        AppendDecimal(out, nRow);
        out += '"';
        // The attribute text already begins with a space, as AttributesXml writes it.
        out += m_vecRowAttributes[row.nAttributes].strXml;
        // A row without cells is still written, so its height and other attributes are kept.
        if (row.vecCells.empty()) {
            out += "/>";
            return;
        }
        out += '>';
        for (const St_Cell& cell : row.vecCells)
            AppendCellXml(out, {nRow, cell.nCol}, cell.nFormat, m_texts.Text(cell.nAttributes), cell.eContent,
                          m_texts.Text(cell.nValue));
        out += "</row>";
    });
}

std::size_t CExcelSheetData::XmlSizeHint() const
{
    // Generous: room reserved but never written costs no memory, while running short copies
    // the whole text.
    constexpr std::size_t kRowMarkup = 40;
    constexpr std::size_t kCellMarkup = 64;
    std::size_t nSize = 0;
    // Counts every stored row, including rows emptied by ClearArea.
    for (const St_Row& row : m_rows) {
        nSize += kRowMarkup + m_vecRowAttributes[row.nAttributes].strXml.size();
        for (const St_Cell& cell : row.vecCells)
            nSize += kCellMarkup + m_texts.Text(cell.nAttributes).size() + m_texts.Text(cell.nValue).size();
    }
    return nSize;
}

std::optional<St_CellArea> CExcelSheetData::Extent() const
{
    std::optional<St_CellArea> extent;
    // Rows come in ascending order, so the first row with cells fixes the top and each later one
    // moves the bottom; front and back are a row's lowest and highest columns because cells stay
    // sorted. Example: row 3 with columns 2 to 4 and row 7 with columns 1 to 2 give {3,1} to
    // {7,4}.
    ForEachRow(1, kMaxSheetRow, [&](int nRow, const St_Row& row) {
        if (row.vecCells.empty())
            return;
        const int nFirstCol = row.vecCells.front().nCol;
        const int nLastCol = row.vecCells.back().nCol;
        if (!extent) {
            extent = St_CellArea{{nRow, nFirstCol}, {nRow, nLastCol}};
            return;
        }
        extent->stFirst.nCol = std::min(extent->stFirst.nCol, nFirstCol);
        extent->stLast = {nRow, std::max(extent->stLast.nCol, nLastCol)};
    });
    return extent;
}

int CExcelSheetData::CellFormat(St_CellPos pos) const
{
    const St_Cell* pCell = FindCell(pos);
    // kNoCellFormat reads as 0, the default format.
    return pCell && pCell->nFormat != kNoCellFormat ? pCell->nFormat : 0;
}

void CExcelSheetData::SetCellFormat(St_CellPos pos, int nFormat)
{
    // Storing 0 as kNoCellFormat means the written cell gets no s attribute; this also overwrites
    // the row format that MakeCell gives a new cell.
    MakeCell(pos).nFormat = nFormat == 0 ? kNoCellFormat : nFormat;
}

int CExcelSheetData::ClearValue(St_CellPos pos)
{
    // The format and the other attributes stay; only the content is reset.
    St_Cell& cell = MakeCell(pos);
    cell.eContent = ECellContent::Empty;
    cell.nValue = CExcelTextPool::kEmpty;
    return cell.nFormat != kNoCellFormat ? cell.nFormat : 0;
}

void CExcelSheetData::SetValue(St_CellPos pos, ECellContent eContent, std::string_view strValue)
{
    St_Cell& cell = MakeCell(pos);
    cell.eContent = eContent;
    // The cell keeps its format and other attributes.
    cell.nValue = m_texts.Intern(strValue);
}

std::string CExcelSheetData::CellText(St_CellPos pos, const CExcelSharedStrings* pStrings) const
{
    const St_Cell* pCell = FindCell(pos);
    return pCell ? CellContentText(pCell->eContent, m_texts.Text(pCell->nValue), pStrings) : std::string();
}

std::optional<double> CExcelSheetData::RowHeight(int nRow) const
{
    const St_Row* pRow = FindRow(nRow);
    // Nothing for a missing row, and nothing for a row whose attribute set has no ht.
    return pRow ? m_vecRowAttributes[pRow->nAttributes].fHeight : std::nullopt;
}

std::vector<St_BlockRow> CExcelSheetData::CopyRows(const St_CellArea& area) const
{
    std::vector<St_BlockRow> vecRows;
    // Only rows that exist are copied, so missing rows leave gaps in the offsets; an existing row
    // without cells is copied with its attributes and no cells.
    ForEachRow(area.stFirst.nRow, area.stLast.nRow, [&](int nRow, const St_Row& row) {
        St_BlockRow& copied = vecRows.emplace_back();
        copied.nRowOffset = nRow - area.stFirst.nRow;
        copied.vecAttributes = m_vecRowAttributes[row.nAttributes].vecItems;
        // Example: with an area from {5,2}, a cell at {7,4} gets row offset 2 and column offset 2.
        for (auto cell = CellAtOrAfter(row.vecCells, area.stFirst.nCol);
             cell != row.vecCells.end() && cell->nCol <= area.stLast.nCol; ++cell) {
            St_BlockCell& copiedCell = copied.vecCells.emplace_back();
            copiedCell.nColOffset = cell->nCol - area.stFirst.nCol;
            copiedCell.data = CellData(*cell);
            DropFormula(copiedCell.data);
        }
    });
    return vecRows;
}

void CExcelSheetData::PasteRows(const std::vector<St_BlockRow>& vecRows, const St_CellArea& target)
{
    // Clearing first is what makes the block's blanks overwrite: any target cell the block doesn't
    // list is removed, while the rows themselves and their attributes stay.
    ClearArea(target);
    for (const St_BlockRow& copied : vecRows) {
        St_Row& row = MakeRow(target.stFirst.nRow + copied.nRowOffset);
        row.nAttributes = MergedRowAttributes(row.nAttributes, InternRowAttributes(copied.vecAttributes));
        // Read after merging, so a pasted customFormat row's s applies to the pasted cells.
        const int nRowFormat = m_vecRowAttributes[row.nAttributes].nCellFormat;
        if (row.vecCells.empty())
            row.vecCells.reserve(copied.vecCells.size());
        for (const St_BlockCell& copiedCell : copied.vecCells) {
            const int nCol = target.stFirst.nCol + copiedCell.nColOffset;
            St_Cell cell = StoredCell(nCol, copiedCell.data);
            // A copied cell without a format takes the target row's format for new cells, as a
            // typed cell would.
            if (cell.nFormat == kNoCellFormat)
                cell.nFormat = nRowFormat;
            // InsertCell gives the existing cell of that column or a fresh one in its sorted
            // place, and the whole cell is then replaced.
            InsertCell(row, nCol) = cell;
        }
    }
}

const CExcelSheetData::St_Row* CExcelSheetData::FindRow(int nRow) const
{
    // Negative numbers and numbers past the table both find nothing.
    if (nRow < 0 || static_cast<std::size_t>(nRow) >= m_vecRowSlots.size())
        return nullptr;
    const std::int32_t nSlot = m_vecRowSlots[static_cast<std::size_t>(nRow)];
    return nSlot == kNoRow ? nullptr : &m_rows[static_cast<std::size_t>(nSlot)];
}

CExcelSheetData::St_Row* CExcelSheetData::FindRow(int nRow)
{
    // Reuses the const lookup; the row belongs to this non-const object, so the mutable pointer
    // grants no access the caller lacks.
    return const_cast<St_Row*>(std::as_const(*this).FindRow(nRow));
}

CExcelSheetData::St_Row& CExcelSheetData::MakeRow(int nRow)
{
    if (St_Row* pRow = FindRow(nRow))
        return *pRow;
    const auto nIndex = static_cast<std::size_t>(nRow);
    // The slot table doubles, but grows to at least nRow + 1 and at most kMaxSheetRow + 1, so nRow
    // must not exceed kMaxSheetRow. Example: 6 slots and row 7 grow to 12; 0 slots and row 5 grow
    // to 6.
    if (nIndex >= m_vecRowSlots.size())
        m_vecRowSlots.resize(std::clamp(2 * m_vecRowSlots.size(), nIndex + 1, std::size_t{kMaxSheetRow} + 1), kNoRow);
    // New rows go to the end of m_rows, and the slot records where.
    m_vecRowSlots[nIndex] = static_cast<std::int32_t>(m_rows.size());
    return m_rows.emplace_back();
}

const CExcelSheetData::St_Cell* CExcelSheetData::FindCell(St_CellPos pos) const
{
    const St_Row* pRow = FindRow(pos.nRow);
    if (!pRow)
        return nullptr;
    const auto it = CellAtOrAfter(pRow->vecCells, pos.nCol);
    return it != pRow->vecCells.end() && it->nCol == pos.nCol ? &*it : nullptr;
}

CExcelSheetData::St_Cell& CExcelSheetData::MakeCell(St_CellPos pos)
{
    St_Row& row = MakeRow(pos.nRow);
    const std::size_t nCellsBefore = row.vecCells.size();
    St_Cell& cell = InsertCell(row, pos.nCol);
    // A change in size is the only sign that InsertCell made a new cell, whose column is still the
    // default 0 and must be set.
    if (row.vecCells.size() != nCellsBefore) {
        // A new cell takes the format of its row.
        cell.nCol = static_cast<std::uint16_t>(pos.nCol);
        cell.nFormat = m_vecRowAttributes[row.nAttributes].nCellFormat;
    }
    return cell;
}

CExcelSheetData::St_Cell& CExcelSheetData::InsertCell(St_Row& row, int nCol)
{
    // When the column is absent, a default cell is inserted in sorted place and the caller must
    // set its nCol; inserting moves later cells, so references into the row's cells taken before
    // do not stay valid.
    const auto it = CellAtOrAfter(row.vecCells, nCol);
    if (it != row.vecCells.end() && it->nCol == nCol)
        return *it;
    return *row.vecCells.insert(it, St_Cell{});
}

void CExcelSheetData::ClearArea(const St_CellArea& area)
{
    // Visits every row number in the area; FindRow skips the missing ones.
    for (int nRow = area.stFirst.nRow; nRow <= area.stLast.nRow; ++nRow) {
        if (St_Row* pRow = FindRow(nRow)) {
            const auto first = CellAtOrAfter(pRow->vecCells, area.stFirst.nCol);
            // Erases the half-open column range [first, last + 1); a row left without cells is
            // kept.
            pRow->vecCells.erase(first, CellAtOrAfter(pRow->vecCells, area.stLast.nCol + 1));
        }
    }
}

CExcelSheetData::St_Cell CExcelSheetData::StoredCell(int nCol, const St_CellData& data)
{
    St_Cell cell;
    cell.nCol = static_cast<std::uint16_t>(nCol);
    cell.eContent = data.eContent;
    cell.nFormat = data.nFormat;
    // Both texts are interned, so equal attribute or value texts anywhere in the sheet share one
    // id.
    cell.nAttributes = m_texts.Intern(data.strAttributes);
    cell.nValue = m_texts.Intern(data.strValue);
    return cell;
}

St_CellData CExcelSheetData::CellData(const St_Cell& cell) const
{
    St_CellData data;
    data.nFormat = cell.nFormat;
    data.strAttributes = m_texts.Text(cell.nAttributes);
    data.eContent = cell.eContent;
    data.strValue = m_texts.Text(cell.nValue);
    return data;
}

std::uint32_t CExcelSheetData::InternRowAttributes(const ExcelRowAttributes& vecItems)
{
    // Id 0 is the empty set, held at m_vecRowAttributes[0].
    if (vecItems.empty())
        return 0;
    std::string strKey;
    for (const auto& [strName, strValue] : vecItems)
        strKey.append(strName).append(1, '\0').append(strValue).append(1, '\0');
    // The would-be id is the next index; when the key already exists, its earlier id is returned
    // and nothing is built.
    const auto [it, bAdded] =
        m_mapRowAttributeIds.try_emplace(std::move(strKey), static_cast<std::uint32_t>(m_vecRowAttributes.size()));
    if (!bAdded)
        return it->second;

    // Written and read as the XML library writes and reads them.
    pugi::xml_document scratch;
    pugi::xml_node row = scratch.append_child("row");
    for (const auto& [strName, strValue] : vecItems)
        row.append_attribute(strName.c_str()).set_value(strValue.c_str());
    St_RowAttributeSet& set = m_vecRowAttributes.emplace_back();
    set.vecItems = vecItems;
    set.strXml = AttributesXml(row);
    // The height is set only when ht is present, and the format for new cells only when
    // customFormat is true and s is given.
    if (row.attribute("ht"))
        set.fHeight = row.attribute("ht").as_double();
    if (row.attribute("customFormat").as_bool() && row.attribute("s"))
        set.nCellFormat = row.attribute("s").as_int();
    return it->second;
}

std::uint32_t CExcelSheetData::MergedRowAttributes(std::uint32_t nOld, std::uint32_t nPasted)
{
    // When either side is none, or both are the same set, nothing is merged: the non-empty one, or
    // the old one, is kept.
    if (nOld == 0 || nPasted == 0 || nOld == nPasted)
        return nOld == 0 ? nPasted : nOld;
    // The pasted attributes replace the row's own of the same name; the others stay.
    ExcelRowAttributes vecItems = m_vecRowAttributes[nOld].vecItems;
    // Example: old {ht=24, customHeight=1} with pasted {ht=30, s=5} gives {ht=30, customHeight=1,
    // s=5}.
    for (const auto& item : m_vecRowAttributes[nPasted].vecItems) {
        const auto it = std::find_if(vecItems.begin(), vecItems.end(),
                                     [&](const auto& existing) { return existing.first == item.first; });
        if (it == vecItems.end())
            vecItems.push_back(item);
        else
            it->second = item.second;
    }
    // The merged list is interned like any other, so it can reuse a set that already exists.
    return InternRowAttributes(vecItems);
}

}  // namespace ferrolens
