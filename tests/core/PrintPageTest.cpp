/*
 * Tests the print renderer piece by piece: shrinking table cells, the title information block and
 * its item values, the page bands, the dot rows of data pages, the summary table, the lot
 * acceptance page, and whole pages chosen by DrawPrintPage. Every drawing goes to a
 * CRecordingSurface, which logs each call as a text line. The tests therefore compare exact lines
 * built from the body edges L, T, R, B and the row pitch kRow. Members are built with Member and
 * Dots and passed through PrintCenter, because drawing reads fields that evaluation fills in. The
 * last test paginates random data and checks that every dot prints exactly once.
 */
#include "analysis/LotPresentation.h"
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "output/AcceptancePage.h"
#include "output/PrintPage.h"
#include "output/PrintPagination.h"
#include "output/PrintTableCell.h"
#include "output/TitleInfoValue.h"
#include "settings/SettingsIo.h"
#include "support/MemberBuilders.h"
#include "support/RblBuilder.h"
#include "support/RecordingSurface.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

// The recording surface measures every text 6 units per code point and 12 units high, so a
// table row is 22 units high. The body used below spans x 100..1300 (12 columns of 100, three
// groups of 400, six title columns of 200) and y 200..2000.
namespace ferrolens {
namespace {

using test::CRecordingSurface;
using test::Dot;
using test::Line;
using test::NumbersIn;
using test::QuotedText;

// Body edges that all expected coordinates are built from; BodyLayout puts the content rectangle
// exactly here.
constexpr int L = 100;
constexpr int T = 200;
constexpr int R = 1300;
constexpr int B = 2000;
// Row pitch of the drawn tables, text height plus 10; deriving it from kTextHeight keeps the
// expectations in step with the surface.
constexpr int kRow = CRecordingSurface::kTextHeight + 10;

// Starts from default options and print settings with instrument type "R-800", which the title and
// table tests look for. The evaluation then fills the merged lines and results that the drawing
// code reads.
CGJDataCenterRC PrintCenter(std::vector<St_GJData> members)
{
    CGJDataCenterRC center = test::MakeTestCenter();
    center.stOptionInfo = DefaultOptionInfo();
    center.stPrintSetInfo = DefaultPrintSetInfo();
    center.stProjectInfo.strInstrumentType = "R-800";
    center.vecGJData = std::move(members);
    EvaluateDataCenter(center);
    return center;
}

// Builds one member with its name converted to GB18030 and the same design thickness, 25 by
// default, in both directions. nRecordDots is summed per direction, so lines "X01" of 4 dots and
// "Y01" of 2 give 4 X and 2 Y record dots.
St_GJData Member(std::string name, std::vector<St_LineData> lines, int nDetectType = DETECT_ORDINARY,
                 int nDesign = 25)
{
    St_GJData member;
    member.strGJName = Utf8ToGb18030(name);
    member.strGJNum = "1";
    member.nDetectType = static_cast<std::int16_t>(nDetectType);
    member.stResultX.nDesignThickness = static_cast<std::int16_t>(nDesign);
    member.stResultY.nDesignThickness = static_cast<std::int16_t>(nDesign);
    member.vecLines = std::move(lines);
    // The instrument records how many dots each direction has.
    for (const St_LineData& line : member.vecLines)
        (IsXLine(line) ? member.stResultX : member.stResultY).nRecordDots += static_cast<std::int16_t>(line.vecPoints.size());
    return member;
}

// Makes nCount dots of one thickness, with the second Dot argument stepping by 100, so Dots(3)
// uses 0, 100 and 200.
std::vector<St_PointData> Dots(int nCount, int nThickness = 25)
{
    std::vector<St_PointData> dots;
    for (int i = 0; i < nCount; ++i)
        dots.push_back(Dot(nThickness, i * 100));
    return dots;
}

// Scale 1, with the body at L, T, R, B, the header in the 100 units above it and the footer in the
// 60 below. The page number sits at B + 70 to B + 100, which gives the "100,2070,1300,2100" boxes
// below. Pages are numbered from 1 in list order.
St_PrintLayout BodyLayout(std::vector<St_PrintPageItemInfo> pages)
{
    St_PrintLayout layout;
    layout.geometry.fScaleX = layout.geometry.fScaleY = 1.0f;
    layout.geometry.rcPrintArea = {L, T - 100, R, B + 100};
    layout.geometry.rcContent = {L, T, R, B};
    layout.geometry.rcHeader = {L, T - 100, R, T};
    layout.geometry.rcFooter = {L, B, R, B + 60};
    layout.geometry.rcPageNum = {L, B + 70, R, B + 100};
    for (std::size_t i = 0; i < pages.size(); ++i)
        pages[i].nPageNo = static_cast<int>(i) + 1;
    layout.arrPageItem = std::move(pages);
    return layout;
}

// Formats a text cell the way the surface logs it, so tests compare position and text in one
// string.
std::string CellLine(int left, int top, int right, int bottom, std::string_view text)
{
    return "text-cell " + std::to_string(left) + "," + std::to_string(top) + "," + std::to_string(right) + "," +
           std::to_string(bottom) + " \"" + std::string(text) + "\"";
}

// A horizontal line across the full body width at y, as the surface logs it.
std::string HLineAt(int y) { return "line " + std::to_string(L) + "," + std::to_string(y) + " -> " + std::to_string(R) + "," + std::to_string(y); }

// Collects the quoted texts of all text cells in drawing order.
std::vector<std::string> CellTexts(const CRecordingSurface& surface)
{
    std::vector<std::string> texts;
    for (const std::string& line : surface.LinesStartingWith("text-cell"))
        texts.push_back(QuotedText(line));
    return texts;
}

// --- table cells ---------------------------------------------------------------------------

// A cell 100 wide leaves 96 for its text; at 10 points the surface gives 6 units a character.
TEST(PrintTableCell, TextTooWideForItsCellShrinksDownToFourPoints)
{
    struct St_Case {
        std::string text;
        int nTenths;
    };
    // At 6 units a character, 16 characters take 96 units and keep 10 points. 20 characters take
    // 120, and at 8 points they take 96, so they fit at 80 tenths. 60 characters would need under
    // 3 points, so they stop at the 4-point floor of 40 tenths.
    const St_Case cases[] = {
        {"", 100}, {"Fits", 100}, {std::string(16, 'a'), 100}, {std::string(20, 'a'), 80}, {std::string(60, 'a'), 40},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.text);
        CRecordingSurface surface;
        surface.ScaleWidthsWithFont();
        surface.SelectFont(St_Font{"Arial", 100, 0});
        DrawTableCell(surface, c.text, 0, 0, 100, 22);
        const std::vector<std::size_t> cells = surface.IndexesStartingWith("text-cell");
        ASSERT_EQ(cells.size(), 1u) << surface.Dump();
        EXPECT_EQ(surface.Log()[cells[0]], CellLine(0, 0, 100, 22, c.text));
        EXPECT_EQ(surface.FontAt(cells[0]).nTenthsOfPoint, c.nTenths);
        EXPECT_EQ(surface.CurrentFont(), (St_Font{"Arial", 100, 0}));
    }
}

// --- title information ----------------------------------------------------------------------

TEST(PrintTitleInfo, FourItemsFillOneRowAndOnePairOfTheNext)
{
    // Six title columns of 200 hold three label and value pairs per row, so four items fill one
    // row and the first pair of a second. That gives three horizontal lines and column lines at x
    // 100 to 1100 spanning both rows.
    CGJDataCenterRC center = PrintCenter({Member("Slab A", {Line("X01", Dots(3))})});
    center.stPrintSetInfo.strTitleInfo = {"Member Name", "Floor", "Type", "Total Dots"};
    center.vecGJData[0].nFloor = 3;
    CRecordingSurface surface;
    DrawTitleInfo(surface, TitleInfoRows(center.stPrintSetInfo), center.vecGJData[0], center, {L, T, R, B});

    EXPECT_TRUE(surface.Contains(HLineAt(T)));
    EXPECT_TRUE(surface.Contains(HLineAt(T + kRow)));
    EXPECT_TRUE(surface.Contains(HLineAt(T + 2 * kRow)));
    EXPECT_FALSE(surface.Contains(HLineAt(T + 3 * kRow)));
    for (int k = 0; k <= 5; ++k) {
        const int x = L + k * 200;
        EXPECT_TRUE(surface.Contains("line " + std::to_string(x) + "," + std::to_string(T) + " -> " +
                                     std::to_string(x) + "," + std::to_string(T + 2 * kRow)))
            << "column line " << k;
    }
    // The right edge is the caller's.
    EXPECT_EQ(surface.CountStartingWith("line 1300,"), 0u);
    // Items run left to right: the value of "Member Name" sits in the second column, the value of
    // "Floor", the second item, in the fourth, and "Total Dots" wraps to the start of row two. The
    // eight cells are four labels and four values.
    EXPECT_TRUE(surface.Contains(CellLine(L + 200, T, L + 400, T + kRow, "Slab A")));
    EXPECT_TRUE(surface.Contains(CellLine(L + 600, T, L + 800, T + kRow, "3")));
    EXPECT_TRUE(surface.Contains(CellLine(L, T + kRow, L + 200, T + 2 * kRow, "Total Dots")));
    EXPECT_TRUE(surface.Contains(CellLine(L + 200, T + kRow, L + 400, T + 2 * kRow, "3")));
    EXPECT_EQ(surface.CountStartingWith("text-cell"), 8u) << surface.Dump();
    EXPECT_EQ(surface.CurrentFont(), St_Font{}) << "the title font is put back";
}

TEST(PrintTitleInfo, ValuesOfItems)
{
    St_GJData grid = Member("G-1", {Line("X01", Dots(40, 25))}, DETECT_GRID);
    CGJDataCenterRC center = PrintCenter({grid});
    St_GJData& evaluated = center.vecGJData[0];
    // 38 of the 40 X dots qualified, no Y dots: the quotient of Y must not divide by zero.
    evaluated.stResultX.nQualifiedDots = 38;
    evaluated.stResultY.nRecordDots = 1;
    // 38 qualified of 40 X dots gives the 95.00 rate, and 400 over the 40 X dots gives an average
    // diameter of 10.00.
    evaluated.stResultX.nTotalDiameter = 400;
    evaluated.strGJType.clear();

    // A member with an empty name and only Y dots: its values show one direction with no slash,
    // and "Member Name" falls back to its number "A7".
    St_GJData ordinary = Member("", {Line("Y01", Dots(4, 25))});
    ordinary.strGJNum = "A7";
    ordinary.strPourDate = "14-03-05 09:07:30";
    ordinary.strPosition = Utf8ToGb18030("东侧");
    CGJDataCenterRC second = PrintCenter({ordinary});
    const St_GJData& yOnly = second.vecGJData[0];

    St_ProjectInfo project;
    project.strTester = "Li";
    project.strInstrumentType = "R-800";

    struct St_Case {
        const char* item;
        const St_GJData* member;
        const char* expected;
    };
    // Item names tolerate an extra inner or trailing space, and several have synonyms, but
    // matching is case-sensitive: "member name" and unknown items give an empty value.
    const St_Case cases[] = {
        {"Qualified  Rate", &evaluated, "Qualified Rate: 95.00/0.00%"},
        {"Qualified Rate", &evaluated, "Qualified Rate: 95.00/0.00%"},
        {"Total Dots", &evaluated, "40/0"},
        {"Average Diameter", &evaluated, "10.00/0.00"},
        {"Design Thickness", &evaluated, "25/25"},
        {"Designed Thickness", &evaluated, "25/25"},
        {"Type", &evaluated, "Cast-in-place Slab"},
        {"Member Type", &evaluated, "Cast-in-place Slab"},
        {"Member Name", &yOnly, "A7"},
        {"Total Dots", &yOnly, "4"},
        {"Qualified  Rate", &yOnly, "Qualified Rate: 100.00%"},
        {"Qualified Dots", &yOnly, "4"},
        {"Casting Date", &yOnly, "14-03-05 09:07:30"},
        {"Detection Position", &yOnly, "东侧"},
        {"Tester", &yOnly, "Li"},
        {"Detector", &yOnly, "Li"},
        {"Instrument Type", &yOnly, "R-800"},
        {"Instrument Type ", &yOnly, "R-800"},
        {"Bridge Number", &yOnly, ""},
        {"Bridge Name", &yOnly, ""},
        {"member name", &yOnly, ""},
        {"Unknown", &yOnly, ""},
    };
    for (const St_Case& c : cases)
        EXPECT_EQ(GetTitleInfoValue(c.item, *c.member, project), c.expected) << c.item;
}

// --- bands ------------------------------------------------------------------------------------

TEST(PrintBands, PageNumberTextAndPlace)
{
    struct St_Case {
        const char* type;
        const char* position;
        int nPage;
        const char* expected;  // null: nothing drawn
    };
    // In each format, 1 stands for the page number. "1/1" becomes page over total, so page 2 of 5
    // gives "2/5". ".1.", "-1-" and "Page 1" keep their surrounding text, a format without 1 gives
    // an empty box, and a top position draws nothing in this layout.
    const St_Case cases[] = {
        {"1/1", "bottom-center", 2, "text-box center 100,2070,1300,2100 \"2/5\""},
        {".1.", "bottom-right", 3, "text-box right 100,2070,1300,2100 \".3.\""},
        {"-1-", "bottom-left", 4, "text-box left 100,2070,1300,2100 \"-4-\""},
        {"Page 1", "bottom-center", 5, "text-box center 100,2070,1300,2100 \"Page 5\""},
        {"1", "bottom-center", 1, "text-box center 100,2070,1300,2100 \"1\""},
        {"i", "bottom-center", 1, "text-box center 100,2070,1300,2100 \"\""},
        {"1", "top-center", 1, nullptr},
    };
    // Five pages, so the "1/1" format has a total to show.
    const St_PrintLayout layout = BodyLayout(std::vector<St_PrintPageItemInfo>(5));
    for (const St_Case& c : cases) {
        St_PrintSetInfo printSet = DefaultPrintSetInfo();
        printSet.strPageNumType = c.type;
        printSet.strPageNumPosition = c.position;
        CRecordingSurface surface;
        DrawPageNumber(surface, layout, printSet, c.nPage);
        const auto texts = surface.LinesStartingWith("text-box");
        if (!c.expected) {
            EXPECT_TRUE(texts.empty()) << c.type << " " << c.position;
            continue;
        }
        ASSERT_EQ(texts.size(), 1u) << c.type;
        EXPECT_EQ(texts[0], c.expected);
        const std::size_t at = surface.IndexesStartingWith("text-box")[0];
        // The number uses the header and footer font whatever its format.
        EXPECT_EQ(surface.FontAt(at), PrintHeaderFooterFont(printSet));
    }
}

TEST(PrintBands, HeaderAndFooterFollowTheirPositions)
{
    // The header lands in rcHeader, 100 to 200 here. The footer position "middle" draws nothing,
    // while "center" draws it in the whole-page test further down.
    const St_PrintLayout layout = BodyLayout({St_PrintPageItemInfo{}});
    St_PrintSetInfo printSet = DefaultPrintSetInfo();
    printSet.strHeader = "Site 4";
    printSet.strHeaderPosition = "left";
    printSet.strFooter = "Checked";
    printSet.strFooterPosition = "middle";
    CRecordingSurface surface;
    DrawPageHeader(surface, layout, printSet);
    DrawPageFooter(surface, layout, printSet);
    EXPECT_EQ(surface.LinesStartingWith("text-box"),
              std::vector<std::string>{"text-box left 100,100,1300,200 \"Site 4\""});
}

// --- data pages -------------------------------------------------------------------------------

TEST(PrintDataRows, SevenDotsFillThreeGroupsColumnByColumn)
{
    CGJDataCenterRC center = PrintCenter({Member("S", {Line("X01", Dots(7))})});
    const St_GJData& member = center.vecGJData[0];
    CRecordingSurface surface;
    // With three rows per group, seven dots go down each group in turn: 1 to 3 in group 0, 4 to 6
    // at L + 400, and 7 alone at L + 800. Each dot fills the four columns of its group, hence 28
    // cells, and only three row lines are drawn.
    DrawDataRows(surface, 1, 3, 7, {L, T, R, B}, CRecordingSurface::kTextHeight, member.vecMergedLines[0], member,
                 center);
    const struct {
        const char* text;
        int x;
        int nRow;
    } expected[] = {{"X01-1", L, 0},       {"X01-3", L, 2},       {"X01-4", L + 400, 0},
                    {"X01-6", L + 400, 2}, {"X01-7", L + 800, 0}};
    for (const auto& e : expected)
        EXPECT_TRUE(surface.Contains(CellLine(e.x, T + e.nRow * kRow, e.x + 100, T + (e.nRow + 1) * kRow, e.text)))
            << e.text;
    EXPECT_FALSE(surface.Contains(CellLine(L + 800, T + kRow, L + 900, T + 2 * kRow, "X01-8")));
    EXPECT_EQ(surface.CountStartingWith("text-cell"), 7u * 4u);
    EXPECT_TRUE(surface.Contains(HLineAt(T + 3 * kRow)));
    EXPECT_FALSE(surface.Contains(HLineAt(T + 4 * kRow)));
}

TEST(PrintDataRows, OverLimitThicknessesAreColoured)
{
    // Design 25, cast-in-place slab window -5..+8 by default: 19 is below, 34 above.
    CGJDataCenterRC center = PrintCenter({Member("S", {Line("X01", {Dot(19), Dot(25), Dot(34)})})});
    const St_GJData& member = center.vecGJData[0];
    const int lo = 25 + GetLowerDeviation(member, center.stOptionInfo);
    const int hi = 25 + GetUpperDeviation(member, center.stOptionInfo);
    ASSERT_LT(19, lo);
    ASSERT_GT(34, hi);
    // With the marker on, each dot sets its colour and then black: red for 19 below the window,
    // orange for 34 above it, black for 25. With the marker off, six colour calls are still made.
    // Either way the text colour ends black.
    for (const bool bMarker : {true, false}) {
        center.stPrintSetInfo.bOverMarker = bMarker;
        CRecordingSurface surface;
        DrawDataRows(surface, 1, 1, 3, {L, T, R, B}, 12, member.vecMergedLines[0], member, center);
        const std::vector<std::string> colourLines = surface.LinesStartingWith("text-color");
        if (bMarker)
            EXPECT_EQ(colourLines, (std::vector<std::string>{"text-color 255,0,0", "text-color 0,0,0",
                                                             "text-color 0,0,0", "text-color 0,0,0",
                                                             "text-color 255,140,0", "text-color 0,0,0"}));
        else
            EXPECT_EQ(colourLines.size(), 6u);
        EXPECT_EQ(surface.CurrentTextColor(), (St_Color{0, 0, 0}));
    }
}

TEST(PrintDataPage, ContinuedLineShowsItsLastDotsWithoutTitleBlock)
{
    CGJDataCenterRC center = PrintCenter({Member("Long", {Line("X01", Dots(50))})});
    St_PrintPageItemInfo page;
    page.nPartType = static_cast<int>(EPrintPartType::Data);
    // bGJStart false marks a page that continues a member, so no title block is drawn and the
    // heading row starts at T + 2.
    page.bGJStart = false;
    St_PrintDataItem part;
    part.vecLineIndex = {0};
    // nRestPoints counts the dots still to print, so a 50-dot line with 20 left starts at dot 31.
    part.nRestPoints = 20;
    part.bContinued = true;
    page.vecGJIndex = {0};
    page.vecDataItem = {part};
    page.nGJCount = 1;
    const St_PrintLayout layout = BodyLayout({page});
    CRecordingSurface surface;
    DrawDataPage(surface, layout, center, page);

    std::vector<std::string> serials;
    for (const std::string& text : CellTexts(surface))
        if (text.rfind("X01-", 0) == 0)
            serials.push_back(text);
    std::vector<std::string> expected;
    for (int p = 31; p <= 50; ++p)
        expected.push_back("X01-" + std::to_string(p));
    // Column by column: group 0 holds 31..37, group 1 38..44, group 2 45..50.
    std::vector<std::string> drawn = serials;
    std::sort(drawn.begin(), drawn.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(drawn, expected);
    const int yRows = T + 2 + kRow;  // below the heading row
    // Twenty dots over three groups need 7 rows, so group 0 ends with dot 37 in row 6, and group
    // 2, holding six dots, ends with 50 in row 5.
    EXPECT_TRUE(surface.Contains(CellLine(L, yRows + 6 * kRow, L + 100, yRows + 7 * kRow, "X01-37")));
    EXPECT_TRUE(surface.Contains(CellLine(L + 400, yRows, L + 500, yRows + kRow, "X01-38")));
    EXPECT_TRUE(surface.Contains(CellLine(L + 800, yRows + 5 * kRow, L + 900, yRows + 6 * kRow, "X01-50")));
    EXPECT_FALSE(surface.Contains(CellLine(L, T + 2, L + 200, T + 2 + kRow, "Project Name")));
    // Right edge from the heading row to the last dot row.
    EXPECT_TRUE(surface.Contains("line 1300," + std::to_string(T + 2) + " -> 1300," + std::to_string(yRows + 7 * kRow)));
}

TEST(PrintDataPage, PartContinuedAndCutShowsOnlyItsShare)
{
    CGJDataCenterRC center = PrintCenter({Member("Long", {Line("X01", Dots(100)), Line("Y01", Dots(5))})});
    St_PrintPageItemInfo page;
    page.nPartType = static_cast<int>(EPrintPartType::Data);
    St_PrintDataItem part;
    part.vecLineIndex = {0};
    part.nRestPoints = 70;  // dots 31..100 remain
    part.nCutPoints = 12;   // 31..42 fit here
    part.bContinued = true;
    part.bCut = true;
    page.vecGJIndex = {0};
    page.vecDataItem = {part};
    CRecordingSurface surface;
    DrawDataPage(surface, BodyLayout({page}), center, page);
    std::vector<std::string> serials;
    for (const std::string& text : CellTexts(surface))
        if (text.rfind("X01-", 0) == 0)
            serials.push_back(text);
    // Only the 12 dots of the cut are printed, from 31 to 42; dot 43 waits for a later page.
    ASSERT_EQ(serials.size(), 12u);
    EXPECT_EQ(serials.front(), "X01-31");
    EXPECT_TRUE(std::find(serials.begin(), serials.end(), "X01-42") != serials.end());
    EXPECT_TRUE(std::find(serials.begin(), serials.end(), "X01-43") == serials.end());
}

TEST(PrintDataPage, MemberWithoutLinesShowsTitleHeadingAndABlankRow)
{
    // A member without lines has no merged lines, yet its page still shows the title block of n
    // rows, the heading row at yh, and one blank row.
    CGJDataCenterRC center = PrintCenter({Member("Empty", {})});
    ASSERT_TRUE(center.vecGJData[0].vecMergedLines.empty());
    St_PrintPageItemInfo page;
    page.nPartType = static_cast<int>(EPrintPartType::Data);
    St_PrintDataItem part;
    part.bWhole = true;
    page.vecGJIndex = {0};
    page.vecDataItem = {part};
    CRecordingSurface surface;
    DrawDataPage(surface, BodyLayout({page}), center, page);
    const int n = TitleInfoRows(center.stPrintSetInfo);
    const int yh = T + 2 + n * kRow;
    EXPECT_TRUE(surface.Contains(CellLine(L, yh, L + 100, yh + kRow, "Serial Number")));
    // The right edge comes in two pieces: one beside the heading row and one beside the title
    // block above it.
    EXPECT_TRUE(surface.Contains("line 1300," + std::to_string(yh) + " -> 1300," + std::to_string(yh + kRow)));
    EXPECT_TRUE(surface.Contains("line 1300," + std::to_string(T + 2) + " -> 1300," + std::to_string(yh)));
}

// --- table pages ------------------------------------------------------------------------------

TEST(PrintTablePage, RowsPerDirectionWithInstrumentBlockOnTheFirstPage)
{
    St_GJData both = Member("Beam", {Line("X01", Dots(4, 25)), Line("Y01", Dots(2, 40))});
    CGJDataCenterRC center = PrintCenter({both});
    St_PrintPageItemInfo page;
    page.nPartType = static_cast<int>(EPrintPartType::Table);
    page.bFirstPage = 1;
    page.vecGJIndex = {0};
    page.vecTableRow = {{0, true, true}};
    CRecordingSurface surface;
    DrawTablePage(surface, BodyLayout({page}), center, page);
    const std::vector<std::string> texts = CellTexts(surface);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "R-800"), texts.end());
    // The first page also carries the instrument block, so "R-800" appears and the table starts
    // two rows down, at T + 2 * kRow + 1. Its two-row heading ends 2 * kRow + 1 further, where the
    // X and Y rows begin.
    const int y0 = T + 2 * kRow + 1;
    const int yRow = y0 + 2 * kRow + 1;
    EXPECT_TRUE(surface.Contains(CellLine(L, y0, L + 100, y0 + 2 * kRow, "Member Name")));
    EXPECT_TRUE(surface.Contains(CellLine(L + 200, y0 + kRow, L + 300, y0 + 2 * kRow, "(mm)")));
    EXPECT_TRUE(surface.Contains(CellLine(L + 100, yRow, L + 200, yRow + kRow, "X")));
    EXPECT_TRUE(surface.Contains(CellLine(L + 100, yRow + kRow, L + 200, yRow + 2 * kRow, "Y")));
    // The Y row shows its 2 dots in the column at L + 900. The X row shows 100.00 % because all
    // four dots equal the design thickness of 25.
    EXPECT_TRUE(surface.Contains(CellLine(L + 900, yRow + kRow, L + 1000, yRow + 2 * kRow, "2")));
    EXPECT_TRUE(surface.Contains(CellLine(L + 1100, yRow, L + 1200, yRow + kRow, "100.00%")));
    // Side borders end at the last row.
    EXPECT_TRUE(surface.Contains("line 100,200 -> 100," + std::to_string(yRow + 2 * kRow)));
    EXPECT_TRUE(surface.Contains("line 1300,200 -> 1300," + std::to_string(yRow + 2 * kRow)));
}

