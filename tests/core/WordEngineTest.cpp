/*
 * Exercises a Word-style document engine working on a .docx template held in memory. Opening
 * builds a story: an ordered list of stops (body paragraphs, cell paragraphs and end-of-row
 * marks), each with a length and the page it starts on. A selection addresses places as (stop,
 * offset), with an anchor and an active end. Moves, typing, breaks, copy and paste, and table
 * insertion change the body XML and the story together. Results are read back through the story,
 * or by saving the package and parsing word/document.xml with pugixml. Calls the engine cannot
 * perform throw COfficeError, which ErrorText turns into its message.
 */
#include "WordTemplateFixture.h"

#include "reports/OfficeError.h"
#include "reports/OoxmlPackage.h"
#include "reports/WordApplication.h"
#include "reports/WordDocument.h"
#include "reports/WordSelection.h"
#include "reports/WordTables.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ferrolens {
namespace {

using test::WordTemplateBytes;

// These are the unit codes passed to the Move methods: 1 character, 4 paragraph, 5 line, 7 page.
// An unknown unit such as 9, or a character move up or down, raises an error.
constexpr int kCharacter = 1;
constexpr int kParagraph = 4;
constexpr int kLine = 5;
constexpr int kPage = 7;

// A place in the story is a stop index and a character offset within that stop; the defaulted ==
// lets EXPECT_EQ compare places.
struct St_Place {
    int nStop;
    int nOffset;
    bool operator==(const St_Place&) const = default;
};

// Prints a place as (stop, offset), so failed comparisons read in story terms.
std::ostream& operator<<(std::ostream& out, const St_Place& place)
{
    return out << "(" << place.nStop << ", " << place.nOffset << ")";
}

// The Call lambdas capture nothing, so they convert to this function pointer, and each stores the
// count its move returns in nMoved.
struct St_MoveCase {
    const char* szName;
    St_Place stFrom;
    void (*Call)(CWordSelection&, int& nMoved);
    St_Place stTo;
    int nMoved;
};

class WordEngine : public ::testing::Test {
protected:
    // Each test gets a fresh document opened from the template bytes, and the ASSERT ends the test
    // at once if opening fails.
    void SetUp() override { ASSERT_TRUE(m_document.OpenBytes(WordTemplateBytes(), "Report1.docx").IsOk()); }

    CWordSelection& Selection() { return m_document.Selection(); }
    // Returns the place of the active end; after a plain move the selection is collapsed, so this
    // is the cursor.
    St_Place Where() { return {Selection().StopIndex(), Selection().Offset()}; }

    // Each move from its place, where it ends and how far it says it went.
    template <std::size_t N>
    void RunMoves(const St_MoveCase (&cases)[N])
    {
        // Each case sets its own start, so the cases do not depend on their order.
        for (const St_MoveCase& c : cases) {
            SCOPED_TRACE(c.szName);
            Selection().SetPosition(c.stFrom.nStop, c.stFrom.nOffset);
            // nMoved starts at -1, so a case whose call never stores a count fails.
            int nMoved = -1;
            c.Call(Selection(), nMoved);
            EXPECT_EQ(Where(), c.stTo);
            EXPECT_EQ(nMoved, c.nMoved);
            // Every plain move here must leave the selection without an extent.
            EXPECT_TRUE(Selection().IsCollapsed());
        }
    }

    // The main part as it was saved, read back from the saved package.
    pugi::xml_document SavedMainPart()
    {
        // Saving and reading back checks the XML the package serialises, not only the body in
        // memory. Failures use EXPECT, so a document is still returned and the caller's own checks
        // then fail.
        std::string bytes;
        EXPECT_TRUE(m_document.SaveBytes(bytes).IsOk());
        COoxmlPackage package;
        EXPECT_TRUE(package.OpenBytes(bytes, "saved").IsOk());
        pugi::xml_document doc;
        EXPECT_TRUE(package.ReadXml("word/document.xml", doc).IsOk());
        return doc;
    }

