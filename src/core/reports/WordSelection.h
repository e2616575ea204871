#pragma once

#include "reports/WordFont.h"

#include <pugixml.hpp>

#include <string_view>

namespace ferrolens {

class CWordDocument;
class CWordStory;

// Units of the cursor moves, numbered as the report builders pass them.
enum class EWordUnit {
    Character = 1,
    Paragraph = 4,
    Line = 5,
    Page = 7,
};

// The cursor of a document: an active end and an anchor, each in a paragraph (or at the
// end-of-row mark after a table row) at a character offset. The document is not laid out,
// so the moves mean:
// - by character: one character; the paragraph mark, the end-of-cell mark (the end of a
//   cell's last paragraph) and the end-of-row mark are one step each, so from the last cell
//   of a row two steps reach the first cell of the next row;
// - by paragraph: down goes to the start of the next paragraph (to the end of the last one),
//   up to the start of the paragraph, or of the one before when already there;
// - by line: a line is a paragraph, and inside a table a paragraph of a cell; past the first
//   or last line of a cell the cursor goes to the cell of the same column in the row above or
//   below, past the table's edge to the line before or after the table, and entering a table
//   from outside it goes to its first column; the character offset is kept where the new
//   line is long enough, else the cursor stands at its end;
// - by page: a page ends at an explicit page break, before a paragraph that asks for a new
//   page and at a section break unless the next section is continuous; down goes to the
//   start of the next page (to the end of the text on the last one), up to the start of the
//   page before (to the start of the text on the first one).
// A move without extending over a selection first collapses it, towards the end for right
// and down, towards the start for left and up; that counts as one of the moves.
// A selection whose ends stand in two cells of one table (an end-of-row mark counting as a
// column after the row's last cell) holds whole cells, as a selection of table cells does on
// screen: the block of the rows and columns between its ends. A font set on it goes to every
// cell of the block, paragraph marks included. Collapsing it leaves the cursor in the row the
// selection started from (the anchor's), so a builder that selects a block to format it comes
// back to the row it was in: towards the end right after the block's last cell in that row (in
// the next cell, at the end-of-row mark, or after a whole row at the start of what follows),
// towards the start at the start of the block's first cell there.
class CWordSelection {
public:
    explicit CWordSelection(CWordDocument& document);

    // Each returns how many units it moved; a negative count moves the other way. An unknown
    // unit, or nExtend other than 0 (move) and 1 (extend), raises COfficeError.
    int MoveLeft(int nUnit, int nCount, int nExtend = 0);
    int MoveRight(int nUnit, int nCount, int nExtend = 0);
    int MoveUp(int nUnit, int nCount, int nExtend = 0);
    int MoveDown(int nUnit, int nCount, int nExtend = 0);

    void Collapse(bool bToEnd);
    bool IsCollapsed() const;

    // Text typed at a collapsed cursor in the current font; typing over a selection, or at an
    // end-of-row mark, raises COfficeError.
    void TypeText(std::string_view strText);
    // Ends the paragraph at the cursor; the cursor stands at the start of the new one.
    void TypeParagraph();

    // InsertBreak(Type): 7 a page break at the cursor; 2 a section break after which the
    // rest starts on a new page, 3 one after which it goes on on the same page. A section
    // break ends the paragraph at the cursor, which then keeps a copy of the section's
    // properties. Other types, and section breaks in a table, raise COfficeError.
    void InsertBreak(int nType);

    // Face and size for the text typed next and for the text the selection holds, including
    // the marks of the paragraphs it passes over.
    CWordFont& Font() { return m_font; }

    // Selects the whole main text.
    void WholeStory();
    // Copies the selection; only the whole main text can be copied here, anything else
    // raises COfficeError.
    void Copy();
    // Paste method with argument 0: puts a copy of the copied text before the paragraph at the
    // cursor, ending it at the cursor first; the cursor stays at the start of its paragraph.
    // Bookmarks stay with the original. Nothing copied, a cursor in a table or another
    // argument raises COfficeError.
    void Paste(int nType);

    // Information(1): the page the cursor stands on; other kinds raise COfficeError.
    int Information(int nType) const;
    // Goes to the start of a page (What 1; other targets raise COfficeError): by the page
    // number in strName when there is one, else Which 1 page nCount, 2 nCount pages on, 3
    // nCount pages back, -1 the last page. A page past either end means the first or last.
    void GoTo(int nWhat, int nWhich, int nCount, std::string_view strName);

    // Where the active end stands: the index in the story and the character offset.
    int StopIndex() const;
    int Offset() const { return m_active.nOffset; }
    // The paragraph of the active end; empty at an end-of-row mark.
    pugi::xml_node Paragraph() const;
    // Puts both ends at a place of the story.
    void SetPosition(int nStop, int nOffset);

private:
    // A place held by its node, so it survives the rebuilding of the story after an edit.
    struct St_Point {
        pugi::xml_node nodePlace;  // the paragraph, or the row whose end-of-row mark it is
        int nOffset = 0;
    };
    enum class EDirection { Left, Right, Up, Down };

    int Move(EDirection eDirection, int nUnit, int nCount, int nExtend);
    int IndexOf(const St_Point& point) const;
    St_Point PointAt(int nStop, int nOffset) const;
    bool ActiveIsBeforeAnchor() const;
    // The rows and columns of the cells a selection across table cells holds.
    struct St_CellBlock {
        pugi::xml_node nodeAnchorRow;
        int nFirstRow = 0;
        int nLastRow = 0;
        int nFirstColumn = 0;
        int nLastColumn = 0;  // the row's cell count when the block reaches the end-of-row mark
    };
    bool CellBlock(St_CellBlock& block) const;
    bool Step(EDirection eDirection, EWordUnit eUnit, int& nStop, int& nOffset, int nColumnOffset) const;
    bool StepLine(bool bDown, int& nStop) const;
    void RequireCollapsedText(const char* strCall) const;
    void ApplyFontToSelection(const St_WordFont& change);
    const CWordStory& Story() const;

    CWordDocument& m_document;
    St_Point m_active;
    St_Point m_anchor;
    CWordFont m_font;
};

}  // namespace ferrolens
