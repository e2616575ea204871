#pragma once

#include <pugixml.hpp>

#include <unordered_map>
#include <vector>

namespace ferrolens {

// One place of the main text where the cursor can stand: a paragraph, inside a table cell
// or not, or the end-of-row mark after the last cell of a table row.
struct St_WordStop {
    pugi::xml_node nodeParagraph;  // empty at an end-of-row mark
    pugi::xml_node nodeRow;        // the innermost row holding the place, or the row it ends
    pugi::xml_node nodeCell;       // the innermost cell holding the paragraph
    int nLength = 0;               // characters; the cursor stands at offsets 0 to nLength
    int nPage = 1;                 // page of offset 0
    std::vector<int> vecPageBreaks;  // offsets at which a new page begins

    bool IsRowEnd() const { return !nodeParagraph; }
    bool InTable() const { return static_cast<bool>(nodeRow); }
};

// The main text of a document body in reading order, with the pages it falls on. The
// document is not laid out, so a page ends only where the text says: at an explicit page
// break, before a paragraph that asks for a new page, and at a section break unless the
// next section is continuous.
class CWordStory {
public:
    void Build(pugi::xml_node body);

    const std::vector<St_WordStop>& Stops() const { return m_vecStops; }
    const St_WordStop& Stop(int nIndex) const { return m_vecStops[static_cast<std::size_t>(nIndex)]; }
    int Count() const { return static_cast<int>(m_vecStops.size()); }

    // -1 when the paragraph or row is not part of the main text.
    int IndexOfParagraph(pugi::xml_node paragraph) const;
    int IndexOfRowEnd(pugi::xml_node row) const;
    // The first and the last place inside a table cell or a table.
    int FirstIn(pugi::xml_node cellOrTable) const;
    int LastIn(pugi::xml_node cell) const;

    // The section properties of the section a place lies in: those that end it.
    pugi::xml_node SectionOf(int nStop) const;

    // Text without breaks of nLength characters was typed at nOffset of a paragraph: its
    // length and the offsets of its page breaks after that place grow, nothing else changes.
    void TextInserted(int nStop, int nOffset, int nLength);

    int PageAt(int nStop, int nOffset) const;
    int PageCount() const { return m_nPageCount; }
    // The first place of a page (1 to PageCount).
    void PageStart(int nPage, int& nStop, int& nOffset) const;

private:
    // Where a page begins: at the start of a stop, or right after one of its page breaks. The
    // break is held by its ordinal rather than its offset, so typing leaves this as it is.
    struct St_PageStart {
        int nStop = 0;
        int nBreak = -1;  // -1: the stop's start
    };

    void Walk(pugi::xml_node container, pugi::xml_node row, pugi::xml_node cell);
    void AddParagraph(pugi::xml_node paragraph, pugi::xml_node row, pugi::xml_node cell);
    void NotePageStart(int nPage, St_PageStart start);

    std::vector<St_WordStop> m_vecStops;
    // Entry p - 1: where page p begins. A report goes to each of its hundreds of pages, so
    // finding a page is a look-up rather than a walk of the story.
    std::vector<St_PageStart> m_vecPageStarts;
    std::unordered_map<const void*, int> m_mapIndex;
    std::vector<pugi::xml_node> m_vecSectionEnds;
    pugi::xml_node m_nodeBodySection;
    std::size_t m_nSection = 0;
    int m_nPage = 1;
    int m_nPageCount = 1;
};

}  // namespace ferrolens