    CWordDocument m_document;
};

std::string ErrorText(const std::function<void()>& call)
{
    // Returns the message of a COfficeError thrown by the call, or "no error" when nothing is
    // thrown; any other exception passes through.
    try {
        call();
    } catch (const COfficeError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(WordEngine, WalksParagraphsCellsAndRowEndsOverThreePages)
{
    const CWordStory& story = m_document.Story();
    // The template's twelve stops are: 0 "Report No.: " (12); 1 "Project: " (9); 2 "AB", a page
    // break and "CD" (5); 3 an empty paragraph ending the first section; 4 to 10 a two-row table
    // with cells a1, b1, a2 (stops 7 and 8, "a2" and "a2x") and b2, with row ends at 6 and 10; and
    // 11 "End".
    ASSERT_EQ(story.Count(), 12);
    const int vecLengths[] = {12, 9, 5, 0, 2, 2, 0, 2, 3, 2, 0, 3};
    const int vecPages[] = {1, 1, 1, 2, 3, 3, 3, 3, 3, 3, 3, 3};
    for (int nStop = 0; nStop < story.Count(); ++nStop) {
        SCOPED_TRACE(nStop);
        EXPECT_EQ(story.Stop(nStop).nLength, vecLengths[nStop]);
        EXPECT_EQ(story.Stop(nStop).nPage, vecPages[nStop]);
        EXPECT_EQ(story.Stop(nStop).IsRowEnd(), nStop == 6 || nStop == 10);
        EXPECT_EQ(story.Stop(nStop).InTable(), nStop >= 4 && nStop <= 10);
    }
    EXPECT_EQ(story.PageCount(), 3);
    // PageAt(stop, offset): offset 2 of stop 2, where the page break stands, still counts as page
    // 1, and offset 3, just after it, is page 2.
    EXPECT_EQ(story.PageAt(2, 2), 1);
    EXPECT_EQ(story.PageAt(2, 3), 2);
}

TEST_F(WordEngine, MovesByCharacterThroughMarksCellsAndRowEnds)
{
    // A paragraph mark, a cell end and an end-of-row mark each take one step. A negative count
    // moves the other way and still returns a positive count. A move that meets the start or end
    // returns only the steps it took: five steps right from (11, 2) give 1.
    const St_MoveCase cases[] = {
        {"to the paragraph's end", {0, 0}, [](CWordSelection& s, int& n) { n = s.MoveRight(kCharacter, 12); }, {0, 12}, 12},
        {"the paragraph mark is one step", {0, 0}, [](CWordSelection& s, int& n) { n = s.MoveRight(kCharacter, 13); }, {1, 0}, 13},
        {"left over the mark", {1, 0}, [](CWordSelection& s, int& n) { n = s.MoveLeft(kCharacter, 1); }, {0, 12}, 1},
        {"a negative count turns", {1, 0}, [](CWordSelection& s, int& n) { n = s.MoveRight(kCharacter, -1); }, {0, 12}, 1},
        {"end of cell to the next cell", {4, 2}, [](CWordSelection& s, int& n) { n = s.MoveRight(kCharacter, 1); }, {5, 0}, 1},
        {"last cell to the row end", {5, 2}, [](CWordSelection& s, int& n) { n = s.MoveRight(kCharacter, 1); }, {6, 0}, 1},
        {"two steps to the next row", {5, 2}, [](CWordSelection& s, int& n) { n = s.MoveRight(kCharacter, 2); }, {7, 0}, 2},
        {"second paragraph of a cell", {7, 2}, [](CWordSelection& s, int& n) { n = s.MoveRight(kCharacter, 1); }, {8, 0}, 1},
        {"out of the table", {10, 0}, [](CWordSelection& s, int& n) { n = s.MoveRight(kCharacter, 1); }, {11, 0}, 1},
        {"into the table from below", {11, 0}, [](CWordSelection& s, int& n) { n = s.MoveLeft(kCharacter, 2); }, {9, 2}, 2},
        {"stops at the end", {11, 2}, [](CWordSelection& s, int& n) { n = s.MoveRight(kCharacter, 5); }, {11, 3}, 1},
        {"stops at the start", {0, 0}, [](CWordSelection& s, int& n) { n = s.MoveLeft(kCharacter, 1); }, {0, 0}, 0},
    };
    RunMoves(cases);
}

TEST_F(WordEngine, MovesByLineThroughParagraphsAndTableRows)
{
    // A line is a paragraph here, and the offset is kept where it fits: two lines down from (0,
    // 11) land at offset 5, the length of stop 2. In the table a line move goes to the same column
    // of the next row, so b1 (5, 1) goes to b2 (9, 1), while inside a cell it goes to the next
    // paragraph. From (0, 0), down 20 passes 0-1-2-3-4-7-8-11, seven lines.
    const St_MoveCase cases[] = {
        {"keeps the offset", {0, 5}, [](CWordSelection& s, int& n) { n = s.MoveDown(kLine, 1); }, {1, 5}, 1},
        {"keeps it over a short line", {0, 11}, [](CWordSelection& s, int& n) { n = s.MoveDown(kLine, 2); }, {2, 5}, 2},
        {"into the first cell", {3, 0}, [](CWordSelection& s, int& n) { n = s.MoveDown(kLine, 1); }, {4, 0}, 1},
        {"same column, next row", {5, 1}, [](CWordSelection& s, int& n) { n = s.MoveDown(kLine, 1); }, {9, 1}, 1},
        {"next paragraph of the cell", {7, 1}, [](CWordSelection& s, int& n) { n = s.MoveDown(kLine, 1); }, {8, 1}, 1},
        {"past the last row", {8, 0}, [](CWordSelection& s, int& n) { n = s.MoveDown(kLine, 1); }, {11, 0}, 1},
        {"row end to row end", {6, 0}, [](CWordSelection& s, int& n) { n = s.MoveDown(kLine, 1); }, {10, 0}, 1},
        {"stops at the last line", {0, 0}, [](CWordSelection& s, int& n) { n = s.MoveDown(kLine, 20); }, {11, 0}, 7},
        {"up into the last row", {11, 1}, [](CWordSelection& s, int& n) { n = s.MoveUp(kLine, 1); }, {8, 1}, 1},
        {"up, same column", {9, 0}, [](CWordSelection& s, int& n) { n = s.MoveUp(kLine, 1); }, {5, 0}, 1},
        {"up out of the table", {4, 1}, [](CWordSelection& s, int& n) { n = s.MoveUp(kLine, 1); }, {3, 0}, 1},
    };
    RunMoves(cases);
}

TEST_F(WordEngine, MovesByParagraphAndByPage)
{
    // A paragraph move down goes to the next paragraph's start and skips row ends; on the last
    // paragraph it goes to that paragraph's end and counts 1. A move up first goes to the start of
    // the current paragraph, which is one count. A page move down lands just after the break that
    // starts the next page, and a page move up goes to the start of the page before, or to the
    // story's start from page 1.
    const St_MoveCase cases[] = {
        {"next paragraph", {0, 5}, [](CWordSelection& s, int& n) { n = s.MoveDown(kParagraph, 1); }, {1, 0}, 1},
        {"over a row end", {5, 1}, [](CWordSelection& s, int& n) { n = s.MoveDown(kParagraph, 1); }, {7, 0}, 1},
        {"last one to its end", {11, 0}, [](CWordSelection& s, int& n) { n = s.MoveDown(kParagraph, 2); }, {11, 3}, 1},
        {"up to the start", {1, 3}, [](CWordSelection& s, int& n) { n = s.MoveUp(kParagraph, 1); }, {1, 0}, 1},
        {"up to the one before", {1, 3}, [](CWordSelection& s, int& n) { n = s.MoveUp(kParagraph, 2); }, {0, 0}, 2},
        {"after the page break", {0, 0}, [](CWordSelection& s, int& n) { n = s.MoveDown(kPage, 1); }, {2, 3}, 1},
        {"after the section break", {2, 3}, [](CWordSelection& s, int& n) { n = s.MoveDown(kPage, 1); }, {4, 0}, 1},
        {"last page to the end", {4, 0}, [](CWordSelection& s, int& n) { n = s.MoveDown(kPage, 3); }, {11, 3}, 1},
        {"page up", {11, 0}, [](CWordSelection& s, int& n) { n = s.MoveUp(kPage, 1); }, {2, 3}, 1},
        {"first page to the start", {1, 2}, [](CWordSelection& s, int& n) { n = s.MoveUp(kPage, 1); }, {0, 0}, 1},
    };
    RunMoves(cases);
}

TEST_F(WordEngine, GoesToPagesAndTellsThePageAtTheCursor)
{
    CWordSelection& selection = Selection();
    EXPECT_EQ(m_document.PageCount(), 3);
    struct St_Case {
        int nWhich;
        int nCount;
        const char* szName;
        St_Place stTo;
        int nPage;
    };
    // The cases run in order on one selection without resetting it, so a case with no name starts
    // where the previous case left the cursor. With which 2, a name picks a page by its number,
    // and numbers past the last page stop at the last page. With no name, which 2 goes nCount
    // pages on and 3 goes back, held within pages 1 to 3; -1 goes to the last page.
    const St_Case cases[] = {
        {2, 0, "2", {2, 3}, 2},   // by name, as the reports call it
        {2, 0, "3", {4, 0}, 3},
        {2, 0, "9", {4, 0}, 3},   // past the last page
        {1, 1, "", {0, 0}, 1},
        {2, 1, "", {2, 3}, 2},    // one page on from page 1
        {-1, 0, "", {4, 0}, 3},
        {3, 5, "", {0, 0}, 1},    // before the first page
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.szName);
        selection.GoTo(1, c.nWhich, c.nCount, c.szName);
        EXPECT_EQ(Where(), c.stTo);
        // Information(1) reports the page the cursor is on.
        EXPECT_EQ(selection.Information(1), c.nPage);
    }
    // Offset 2 of stop 2, on the page break itself, is still page 1, and the story's last place is
    // on page 3.
    selection.SetPosition(2, 2);
    EXPECT_EQ(selection.Information(1), 1);
    selection.SetPosition(11, 3);
    EXPECT_EQ(selection.Information(1), 3);
}

TEST_F(WordEngine, PagesSharingAStartAndBreaksMovedByTypingAreGoneTo)
{
    // After the section break, a paragraph that asks for a new page: page 3 has no place of
    // its own and begins where page 4 does.
    const pugi::xml_node sectionEnd = m_document.Story().Stop(3).nodeParagraph;
    // A paragraph with pageBreakBefore is put straight into the body XML after the section-end
    // paragraph. It becomes stop 4, so its page starts at the same place as the page that follows
    // the section break.
    pugi::xml_node asking = m_document.Body().insert_child_after("w:p", sectionEnd);
    asking.append_child("w:pPr").append_child("w:pageBreakBefore");
    asking.append_child("w:r").append_child("w:t").text() = "New";
    // The body was edited directly rather than through the selection, and MarkChanged is called
    // before PageCount so that the count includes the new paragraph.
    m_document.MarkChanged();
    ASSERT_EQ(m_document.PageCount(), 4);

    CWordSelection& selection = Selection();
    struct St_Case {
        const char* szName;
        St_Place stTo;
        int nPage;
    };
    // Pages 3 and 4 share the place (4, 0); going to either of them lands there and reports page
    // 4.
    const St_Case cases[] = {
        {"1", {0, 0}, 1},
        {"2", {2, 3}, 2},
        {"3", {4, 0}, 4},
        {"4", {4, 0}, 4},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.szName);
        selection.GoTo(1, 2, 0, c.szName);
        EXPECT_EQ(Where(), c.stTo);
        EXPECT_EQ(selection.Information(1), c.nPage);
    }

    // Text typed before the page break moves the start of page 2 with the break.
    selection.SetPosition(2, 1);
    selection.TypeText("xy");
    selection.GoTo(1, 2, 0, "2");
    EXPECT_EQ(Where(), (St_Place{2, 5}));
    selection.SetPosition(0, 0);
    EXPECT_EQ(selection.MoveDown(kPage, 1), 1);
    EXPECT_EQ(Where(), (St_Place{2, 5}));
    EXPECT_EQ(selection.MoveDown(kPage, 1), 1);
    EXPECT_EQ(Where(), (St_Place{4, 0}));
}

TEST_F(WordEngine, ExtendingKeepsTheAnchorAndAPlainMoveCollapsesFirst)
{
    CWordSelection& selection = Selection();
    selection.SetPosition(0, 2);
    // Extending (third argument 1) keeps the anchor at (0, 2) and moves the active end to (0, 5),
    // so the selection is no longer collapsed.
    EXPECT_EQ(selection.MoveRight(kCharacter, 3, 1), 3);
    EXPECT_FALSE(selection.IsCollapsed());
    // A plain move over an extent first collapses it towards the move, and that collapse is the
    // one step counted, so the cursor stays at (0, 5).
    EXPECT_EQ(selection.MoveRight(kCharacter, 1), 1);
    EXPECT_EQ(Where(), (St_Place{0, 5}));
    EXPECT_TRUE(selection.IsCollapsed());

    // From (0, 5), extending a line down puts the active end at (1, 5). Moving left 2 then
    // collapses to (0, 5) for the first count and steps to (0, 4) for the second.
    selection.MoveDown(kLine, 1, 1);
    EXPECT_EQ(selection.MoveLeft(kCharacter, 2), 2);
    EXPECT_EQ(Where(), (St_Place{0, 4}));

    selection.SetPosition(1, 0);
    selection.MoveLeft(kCharacter, 4, 1);
    // With the anchor at (1, 0) and the active end moved left, Collapse(true) goes to the later
    // end, which here is the anchor.
    selection.Collapse(true);
    EXPECT_EQ(Where(), (St_Place{1, 0}));
}

TEST_F(WordEngine, TypedTextBecomesRunsInTheCurrentFont)
{
    CWordSelection& selection = Selection();
    // Twelve steps right from (0, 0) reach the end of "Report No.: ", and the text typed there
    // follows that paragraph's last run.
    selection.MoveRight(kCharacter, 12);
    selection.TypeText("R-07");
    selection.MoveRight(kCharacter, 4);  // the mark, then "Pro" of "Project: "
    // A size and a name set on a collapsed selection apply to the text typed next; 10.5 points is
    // written as 21 half-points.
    selection.Font().SetSize(10.5F);
    selection.Font().SetName("Arial");
    // Offsets count characters, not bytes: the two-byte é moves the cursor from (1, 3) to (1, 4).
    selection.TypeText("\xC3\xA9");  // one character, two bytes
    EXPECT_EQ(Where(), (St_Place{1, 4}));
    selection.TypeText("!");
    selection.SetPosition(4, 2);
    // The cell is typed into while the 10.5-point size set above is still the selection's font, as
    // the saved size of 21 shows.
    selection.TypeText("x");

    const pugi::xml_document doc = SavedMainPart();
    const pugi::xml_node body = doc.child("w:document").child("w:body");
    // After the bold 12 pt run: a run of its own with the same formatting.
    const pugi::xml_node typed = body.select_node("w:p[1]/w:r[2]").node();
    EXPECT_STREQ(typed.child("w:t").text().get(), "R-07");
    EXPECT_TRUE(typed.child("w:rPr").child("w:b"));
    // w:sz is in half-points, so 24 is 12 pt, and the paragraph's bookmark end stays in the
    // paragraph after the typed run.
    EXPECT_STREQ(typed.child("w:rPr").child("w:sz").attribute("w:val").value(), "24");
    EXPECT_TRUE(body.select_node("w:p[1]/w:bookmarkEnd"));

    // The run "Project: " is split around the typed runs.
    const pugi::xpath_node_set runs = body.select_nodes("w:p[2]/w:r");
    ASSERT_EQ(runs.size(), 4U);
    EXPECT_STREQ(runs[0].node().child("w:t").text().get(), "Pro");
    EXPECT_STREQ(runs[1].node().child("w:t").text().get(), "\xC3\xA9");
    EXPECT_STREQ(runs[3].node().child("w:t").text().get(), "ject: ");
    // The é's run carries the set size in both w:sz and w:szCs, and the set name in both w:ascii
    // and w:eastAsia.
    const pugi::xml_node properties = runs[1].node().child("w:rPr");
    EXPECT_STREQ(properties.child("w:sz").attribute("w:val").value(), "21");
    EXPECT_STREQ(properties.child("w:szCs").attribute("w:val").value(), "21");
    EXPECT_STREQ(properties.child("w:rFonts").attribute("w:ascii").value(), "Arial");
    EXPECT_STREQ(properties.child("w:rFonts").attribute("w:eastAsia").value(), "Arial");
    // The part after the split keeps the original run's properties, which set no size.
    EXPECT_STREQ(runs[3].node().child("w:rPr").child("w:sz").attribute("w:val").value(), "");

    const pugi::xml_node cell = body.select_node("w:tbl/w:tr[1]/w:tc[1]/w:p").node();
    EXPECT_STREQ(cell.select_node("w:r[2]/w:t").node().text().get(), "x");
    EXPECT_STREQ(cell.select_node("w:r[2]/w:rPr/w:sz").node().attribute("w:val").value(), "21");
}

TEST_F(WordEngine, AFontSetOnASelectionChangesItsTextAndTheMarksItPasses)
{
    CWordSelection& selection = Selection();
    selection.SetPosition(0, 7);  // "Report |No.: "
    // Nine steps from (0, 7) are five to the end of stop 0, one over its mark and three into
    // "Project: ", ending at (1, 3).
    selection.MoveRight(kCharacter, 9, 1);  // to "Pro|ject: "
    // Size 9 (18 half-points) goes to each run the extent covers, split at its ends, and to the
    // mark it passes: stop 0's mark gets 18, while stop 1's mark keeps 22.
    selection.Font().SetSize(9.0F);
    selection.SetPosition(7, 1);  // "a|2", in a cell of two paragraphs
    selection.MoveDown(kLine, 1, 1);  // to "a|2x"
    // The name goes to the "2" of a2, to the a2 mark that the line move passed, and to the "a" of
    // a2x.
    selection.Font().SetName("Courier New");
    // The plain right move collapses to (8, 1) as its one step. The typed text then takes both
    // settings, size 18 and Courier New, from the selection's font.
    selection.MoveRight(kCharacter, 1);
    selection.TypeText("typed");

    const pugi::xml_document saved = SavedMainPart();
    const pugi::xml_node body = saved.child("w:document").child("w:body");
    auto Runs = [&](const char* szParagraph) {
        std::string strRuns;
        for (const pugi::xpath_node& run : body.select_node(szParagraph).node().select_nodes("w:r")) {
            const pugi::xml_node properties = run.node().child("w:rPr");
            strRuns += std::string(run.node().child("w:t").text().get()) + "/" +
                       properties.child("w:sz").attribute("w:val").value() + "/" +
                       properties.child("w:rFonts").attribute("w:ascii").value() + " ";
        }
        return strRuns;
    };
    EXPECT_EQ(Runs("w:p[1]"), "Report /24/ No.: /18/ ");
    EXPECT_EQ(Runs("w:p[2]"), "Pro/18/ ject: // ");
    EXPECT_STREQ(body.select_node("w:p[1]/w:pPr/w:rPr/w:sz").node().attribute("w:val").value(), "18");
    EXPECT_STREQ(body.select_node("w:p[2]/w:pPr/w:rPr/w:sz").node().attribute("w:val").value(), "22");
    EXPECT_EQ(Runs("w:tbl/w:tr[2]/w:tc[1]/w:p[1]"), "a// 2//Courier New ");
    EXPECT_EQ(Runs("w:tbl/w:tr[2]/w:tc[1]/w:p[2]"), "a//Courier New typed/18/Courier New 2x// ");
    EXPECT_STREQ(body.select_node("w:tbl/w:tr[2]/w:tc[1]/w:p[1]/w:pPr/w:rPr/w:rFonts").node().attribute("w:ascii").value(),
                 "Courier New");
    // The first row's cell lies outside both extents and is untouched.
    EXPECT_EQ(Runs("w:tbl/w:tr[1]/w:tc[1]/w:p"), "a1// ");
}

TEST_F(WordEngine, ASelectionAcrossCellsHoldsWholeCellsAndCollapsesInTheRowItStartedIn)
{
    CWordSelection& selection = Selection();
    struct St_Case {
        const char* szName;
        St_Place stAnchor;
        void (*Extend)(CWordSelection&);
        void (*Move)(CWordSelection&);
        St_Place stTo;
    };
    // Two characters right from (4, 1) reach (5, 0) in b1, and a line down spreads the extent into
    // the second row, over whole cells of both rows. A plain move then collapses in the row where
    // the extent started. Right goes after the last cell held, which is row end 6, or past that
    // row end to 7 when the row end itself was held. Left goes to the first cell's start.
    const St_Case cases[] = {
        // a1 and b1, then down to the second row: right leaves the block after b1 in the first row
        {"right after the last cell", {4, 1},
         [](CWordSelection& s) { s.MoveRight(kCharacter, 2, 1), s.MoveDown(kLine, 1, 1); },
         [](CWordSelection& s) { s.MoveRight(kCharacter, 1); }, {6, 0}},
        {"left to the first cell", {4, 1},
         [](CWordSelection& s) { s.MoveRight(kCharacter, 2, 1), s.MoveDown(kLine, 1, 1); },
         [](CWordSelection& s) { s.MoveLeft(kCharacter, 1); }, {4, 0}},
        // whole rows, to the end-of-row mark: right goes past the first row's end
        {"after a whole row", {4, 0},
         [](CWordSelection& s) { s.MoveRight(kCharacter, 6, 1), s.MoveDown(kLine, 1, 1); },
         [](CWordSelection& s) { s.MoveRight(kCharacter, 1); }, {7, 0}},
        {"row that started it, from below", {9, 1},
         [](CWordSelection& s) { s.MoveUp(kLine, 1, 1); },
         [](CWordSelection& s) { s.MoveRight(kCharacter, 1); }, {10, 0}},
        {"a collapsed move counts once", {9, 1},
         [](CWordSelection& s) { s.MoveUp(kLine, 1, 1); },
         [](CWordSelection& s) { s.MoveLeft(kCharacter, 2); }, {8, 3}},  // b2's start, then the end of a2x
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.szName);
        selection.SetPosition(c.stAnchor.nStop, c.stAnchor.nOffset);
        c.Extend(selection);
        // Each extension must leave an extent, so that the move after it collapses one.
        ASSERT_FALSE(selection.IsCollapsed());
        c.Move(selection);
        EXPECT_EQ(Where(), c.stTo);
        EXPECT_TRUE(selection.IsCollapsed());
    }