TEST(PrintTablePage, NoSurveyedDirectionLeavesBordersToTheBottom)
{
    CGJDataCenterRC center = PrintCenter({Member("None", {})});
    St_PrintPageItemInfo page;
    page.nPartType = static_cast<int>(EPrintPartType::Table);
    page.vecGJIndex = {0};
    page.vecTableRow = {{0, true, true}};
    CRecordingSurface surface;
    DrawTablePage(surface, BodyLayout({page}), center, page);
    // With no surveyed direction no rows are drawn, so the outer borders and column lines run to
    // the body bottom at 2000.
    EXPECT_TRUE(surface.Contains("line 100,200 -> 100,2000"));
    EXPECT_TRUE(surface.Contains("line 1300,200 -> 1300,2000"));
    EXPECT_TRUE(surface.Contains("line 200,201 -> 200,2000"));
    EXPECT_EQ(surface.CountStartingWith("text-cell"), 12u + 7u) << "only the heading";
}

TEST(PrintTablePage, DirectionWithoutDotsShowsZeroRate)
{
    CGJDataCenterRC center = PrintCenter({Member("Odd", {Line("X01", Dots(3))})});
    // The results still count three X dots while the point list is empty; the rate must print as
    // 0.00 %, with no "nan" text anywhere.
    center.vecGJData[0].vecXPoints.clear();  // results say dots, the list has none
    St_PrintPageItemInfo page;
    page.nPartType = static_cast<int>(EPrintPartType::Table);
    page.vecGJIndex = {0};
    page.vecTableRow = {{0, true, false}};
    CRecordingSurface surface;
    DrawTablePage(surface, BodyLayout({page}), center, page);
    const std::vector<std::string> texts = CellTexts(surface);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "0.00%"), texts.end());
    for (const std::string& text : texts)
        EXPECT_EQ(text.find("nan"), std::string::npos) << text;
}

