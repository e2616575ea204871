#pragma once

#include "reports/CellReference.h"

#include <pugixml.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ferrolens {

// The merged areas of a sheet, in the order the part lists them. A report sheet gains an area
// or two with every row it pastes, so the areas a paste lands on are found through chains of
// the areas that start on each row, not by reading them all.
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
    static constexpr std::uint32_t kNone = UINT32_MAX;

    static bool IsRemoved(const St_CellArea& area) { return area.stFirst.nRow == 0; }
    // Calls function(link) with the link to each area whose first row lies in
    // [nFirstRow - tallest + 1, nLastRow]: every area that reaches into those rows is among them.
    // The link holds the area's index; through a mutable one the function may unchain the area
    // by setting the link to the area's next.
    template <typename Self, typename Function>
    static void ForEachNear(Self& self, int nFirstRow, int nLastRow, Function function);

    std::vector<St_CellArea> m_vecAreas;      // a removed area stays as a row-0 placeholder
    std::vector<std::uint32_t> m_vecNext;     // by area: the next area starting on its row, or kNone
    std::vector<std::uint32_t> m_vecByRow;    // by row: the first area starting on it, or kNone
    int m_nTallest = 1;                       // rows of the tallest area added
    std::size_t m_nCount = 0;
};

}  // namespace ferrolens