    // The second column of both rows: every paragraph of b1 and b2, none of the first column.
    selection.SetPosition(9, 1);
    selection.MoveUp(kLine, 1, 1);
    selection.Font().SetSize(9.0F);
    const pugi::xml_document saved = SavedMainPart();
    const pugi::xml_node table = saved.child("w:document").child("w:body").child("w:tbl");
    std::string strSizes;
    for (const pugi::xpath_node& paragraph : table.select_nodes("w:tr/w:tc/w:p")) {
        strSizes += paragraph.node().select_node("w:r/w:t").node().text().get();
        // Each paragraph's entry is its first text, its first run's size and its mark's size; a
        // size that is not set shows as empty.
        strSizes += std::string("=") + paragraph.node().select_node("w:r/w:rPr/w:sz").node().attribute("w:val").value() +
                    "/" + paragraph.node().select_node("w:pPr/w:rPr/w:sz").node().attribute("w:val").value() + " ";
    }
    EXPECT_EQ(strSizes, "a1=/ b1=18/18 a2=/ a2x=/ b2=18/18 ");
}

TEST_F(WordEngine, TypingKeepsTheStoryAsARebuiltOneWouldBe)
{
    CWordSelection& selection = Selection();
    selection.SetPosition(2, 1);  // "A|B", before the page break
    // Three characters at offset 1 push the page break from offset 2 to offset 5.
    selection.TypeText("xy\xC3\xA9");
    selection.SetPosition(2, 7);  // after the break: "CD" begins at 7 now
    selection.TypeText("z");
    selection.SetPosition(3, 0);
    selection.TypeText("Cover");
    selection.SetPosition(9, 2);
    selection.TypeText("b2!");
    EXPECT_EQ(selection.Information(1), 3);
    // Offset 5, the break itself, still counts as page 1, and offset 6 counts as page 2.
    selection.SetPosition(2, 5);
    EXPECT_EQ(selection.Information(1), 1);
    selection.SetPosition(2, 6);
    EXPECT_EQ(selection.Information(1), 2);

    // A story built afresh from the edited body must match, stop by stop, the story that the
    // typing kept up to date: length, page and page-break offsets.
    CWordStory rebuilt;
    rebuilt.Build(m_document.Body());
    const CWordStory& kept = m_document.Story();
    ASSERT_EQ(kept.Count(), rebuilt.Count());
    for (int nStop = 0; nStop < kept.Count(); ++nStop) {
        SCOPED_TRACE(nStop);
        EXPECT_EQ(kept.Stop(nStop).nLength, rebuilt.Stop(nStop).nLength);
        EXPECT_EQ(kept.Stop(nStop).nPage, rebuilt.Stop(nStop).nPage);
        EXPECT_EQ(kept.Stop(nStop).vecPageBreaks, rebuilt.Stop(nStop).vecPageBreaks);
    }
}

