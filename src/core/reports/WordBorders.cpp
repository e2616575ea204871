/*
 * Writes table grid lines into a table's w:tblPr/w:tblBorders, creating the properties, the
 * borders element and each edge when missing, at the place the schema order expects. SetLines
 * checks the style first; then, for each edge of the group, Edge finds or makes the element and
 * SetLine rewrites its attributes. SetShadow touches only outside edges that already exist, so it
 * has an effect only once those edges were written, as SetOutsideLineStyle does.
 */
#include "reports/WordBorders.h"

#include "reports/OfficeError.h"

#include <array>
#include <string>
#include <string_view>

namespace ferrolens {

namespace {

// The edges in the order w:tblBorders keeps them.
constexpr std::array<std::string_view, 6> kEdges = {"w:top", "w:left", "w:bottom", "w:right", "w:insideH", "w:insideV"};
constexpr std::array<std::string_view, 4> kOutside = {"w:top", "w:left", "w:bottom", "w:right"};
constexpr std::array<std::string_view, 2> kInside = {"w:insideH", "w:insideV"};

// The edge element, made in its place when the table has none.
pugi::xml_node Edge(pugi::xml_node table, std::string_view strEdge)
{
    pugi::xml_node properties = table.child("w:tblPr");
    // w:tblPr must be the table's first child, hence the prepend.
    if (!properties)
        properties = table.prepend_child("w:tblPr");
    pugi::xml_node borders = properties.child("w:tblBorders");
    if (!borders) {
        // w:tblBorders follows the style, float, overlap, bidi, look, width, alignment, spacing and indent.
        pugi::xml_node after;
        // The loop stops at the first element that must follow w:tblBorders, and the last child
        // before it becomes the anchor; with no anchor the borders go first.
        for (pugi::xml_node child : properties.children()) {
            const std::string_view strName = child.name();
            if (strName == "w:tblLayout" || strName == "w:tblCellMar" || strName == "w:tblLook" || strName == "w:shd" ||
                strName == "w:tblCaption" || strName == "w:tblDescription" || strName == "w:tblPrChange")
                break;
            after = child;
        }
        borders = after ? properties.insert_child_after("w:tblBorders", after) : properties.prepend_child("w:tblBorders");
    }
    const std::string strName(strEdge);
    if (pugi::xml_node edge = borders.child(strName.c_str()))
        return edge;
    // The edge's rank in the schema order, used to find an existing edge it must precede.
    std::size_t nOrder = 0;
    while (kEdges[nOrder] != strEdge)
        ++nOrder;
    // The new edge goes before the first present edge that ranks later, e.g. adding w:left to
    // {w:top, w:bottom} places it before w:bottom.
    for (pugi::xml_node child : borders.children()) {
        for (std::size_t nLater = nOrder + 1; nLater < kEdges.size(); ++nLater) {
            if (kEdges[nLater] == child.name())
                return borders.insert_child_before(strName.c_str(), child);
        }
    }
    return borders.append_child(strName.c_str());
}

void SetLine(pugi::xml_node edge, int nStyle)
{
    // The old attributes are removed first, so append_attribute never leaves duplicates.
    for (const char* strAttribute : {"w:val", "w:sz", "w:space", "w:color"})
        edge.remove_attribute(strAttribute);
    // Style 0 writes "nil" with no size, spacing or colour; style 1 writes a single line of size 4
    // (eighths of a point), no spacing and automatic colour.
    edge.append_attribute("w:val") = nStyle == 0 ? "nil" : "single";
    if (nStyle != 0) {
        edge.append_attribute("w:sz") = "4";
        edge.append_attribute("w:space") = "0";
        edge.append_attribute("w:color") = "auto";
    }
}

void SetLines(pugi::xml_node table, const auto& edges, const char* strCall, int nStyle)
{
    // The style is checked before any edge is touched, so a refused style leaves the table
    // unchanged.
    if (nStyle != 0 && nStyle != 1)
        throw COfficeError(std::string(strCall) + ": line style " + std::to_string(nStyle) +
                           " is not known here (0 none, 1 single)");
    for (std::string_view strEdge : edges)
        SetLine(Edge(table, strEdge), nStyle);
}

}  // namespace

void CWordBorders::SetInsideLineStyle(int nStyle)
{
    SetLines(m_nodeTable, kInside, "Borders.InsideLineStyle", nStyle);
}

void CWordBorders::SetOutsideLineStyle(int nStyle)
{
    SetLines(m_nodeTable, kOutside, "Borders.OutsideLineStyle", nStyle);
}

void CWordBorders::SetShadow(bool bShadow)
{
    // Only drawn edges can carry a shadow.
    const pugi::xml_node borders = m_nodeTable.child("w:tblPr").child("w:tblBorders");
    for (std::string_view strEdge : kOutside) {
        pugi::xml_node edge = borders.child(std::string(strEdge).c_str());
        // A missing edge is skipped rather than created.
        if (!edge)
            continue;
        edge.remove_attribute("w:shadow");
        if (bShadow)
            edge.append_attribute("w:shadow") = "1";
    }
}

}  // namespace ferrolens