// --- acceptance page ---------------------------------------------------------------------------

// The texts of `texts` contain `row` as one run, in order.
bool HasRun(const std::vector<std::string>& texts, const std::vector<std::string>& row)
{
    return std::search(texts.begin(), texts.end(), row.begin(), row.end()) != texts.end();
}

// Default windows at 25 mm: slab 20..33 (beyond below 17.5, above 37), beam 18..35 (beyond
// above 40), column 20..33.
CGJDataCenterRC AcceptanceCenter()
{
    // Slab: nine dots at 25 and one at 34, above its window but not beyond it. Beam: eight at 25
    // and two at 36. Column: three at 25 in X and one at 10 in Y.
    std::vector<St_PointData> slabDots = Dots(9, 25);
    slabDots.push_back(Dot(34, 900));
    std::vector<St_PointData> beamDots = Dots(8, 25);
    beamDots.push_back(Dot(36, 800));
    beamDots.push_back(Dot(36, 900));
    St_GJData slab = Member("Slab A", {Line("X01", slabDots)});
    slab.nGJType = GJ_SITE_SLAB;
    St_GJData beam = Member("Beam B", {Line("X01", beamDots)});
    beam.nGJType = GJ_SITE_BEAM;
    St_GJData column = Member("Column C", {Line("X01", Dots(3, 25)), Line("Y01", Dots(1, 10))});
    column.nGJType = GJ_SITE_COLUMN;
    // Not printed: it would reject the slabs.
    St_GJData unprinted = Member("Slab D", {Line("X01", Dots(5, 5))});
    unprinted.nGJType = GJ_SITE_SLAB;
    // Printed, but without readings: no class counts it, and neither may the lot.
    St_GJData unread = Member("Slab E", {});
    unread.nGJType = GJ_SITE_SLAB;
    return PrintCenter({slab, beam, column, unprinted, unread});
}

