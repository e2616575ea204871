#pragma once

#include "reports/CellReference.h"

#include <pugixml.hpp>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace ferrolens {

// The merged areas of a sheet, in the order the part lists them. A report sheet gains an area
// or two with every row it pastes, so the areas a paste lands on are found through an index by
// first row, not by reading them all.
class CExcelMergedAreas {
public:
    // Takes the <mergeCell> elements out of the list (which may be missing); a reference that
    // cannot be read is dropped.
    void Load(pugi::xml_node list);
    // The <mergeCell> elements.
    void AppendXml(std::string& out) const;

    std::size_t Count() const { return m_nCount; }
    std::vector<St_CellArea> Areas() const;
    // The areas that lie wholly inside the area, in list order.
    std::vector<St_CellArea> Within(const St_CellArea& area) const;

    void Add(const St_CellArea& area);
    void RemoveOverlapping(const St_CellArea& area);

private:
    static bool IsRemoved(const St_CellArea& area) { return area.stFirst.nRow == 0; }
    // Index entries of the areas whose first row lies in [nFirstRow - tallest + 1, nLastRow]:
    // every area that reaches into those rows is among them.
    std::pair<std::multimap<int, std::size_t>::const_iterator, std::multimap<int, std::size_t>::const_iterator>
    Candidates(int nFirstRow, int nLastRow) const;

    std::vector<St_CellArea> m_vecAreas;  // a removed area stays as a row-0 placeholder
    std::multimap<int, std::size_t> m_mapByFirstRow;
    int m_nTallest = 1;  // rows of the tallest area added
    std::size_t m_nCount = 0;
};

}  // namespace ferrolens
