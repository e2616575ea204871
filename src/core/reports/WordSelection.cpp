/*
 * Keeps a cursor made of two points, the active end and the anchor, over the flat list of places
 * the document's story gives, and carries out moves, typing, breaks, font changes, copy and paste
 * on it. Each point holds a node and an offset, and IndexOf turns it back into a story index on
 * each use, so the points stay valid when an edit rebuilds the story. Move checks its arguments,
 * may collapse the selection, then calls Step once per unit; Step calls StepLine for lines.
 * CellBlock decides whether the two ends make a block of table cells, and Collapse and
 * ApplyFontToSelection use that block instead of the plain text range. Edits change the XML
 * through the paragraph-text helpers, then call TextInserted or MarkChanged on the document.
 */
#include "reports/WordSelection.h"

#include "reports/OfficeError.h"
#include "reports/WordDocument.h"
#include "reports/WordParagraphText.h"

#include <algorithm>
#include <string>

namespace ferrolens {

namespace {

// Gives the call name used in error messages; the array order follows EDirection (Left, Right, Up,
// Down), so the enum's value is the index.
const char* MoveName(int nDirection)
{
    static const char* const kNames[] = {"Selection.MoveLeft", "Selection.MoveRight", "Selection.MoveUp",
                                         "Selection.MoveDown"};
    return kNames[nDirection];
}

// The column of a place in its row: the cell's position, or the cell count at the row end.
int ColumnOf(const St_WordStop& stop)
{
    int nColumn = 0;
    for (pugi::xml_node cell : stop.nodeRow.children("w:tc")) {
        if (cell == stop.nodeCell)
            return nColumn;
        ++nColumn;
    }
    return nColumn;
}

// The cell at a zero-based column of a row, or an empty node when the row has no such cell; for
// example, the column ColumnOf gives for an end-of-row mark is the cell count, so it always comes
// back empty.
pugi::xml_node CellAt(pugi::xml_node row, int nColumn)
{
    for (pugi::xml_node cell : row.children("w:tc")) {
        if (nColumn-- == 0)
            return cell;
    }
    return {};
}

// Zero-based index of a row within its table, found by counting the w:tr siblings before it.
int RowOf(pugi::xml_node row)
{
    int nRow = 0;
    for (pugi::xml_node previous = row.previous_sibling("w:tr"); previous; previous = previous.previous_sibling("w:tr"))
        ++nRow;
    return nRow;
}

}  // namespace

// The font object calls back into ApplyFontToSelection on each change, so setting a font formats
// the current selection. Both ends start at the first place of the story.
CWordSelection::CWordSelection(CWordDocument& document)
    : m_document(document), m_font([this](const St_WordFont& change) { ApplyFontToSelection(change); })
{
    SetPosition(0, 0);
}

const CWordStory& CWordSelection::Story() const
{
    return m_document.Story();
}

int CWordSelection::IndexOf(const St_Point& point) const
{
    // A point on a w:tr node stands at that row's end-of-row mark, so it is looked up as a row
    // end; any other node is looked up as a paragraph.
    const int nIndex = std::string_view(point.nodePlace.name()) == "w:tr" ? Story().IndexOfRowEnd(point.nodePlace)
                                                                          : Story().IndexOfParagraph(point.nodePlace);
    // A place that edits took out of the text leaves the cursor at the start.
    return std::max(nIndex, 0);
}

// The offset is clamped to the place's length; a row-end place is held by its row node because it
// has no paragraph.
CWordSelection::St_Point CWordSelection::PointAt(int nStop, int nOffset) const
{
    const St_WordStop& stop = Story().Stop(nStop);
    return {stop.IsRowEnd() ? stop.nodeRow : stop.nodeParagraph, std::clamp(nOffset, 0, stop.nLength)};
}

int CWordSelection::StopIndex() const
{
    return IndexOf(m_active);
}

pugi::xml_node CWordSelection::Paragraph() const
{
    return Story().Stop(StopIndex()).nodeParagraph;
}

// Puts the anchor on the active end, so the selection is collapsed afterwards.
void CWordSelection::SetPosition(int nStop, int nOffset)
{
    m_active = PointAt(nStop, nOffset);
    m_anchor = m_active;
}

bool CWordSelection::IsCollapsed() const
{
    return m_active.nodePlace == m_anchor.nodePlace && m_active.nOffset == m_anchor.nOffset;
}

// Orders the ends by story index first and by offset only within one place.
bool CWordSelection::ActiveIsBeforeAnchor() const
{
    const int nActive = IndexOf(m_active);
    const int nAnchor = IndexOf(m_anchor);
    return nActive < nAnchor || (nActive == nAnchor && m_active.nOffset < m_anchor.nOffset);
}

// Fills the block only when both ends are in the same table (rows with one parent) but not in the
// same cell of the same row. An end-of-row mark has no cell, so two such marks in different rows
// still form a block, with ColumnOf giving the cell count as their column.
bool CWordSelection::CellBlock(St_CellBlock& block) const
{
    const St_WordStop& anchor = Story().Stop(IndexOf(m_anchor));
    const St_WordStop& active = Story().Stop(IndexOf(m_active));
    if (!anchor.InTable() || !active.InTable() || anchor.nodeRow.parent() != active.nodeRow.parent())
        return false;
    if (anchor.nodeCell == active.nodeCell && anchor.nodeRow == active.nodeRow)
        return false;
    const int nAnchorRow = RowOf(anchor.nodeRow);
    const int nActiveRow = RowOf(active.nodeRow);
    const int nAnchorColumn = ColumnOf(anchor);
    const int nActiveColumn = ColumnOf(active);
    block.nodeAnchorRow = anchor.nodeRow;
    block.nFirstRow = std::min(nAnchorRow, nActiveRow);
    block.nLastRow = std::max(nAnchorRow, nActiveRow);
    block.nFirstColumn = std::min(nAnchorColumn, nActiveColumn);
    block.nLastColumn = std::max(nAnchorColumn, nActiveColumn);
    return true;
}

// A cell block collapses to a place in the anchor's row, otherwise the selection collapses to
// whichever end lies in the chosen direction.
void CWordSelection::Collapse(bool bToEnd)
{
    St_CellBlock block;
    if (CellBlock(block)) {
        const CWordStory& story = Story();
        const pugi::xml_node row = block.nodeAnchorRow;
        const pugi::xml_node cell = CellAt(row, bToEnd ? block.nLastColumn : block.nFirstColumn);
        int nStop = 0;
        int nOffset = 0;
        // No cell at that column means the block reaches the end-of-row mark, so the row end is
        // the place to use.
        if (!cell) {
            nStop = story.IndexOfRowEnd(row);
        } else if (bToEnd) {
            nStop = story.LastIn(cell);
            nOffset = story.Stop(nStop).nLength;
        } else {
            nStop = story.FirstIn(cell);
        }
        // One character step from the end of the cell's last paragraph passes its end-of-cell
        // mark. This lands in the next cell, on the end-of-row mark, or, from a row end, at the
        // start of what follows the row; at the very end of the story the step fails and the place
        // stays.
        if (bToEnd)
            Step(EDirection::Right, EWordUnit::Character, nStop, nOffset, nOffset);
        SetPosition(nStop, nOffset);
        return;
    }
    // Toward the end with the active end first, the anchor is the later end, so the active end
    // moves onto it; in each other case the anchor moves onto the active end.
    if (ActiveIsBeforeAnchor() == bToEnd)
        m_active = m_anchor;
    else
        m_anchor = m_active;
}

int CWordSelection::MoveLeft(int nUnit, int nCount, int nExtend)
{
    return Move(EDirection::Left, nUnit, nCount, nExtend);
}

int CWordSelection::MoveRight(int nUnit, int nCount, int nExtend)
{
    return Move(EDirection::Right, nUnit, nCount, nExtend);
}

int CWordSelection::MoveUp(int nUnit, int nCount, int nExtend)
{
    return Move(EDirection::Up, nUnit, nCount, nExtend);
}

int CWordSelection::MoveDown(int nUnit, int nCount, int nExtend)
{
    return Move(EDirection::Down, nUnit, nCount, nExtend);
}

// Returns the number of units moved, which is less than nCount when the story ends first. For
// example, MoveRight(1, 3) over a selection collapses it to its end (one move) and then steps two
// characters.
int CWordSelection::Move(EDirection eDirection, int nUnit, int nCount, int nExtend)
{
    const char* strCall = MoveName(static_cast<int>(eDirection));
    const bool bVertical = eDirection == EDirection::Up || eDirection == EDirection::Down;
    const EWordUnit eUnit = static_cast<EWordUnit>(nUnit);
    // Left and right move only by character; up and down move only by line, paragraph or page.
    const bool bKnownUnit = bVertical ? eUnit == EWordUnit::Line || eUnit == EWordUnit::Paragraph || eUnit == EWordUnit::Page
                                      : eUnit == EWordUnit::Character;
    if (!bKnownUnit)
        throw COfficeError(std::string(strCall) + ": unit " + std::to_string(nUnit) + " is not a unit of this move");
    if (nExtend != 0 && nExtend != 1)
        throw COfficeError(std::string(strCall) + ": Extend is 0 (move) or 1 (extend), not " + std::to_string(nExtend));
    if (nCount < 0) {
        // Indexed by EDirection in its declared order, so each direction maps to its opposite.
        static constexpr EDirection kOpposite[] = {EDirection::Right, EDirection::Left, EDirection::Down, EDirection::Up};
        eDirection = kOpposite[static_cast<int>(eDirection)];
        nCount = -nCount;
    }
    const bool bForward = eDirection == EDirection::Right || eDirection == EDirection::Down;

    int nMoved = 0;
    // Collapsing counts as one move, and only when at least one move is asked for.
    if (nExtend == 0 && !IsCollapsed() && nCount > 0) {
        Collapse(bForward);
        ++nMoved;
    }
    int nStop = IndexOf(m_active);
    int nOffset = m_active.nOffset;
    // The offset at the start of the move is kept for all line steps, so passing a short line does
    // not pull the cursor left on the longer lines after it.
    const int nColumnOffset = nOffset;
    for (; nMoved < nCount; ++nMoved) {
        if (!Step(eDirection, eUnit, nStop, nOffset, nColumnOffset))
            break;
    }
    m_active = PointAt(nStop, nOffset);
    if (nExtend == 0)
        m_anchor = m_active;
    return nMoved;
}

// Advances one unit from (nStop, nOffset), updating both in place, and returns false without
// changing them when there is nowhere further to go in that direction.
bool CWordSelection::Step(EDirection eDirection, EWordUnit eUnit, int& nStop, int& nOffset, int nColumnOffset) const
{
    const CWordStory& story = Story();
    const int nLast = story.Count() - 1;
    switch (eUnit) {
    case EWordUnit::Character:
        if (eDirection == EDirection::Right) {
            // The move past a place's last character to offset 0 of the next place counts as a
            // step of its own; this is the paragraph, end-of-cell or end-of-row mark.
            if (nOffset < story.Stop(nStop).nLength) {
                ++nOffset;
            } else if (nStop < nLast) {
                ++nStop;
                nOffset = 0;
            } else {
                return false;
            }
        } else {
            // From offset 0 the cursor goes to the end of the place before, which is again one
            // step.
            if (nOffset > 0)
                --nOffset;
            else if (nStop > 0)
                nOffset = story.Stop(--nStop).nLength;
            else
                return false;
        }
        return true;
    case EWordUnit::Line:
        if (!StepLine(eDirection == EDirection::Down, nStop))
            return false;
        // The new line may be shorter than the column offset; for example, a column offset of 12
        // on a line of 5 characters puts the cursor at 5.
        nOffset = std::min(nColumnOffset, story.Stop(nStop).nLength);
        return true;
    case EWordUnit::Paragraph:
        // Down skips end-of-row marks and goes to the next paragraph's start. When no paragraph
        // follows, it goes to the end of the current one, and fails if that is already reached or
        // the cursor is on a row end.
        if (eDirection == EDirection::Down) {
            for (int nNext = nStop + 1; nNext <= nLast; ++nNext) {
                if (!story.Stop(nNext).IsRowEnd()) {
                    nStop = nNext;
                    nOffset = 0;
                    return true;
                }
            }
            if (story.Stop(nStop).IsRowEnd() || nOffset == story.Stop(nStop).nLength)
                return false;
            nOffset = story.Stop(nStop).nLength;
            return true;
        }
        // Up first goes back to the start of the current paragraph; only from its start does it go
        // to the previous paragraph.
        if (nOffset > 0 && !story.Stop(nStop).IsRowEnd()) {
            nOffset = 0;
            return true;
        }
        for (int nPrevious = nStop - 1; nPrevious >= 0; --nPrevious) {
            if (!story.Stop(nPrevious).IsRowEnd()) {
                nStop = nPrevious;
                nOffset = 0;
                return true;
            }
        }
        return false;
    case EWordUnit::Page: {
        // Page numbers are 1-based, so the last page is PageCount.
        const int nPage = story.PageAt(nStop, nOffset);
        if (eDirection == EDirection::Down) {
            if (nPage < story.PageCount()) {
                story.PageStart(nPage + 1, nStop, nOffset);
                return true;
            }
            // On the last page a downward step goes to the end of the story and counts only if the
            // cursor was not already there.
            if (nStop == nLast && nOffset == story.Stop(nLast).nLength)
                return false;
            nStop = nLast;
            nOffset = story.Stop(nLast).nLength;
            return true;
        }
        if (nPage > 1) {
            story.PageStart(nPage - 1, nStop, nOffset);
            return true;
        }
        // On the first page an upward step goes to the very start and counts only if the cursor
        // was not already there.
        if (nStop == 0 && nOffset == 0)
            return false;
        nStop = 0;
        nOffset = 0;
        return true;
    }
    }
    return false;
}

// Moves nStop to the line above or below and returns false when there is none; the caller fixes
// the offset.
bool CWordSelection::StepLine(bool bDown, int& nStop) const
{
    const CWordStory& story = Story();
    const St_WordStop& stop = story.Stop(nStop);
    const int nNeighbour = bDown ? nStop + 1 : nStop - 1;
    const bool bNeighbourExists = nNeighbour >= 0 && nNeighbour < story.Count();
    // Several paragraphs of one cell are its lines, so the neighbour within the same cell comes
    // first.
    if (stop.nodeCell && bNeighbourExists && story.Stop(nNeighbour).nodeCell == stop.nodeCell) {
        nStop = nNeighbour;
        return true;
    }
    // Row-end marks also count as in the table here, and ColumnOf gives them the cell count as
    // column.
    if (stop.InTable()) {
        const int nColumn = ColumnOf(stop);
        const pugi::xml_node row = bDown ? stop.nodeRow.next_sibling("w:tr") : stop.nodeRow.previous_sibling("w:tr");
        if (row) {
            const pugi::xml_node cell = CellAt(row, nColumn);
            // With no cell at that column, for example from an end-of-row mark or into a shorter
            // row, the target is that row's own end-of-row mark. Otherwise down enters the cell's
            // first paragraph and up its last. A cell with no indexed paragraph makes the step
            // fail.
            const int nTarget = !cell ? story.IndexOfRowEnd(row) : bDown ? story.FirstIn(cell) : story.LastIn(cell);
            if (nTarget < 0)
                return false;
            nStop = nTarget;
            return true;
        }
        // Leaving the table downward goes to the place after the last row's end-of-row mark;
        // leaving it upward goes to the place before the table's first paragraph. A table at
        // either end of the story makes this fall out of range and fail.
        const int nEdge = bDown ? story.IndexOfRowEnd(stop.nodeRow) + 1 : story.FirstIn(stop.nodeRow.parent()) - 1;
        if (nEdge < 0 || nEdge >= story.Count())
            return false;
        nStop = nEdge;
    } else {
        if (!bNeighbourExists)
            return false;
        nStop = nNeighbour;
    }
    // Entering a table from below lands in the first cell of its last row.
    const St_WordStop& reached = story.Stop(nStop);
    if (!bDown && reached.IsRowEnd() && !stop.InTable()) {
        const int nTarget = story.LastIn(reached.nodeRow.child("w:tc"));
        if (nTarget >= 0)
            nStop = nTarget;
    }
    return true;
}

// Used before every text edit, because the edits work on a single paragraph and offset.
void CWordSelection::RequireCollapsedText(const char* strCall) const
{
    if (!IsCollapsed())
        throw COfficeError(std::string(strCall) + ": typing over a selection is not supported; collapse it first");
    if (std::string_view(m_active.nodePlace.name()) == "w:tr")
        throw COfficeError(std::string(strCall) + ": the cursor stands at the end of a table row, where no text can go");
}

// The check runs before the empty-text return, so an empty string still raises in a selection or
// at a row end.
void CWordSelection::TypeText(std::string_view strText)
{
    RequireCollapsedText("Selection.TypeText");
    if (strText.empty())
        return;
    // The story index is taken before the insert, while it still matches the story the document
    // keeps.
    const int nStop = IndexOf(m_active);
    const int nLength = TextLength(strText);
    InsertText(m_active.nodePlace, m_active.nOffset, strText, m_font.Value());
    // The document is told the place, the offset and the length of the insert, so the story can
    // update that place's length and its page-break offsets.
    m_document.TextInserted(nStop, m_active.nOffset, nLength);
    m_active.nOffset += nLength;
    m_anchor = m_active;
}

// SplitParagraph is given the cursor's node and offset, and the cursor stays on that node at
// offset 0.
void CWordSelection::TypeParagraph()
{
    RequireCollapsedText("Selection.TypeParagraph");
    SplitParagraph(m_active.nodePlace, m_active.nOffset);
    m_document.MarkChanged();
    m_active.nOffset = 0;
    m_anchor = m_active;
}

// Kind 1 is the only kind handled; the page comes from the story's page-break bookkeeping and not
// from any layout.
int CWordSelection::Information(int nType) const
{
    constexpr int kPageNumber = 1;
    if (nType != kPageNumber)
        throw COfficeError("Selection.Information: kind " + std::to_string(nType) + " is not known here");
    return Story().PageAt(IndexOf(m_active), m_active.nOffset);
}

// Only page targets are handled; the cursor ends collapsed at the start of the chosen page.
void CWordSelection::GoTo(int nWhat, int nWhich, int nCount, std::string_view strName)
{
    constexpr int kPage = 1;
    if (nWhat != kPage)
        throw COfficeError("Selection.GoTo: only pages can be gone to, not target " + std::to_string(nWhat));
    const CWordStory& story = Story();
    const int nCurrent = Information(kPage);
    int nPage = 0;
    // A name takes precedence over Which; it must be a whole integer. Trailing characters, or a
    // failure of std::stoi (no digits or out of range), leave nUsed short of the size and raise.
    if (!strName.empty()) {
        const std::string strNumber(strName);
        std::size_t nUsed = 0;
        try {
            nPage = std::stoi(strNumber, &nUsed);
        } catch (const std::exception&) {
            nUsed = 0;
        }
        // For example, "12" parses with nUsed 2 and is accepted, while "12a" also parses 12 but
        // leaves nUsed 2 against size 3 and is refused.
        if (nUsed != strNumber.size())
            throw COfficeError("Selection.GoTo: \"" + strNumber + "\" is not a page number");
    } else if (nWhich == 1) {
        nPage = nCount;
    } else if (nWhich == 2) {
        nPage = nCurrent + nCount;
    } else if (nWhich == 3) {
        nPage = nCurrent - nCount;
    } else if (nWhich == -1) {
        nPage = story.PageCount();
    } else {
        throw COfficeError("Selection.GoTo: Which " + std::to_string(nWhich) + " is not known here");
    }
    int nStop = 0;
    int nOffset = 0;
    // The clamp turns any page past either end into the first or last; for example, page 2 of 5
    // with Which 2 and nCount 10 asks for 12 and goes to page 5.
    story.PageStart(std::clamp(nPage, 1, story.PageCount()), nStop, nOffset);
    SetPosition(nStop, nOffset);
}

// Only the page break (7) and the two section break types (2 and 3) are handled; a page break is a
// run holding one w:br at the cursor.
void CWordSelection::InsertBreak(int nType)
{
    constexpr int kSectionNextPage = 2;
    constexpr int kSectionContinuous = 3;
    constexpr int kPageBreak = 7;
    RequireCollapsedText("Selection.InsertBreak");
    if (nType == kPageBreak) {
        InsertRun(m_active.nodePlace, m_active.nOffset, m_font.Value()).append_child("w:br").append_attribute("w:type") =
            "page";
        m_document.MarkChanged();
        // The cursor moves past the break, counting it as one character, so the next text follows
        // it.
        ++m_active.nOffset;
        m_anchor = m_active;
        return;
    }
    if (nType != kSectionNextPage && nType != kSectionContinuous)
        throw COfficeError("Selection.InsertBreak: break type " + std::to_string(nType) + " is not known here");
    const int nStop = IndexOf(m_active);
    if (Story().Stop(nStop).InTable())
        throw COfficeError("Selection.InsertBreak: a section break cannot go into a table");
    // SectionOf gives the properties of the section that holds the cursor: the first
    // paragraph-level section at or after it, else the body's section.
    pugi::xml_node section = Story().SectionOf(nStop);
    if (!section)
        throw COfficeError("Selection.InsertBreak: the document has no section properties to continue");

    // The returned node is the part before the cursor, which now ends the section.
    pugi::xml_node first = SplitParagraph(m_active.nodePlace, m_active.nOffset);
    pugi::xml_node properties = first.child("w:pPr");
    if (!properties)
        properties = first.prepend_child("w:pPr");
    // The copy goes before w:pPrChange when there is one, so that element stays last within the
    // paragraph properties.
    pugi::xml_node change = properties.child("w:pPrChange");
    // The ended part keeps the section as it was; the rest starts the way the break says.
    if (change)
        properties.insert_copy_before(section, change);
    else
        properties.append_copy(section);
    // The original section properties now govern the text after the break, so their w:type is
    // replaced with the type this break asks for.
    section.remove_child("w:type");
    pugi::xml_node after;
    // The new w:type goes after any leading header and footer references and footnote and endnote
    // properties, which must come before it within the section properties.
    for (pugi::xml_node child : section.children()) {
        const std::string_view strName = child.name();
        if (strName != "w:headerReference" && strName != "w:footerReference" && strName != "w:footnotePr" &&
            strName != "w:endnotePr")
            break;
        after = child;
    }
    pugi::xml_node type = after ? section.insert_child_after("w:type", after) : section.prepend_child("w:type");
    type.append_attribute("w:val") = nType == kSectionContinuous ? "continuous" : "nextPage";
    m_document.MarkChanged();
    m_active.nOffset = 0;
    m_anchor = m_active;
}

// A collapsed cursor changes nothing here; the font still takes effect for the text typed next.
void CWordSelection::ApplyFontToSelection(const St_WordFont& change)
{
    if (IsCollapsed())
        return;
    St_CellBlock block;
    if (CellBlock(block)) {
        int nRow = -1;
        // Row and column counters start at -1 and are raised before each test, so they are
        // zero-based like the block. A block whose last column is the row's cell count therefore
        // takes every cell up to the row end.
        for (pugi::xml_node row : block.nodeAnchorRow.parent().children("w:tr")) {
            if (++nRow < block.nFirstRow || nRow > block.nLastRow)
                continue;
            int nColumn = -1;
            for (pugi::xml_node cell : row.children("w:tc")) {
                if (++nColumn >= block.nFirstColumn && nColumn <= block.nLastColumn) {
                    // Every paragraph under the cell is formatted over its whole length, nested
                    // ones included, with its mark, skipping any that the story does not index.
                    for (const pugi::xpath_node& paragraph : cell.select_nodes(".//w:p")) {
                        const int nStop = Story().IndexOfParagraph(paragraph.node());
                        if (nStop >= 0)
                            ApplyFontToText(paragraph.node(), 0, Story().Stop(nStop).nLength, true, change);
                    }
                }
            }
        }
        m_document.MarkChanged();
        return;
    }
    // The range runs from the earlier end to the later end, whichever of the two is active.
    const bool bActiveFirst = ActiveIsBeforeAnchor();
    const St_Point& start = bActiveFirst ? m_active : m_anchor;
    const St_Point& end = bActiveFirst ? m_anchor : m_active;
    const int nEnd = IndexOf(end);
    for (int nStop = IndexOf(start); nStop <= nEnd; ++nStop) {
        const St_WordStop& stop = Story().Stop(nStop);
        if (stop.IsRowEnd())
            continue;
        // Only the first place starts at the start end's offset and only the last place stops at
        // the end's offset. Every place but the last has its paragraph mark formatted too, because
        // the selection passes over it. For example, from paragraph 3 offset 2 to paragraph 5
        // offset 4: paragraph 3 from 2 to its end with its mark, paragraph 4 whole with its mark,
        // and paragraph 5 from 0 to 4 without its mark.
        const int nFrom = stop.nodeParagraph == start.nodePlace ? start.nOffset : 0;
        const int nTo = nStop == nEnd ? end.nOffset : stop.nLength;
        ApplyFontToText(stop.nodeParagraph, nFrom, nTo, nStop != nEnd, change);
    }
    m_document.MarkChanged();
}

// The active end goes to the end of the last place; when that place is an end-of-row mark, PointAt
// clamps the offset to its length.
void CWordSelection::WholeStory()
{
    const int nLast = Story().Count() - 1;
    m_anchor = PointAt(0, 0);
    m_active = PointAt(nLast, Story().Stop(nLast).nLength);
}

// Either end may be first, so both orders of a whole-story selection pass the check.
void CWordSelection::Copy()
{
    const int nLast = Story().Count() - 1;
    const bool bActiveFirst = ActiveIsBeforeAnchor();
    const St_Point& start = bActiveFirst ? m_active : m_anchor;
    const St_Point& end = bActiveFirst ? m_anchor : m_active;
    if (IndexOf(start) != 0 || start.nOffset != 0 || IndexOf(end) != nLast || end.nOffset != Story().Stop(nLast).nLength)
        throw COfficeError("Selection.Copy: only the whole story can be copied; select it with WholeStory");
    pugi::xml_node blocks = m_document.ClearClipboard();
    // The clipboard gets a copy of every top-level block except the body's final section
    // properties, so pasting does not bring in a second body-level section.
    for (pugi::xml_node block : m_document.Body().children()) {
        if (std::string_view(block.name()) != "w:sectPr")
            blocks.append_copy(block);
    }
}

// The cursor must be collapsed, not at a row end, and in a paragraph directly under the body,
// which rules out table cells.
void CWordSelection::Paste(int nType)
{
    if (nType != 0)
        throw COfficeError("Selection.Paste: paste type " + std::to_string(nType) + " is not known here");
    if (!m_document.Clipboard().first_child())
        throw COfficeError("Selection.Paste: nothing has been copied");
    RequireCollapsedText("Selection.Paste");
    pugi::xml_node paragraph = m_active.nodePlace;
    if (paragraph.parent() != m_document.Body())
        throw COfficeError("Selection.Paste: the copied story cannot go into a table");
    // At offset 0 no split is needed; the copies go straight in before the cursor's paragraph.
    if (m_active.nOffset > 0)
        SplitParagraph(paragraph, m_active.nOffset);
    for (pugi::xml_node block : m_document.Clipboard().children()) {
        pugi::xml_node pasted = m_document.Body().insert_copy_before(block, paragraph);
        // Bookmarks are removed from each pasted copy, both those inside it and a copied block
        // that is itself a bookmark mark, so each bookmark stays only at its original place.
        for (const pugi::xpath_node& mark : pasted.select_nodes(".//w:bookmarkStart | .//w:bookmarkEnd"))
            mark.parent().remove_child(mark.node());
        if (std::string_view(pasted.name()) == "w:bookmarkStart" || std::string_view(pasted.name()) == "w:bookmarkEnd")
            m_document.Body().remove_child(pasted);
    }
    m_document.MarkChanged();
    m_active.nOffset = 0;
    m_anchor = m_active;
}

}  // namespace ferrolens