TEST_F(WordEngine, TextTypedIntoAnEmptyParagraphTakesTheFormatOfItsMark)
{
    CWordSelection& selection = Selection();
    // Stop 3 is the empty paragraph holding the first section's properties. The typed run goes
    // after w:pPr, which stays the first child and keeps its w:sectPr.
    selection.SetPosition(3, 0);
    selection.TypeText("Cover");
    const pugi::xml_document saved = SavedMainPart();
    const pugi::xml_node paragraph = saved.child("w:document").child("w:body").select_node("w:p[4]").node();
    EXPECT_STREQ(paragraph.select_node("w:r/w:t").node().text().get(), "Cover");
    EXPECT_STREQ(paragraph.first_child().name(), "w:pPr");
    EXPECT_TRUE(paragraph.select_node("w:pPr/w:sectPr"));
}

TEST_F(WordEngine, TypeParagraphSplitsAndTheSectionBreakStaysWithTheMark)
{
    CWordSelection& selection = Selection();
    // Splitting "A|B" puts the cursor at the start of the new paragraph, (3, 0), which takes "B"
    // and the page break with it.
    selection.SetPosition(2, 1);
    selection.TypeParagraph();
    EXPECT_EQ(Where(), (St_Place{3, 0}));
    // (4, 0) is now the empty section-end paragraph. After the typing and the split, the section
    // properties stay with the paragraph that keeps the original mark, "After", and "Before" gets
    // none, so the page count stays 3.
    selection.SetPosition(4, 0);
    selection.TypeText("Before");
    selection.TypeParagraph();
    selection.TypeText("After");
    EXPECT_EQ(m_document.Story().PageCount(), 3);

    const pugi::xml_document saved = SavedMainPart();
    const pugi::xml_node body = saved.child("w:document").child("w:body");
    const pugi::xpath_node_set paragraphs = body.select_nodes("w:p");
    // The template has five body-level paragraphs (stops 0 to 3 and 11; cell paragraphs sit inside
    // w:tbl), and the two splits make seven.
    ASSERT_EQ(paragraphs.size(), 7U);
    EXPECT_STREQ(paragraphs[2].node().select_node("w:r/w:t").node().text().get(), "A");
    EXPECT_STREQ(paragraphs[3].node().select_node("w:r[1]/w:t").node().text().get(), "B");
    EXPECT_TRUE(paragraphs[3].node().select_node("w:r[2]/w:br[@w:type='page']"));
    EXPECT_STREQ(paragraphs[4].node().select_node("w:r/w:t").node().text().get(), "Before");
    EXPECT_FALSE(paragraphs[4].node().select_node("w:pPr/w:sectPr"));
    EXPECT_STREQ(paragraphs[5].node().select_node("w:r/w:t").node().text().get(), "After");
    EXPECT_TRUE(paragraphs[5].node().select_node("w:pPr/w:sectPr/w:headerReference"));
}