St_PrintPageItemInfo AcceptancePage()
{
    St_PrintPageItemInfo page;
    page.nPartType = static_cast<int>(EPrintPartType::Acceptance);
    // Lists the printed members by index, skipping Slab D at index 3; nGJCount matches the four
    // listed.
    page.vecGJIndex = {0, 1, 2, 4};
    page.nGJCount = 4;
    return page;
}

TEST(PrintAcceptancePage, ShowsTheVerdictsAndCoverOfThePrintedMembers)
{
    CGJDataCenterRC center = AcceptanceCenter();
    center.stPrintSetInfo.bAcceptance = true;
    CRecordingSurface surface;
    DrawPrintPage(surface, BodyLayout({AcceptancePage()}), center, 1);
    const std::vector<std::string> cells = CellTexts(surface);
    const std::vector<std::string> texts = surface.Texts();

    EXPECT_NE(std::find(texts.begin(), texts.end(), "Lot acceptance"), texts.end()) << surface.Dump();
    // Slab E is listed but has no readings, so three of the four listed members count in the lot.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Members in the lot: 3"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), ".1."), texts.end()) << "page number";
    // Class, members, points, inside, pass rate, beyond upper, beyond lower, verdict.
    EXPECT_TRUE(HasRun(cells, {"Beams", "1", "10", "8", "80.00%", "0", "0", "Resample"})) << surface.Dump();
    EXPECT_TRUE(HasRun(cells, {"Slabs", "1", "10", "9", "90.00%", "0", "0", "Accepted"}));
    EXPECT_TRUE(HasRun(cells, {"Columns and walls", "1", "4", "3", "75.00%", "0", "1", "Rejected"}));
    EXPECT_TRUE(HasRun(cells, {"Other", "0", "0", "0", "-", "0", "0", "No points"}));
    // Mean, sd, min, max, 5 % quantile, % below, % above: 9 x 25 and one 34 give a mean of
    // 25.9 and a sample sd of sqrt(72.9 / 9) = 2.846.
    EXPECT_TRUE(HasRun(cells, {"Slabs", "25.90", "2.85", "25", "34", "25.00", "0.00", "10.00"}));
    EXPECT_TRUE(HasRun(cells, {"Other", "-", "-", "-", "-", "-", "-", "-"}));

    // Only the resampled class gets its advice; the rule is always stated.
    const auto hasTextStarting = [&](std::string_view start) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& text) { return text.rfind(start, 0) == 0; });
    };
    EXPECT_TRUE(hasTextStarting("Beams: add 1 more member to the sample"));
    EXPECT_FALSE(hasTextStarting("Slabs: add"));
    EXPECT_TRUE(hasTextStarting("Accepted: at least 90 %"));
    EXPECT_TRUE(hasTextStarting("5 % quantile:"));

    // The verdict cells are tinted in class order.
    std::vector<std::string> tints;
    // Each fill-rect line ends with its colour, so the last word of each line is its tint.
    for (const std::string& line : surface.LinesStartingWith("fill-rect"))
        tints.push_back(line.substr(line.rfind(' ') + 1));
    EXPECT_EQ(tints, (std::vector<std::string>{test::ColorText(LotVerdictColor(ELotVerdict::Resample)),
                                               test::ColorText(LotVerdictColor(ELotVerdict::Accepted)),
                                               test::ColorText(LotVerdictColor(ELotVerdict::Rejected)),
                                               test::ColorText(LotVerdictColor(ELotVerdict::NoPoints))}));
    // The page puts back the default pen and font, so later drawing on the same surface starts
    // from them.
    EXPECT_EQ(surface.CurrentPen(), St_Pen{});
    EXPECT_EQ(surface.CurrentFont(), St_Font{});

    // With bAcceptance off, the same page draws no table cells at all.
    center.stPrintSetInfo.bAcceptance = false;
    CRecordingSurface unset;
    DrawPrintPage(unset, BodyLayout({AcceptancePage()}), center, 1);
    EXPECT_EQ(unset.CountStartingWith("text-cell"), 0u);
}

