#include "reports/ExcelMergedAreas.h"

#include <algorithm>

namespace ferrolens {

void CExcelMergedAreas::Load(pugi::xml_node list)
{
    *this = CExcelMergedAreas();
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
    std::vector<std::size_t> vecIndices;
    const auto [begin, end] = Candidates(area.stFirst.nRow, area.stLast.nRow);
    for (auto it = begin; it != end; ++it) {
        const St_CellArea& merged = m_vecAreas[it->second];
        if (area.Contains(merged.stFirst) && area.Contains(merged.stLast))
            vecIndices.push_back(it->second);
    }
    std::sort(vecIndices.begin(), vecIndices.end());
    std::vector<St_CellArea> areas;
    for (std::size_t nIndex : vecIndices)
        areas.push_back(m_vecAreas[nIndex]);
    return areas;
}

void CExcelMergedAreas::Add(const St_CellArea& area)
{
    m_mapByFirstRow.emplace(area.stFirst.nRow, m_vecAreas.size());
    m_vecAreas.push_back(area);
    m_nTallest = std::max(m_nTallest, area.RowCount());
    ++m_nCount;
}

void CExcelMergedAreas::RemoveOverlapping(const St_CellArea& area)
{
    auto [it, end] = Candidates(area.stFirst.nRow, area.stLast.nRow);
    while (it != end) {
        St_CellArea& merged = m_vecAreas[it->second];
        if (!merged.Overlaps(area)) {
            ++it;
            continue;
        }
        merged = St_CellArea{{0, 0}, {0, 0}};
        it = m_mapByFirstRow.erase(it);
        --m_nCount;
    }
}

std::pair<std::multimap<int, std::size_t>::const_iterator, std::multimap<int, std::size_t>::const_iterator>
CExcelMergedAreas::Candidates(int nFirstRow, int nLastRow) const
{
    return {m_mapByFirstRow.lower_bound(nFirstRow - m_nTallest + 1), m_mapByFirstRow.upper_bound(nLastRow)};
}

}  // namespace ferrolens