TEST_F(WordEngine, SaveAsKeepsEveryOtherPartAndTheSectionSetUp)
{
    // One typed character makes the main part differ from the template, so the comparison below
    // shows that saving leaves every other part alone.
    Selection().TypeText("x");
    test::CScratchFolder folder;
    ASSERT_TRUE(m_document.SaveAs(folder / "out.docx").IsOk());

    COoxmlPackage saved;
    ASSERT_TRUE(saved.OpenFile(folder / "out.docx").IsOk());
    COoxmlPackage original;
    ASSERT_TRUE(original.OpenBytes(WordTemplateBytes(), "template").IsOk());
    // The part names match, and every part other than the main one equals the template's byte for
    // byte; styles.xml is also compared with a known copy.
    EXPECT_EQ(saved.PartNames(), original.PartNames());
    for (const std::string& strPart : original.PartNames()) {
        if (strPart != "word/document.xml") {
            EXPECT_EQ(saved.PartBytes(strPart), original.PartBytes(strPart)) << strPart;
        }
    }
    EXPECT_EQ(saved.PartBytes("word/styles.xml"), test::kWordUntouchedStyles);
    pugi::xml_document doc;
    ASSERT_TRUE(saved.ReadXml("word/document.xml", doc).IsOk());
    // The body's closing section keeps its landscape page size, and the table keeps its grid.
    EXPECT_TRUE(doc.select_node("/w:document/w:body/w:sectPr/w:pgSz[@w:orient='landscape']"));
    EXPECT_TRUE(doc.select_node("/w:document/w:body/w:tbl/w:tblGrid"));
}