// Every line, fill and text of the surface lies inside `body`, and every text box is wide
// enough for its text.
void ExpectDrawnInside(const CRecordingSurface& surface, const St_Rect& body)
{
    // Only lines, texts and fills carry coordinates. Their first four numbers are two points or a
    // rectangle's corners, checked as x, y pairs against the body.
    for (const std::string& line : surface.Log()) {
        if (line.rfind("line ", 0) != 0 && line.rfind("text-", 0) != 0 && line.rfind("fill-rect", 0) != 0)
            continue;
        std::vector<int> numbers = NumbersIn(line);
        numbers.resize(std::min<std::size_t>(numbers.size(), 4));  // not a fill's colour
        for (std::size_t k = 0; k + 1 < numbers.size(); k += 2) {
            EXPECT_GE(numbers[k], body.left) << line;
            EXPECT_LE(numbers[k], body.right) << line;
            EXPECT_GE(numbers[k + 1], body.top) << line;
            EXPECT_LE(numbers[k + 1], body.bottom) << line;
        }
    }
    // The text of each box, measured in the font in force when it was drawn, must fit the box
    // width.
    for (const std::size_t i : surface.IndexesStartingWith("text-box")) {
        const std::vector<int> box = NumbersIn(surface.Log()[i]);
        ASSERT_EQ(box.size(), 4u) << surface.Log()[i];
        EXPECT_LE(surface.TextWidth(QuotedText(surface.Log()[i]), surface.FontAt(i).nTenthsOfPoint), box[2] - box[0])
            << surface.Log()[i];
    }
}

