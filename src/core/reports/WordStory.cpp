/*
 * Flattens a document body into an ordered list of stops, one per paragraph and one per table-row
 * end mark, with a map from each node to its index. The same walk estimates pages from explicit
 * page breaks, page-break-before paragraphs and section breaks, recording where each page starts.
 * Build must run before any lookup, and it clears all earlier state. Lookups then turn nodes into
 * indices, find a cell's first and last paragraphs, find the section of a place, give the page at
 * a position or the start of a page. TextInserted adjusts one stop in place after typing.
 */
#include "reports/WordStory.h"

#include "reports/WordParagraphText.h"

#include <algorithm>
#include <string_view>

namespace ferrolens {

namespace {

// A flag element that is present counts as on unless its w:val says 0, false or off; with no w:val
// the value is empty, and so it is on.
bool IsOn(pugi::xml_node flag)
{
    if (!flag)
        return false;
    const std::string_view strValue = flag.attribute("w:val").value();
    return strValue != "0" && strValue != "false" && strValue != "off";
}

// A section that does not start on a new page: continuous, or in the next column.
bool StartsOnSamePage(pugi::xml_node sectionProperties)
{
    const std::string_view strType = sectionProperties.child("w:type").attribute("w:val").value();
    return strType == "continuous" || strType == "nextColumn";
}

}  // namespace

// Section ends are collected in document order: each paragraph-level section, table cells
// included, and then the body's final one. Each section break met in the walk moves to the next
// entry.
void CWordStory::Build(pugi::xml_node body)
{
    m_vecStops.clear();
    m_vecPageStarts.clear();
    m_mapIndex.clear();
    m_vecSectionEnds.clear();
    for (const pugi::xpath_node& end : body.select_nodes(".//w:pPr/w:sectPr"))
        m_vecSectionEnds.push_back(end.node());
    m_nodeBodySection = body.child("w:sectPr");
    if (m_nodeBodySection)
        m_vecSectionEnds.push_back(m_nodeBodySection);
    // Page numbering starts at 1, and the page reached at the end of the walk is the page count.
    m_nSection = 0;
    m_nPage = 1;
    Walk(body, {}, {});
    m_nPageCount = m_nPage;
}

// Cells are walked with their row and cell as context, and nested tables come out through the
// recursion. Content controls and custom XML wrappers are walked through; any other element adds
// nothing.
void CWordStory::Walk(pugi::xml_node container, pugi::xml_node row, pugi::xml_node cell)
{
    for (pugi::xml_node child : container.children()) {
        const std::string_view strName = child.name();
        if (strName == "w:p") {
            AddParagraph(child, row, cell);
        } else if (strName == "w:tbl") {
            for (pugi::xml_node tableRow : child.children("w:tr")) {
                for (pugi::xml_node tableCell : tableRow.children("w:tc"))
                    Walk(tableCell, tableRow, tableCell);
                // After a row's cells comes its end-of-row mark, a stop with only the row set; it
                // is indexed by the row node.
                St_WordStop stop;
                stop.nodeRow = tableRow;
                stop.nPage = m_nPage;
                NotePageStart(stop.nPage, {Count(), -1});
                m_mapIndex[tableRow.internal_object()] = Count();
                m_vecStops.push_back(stop);
            }
        } else if (strName == "w:sdt") {
            Walk(child.child("w:sdtContent"), row, cell);
        } else if (strName == "w:customXml") {
            Walk(child, row, cell);
        }
    }
}

// A paragraph with page-break-before moves to a new page only when something came before it, so
// the first page is never left empty.
void CWordStory::AddParagraph(pugi::xml_node paragraph, pugi::xml_node row, pugi::xml_node cell)
{
    const pugi::xml_node properties = paragraph.child("w:pPr");
    if (!m_vecStops.empty() && IsOn(properties.child("w:pageBreakBefore")))
        ++m_nPage;
    St_WordStop stop;
    stop.nodeParagraph = paragraph;
    stop.nodeRow = row;
    stop.nodeCell = cell;
    stop.nLength = CharCount(paragraph);
    stop.nPage = m_nPage;
    stop.vecPageBreaks = PageBreakOffsets(paragraph);
    NotePageStart(stop.nPage, {Count(), -1});
    // Each explicit break starts the next page at that break's offset. For example, a paragraph on
    // page 2 with breaks at offsets 5 and 9 starts page 3 at offset 5 and page 4 at offset 9, and
    // leaves the count at 4.
    for (std::size_t nBreak = 0; nBreak < stop.vecPageBreaks.size(); ++nBreak)
        NotePageStart(stop.nPage + static_cast<int>(nBreak) + 1, {Count(), static_cast<int>(nBreak)});
    m_nPage += static_cast<int>(stop.vecPageBreaks.size());
    m_mapIndex[paragraph.internal_object()] = Count();
    m_vecStops.push_back(std::move(stop));

    // The section this paragraph ends is followed by the entry after it, and only a following
    // section that does not start on the same page raises the page.
    if (properties.child("w:sectPr")) {
        ++m_nSection;
        if (m_nSection < m_vecSectionEnds.size() && !StartsOnSamePage(m_vecSectionEnds[m_nSection]))
            ++m_nPage;
    }
}

// Places come in reading order, their pages never falling. A page no place begins (a section
// break followed by a paragraph that asks for a new page passes one) begins where the next does.
void CWordStory::NotePageStart(int nPage, St_PageStart start)
{
    // Only missing pages are added, so the first place noted for a page stays its start. For
    // example, with two pages known and a place on page 4, pages 3 and 4 both start there.
    while (static_cast<int>(m_vecPageStarts.size()) < nPage)
        m_vecPageStarts.push_back(start);
}

// Paragraphs and rows share one map, so a key that leads to a row-end stop does not count as a
// paragraph, and IndexOfRowEnd below refuses the reverse case.
int CWordStory::IndexOfParagraph(pugi::xml_node paragraph) const
{
    const auto found = m_mapIndex.find(paragraph.internal_object());
    return found == m_mapIndex.end() || !Stop(found->second).nodeParagraph ? -1 : found->second;
}

int CWordStory::IndexOfRowEnd(pugi::xml_node row) const
{
    const auto found = m_mapIndex.find(row.internal_object());
    return found == m_mapIndex.end() || Stop(found->second).nodeParagraph ? -1 : found->second;
}

// The first indexed paragraph anywhere under the node in document order, or -1 when none is
// indexed.
int CWordStory::FirstIn(pugi::xml_node cellOrTable) const
{
    for (const pugi::xpath_node& paragraph : cellOrTable.select_nodes(".//w:p")) {
        const int nIndex = IndexOfParagraph(paragraph.node());
        if (nIndex >= 0)
            return nIndex;
    }
    return -1;
}

// The highest index among the indexed paragraphs under the node, or -1 when none is indexed.
int CWordStory::LastIn(pugi::xml_node cell) const
{
    int nLast = -1;
    for (const pugi::xpath_node& paragraph : cell.select_nodes(".//w:p"))
        nLast = std::max(nLast, IndexOfParagraph(paragraph.node()));
    return nLast;
}

// A section's properties sit on its last paragraph, so the first one found at or after the place
// holds it; row-end stops have no paragraph and are passed. Past the last of them the body's own
// section applies.
pugi::xml_node CWordStory::SectionOf(int nStop) const
{
    for (int nIndex = nStop; nIndex < Count(); ++nIndex) {
        if (pugi::xml_node section = Stop(nIndex).nodeParagraph.child("w:pPr").child("w:sectPr"))
            return section;
    }
    return m_nodeBodySection;
}

// Only breaks strictly after the insertion offset move with the text.
void CWordStory::TextInserted(int nStop, int nOffset, int nLength)
{
    St_WordStop& stop = m_vecStops[static_cast<std::size_t>(nStop)];
    stop.nLength += nLength;
    for (int& nBreak : stop.vecPageBreaks) {
        if (nBreak > nOffset)
            nBreak += nLength;
    }
}

// Each break at or before the offset adds a page; for example, breaks at 5 and 9 put offset 9 on
// the stop's page plus 2.
int CWordStory::PageAt(int nStop, int nOffset) const
{
    const St_WordStop& stop = Stop(nStop);
    int nPage = stop.nPage;
    for (int nBreak : stop.vecPageBreaks)
        nPage += nOffset >= nBreak ? 1 : 0;
    return nPage;
}

// A page outside the noted range gives the start of the story. An entry with no break index starts
// at offset 0.
void CWordStory::PageStart(int nPage, int& nStop, int& nOffset) const
{
    nStop = 0;
    nOffset = 0;
    if (nPage < 1 || nPage > static_cast<int>(m_vecPageStarts.size()))
        return;
    const St_PageStart& start = m_vecPageStarts[static_cast<std::size_t>(nPage - 1)];
    nStop = start.nStop;
    if (start.nBreak >= 0)
        nOffset = Stop(nStop).vecPageBreaks[static_cast<std::size_t>(start.nBreak)];
}

}  // namespace ferrolens