TEST_F(WordEngine, PageAndSectionBreaksStartPagesWhereTheySay)
{
    CWordSelection& selection = Selection();
    selection.SetPosition(0, 6);  // "Report|"
    // Break type 7 is a page break inside the paragraph. It takes one offset, so the cursor moves
    // from 6 to 7, lands on page 2 and adds a page.
    selection.InsertBreak(7);
    EXPECT_EQ(Where(), (St_Place{0, 7}));
    EXPECT_EQ(selection.Information(1), 2);
    EXPECT_EQ(m_document.PageCount(), 4);

    selection.SetPosition(11, 1);  // "E|nd", in the last section
    // Type 3 is a continuous section break. It splits "End" into "E" and "nd", the cursor goes to
    // the new stop 12, and the page count stays 4.
    selection.InsertBreak(3);
    EXPECT_EQ(Where(), (St_Place{12, 0}));
    EXPECT_EQ(m_document.PageCount(), 4);
    selection.SetPosition(1, 4);  // "Proj|ect: ", in the first section
    // Type 2 starts its section on a new page: "Project: " is split, the cursor goes to (2, 0) on
    // page 3, and the count rises to 5.
    selection.InsertBreak(2);
    EXPECT_EQ(Where(), (St_Place{2, 0}));
    EXPECT_EQ(selection.Information(1), 3);
    EXPECT_EQ(m_document.PageCount(), 5);

    const pugi::xml_document saved = SavedMainPart();
    const pugi::xml_node body = saved.child("w:document").child("w:body");
    // The page break is its own run, the second of the first paragraph.
    EXPECT_TRUE(body.select_node("w:p[1]/w:r[2]/w:br[@w:type='page']"));
    // "Proj" ends a copy of the first section; the rest of it now starts on a new page.
    const pugi::xml_node ended = body.select_node("w:p[2]/w:pPr/w:sectPr").node();
    EXPECT_STREQ(ended.child("w:type").attribute("w:val").value(), "nextPage");
    EXPECT_TRUE(ended.child("w:headerReference"));
    // w:p[5] is the template's section-end paragraph, moved along by the split. Its section now
    // also starts on a new page, with w:type placed after the header reference.
    const pugi::xml_node rest = body.select_node("w:p[5]/w:pPr/w:sectPr").node();
    EXPECT_STREQ(rest.first_child().name(), "w:headerReference");
    EXPECT_STREQ(rest.child("w:type").attribute("w:val").value(), "nextPage");
    // "E" ends a copy of the last section; "nd" goes on on the same page.
    const pugi::xml_node endPart = body.select_node("w:p[last()-1]").node();
    EXPECT_STREQ(endPart.select_node("w:r/w:t").node().text().get(), "E");
    EXPECT_TRUE(endPart.select_node("w:pPr/w:sectPr/w:pgSz[@w:orient='landscape']"));
    // The body's last section, the one holding "nd", becomes continuous, and w:type is placed
    // first.
    const pugi::xml_node last = body.child("w:sectPr");
    EXPECT_STREQ(last.first_child().name(), "w:type");
    EXPECT_STREQ(last.child("w:type").attribute("w:val").value(), "continuous");
}