// The body stays inside its rectangle: on a narrow page the notes wrap, on a short one (or
// in a large title font) the page takes a smaller font; a roomy page keeps the title font.
TEST(PrintAcceptancePage, EverythingStaysInsideTheBody)
{
    const CGJDataCenterRC center = AcceptanceCenter();
    struct St_Case {
        int nRight;
        int nBottom;
        bool bSmallerFont;
    };
    // The full body, one 500 wide, one 400 high, and one both narrow and short; only the short
    // ones need a font below the title font.
    const St_Case cases[] = {{R, B, false}, {L + 500, B, false}, {R, T + 400, true}, {L + 500, T + 400, true}};
    for (const St_Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.nRight) + " x " + std::to_string(c.nBottom));
        St_PrintLayout layout = BodyLayout({AcceptancePage()});
        layout.geometry.rcContent.right = c.nRight;
        layout.geometry.rcContent.bottom = c.nBottom;
        CRecordingSurface surface;
        // Text measures follow the selected font, so a smaller font takes less room.
        surface.ScaleSizesWithFont();
        DrawAcceptancePage(surface, layout, center, layout.arrPageItem[0]);
        ExpectDrawnInside(surface, layout.geometry.rcContent);
        const std::vector<std::size_t> boxes = surface.IndexesStartingWith("text-box");
        ASSERT_FALSE(boxes.empty());
        // The members line is drawn in the body's font.
        const int nBodyFont = surface.FontAt(boxes[1]).nTenthsOfPoint;
        EXPECT_EQ(nBodyFont < PrintTitleFont(center.stPrintSetInfo).nTenthsOfPoint, c.bSmallerFont) << nBodyFont;
    }
}

