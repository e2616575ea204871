/*
 * Keeps a sheet's merged areas in one list, plus chains by row. m_vecByRow points to the first
 * area that starts on each row, and m_vecNext links the areas that start on the same row, so a
 * lookup scans only the rows an area could reach from. Removing an area blanks it to a row-0
 * placeholder and unchains it, so indices stay stable for the chains and for list order. Load
 * resets the whole state before it adds.
 */
#include "reports/ExcelMergedAreas.h"

#include <algorithm>

namespace ferrolens {

template <typename Self, typename Function>
void CExcelMergedAreas::ForEachNear(Self& self, int nFirstRow, int nLastRow, Function function)
{
    // The last row to scan is capped at the highest row that has a chain head.
    const int nEnd = std::min(nLastRow, static_cast<int>(self.m_vecByRow.size()) - 1);
    // An area that starts up to m_nTallest - 1 rows above the query can still reach into it. With
    // tallest 3 and a query from row 10, scanning starts at row 8. The start is clamped to 0.
    for (int nRow = std::max(nFirstRow - self.m_nTallest + 1, 0); nRow <= nEnd; ++nRow) {
        auto* pLink = &self.m_vecByRow[static_cast<std::size_t>(nRow)];
        while (*pLink != kNone) {
            const std::uint32_t nArea = *pLink;
            // If the function unchains the area, *pLink now holds the next area and the loop reads
            // the same link again. Otherwise it moves on.
            function(*pLink);
            if (*pLink == nArea)  // still chained: go on from it
                pLink = &self.m_vecNext[nArea];
        }
    }
}

void CExcelMergedAreas::Load(pugi::xml_node list)
{
    *this = CExcelMergedAreas();
    // The first child is always taken and removed, so every element leaves the list, including
    // those whose reference is dropped.
    while (pugi::xml_node merge = list.child("mergeCell")) {
        if (const auto area = ParseAreaReference(merge.attribute("ref").as_string()))
            Add(*area);
        list.remove_child(merge);
    }
}

void CExcelMergedAreas::AppendXml(std::string& out) const
{
    for (const St_CellArea& area : m_vecAreas) {
        if (IsRemoved(area))
            continue;
        out += "<mergeCell ref=\"";
        AppendCellReference(out, area.stFirst);
        // A single cell is written as "B2", not "B2:B2".
        if (area.stLast != area.stFirst) {
            out += ':';
            AppendCellReference(out, area.stLast);
        }
        out += "\"/>";
    }
}

std::vector<St_CellArea> CExcelMergedAreas::Areas() const
{
    std::vector<St_CellArea> areas;
    areas.reserve(m_nCount);
    std::copy_if(m_vecAreas.begin(), m_vecAreas.end(), std::back_inserter(areas),
                 [](const St_CellArea& area) { return !IsRemoved(area); });
    return areas;
}

std::vector<St_CellArea> CExcelMergedAreas::Within(const St_CellArea& area) const
{
    std::vector<std::uint32_t> vecIndices;
    ForEachNear(*this, area.stFirst.nRow, area.stLast.nRow, [&](const std::uint32_t& nLink) {
        const St_CellArea& merged = m_vecAreas[nLink];
        if (area.Contains(merged.stFirst) && area.Contains(merged.stLast))
            vecIndices.push_back(nLink);
    });
    // Chains give the areas in row order, newest first. Indices follow the order the areas were
    // added, so sorting them restores list order.
    std::sort(vecIndices.begin(), vecIndices.end());
    std::vector<St_CellArea> areas;
    for (std::uint32_t nIndex : vecIndices)
        areas.push_back(m_vecAreas[nIndex]);
    return areas;
}

void CExcelMergedAreas::Add(const St_CellArea& area)
{
    const auto nRow = static_cast<std::size_t>(area.stFirst.nRow);
    // The table doubles in size, but grows to at least nRow + 1 and at most one past the last
    // sheet row. From size 0, row 5 grows it to 6.
    if (nRow >= m_vecByRow.size())
        m_vecByRow.resize(std::clamp(2 * m_vecByRow.size(), nRow + 1, std::size_t{kMaxSheetRow} + 1), kNone);
    // The new area becomes the head of its row's chain, linking to the old head.
    m_vecNext.push_back(m_vecByRow[nRow]);
    m_vecByRow[nRow] = static_cast<std::uint32_t>(m_vecAreas.size());
    m_vecAreas.push_back(area);
    // m_nTallest never shrinks on removal, so later scans still start high enough.
    m_nTallest = std::max(m_nTallest, area.RowCount());
    ++m_nCount;
}

void CExcelMergedAreas::RemoveOverlapping(const St_CellArea& area)
{
    ForEachNear(*this, area.stFirst.nRow, area.stLast.nRow, [&](std::uint32_t& nLink) {
        St_CellArea& merged = m_vecAreas[nLink];
        if (!merged.Overlaps(area))
            return;
        // Row 0 marks the area as removed, and its index stays taken.
        merged = St_CellArea{{0, 0}, {0, 0}};
        // Links past the removed area, which unchains it.
        nLink = m_vecNext[nLink];
        --m_nCount;
    });
}

}  // namespace ferrolens