TEST_F(WordEngine, TheWholeStoryIsCopiedAndPastedAsNewPages)
{
    CWordSelection& selection = Selection();
    // WholeStory leaves the active end at the story's end, (11, 3), and Copy accepts only the
    // whole story.
    selection.WholeStory();
    EXPECT_EQ(Where(), (St_Place{11, 3}));
    selection.Copy();
    // The right move collapses the extent to its end as its one step; TypeParagraph then adds the
    // empty stop 12 that the pastes go before.
    selection.MoveRight(kCharacter, 1);
    selection.TypeParagraph();
    // Each paste puts the 12 copied stops before the cursor's paragraph, so the cursor stays at
    // the start of that empty paragraph. That gives 12 + 1 + 2 * 12 = 37 stops, the last at index
    // 36.
    selection.Paste(0);
    selection.Paste(0);
    EXPECT_EQ(Where(), (St_Place{12 + 1 + 2 * 12 - 1, 0}));
    EXPECT_EQ(m_document.Story().Count(), 12 + 1 + 2 * 12);
    EXPECT_EQ(m_document.PageCount(), 7);
    // Page 4 starts after the first copy's page break, at (14, 3): the copy's stops begin at 12,
    // and its "AB" stop is 12 + 2.
    selection.GoTo(1, 2, 0, "4");
    EXPECT_EQ(Where(), (St_Place{12 + 2, 3}));  // after "AB" and the break of the first copy

    const pugi::xml_document saved = SavedMainPart();
    const pugi::xml_node body = saved.child("w:document").child("w:body");
    // Three tables and three "Report No.: " texts show two full copies. The bookmark start is not
    // copied, and only one body-level w:sectPr remains, still the last child.
    EXPECT_EQ(body.select_nodes("w:tbl").size(), 3U);
    EXPECT_EQ(body.select_nodes("w:p/w:r/w:t[text()='Report No.: ']").size(), 3U);
    EXPECT_EQ(body.select_nodes("//w:bookmarkStart").size(), 1U);
    EXPECT_EQ(body.select_nodes("w:sectPr").size(), 1U);
    EXPECT_STREQ(body.last_child().name(), "w:sectPr");
    EXPECT_FALSE(body.last_child().previous_sibling().first_child());  // the paragraph typed last
}

TEST_F(WordEngine, AddsATableAtTheCursorWithGridLinesAndSelectsItsCells)
{
    CWordSelection& selection = Selection();
    selection.SetPosition(1, 4);  // "Proj|ect: "
    // Three rows of two cells inserted at (1, 4) split "Project: ". The table's 3 * (2 cells + row
    // end) = 9 stops start at 2, and the cursor ends at the start of "ect: ", (11, 0), with 22
    // stops in all.
    CWordTable table = m_document.Tables().Add(selection, 3, 2, 1, 0);
    EXPECT_EQ(Where(), (St_Place{2 + 3 * 3, 0}));  // "Proj", the table, then "ect: "
    EXPECT_EQ(m_document.Story().Count(), 12 + 1 + 3 * 3);

    // Cells are numbered from 1, so Cell(1, 1) is the table's first stop, (2, 0).
    table.Cell(1, 1).Select();
    EXPECT_EQ(Where(), (St_Place{2, 0}));
    selection.TypeText("Name");
    // One step right from the end of a cell reaches the next cell. Two steps from the end of
    // "Type" pass the row end into the second row.
    EXPECT_EQ(selection.MoveRight(kCharacter, 1), 1);
    selection.TypeText("Type");
    selection.MoveRight(kCharacter, 2);
    selection.TypeText("second row");
    table.Cell(3, 2).Select();
    selection.TypeText("last");
    // With inside lines off and a shadow on, the inside edges are saved as nil and each outside
    // edge as single with w:shadow 1.
    table.Borders().SetInsideLineStyle(0);
    table.Borders().SetShadow(true);

    const pugi::xml_document saved = SavedMainPart();
    const pugi::xml_node body = saved.child("w:document").child("w:body");
    EXPECT_STREQ(body.select_node("w:p[2]/w:r/w:t").node().text().get(), "Proj");
    const pugi::xml_node added = body.select_node("w:tbl[1]").node();
    EXPECT_STREQ(added.previous_sibling().select_node("w:r/w:t").node().text().get(), "Proj");
    EXPECT_STREQ(added.next_sibling().select_node("w:r/w:t").node().text().get(), "ect: ");
    // 3 rows and 6 cells; the grid splits the section's width into 11906 / 2 = 5953 per column.
    EXPECT_EQ(added.select_nodes("w:tr").size(), 3U);
    EXPECT_EQ(added.select_nodes("w:tr/w:tc").size(), 6U);
    // The section of the cursor's paragraph is 11906 wide and has no margins.
    EXPECT_STREQ(added.select_node("w:tblGrid/w:gridCol[2]").node().attribute("w:w").value(), "5953");
    EXPECT_STREQ(added.select_node("w:tr[1]/w:tc[1]/w:p/w:r/w:t").node().text().get(), "Name");
    EXPECT_STREQ(added.select_node("w:tr[1]/w:tc[2]/w:p/w:r/w:t").node().text().get(), "Type");
    EXPECT_STREQ(added.select_node("w:tr[2]/w:tc[1]/w:p/w:r/w:t").node().text().get(), "second row");
    EXPECT_STREQ(added.select_node("w:tr[3]/w:tc[2]/w:p/w:r/w:t").node().text().get(), "last");
    // The cells' paragraphs take the mark format of the paragraph, so typed text is 11 pt.
    EXPECT_STREQ(added.select_node("w:tr[1]/w:tc[1]/w:p/w:r/w:rPr/w:sz").node().attribute("w:val").value(), "22");
    const pugi::xml_node borders = added.select_node("w:tblPr/w:tblBorders").node();
    std::string strEdges;
    for (pugi::xml_node edge : borders.children())
        strEdges += std::string(edge.name()) + "=" + edge.attribute("w:val").value() + edge.attribute("w:shadow").value() + " ";
    EXPECT_EQ(strEdges, "w:top=single1 w:left=single1 w:bottom=single1 w:right=single1 w:insideH=nil w:insideV=nil ");
    EXPECT_STREQ(borders.next_sibling().name(), "w:tblLayout");
}