// A settings file may hold any font size, 0 or far beyond int's range once in tenths: the
// acceptance page and the summary table still print readable text, the acceptance page inside
// its body.
TEST(PrintPage, HostileFontSizesStillGiveReadableText)
{
    CGJDataCenterRC center = AcceptanceCenter();
    center.stPrintSetInfo.bAcceptance = true;
    center.stPrintSetInfo.bPrintPageNum = center.stPrintSetInfo.bPrintHeader = center.stPrintSetInfo.bPrintFooter = true;
    St_PrintPageItemInfo table;
    table.nPartType = static_cast<int>(EPrintPartType::Table);
    table.bFirstPage = 1;
    table.vecGJIndex = {0, 1, 2};
    table.vecTableRow = {{0, true, true}, {1, true, true}, {2, true, true}};
    const St_PrintLayout layout = BodyLayout({AcceptancePage(), table});
    // kReadable is 4 points in tenths; every text must lie between it and kLargestHeading whatever
    // the settings hold.
    constexpr int kReadable = 40;
    constexpr int kLargestHeading = 1080;  // 72 points and a half more
    // Title and header/footer sizes get the same value, from INT_MIN through 0 to INT_MAX.
    for (const int nSize : {std::numeric_limits<int>::min(), -5, 0, 10, 400, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(nSize);
        center.stPrintSetInfo.nTitleFontSize = center.stPrintSetInfo.nHeadetFooterFontSize = nSize;
        // Page 1 is the acceptance page and page 2 the summary table, each with page number,
        // header and footer on.
        for (const int nPage : {1, 2}) {
            CRecordingSurface surface;
            surface.ScaleSizesWithFont();
            DrawPrintPage(surface, layout, center, nPage);
            const std::vector<std::size_t> texts = surface.IndexesStartingWith("text-");
            ASSERT_GT(texts.size(), 10u) << surface.Dump();
            for (const std::size_t i : texts) {
                EXPECT_GE(surface.FontAt(i).nTenthsOfPoint, kReadable) << surface.Log()[i];
                EXPECT_LE(surface.FontAt(i).nTenthsOfPoint, kLargestHeading) << surface.Log()[i];
            }
        }
        CRecordingSurface body;
        body.ScaleSizesWithFont();
        DrawAcceptancePage(body, layout, center, layout.arrPageItem[0]);
        ExpectDrawnInside(body, layout.geometry.rcContent);
    }
}

// --- whole pages ------------------------------------------------------------------------------

TEST(PrintPage, DiagramBlocksShareTheBodyByMembersPerPage)
{
    CGJDataCenterRC center = PrintCenter({Member("One", {Line("X01", Dots(5))})});
    St_PrintPageItemInfo page;
    page.nPartType = static_cast<int>(EPrintPartType::Diagram);
    page.vecGJIndex = {0};
    // Three members per page give blocks of (2000 - 200) / 3 = 600, so the block ends at T + 600.
    // 0 and -2 act as one member per page, so the block fills the body down to B.
    for (const auto& [nPerPage, nBottom] : {std::pair{3, T + 600}, std::pair{0, B}, std::pair{-2, B}}) {
        center.stPrintSetInfo.nGJNumPerPage = nPerPage;
        page.nGJCount = std::max(1, nPerPage);
        const St_PrintLayout layout = BodyLayout({page});
        CRecordingSurface surface;
        DrawPrintPage(surface, layout, center, 1);
        // The block outline runs from its top-left corner round to its bottom-left corner.
        EXPECT_TRUE(surface.Contains("line 1300," + std::to_string(T + 6) + " -> 1300," + std::to_string(nBottom)))
            << nPerPage << "\n"
            << surface.Dump();
        EXPECT_EQ(surface.CurrentPen(), St_Pen{});
        EXPECT_EQ(surface.CurrentFont(), St_Font{});
    }
}

TEST(PrintPage, ChartSitsBelowTheTitleTableWithRoomForItsLabels)
{
    // Insets in text heights (12 here): 3 left, 2 right, 1 below, 2 lines above; a Waveform
    // chart leaves 80 more units below for its bar labels. Unset type flags keep the frame empty.
    CGJDataCenterRC center = PrintCenter({Member("Dots", {Line("X01", Dots(5))}),
                                          Member("Wave", {Line("X01", Dots(40))}, DETECT_WAVEFORM)});
    center.stPrintSetInfo.strTitleInfo = {"Member Name", "Type", "Floor", "Total Dots"};
    const St_Rect block{L, T, R, T + 900};
    // Four items fill two title rows, 44 units, then two text lines of 12 plus 2 each, so the
    // frame top is 200 + 44 + 28 = 272. It runs from x 136 to 1276 after the 36 and 24 insets.
    const int nTop = T + 2 * kRow + 2 * (12 + 2);
    // The dots member keeps one text height of 12 below its frame, ending at 1088; the Waveform
    // member leaves 80 more and ends at 1008.
    for (const auto& [nMember, nBottom] : {std::pair{0, T + 900 - 12}, std::pair{1, T + 900 - 12 - 80}}) {
        CRecordingSurface surface;
        DrawMemberBlock(surface, center, center.vecGJData[static_cast<std::size_t>(nMember)], block);
        const std::string frame = "line " + std::to_string(L + 36) + "," + std::to_string(nTop) + " -> " +
                                  std::to_string(R - 24) + "," + std::to_string(nTop);
        EXPECT_TRUE(surface.Contains(frame)) << nMember << "\n" << surface.Dump();
        EXPECT_TRUE(surface.Contains("line " + std::to_string(R - 24) + "," + std::to_string(nTop) + " -> " +
                                     std::to_string(R - 24) + "," + std::to_string(nBottom)));
    }
    center.stPrintSetInfo.bNormalTest = false;
    CRecordingSurface unset;
    DrawMemberBlock(unset, center, center.vecGJData[0], block);
    EXPECT_EQ(unset.CountStartingWith("ellipse"), 0u);
}

TEST(PrintPage, UnknownPageAndUnsetBodyFlagsDrawNothingOfTheirKind)
{
    CGJDataCenterRC center = PrintCenter({Member("One", {Line("X01", Dots(5))})});
    St_PrintPageItemInfo page;
    page.nPartType = static_cast<int>(EPrintPartType::Table);
    page.vecGJIndex = {0};
    page.vecTableRow = {{0, true, true}};
    const St_PrintLayout layout = BodyLayout({page});

    CRecordingSurface unknown;
    // The layout has one page, so page 2 is out of range and nothing is logged.
    DrawPrintPage(unknown, layout, center, 2);
    EXPECT_TRUE(unknown.Log().empty());

    // With the table off and all three bands on, the page draws only the header, footer and page
    // number as text boxes, and no cells.
    center.stPrintSetInfo.bTable = false;
    center.stPrintSetInfo.bPrintPageNum = center.stPrintSetInfo.bPrintHeader = center.stPrintSetInfo.bPrintFooter = true;
    center.stPrintSetInfo.strHeaderPosition = center.stPrintSetInfo.strFooterPosition = "center";
    center.stPrintSetInfo.strPageNumType = "1";
    center.stPrintSetInfo.strPageNumPosition = "bottom-center";
    CRecordingSurface bandsOnly;
    DrawPrintPage(bandsOnly, layout, center, 1);
    EXPECT_EQ(bandsOnly.CountStartingWith("text-cell"), 0u);
    EXPECT_EQ(bandsOnly.CountStartingWith("text-box"), 3u) << bandsOnly.Dump();
}

// Paginated and drawn, every dot of every member shows exactly once and every member's title
// block once (the order of the parts is pinned by the pagination tests).
TEST(PrintPage, EveryDotIsPrintedOnce)
{
    // A fixed seed makes the 30 rounds repeatable, so a failing round number can be rerun as is.
    std::mt19937 random(20261212);
    for (int nRound = 0; nRound < 30; ++nRound) {
        std::vector<St_GJData> members;
        const int nMembers = 1 + static_cast<int>(random() % 6);
        for (int m = 0; m < nMembers; ++m) {
            std::vector<St_LineData> lines;
            // Each member gets zero to two lines of up to 159 dots and a random detect type, so
            // empty members and lines long enough to split across pages both occur.
            const int nLines = static_cast<int>(random() % 3);
            for (int j = 0; j < nLines; ++j)
                lines.push_back(Line(j % 2 == 0 ? "X01" : "Y01", Dots(static_cast<int>(random() % 160))));
            members.push_back(Member("M" + std::to_string(m), std::move(lines),
                                     static_cast<int>(random() % kDetectTypeCount)));
        }
        CGJDataCenterRC center = PrintCenter(std::move(members));
        // Images and the summary table are off; pagination alone decides where each title block
        // and dot row goes.
        center.stPrintSetInfo.bImage = false;
        center.stPrintSetInfo.bTable = false;
        center.stPrintSetInfo.strTitleInfo = {"Member Name", "Type", "Floor", "Total Dots"};
        // Page heights from very short (a few rows) to roomy.
        const int nHeight = 300 + static_cast<int>(random() % 3000);
        CRecordingSurface surface;
        const St_PrintLayout layout = PaginatePrint(surface, 2100, nHeight, center);

        std::vector<std::string> printed;
        int nTitleBlocks = 0;
        for (int nPage = 1; nPage <= layout.PageCount(); ++nPage) {
            CRecordingSurface page;
            DrawPrintPage(page, layout, center, nPage);
            for (const std::string& text : CellTexts(page)) {
                // The length check skips a cell holding only a prefix such as "X01-" with no dot
                // number.
                if (text.size() > 4 && (text.rfind("X01-", 0) == 0 || text.rfind("Y01-", 0) == 0))
                    printed.push_back(text);
                // "Member Name" is the first title item, so counting its label counts the title
                // blocks drawn.
                if (text == "Member Name")
                    ++nTitleBlocks;
            }
        }
        // Expected serials come from the merged lines, numbered from 1, with each stored line name
        // converted back by DisplayText.
        std::vector<std::string> expected;
        for (const St_GJData& member : center.vecGJData)
            for (const St_LineData& line : member.vecMergedLines)
                for (std::size_t p = 1; p <= line.vecPoints.size(); ++p)
                    expected.push_back(DisplayText(line.strLineName) + "-" + std::to_string(p));
        std::vector<std::string> sortedPrinted = printed;
        std::vector<std::string> sortedExpected = expected;
        std::sort(sortedPrinted.begin(), sortedPrinted.end());
        std::sort(sortedExpected.begin(), sortedExpected.end());
        // Sorting compares both lists as multisets, so a dot printed twice or missed fails
        // whatever the page order.
        ASSERT_EQ(sortedPrinted, sortedExpected) << "round " << nRound << ", page height " << nHeight;
        EXPECT_EQ(nTitleBlocks, static_cast<int>(center.vecGJData.size())) << "round " << nRound;
    }
}

}  // namespace
}  // namespace ferrolens