TEST_F(WordEngine, CallsTheEngineCannotPerformRaiseAnOfficeError)
{
    CWordSelection& selection = Selection();
    struct St_Case {
        const char* szName;
        std::function<void()> call;
        const char* szText;
    };
    // The cases share one selection and only some of them reset it. Each checks that the thrown
    // message contains the expected words, not that it equals them; the size appears as 0.000000,
    // a float printed with six decimals.
    const St_Case cases[] = {
        {"unknown unit", [&] { selection.MoveDown(9, 1); }, "Selection.MoveDown: unit 9"},
        {"character up", [&] { selection.MoveUp(kCharacter, 1); }, "Selection.MoveUp: unit 1"},
        {"extend 2", [&] { selection.MoveRight(kCharacter, 1, 2); }, "Extend is 0 (move) or 1 (extend), not 2"},
        {"typing at a row end",
         [&] {
             selection.SetPosition(6, 0);
             selection.TypeText("x");
         },
         "Selection.TypeText: the cursor stands at the end of a table row"},
        {"paragraph at a row end",
         [&] {
             selection.SetPosition(10, 0);
             selection.TypeParagraph();
         },
         "Selection.TypeParagraph: the cursor stands at the end of a table row"},
        {"typing over a selection",
         [&] {
             selection.SetPosition(0, 0);
             selection.MoveRight(kCharacter, 2, 1);
             selection.TypeText("x");
         },
         "typing over a selection is not supported"},
        {"column break",
         [&] {
             selection.SetPosition(0, 0);
             selection.InsertBreak(8);
         },
         "Selection.InsertBreak: break type 8"},
        {"section break in a table",
         [&] {
             selection.SetPosition(4, 0);
             selection.InsertBreak(3);
         },
         "Selection.InsertBreak: a section break cannot go into a table"},
        {"copy a part",
         [&] {
             selection.SetPosition(0, 0);
             selection.MoveRight(kCharacter, 3, 1);
             selection.Copy();
         },
         "Selection.Copy: only the whole story can be copied"},
        {"paste nothing",
         [&] {
             selection.SetPosition(0, 0);
             selection.Paste(0);
         },
         "Selection.Paste: nothing has been copied"},
        {"paste into a table",
         [&] {
             selection.WholeStory();
             selection.Copy();
             selection.SetPosition(4, 0);
             selection.Paste(0);
         },
         "Selection.Paste: the copied story cannot go into a table"},
        {"table of no rows", [&] { m_document.Tables().Add(selection, 0, 2); }, "Tables.Add: a table needs at least one row"},
        {"table at a row end",
         [&] {
             selection.SetPosition(6, 0);
             m_document.Tables().Add(selection, 1, 1);
         },
         "Tables.Add: the range stands at the end of a table row"},
        {"no such cell",
         [&] {
             selection.SetPosition(0, 0);
             m_document.Tables().Add(selection, 1, 2).Cell(2, 1).Select();
         },
         "Table.Cell: the table has no cell (2, 1)"},
        {"dashed lines",
         [&] {
             selection.SetPosition(0, 0);
             m_document.Tables().Add(selection, 1, 1).Borders().SetOutsideLineStyle(2);
         },
         "Borders.OutsideLineStyle: line style 2"},
        {"goto a bookmark", [&] { selection.GoTo(-1, 1, 0, ""); }, "Selection.GoTo: only pages"},
        {"goto page x", [&] { selection.GoTo(1, 2, 0, "2a"); }, "Selection.GoTo: \"2a\" is not a page number"},
        {"other information", [&] { selection.Information(3); }, "Selection.Information: kind 3"},
        {"no size", [&] { selection.Font().SetSize(0.0F); }, "Font.Size: 0.000000 is not a font size"},
        {"no face", [&] { selection.Font().SetName(""); }, "Font.Name: a font needs a name"},
        {"no document", [] { CWordDocument().Selection(); }, "Application.Selection: no document is open"},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.szName);
        // A call that throws nothing yields "no error", which contains none of the expected texts,
        // so that case fails.
        const std::string strText = ErrorText(c.call);
        EXPECT_NE(strText.find(c.szText), std::string::npos) << strText;
    }
}

TEST(WordDocument, TemplateWithoutABodyIsRefusedByName)
{
    // The template's main part is replaced by a w:document with no body and the package is saved
    // to bytes, so opening reaches the body check.
    COoxmlPackage package;
    ASSERT_TRUE(package.OpenBytes(WordTemplateBytes(), "template").IsOk());
    package.WritePart("word/document.xml",
                      R"(<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"/>)");
    std::string bytes;
    ASSERT_TRUE(package.SaveBytes(bytes).IsOk());
    CWordDocument document;
    const St_IoResult result = document.OpenBytes(bytes, "Report3.docx");
    ASSERT_FALSE(result.IsOk());
    // The message names both the file passed to OpenBytes and the part that has no body.
    EXPECT_NE(result.Message().find("Report3.docx"), std::string::npos) << result.Message();
    EXPECT_NE(result.Message().find("word/document.xml has no body"), std::string::npos) << result.Message();
}

TEST(WordApplication, AddsDocumentsFromTemplatesAndWorksOnTheLastOne)
{
    test::CScratchFolder folder;
    {
        // The template is written to a file first, inside its own block, because Documents().Add
        // opens documents from files.
        COoxmlPackage package;
        ASSERT_TRUE(package.OpenBytes(WordTemplateBytes(), "template").IsOk());
        ASSERT_TRUE(package.SaveFile(folder / "Report1.docx").IsOk());
    }
    CWordApplication application;
    // Before any document is added, asking for the selection raises an error.
    EXPECT_NE(ErrorText([&] { application.Selection(); }).find("no document is open"), std::string::npos);
    application.SetVisible(true);
    CWordDocument& first = application.Documents().Add(folder / "Report1.docx");
    CWordDocument& second = application.Documents().Add(folder / "Report1.docx");
    EXPECT_EQ(application.Documents().Count(), 2);
    // The document added last is the active one, and the application's selection belongs to it.
    EXPECT_EQ(&application.ActiveDocument(), &second);
    EXPECT_EQ(&application.Selection(), &second.Selection());
    EXPECT_NE(&application.Selection(), &first.Selection());
    application.Zoom().SetPercentage(100);
    EXPECT_EQ(application.PageCount(), 3);

    // Adding a missing file raises an error naming the call and the file. Item(3) with two
    // documents and a zoom of 0 raise as well, and the failed Add leaves the count at 2.
    const std::string strMissing = ErrorText([&] { application.Documents().Add(folder / "Report9.docx"); });
    EXPECT_NE(strMissing.find("Documents.Add: "), std::string::npos) << strMissing;
    EXPECT_NE(strMissing.find("Report9.docx"), std::string::npos) << strMissing;
    EXPECT_NE(ErrorText([&] { application.Documents().Item(3); }).find("Documents.Item: no document 3"),
              std::string::npos);
    EXPECT_NE(ErrorText([&] { application.Zoom().SetPercentage(0); }).find("Zoom.Percentage: 0 is not a zoom"),
              std::string::npos);
    EXPECT_EQ(application.Documents().Count(), 2);
}

}  // namespace
}  // namespace ferrolens
