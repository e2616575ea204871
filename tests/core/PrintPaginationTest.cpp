/*
 * Tests print pagination: the paper geometry built from print settings and a device size, the
 * clamping of font sizes, and how PaginatePages and PaginatePrint split an evaluated center's
 * members into diagram, table, acceptance and data pages. The fixtures build members from named
 * lines of dots, evaluate them with default settings, and paginate with a chosen number of lines
 * and title rows, so each page break can be traced by hand. On a data page a line takes one row
 * per three dots plus one blank row, and a page offers C = nLinesPerPage - 1 rows. A table page
 * holds at most nLinesPerPage - 2 rows. Two seeded random tests then check, over many layouts,
 * that every dot, member and row lands on exactly one page and in run order.
 */
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "output/PrintPagination.h"
#include "settings/SettingsIo.h"
#include "settings/SettingsStore.h"
#include "support/MemberBuilders.h"
#include "support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace ferrolens {
namespace {

using test::CRecordingSurface;
using test::Dot;
using test::Line;

// Part types cast to int32 so they compare directly with a page's nPartType. The run tests below
// show pages in the order diagram, table, acceptance, data.
constexpr auto kDiagram = static_cast<std::int32_t>(EPrintPartType::Diagram);
constexpr auto kTable = static_cast<std::int32_t>(EPrintPartType::Table);
constexpr auto kData = static_cast<std::int32_t>(EPrintPartType::Data);
constexpr auto kAcceptance = static_cast<std::int32_t>(EPrintPartType::Acceptance);

// --- fixtures -----------------------------------------------------------------------------

struct St_LineSpec {
    // Line name. IsXLine and IsYLine on the built line decide which direction's recorded-dot count
    // the line adds to.
    std::string strName;
    // Dots to generate. A zero-dot line leaves the member without a merged line, which the test of
    // a member without merged lines asserts before relying on it.
    int nDots;
};

// A member as the reader leaves it: its survey lines, and the dots recorded per direction.
St_GJData Member(int nDetectType, const std::vector<St_LineSpec>& lines = {})
{
    // The first Dot argument cycles through 40..69 and the second steps by 100. nRecordDots is
    // kept in step with the lines given, because table rows depend on those counts.
    St_GJData member;
    member.nDetectType = static_cast<std::int16_t>(nDetectType);
    for (const St_LineSpec& plan : lines) {
        std::vector<St_PointData> dots;
        for (int i = 0; i < plan.nDots; ++i)
            dots.push_back(Dot(40 + i % 30, 100 * i));
        St_LineData line = Line(plan.strName, std::move(dots));
        // A name that is neither X nor Y adds to no count, but the line is still kept in vecLines.
        if (IsXLine(line))
            member.stResultX.nRecordDots = static_cast<std::int16_t>(member.stResultX.nRecordDots + plan.nDots);
        if (IsYLine(line))
            member.stResultY.nRecordDots = static_cast<std::int16_t>(member.stResultY.nRecordDots + plan.nDots);
        member.vecLines.push_back(std::move(line));
    }
    return member;
}

// An evaluated center with the default settings, printing only the runs asked for.
CGJDataCenterRC Center(std::vector<St_GJData> members, bool bImage, bool bTable, bool bData)
{
    // Settings come from an in-memory store filled with defaults, so every test starts from the
    // same print set and overrides only what it needs.
    CMemorySettings settings;
    WriteDefaultSettings(settings);
    CGJDataCenterRC center(settings);
    center.stPrintSetInfo.bImage = bImage;
    center.stPrintSetInfo.bTable = bTable;
    center.stPrintSetInfo.bData = bData;
    center.vecGJData = std::move(members);
    // Pagination reads what this step derives, such as vecMergedLines. The tests below change only
    // stPrintSetInfo after this call.
    EvaluateDataCenter(center);
    return center;
}

// Pages of `center` with nLinesPerPage body lines and nTitleRows title rows.
St_PrintLayout Paginate(const CGJDataCenterRC& center, int nLinesPerPage, int nTitleRows = 4)
{
    // Geometry is set directly instead of through ComputePrintGeometry, so the row budget is
    // exactly nLinesPerPage. Data pages then offer nLinesPerPage - 1 rows (the tests' C), and
    // table pages hold at most nLinesPerPage - 2 rows.
    St_PrintLayout layout;
    layout.geometry.nLinesPerPage = nLinesPerPage;
    layout.geometry.nTitleRows = nTitleRows;
    PaginatePages(center, layout);
    return layout;
}

// Expected data part. nRest > 0 marks a part that resumes a line from an earlier page and shows
// its last nRest dots. nCut > 0 marks a part whose last line stops after nCut dots. Whole means
// neither. vecLineWhole has one flag for each listed line except a resumed first line, and a flag
// is false only for a cut last line.
St_PrintDataItem Part(std::int32_t nGJIndex, std::vector<std::int32_t> lines, std::vector<bool> whole,
                      std::int32_t nRest = 0, std::int32_t nCut = 0)
{
    St_PrintDataItem part;
    part.nDataGJIndex = nGJIndex;
    part.vecLineIndex = std::move(lines);
    part.vecLineWhole = std::move(whole);
    part.nRestPoints = nRest;
    part.nCutPoints = nCut;
    part.bContinued = nRest > 0;
    part.bCut = nCut > 0;
    part.bWhole = !part.bContinued && !part.bCut;
    return part;
}

// Member indices of each page, in page order, so a whole grouping can be compared in one
// expression.
std::vector<std::vector<std::int32_t>> MembersPerPage(const St_PrintLayout& layout)
{
    std::vector<std::vector<std::int32_t>> pages;
    for (const St_PrintPageItemInfo& page : layout.arrPageItem)
        pages.push_back(page.vecGJIndex);
    return pages;
}

// --- geometry -----------------------------------------------------------------------------

TEST(PrintGeometry, BandsAreCutFromThePrintAreaInOrder)
{
    St_PrintSetInfo printSet = DefaultPrintSetInfo();  // 210 x 297 mm, 10 mm margins and bands
    // 2 device units per 0.1 mm both ways; the page-number line is 14 units high.
    const St_PrintGeometry geometry = ComputePrintGeometry(printSet, 4200, 5940, 14, 40);

    // The scale is device units over paper size in tenths of a millimetre: 4200 / 2100 and 5940 /
    // 2970.
    EXPECT_FLOAT_EQ(geometry.fScaleX, 2.0f);
    EXPECT_FLOAT_EQ(geometry.fScaleY, 2.0f);
    // Margins of 100 tenths become 200 units at scale 2 on each side, so the far corner is 4200 -
    // 200 by 5940 - 200.
    EXPECT_EQ(geometry.rcPrintArea, (St_Rect{200, 200, 4000, 5740}));
    // The page-number band is the bottom of the print area: 5740 - 28 = 5712.
    EXPECT_EQ(geometry.rcPageNum, (St_Rect{200, 5712, 4000, 5740}));
    // The header takes the top 200 units of the print area, a 100-tenth band at scale 2.
    EXPECT_EQ(geometry.rcHeader, (St_Rect{200, 200, 4000, 400}));
    // The footer sits above the page number, 15 units apart; the body ends 20 units above it.
    EXPECT_EQ(geometry.rcFooter, (St_Rect{200, 5497, 4000, 5697}));
    // The content runs from the header's bottom (400) to 20 units above the footer top (5497 - 20
    // = 5477), which is 5077 units high.
    EXPECT_EQ(geometry.rcContent, (St_Rect{200, 400, 4000, 5477}));
    EXPECT_EQ(geometry.nTitleRows, 4);
    EXPECT_EQ(geometry.nLineHeight, 40);
    // Each line costs its height plus 10 units of spacing, so 5077 / (40 + 10) = 101.54, which
    // truncates to 101.
    EXPECT_EQ(geometry.nLinesPerPage, 101);  // 5077 / 50

    // With all three bands off, the content is the whole print area and each band is an empty
    // rectangle.
    printSet.bPrintPageNum = false;
    printSet.bPrintHeader = false;
    printSet.bPrintFooter = false;
    const St_PrintGeometry bare = ComputePrintGeometry(printSet, 4200, 5940, 14, 40);
    EXPECT_EQ(bare.rcContent, bare.rcPrintArea);
    EXPECT_EQ(bare.rcHeader, St_Rect{});
    EXPECT_EQ(bare.rcFooter, St_Rect{});
    EXPECT_EQ(bare.rcPageNum, St_Rect{});
}

TEST(PrintGeometry, UnevenScalesAreTruncatedTowardsZero)
{
    St_PrintSetInfo printSet = DefaultPrintSetInfo();
    printSet.bPrintPageNum = false;
    printSet.bPrintHeader = false;
    printSet.bPrintFooter = true;
    // An A4 page at 300 dpi: 2480 / 2100 and 3508 / 2970 device units per 0.1 mm.
    const St_PrintGeometry geometry = ComputePrintGeometry(printSet, 2480, 3508, 14, 40);
    // The scales keep their fractions. Only the rectangle coordinates below are truncated.
    EXPECT_FLOAT_EQ(geometry.fScaleX, 2480.0f / 2100.0f);
    EXPECT_FLOAT_EQ(geometry.fScaleY, 3508.0f / 2970.0f);
    // 118.09, 118.11, 2361.90, 3389.98
    EXPECT_EQ(geometry.rcPrintArea, (St_Rect{118, 118, 2361, 3389}));
    // 3389 - 118.11 = 3270.89
    EXPECT_EQ(geometry.rcFooter, (St_Rect{118, 3270, 2361, 3389}));
    // With no header, the content starts at the print-area top and ends 20 units above the footer:
    // 3270 - 20 = 3250.
    EXPECT_EQ(geometry.rcContent, (St_Rect{118, 118, 2361, 3250}));
}

TEST(PrintGeometry, LinesPerPageAndTitleRows)
{
    St_PrintSetInfo printSet = DefaultPrintSetInfo();
    printSet.bPrintPageNum = false;
    printSet.bPrintHeader = false;
    printSet.bPrintFooter = false;
    // Paper 200 tenths high with no margins maps onto 2000 device units, so the body is 2000 units
    // high at scale 10.
    printSet.nPageHigh = 200;
    printSet.nTopMargin = 0;
    printSet.nBottomMargin = 0;
    // A body 2000 units high and a title line of 40: 2000 / (40 + 10) lines.
    EXPECT_EQ(ComputePrintGeometry(printSet, 2100, 2000, 14, 40).nLinesPerPage, 40);
    // A 41-unit line costs 51 units: 2000 / 51 = 39.2, which truncates to 39.
    EXPECT_EQ(ComputePrintGeometry(printSet, 2100, 2000, 14, 41).nLinesPerPage, 39);

    struct St_Case {
        std::size_t nItems;
        int nRows;
    };
    // Title rows follow three items a row, rounded up: 1 to 3 items give 1 row, 4 give 2 and 10
    // give 4. No items give no title row. The geometry reports the same count.
    for (const St_Case& c : {St_Case{0, 0}, St_Case{1, 1}, St_Case{3, 1}, St_Case{4, 2}, St_Case{10, 4}}) {
        printSet.strTitleInfo.assign(c.nItems, "Type");
        EXPECT_EQ(TitleInfoRows(printSet), c.nRows) << c.nItems << " items";
        EXPECT_EQ(ComputePrintGeometry(printSet, 2100, 2000, 14, 40).nTitleRows, c.nRows);
    }
}

TEST(PrintGeometry, ZeroPaperSizeStillPaginatesEveryDot)
{
    // One Ordinary member with a 10-dot X line, printing data only.
    CGJDataCenterRC center = Center({Member(DETECT_ORDINARY, {{"X01", 10}})}, false, false, true);
    center.stPrintSetInfo.nPageWidth = 0;
    center.stPrintSetInfo.nPageHigh = 0;
    CRecordingSurface surface;
    const St_PrintLayout layout = PaginatePrint(surface, 2480, 3508, center);
    // No room at all: the title block on a page of its own, then three dots a page.
    ASSERT_EQ(layout.PageCount(), 5);
    // With no room left, pages fall back to one row each. The title block goes alone on page 1,
    // then dots 1-3, 4-6 and 7-9, and page 5 resumes the line with its last dot.
    EXPECT_EQ(layout.arrPageItem[4].vecDataItem[0].nRestPoints, 1);
}

// Sizes from a settings file beyond what can be printed are brought back to 4 or 72 points;
// every size in between stays as it is.
TEST(PrintGeometry, FontSizesStayBetweenFourAndSeventyTwoPoints)
{
    // Each pair is a size in points and the expected tenths of a point. 214748365 and INT_MAX
    // would pass INT_MAX if multiplied by 10, so they check that the result still comes out as 720
    // rather than wrapping.
    const std::pair<int, int> cases[] = {
        {std::numeric_limits<int>::min(), 40}, {-5, 40}, {0, 40}, {3, 40}, {4, 40}, {9, 90}, {10, 100},
        {72, 720}, {73, 720}, {214748365, 720}, {std::numeric_limits<int>::max(), 720},
    };
    St_PrintSetInfo printSet = DefaultPrintSetInfo();
    for (const auto& [nPoints, nTenths] : cases) {
        SCOPED_TRACE(nPoints);
        // Both fonts are driven with the same size, since both follow the same 4 to 72 point
        // range.
        printSet.nTitleFontSize = printSet.nHeadetFooterFontSize = nPoints;
        EXPECT_EQ(PrintTitleFont(printSet).nTenthsOfPoint, nTenths);
        EXPECT_EQ(PrintHeaderFooterFont(printSet).nTenthsOfPoint, nTenths);
    }
}

TEST(PrintGeometry, PaginatePrintMeasuresBothFontsOnThePrinter)
{
    CGJDataCenterRC center = Center({Member(DETECT_ORDINARY, {{"X01", 3}})}, true, true, true);
    center.stPrintSetInfo.strHeaderFooterFont = "Arial";
    center.stPrintSetInfo.nHeadetFooterFontSize = 9;
    center.stPrintSetInfo.strTitleFont = "Times New Roman";
    center.stPrintSetInfo.nTitleFontSize = 11;
    // A font is a name, a size in tenths of a point, and a third field that is 0 in every case
    // here.
    EXPECT_EQ(PrintHeaderFooterFont(center.stPrintSetInfo), (St_Font{"Arial", 90, 0}));
    EXPECT_EQ(PrintTitleFont(center.stPrintSetInfo), (St_Font{"Times New Roman", 110, 0}));

    CRecordingSurface surface;
    // The surface's font before pagination. PaginatePrint selects each print font to measure it,
    // and the check below requires the original font to be back afterwards.
    const St_Font before = surface.CurrentFont();
    const St_PrintLayout layout = PaginatePrint(surface, 4200, 5940, center);
    // The recording log holds every font selected on the surface, which shows that both fonts were
    // measured on it.
    EXPECT_TRUE(surface.Contains("font Arial 90 0")) << surface.Dump();
    EXPECT_TRUE(surface.Contains("font Times New Roman 110 0")) << surface.Dump();
    EXPECT_EQ(surface.CurrentFont(), before);

    // The recording surface's lines are 14 units apart in every font.
    EXPECT_EQ(layout.geometry.rcPageNum, (St_Rect{200, 5712, 4000, 5740}));
    EXPECT_EQ(layout.geometry.rcContent, (St_Rect{200, 400, 4000, 5477}));
    // The line height comes from the measurement, not from the 40 passed in the geometry tests.
    // The bands are unchanged because the page-number band depends only on the area and the
    // 14-unit line.
    EXPECT_EQ(layout.geometry.nLineHeight, 14);
    EXPECT_EQ(layout.geometry.nLinesPerPage, 211);  // (5477 - 400) / 24
    // One member with all three runs on gives one diagram, one table and one data page. The
    // Ordinary list holds that member.
    ASSERT_EQ(layout.PageCount(), 3);
    EXPECT_EQ(layout.vecNormalGJ, std::vector<std::int32_t>{0});
}

// --- page runs ----------------------------------------------------------------------------

TEST(PrintPages, DiagramPagesGroupEachTypeByMembersPerPage)
{
    // Seven identical Ordinary members, with diagrams only.
    std::vector<St_GJData> members(7, Member(DETECT_ORDINARY, {{"X01", 3}}));
    CGJDataCenterRC center = Center(members, true, false, false);
    center.stPrintSetInfo.nGJNumPerPage = 3;
    // All members are Ordinary, so turning the other types' flags off must leave the grouping
    // unchanged.
    center.stPrintSetInfo.bProfileTest = false;
    center.stPrintSetInfo.bGridTest = false;
    center.stPrintSetInfo.bFineTest = false;

    const St_PrintLayout layout = Paginate(center, 40);
    ASSERT_EQ(layout.PageCount(), 3);
    // Three members a page in run order, and the last page holds the remainder.
    EXPECT_EQ(MembersPerPage(layout), (std::vector<std::vector<std::int32_t>>{{0, 1, 2}, {3, 4, 5}, {6}}));
    for (int i = 0; i < 3; ++i) {
        const St_PrintPageItemInfo& page = layout.arrPageItem[static_cast<std::size_t>(i)];
        EXPECT_EQ(page.nPageNo, i + 1);
        EXPECT_EQ(page.nPartType, kDiagram);
        EXPECT_EQ(page.nGJDetectType, DETECT_ORDINARY);
        EXPECT_EQ(page.nGJCount, 3);  // also on the shorter last page: it sizes the blocks
    }
}

TEST(PrintPages, DiagramPagesFollowTypeOrderAndFlags)
{
    // Grid, Ordinary, Waveform, Profile, Ordinary, and a member of no known type.
    const CGJDataCenterRC base = Center({Member(DETECT_GRID), Member(DETECT_ORDINARY), Member(DETECT_WAVEFORM),
                                         Member(DETECT_PROFILE), Member(DETECT_ORDINARY), Member(7)},
                                        true, false, false);
    // nPerPage and bProfile are the inputs. pages, types (nGJDetectType of each page) and nCount
    // (nGJCount on every page) are the expected results.
    struct St_Case {
        int nPerPage;
        bool bProfile;
        std::vector<std::vector<std::int32_t>> pages;
        std::vector<std::int32_t> types;
        int nCount;
    };
    // Types seen are 0 for Ordinary members 1 and 4, 1 for Profile 3, 2 for Grid 0 and 3 for
    // Waveform 2. Member 5, of type 7, never appears. With the profile flag off, its page drops
    // out.
    const St_Case cases[] = {
        {2, true, {{1, 4}, {3}, {0}, {2}}, {0, 1, 2, 3}, 2},
        {2, false, {{1, 4}, {0}, {2}}, {0, 2, 3}, 2},
        {4, true, {{1, 4}, {3}, {0}, {2}}, {0, 1, 2, 3}, 4},
        // Fewer than one member per page counts as one.
        {0, true, {{1}, {4}, {3}, {0}, {2}}, {0, 0, 1, 2, 3}, 1},
        {-3, false, {{1}, {4}, {0}, {2}}, {0, 0, 2, 3}, 1},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nPerPage << " per page, profile " << c.bProfile);
        // Each case copies the evaluated base, so no settings carry over between cases.
        CGJDataCenterRC center = base;
        center.stPrintSetInfo.nGJNumPerPage = c.nPerPage;
        center.stPrintSetInfo.bProfileTest = c.bProfile;
        const St_PrintLayout layout = Paginate(center, 40);
        EXPECT_EQ(MembersPerPage(layout), c.pages);
        std::vector<std::int32_t> types;
        for (const St_PrintPageItemInfo& page : layout.arrPageItem) {
            types.push_back(page.nGJDetectType);
            EXPECT_EQ(page.nGJCount, c.nCount);
        }
        EXPECT_EQ(types, c.types);
    }
    const St_PrintLayout layout = Paginate(base, 40);
    // The per-type lists hold member indices in member order. Member 5, of unknown type 7, is in
    // none of them.
    EXPECT_EQ(layout.vecNormalGJ, (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(layout.vecProfileGJ, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(layout.vecGridGJ, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(layout.vecWaveGJ, (std::vector<std::int32_t>{2}));
}

TEST(PrintPages, CurrentMemberOnlyWithoutAllMembers)
{
    // Ordinary 0, Grid 1 (line X01 only); Grid members are not printed.
    CGJDataCenterRC base = Center({Member(DETECT_ORDINARY, {{"X01", 3}}), Member(DETECT_GRID, {{"X01", 4}})},
                                  true, true, true);
    // Only nCurGJ is printed. An index outside the members gives no pages at all, as the -1 and 2
    // cases show.
    base.stPrintSetInfo.bAllGJ = false;
    // With Grid off, member 1 loses its diagram and table pages, but its data page still prints.
    base.stPrintSetInfo.bGridTest = false;
    base.stPrintSetInfo.nGJNumPerPage = 2;

    struct St_Case {
        int nCurGJ;
        std::vector<std::int32_t> partTypes;
    };
    const St_Case cases[] = {
        {0, {kDiagram, kTable, kData}},
        {1, {kData}},  // its data print whatever its type's flag says
        {-1, {}},
        {2, {}},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.nCurGJ);
        CGJDataCenterRC center = base;
        center.nCurGJ = c.nCurGJ;
        const St_PrintLayout layout = Paginate(center, 40);
        std::vector<std::int32_t> partTypes;
        for (const St_PrintPageItemInfo& page : layout.arrPageItem) {
            partTypes.push_back(page.nPartType);
            // Every page carries only the current member, and page numbers count from 1 within the
            // filtered output.
            EXPECT_EQ(page.vecGJIndex, std::vector<std::int32_t>{c.nCurGJ});
            EXPECT_EQ(page.nPageNo, static_cast<std::int32_t>(partTypes.size()));
        }
        EXPECT_EQ(partTypes, c.partTypes);
        if (c.nCurGJ == 0) {
            const St_PrintPageItemInfo& diagram = layout.arrPageItem[0];
            // A diagram page's nGJCount still follows nGJNumPerPage (2), not the single member
            // shown.
            EXPECT_EQ(diagram.nGJCount, 2);
            EXPECT_EQ(diagram.nGJDetectType, DETECT_ORDINARY);
            // The table page marks both rows; drawing skips the direction without dots.
            const St_PrintPageItemInfo& table = layout.arrPageItem[1];
            EXPECT_EQ(table.bFirstPage, 1);
            EXPECT_EQ(table.nGJCount, 1);
            EXPECT_EQ(table.vecTableRow, (std::vector<St_PrintTableRow>{{0, true, true}}));
        }
        if (c.nCurGJ == 1) {
            // Member 1's only merged line, shown whole on its one data page.
            EXPECT_EQ(layout.arrPageItem[0].vecDataItem, (std::vector<St_PrintDataItem>{Part(1, {0}, {true})}));
        }
    }
}

TEST(PrintPages, NumbersRunOnOverTheThreeRuns)
{
    std::vector<St_GJData> members;
    for (int i = 0; i < 5; ++i)
        members.push_back(Member(i % 2 ? DETECT_GRID : DETECT_ORDINARY, {{"X01", 6}, {"Y01", 6}}));
    CGJDataCenterRC center = Center(members, true, true, true);
    center.stPrintSetInfo.nGJNumPerPage = 2;
    // 7 lines: two members of two table rows a page; one member a data page (1 + 3 + 2 rows).
    const St_PrintLayout layout = Paginate(center, 7, 1);

    std::vector<std::int32_t> partTypes;
    for (std::size_t i = 0; i < layout.arrPageItem.size(); ++i) {
        EXPECT_EQ(layout.arrPageItem[i].nPageNo, static_cast<std::int32_t>(i + 1));
        partTypes.push_back(layout.arrPageItem[i].nPartType);
    }
    // Diagrams: Ordinary 0 2 | 4, Grid 1 3. Tables: 0 2 | 4 1 | 3. Data: one page each.
    std::vector<std::int32_t> expected = {kDiagram, kDiagram, kDiagram, kTable, kTable, kTable};
    expected.insert(expected.end(), 5, kData);
    EXPECT_EQ(partTypes, expected);

    // Page(n) takes a 1-based number. Page 4 is the first table page, after the three diagram
    // pages.
    ASSERT_NE(layout.Page(4), nullptr);
    EXPECT_EQ(layout.Page(4)->nPartType, kTable);
    EXPECT_EQ(layout.Page(4)->vecGJIndex, (std::vector<std::int32_t>{0, 2}));
    ASSERT_NE(layout.Page(5), nullptr);
    EXPECT_EQ(layout.Page(5)->vecGJIndex, (std::vector<std::int32_t>{4, 1}));
    // The last number (11) returns the address of the last stored page, not a copy.
    ASSERT_EQ(layout.Page(11), &layout.arrPageItem.back());
    EXPECT_EQ(layout.Page(11)->vecGJIndex, std::vector<std::int32_t>{3});
    // Numbers outside 1..PageCount() return null.
    EXPECT_EQ(layout.Page(0), nullptr);
    EXPECT_EQ(layout.Page(12), nullptr);

    // With all runs off, nothing prints although members exist.
    center.stPrintSetInfo.bImage = false;
    center.stPrintSetInfo.bTable = false;
    center.stPrintSetInfo.bData = false;
    EXPECT_EQ(Paginate(center, 7, 1).PageCount(), 0);
}

// The acceptance page follows the table pages, or stands where they would be, and comes
// before the data; its lot is the members that the other parts print.
TEST(PrintPages, AcceptancePageComesBetweenTablesAndData)
{
    std::vector<St_GJData> members;
    for (int i = 0; i < 5; ++i)
        members.push_back(Member(i % 2 ? DETECT_GRID : DETECT_ORDINARY, {{"X01", 6}, {"Y01", 6}}));
    // A Profile member whose type flag is turned off below, so it is left out of every run and of
    // the acceptance lot.
    members.push_back(Member(DETECT_PROFILE, {{"X01", 3}}));
    CGJDataCenterRC base = Center(members, false, false, false);
    base.stPrintSetInfo.bProfileTest = false;
    base.stPrintSetInfo.nGJNumPerPage = 2;

    struct St_Case {
        bool bImage;
        bool bTable;
        bool bAcceptance;
        bool bData;
        std::vector<std::int32_t> partTypes;
    };
    // Diagrams: Ordinary 0 2 | 4, Grid 1 3. Tables: 0 2 | 4 1 | 3. Data: one page a member.
    const St_Case cases[] = {
        {false, true, true, true, {kTable, kTable, kTable, kAcceptance, kData, kData, kData, kData, kData}},
        {false, false, true, true, {kAcceptance, kData, kData, kData, kData, kData}},
        {false, true, false, true, {kTable, kTable, kTable, kData, kData, kData, kData, kData}},
        {true, false, true, false, {kDiagram, kDiagram, kDiagram, kAcceptance}},
        {false, false, true, false, {kAcceptance}},
    };
    for (const St_Case& c : cases) {
        CGJDataCenterRC center = base;
        center.stPrintSetInfo.bImage = c.bImage;
        center.stPrintSetInfo.bTable = c.bTable;
        center.stPrintSetInfo.bAcceptance = c.bAcceptance;
        center.stPrintSetInfo.bData = c.bData;
        const St_PrintLayout layout = Paginate(center, 7, 1);
        std::vector<std::int32_t> partTypes;
        for (std::size_t i = 0; i < layout.arrPageItem.size(); ++i) {
            const St_PrintPageItemInfo& page = layout.arrPageItem[i];
            EXPECT_EQ(page.nPageNo, static_cast<std::int32_t>(i + 1));
            partTypes.push_back(page.nPartType);
            if (page.nPartType == kAcceptance) {
                // The lot lists the same members in the same type order as the table run: Ordinary
                // 0, 2 and 4, then Grid 1 and 3.
                EXPECT_EQ(page.vecGJIndex, (std::vector<std::int32_t>{0, 2, 4, 1, 3}));
                EXPECT_EQ(page.nGJCount, 5);
                // Page() finds the acceptance page by its number, like any other page.
                EXPECT_EQ(layout.Page(page.nPageNo), &page);
            }
        }
        EXPECT_EQ(partTypes, c.partTypes) << c.bImage << c.bTable << c.bAcceptance << c.bData;
    }

    // One current member is no lot; a printout of no member has none either.
    CGJDataCenterRC current = base;
    current.stPrintSetInfo.bAcceptance = true;
    current.stPrintSetInfo.bAllGJ = false;
    current.nCurGJ = 0;
    // With only one current member there is no acceptance page, and the other runs are off in
    // base, so the layout is empty.
    EXPECT_EQ(Paginate(current, 7, 1).PageCount(), 0);
    CGJDataCenterRC none = base;
    none.stPrintSetInfo.bAcceptance = true;
    // With Normal and Grid off, and Profile already off in base, no member qualifies for any run.
    none.stPrintSetInfo.bNormalTest = none.stPrintSetInfo.bGridTest = false;
    EXPECT_EQ(Paginate(none, 7, 1).PageCount(), 0);
}

// --- table pages --------------------------------------------------------------------------

TEST(PrintTablePages, MembersMoveWholeWhenARowDoesNotFit)
{
    St_GJData noLines = Member(DETECT_ORDINARY);
    noLines.stResultX.nRecordDots = 5;  // recorded dots but no line: no row
    const CGJDataCenterRC center = Center({Member(DETECT_ORDINARY, {{"X01", 3}, {"Y01", 3}}),
                                           Member(DETECT_ORDINARY, {{"X01", 3}}),
                                           Member(DETECT_ORDINARY, {{"X01", 3}, {"Y01", 3}}), noLines,
                                           Member(DETECT_ORDINARY, {{"Y01", 3}})},
                                          false, true, false);
    // 6 lines: rows stay below 5, so at most 4 a page.
    const St_PrintLayout layout = Paginate(center, 6);
    // Member 0 has 2 rows and member 1 has 1. Member 2's 2 more would make 5 > 4, so it starts
    // page 2 with member 3 (0 rows) and member 4 (1 row), 5 rows in all.
    ASSERT_EQ(layout.PageCount(), 2);
    const St_PrintPageItemInfo& first = layout.arrPageItem[0];
    const St_PrintPageItemInfo& second = layout.arrPageItem[1];
    // Each row entry is the member index, whether the X row is present, and whether the Y row is
    // present. Member 1 has only an X line.
    EXPECT_EQ(first.vecTableRow, (std::vector<St_PrintTableRow>{{0, true, true}, {1, true, false}}));
    EXPECT_EQ(first.vecGJIndex, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(first.nGJCount, 2);
    // bFirstPage is 1 on the first table page and 0 on later ones.
    EXPECT_EQ(first.bFirstPage, 1);
    EXPECT_EQ(second.vecTableRow,
              (std::vector<St_PrintTableRow>{{2, true, true}, {3, false, false}, {4, false, true}}));
    EXPECT_EQ(second.nGJCount, 3);
    EXPECT_EQ(second.bFirstPage, 0);
    EXPECT_EQ(second.nPartType, kTable);
}

TEST(PrintTablePages, ContentOf2000UnitsHolds38Rows)
{
    // Forty one-row members. 40 lines allow 40 - 2 = 38 rows, which leaves 2 rows for page two.
    const CGJDataCenterRC center = Center(std::vector<St_GJData>(40, Member(DETECT_ORDINARY, {{"X01", 3}})),
                                          false, true, false);
    const St_PrintLayout layout = Paginate(center, 40);
    ASSERT_EQ(layout.PageCount(), 2);
    EXPECT_EQ(layout.arrPageItem[0].vecTableRow.size(), 38u);
    EXPECT_EQ(layout.arrPageItem[1].vecTableRow.size(), 2u);
}

TEST(PrintTablePages, RunListFollowsTypeOrderAndFlags)
{
    CGJDataCenterRC center =
        Center({Member(DETECT_WAVEFORM, {{"X01", 3}}), Member(DETECT_GRID, {{"X01", 3}, {"Y01", 2}}),
                Member(DETECT_PROFILE, {{"X01", 3}}), Member(DETECT_ORDINARY, {{"X01", 3}})},
               false, true, true);
    // Grid off drops member 1. The rest follow the type order Ordinary, Profile, Waveform rather
    // than member order.
    center.stPrintSetInfo.bGridTest = false;
    const St_PrintLayout layout = Paginate(center, 40);
    ASSERT_EQ(layout.PageCount(), 2);
    EXPECT_EQ(layout.arrPageItem[0].vecGJIndex, (std::vector<std::int32_t>{3, 2, 0}));
    // The data page lists the same members in the same order as the table page.
    EXPECT_EQ(layout.arrPageItem[1].vecGJIndex, (std::vector<std::int32_t>{3, 2, 0}));
}

TEST(PrintTablePages, TooFewLinesStillGiveEveryMemberItsRows)
{
    const CGJDataCenterRC center =
        Center({Member(DETECT_ORDINARY, {{"X01", 3}, {"Y01", 3}}), Member(DETECT_ORDINARY),
                Member(DETECT_ORDINARY, {{"X01", 3}}), Member(DETECT_ORDINARY, {{"Y01", 3}})},
               false, true, false);
    // Negative or tiny line counts still give each member with rows a page of its own instead of
    // failing.
    for (int nLines : {-5, 0, 1, 2}) {
        SCOPED_TRACE(nLines);
        const St_PrintLayout layout = Paginate(center, nLines);
        // A member without rows joins the page before it.
        EXPECT_EQ(MembersPerPage(layout), (std::vector<std::vector<std::int32_t>>{{0, 1}, {2}, {3}}));
    }
    // Three lines leave room for one row: the two-row member alone, then one a page.
    EXPECT_EQ(MembersPerPage(Paginate(center, 3)), (std::vector<std::vector<std::int32_t>>{{0, 1}, {2}, {3}}));
    // Four lines allow two rows. Member 0's two rows fill page one with the row-less member 1,
    // then members 2 and 3 share page two.
    EXPECT_EQ(MembersPerPage(Paginate(center, 4)), (std::vector<std::vector<std::int32_t>>{{0, 1}, {2, 3}}));
}

// --- data pages ---------------------------------------------------------------------------

TEST(PrintDataPages, LineLongerThanTheRestOfThePageIsCutAndResumed)
{
    // Title 4 rows; member 0: X01 of 120 dots (40 rows), Y01 of 30 (10 rows); member 1: X01 of
    // 60 dots (20 rows); member 2: X01 of 3.
    const CGJDataCenterRC center =
        Center({Member(DETECT_ORDINARY, {{"X01", 120}, {"Y01", 30}}), Member(DETECT_ORDINARY, {{"X01", 60}}),
                Member(DETECT_ORDINARY, {{"X01", 3}})},
               false, false, true);
    // 39 lines give C = 38 data rows a page.
    const St_PrintLayout layout = Paginate(center, 39, 4);  // C = 38
    ASSERT_EQ(layout.PageCount(), 3);

    const St_PrintPageItemInfo& first = layout.arrPageItem[0];
    EXPECT_EQ(first.nPartType, kData);
    // bGJStart is set when the page opens with the start of a member rather than a resumed part.
    EXPECT_TRUE(first.bGJStart);
    EXPECT_EQ(first.nGJCount, 1);
    EXPECT_EQ(first.vecGJIndex, std::vector<std::int32_t>{0});
    // 4 title rows, then 34 rows of X01: 102 dots.
    EXPECT_EQ(first.vecDataItem, (std::vector<St_PrintDataItem>{Part(0, {0}, {false}, 0, 102)}));

    // Member 0 resumes with the last 18 dots (6 rows + 1) and Y01 (10 + 1): 18 rows used, so
    // member 1 fits its title (22) and 16 rows of its line, 48 dots.
    const St_PrintPageItemInfo& second = layout.arrPageItem[1];
    EXPECT_FALSE(second.bGJStart);
    EXPECT_EQ(second.nGJCount, 2);
    EXPECT_EQ(second.vecGJIndex, (std::vector<std::int32_t>{0, 1}));
    // The resumed part lists X01 and then Y01. vecLineWhole covers only Y01, because the resumed
    // line is described by its rest count.
    EXPECT_EQ(second.vecDataItem, (std::vector<St_PrintDataItem>{Part(0, {0, 1}, {true}, 18, 0),
                                                                 Part(1, {0}, {false}, 0, 48)}));
    EXPECT_FALSE(second.vecDataItem[0].bWhole);

    // Member 1's 12 last dots (4 rows + 1), then member 2 whole.
    const St_PrintPageItemInfo& third = layout.arrPageItem[2];
    EXPECT_FALSE(third.bGJStart);
    EXPECT_EQ(third.vecDataItem,
              (std::vector<St_PrintDataItem>{Part(1, {0}, {}, 12, 0), Part(2, {0}, {true})}));
    EXPECT_TRUE(third.vecDataItem[1].bWhole);
}

TEST(PrintDataPages, WholeMembersShareAPageUntilATitleDoesNotFit)
{
    const CGJDataCenterRC center =
        Center({Member(DETECT_ORDINARY, {{"X01", 12}, {"Y01", 6}}), Member(DETECT_ORDINARY, {{"Y01", 4}}),
                Member(DETECT_ORDINARY, {{"X01", 12}}), Member(DETECT_ORDINARY, {{"X01", 1}})},
               false, false, true);
    // C = 20, title 2: member 0 takes 2 + 4 + 1 + 2 + 1 = 10 rows, member 1 2 + 2 + 1 = 5; member
    // 2's title ends at 17 and its 4 rows do not fit: 9 dots here, 3 on the next page.
    const St_PrintLayout layout = Paginate(center, 21, 2);
    ASSERT_EQ(layout.PageCount(), 2);
    EXPECT_TRUE(layout.arrPageItem[0].bGJStart);
    // Three parts on the first page: members 0 and 1 whole, and member 2 cut.
    EXPECT_EQ(layout.arrPageItem[0].nGJCount, 3);
    EXPECT_EQ(layout.arrPageItem[0].vecDataItem,
              (std::vector<St_PrintDataItem>{Part(0, {0, 1}, {true, true}), Part(1, {0}, {true}),
                                             Part(2, {0}, {false}, 0, 9)}));
    EXPECT_EQ(layout.arrPageItem[1].vecDataItem,
              (std::vector<St_PrintDataItem>{Part(2, {0}, {}, 3, 0), Part(3, {0}, {true})}));

    // Title 3: the first two members take 17 rows and member 2's title would reach 20, so the
    // member moves whole to the next page.
    const St_PrintLayout moved = Paginate(center, 21, 3);
    ASSERT_EQ(moved.PageCount(), 2);
    EXPECT_EQ(moved.arrPageItem[0].vecGJIndex, (std::vector<std::int32_t>{0, 1}));
    // The moved member opens page 2 fresh, so that page counts as a member start.
    EXPECT_TRUE(moved.arrPageItem[1].bGJStart);
    EXPECT_EQ(moved.arrPageItem[1].vecDataItem,
              (std::vector<St_PrintDataItem>{Part(2, {0}, {true}), Part(3, {0}, {true})}));
}

TEST(PrintDataPages, MemberWithoutMergedLinesTakesOnlyItsTitleRows)
{
    // C = 10, title 2: member 0 has lines but no dots, so no merged line: 2 rows. Member 1's
    // title then ends at 4, and its 30 dots are cut after 6 rows.
    const CGJDataCenterRC center =
        Center({Member(DETECT_ORDINARY, {{"X01", 0}}), Member(DETECT_ORDINARY, {{"X01", 30}})}, false, false, true);
    // The expectation below depends on this: without a merged line, member 0's part lists no lines
    // and costs only its title.
    ASSERT_TRUE(center.vecGJData[0].vecMergedLines.empty());
    const St_PrintLayout layout = Paginate(center, 11, 2);
    ASSERT_EQ(layout.PageCount(), 2);
    EXPECT_EQ(layout.arrPageItem[0].vecDataItem,
              (std::vector<St_PrintDataItem>{Part(0, {}, {}), Part(1, {0}, {false}, 0, 18)}));
}

TEST(PrintDataPages, LineLongerThanAWholePageGoesOverSeveralPages)
{
    // C = 5, title 2: 9 dots on the first page, then 15 a page, then the last one.
    const CGJDataCenterRC center =
        Center({Member(DETECT_ORDINARY, {{"X01", 40}, {"Y01", 2}})}, false, false, true);
    // 40 dots split as 9 + 15 + 15 = 39 before the last page, which finishes with dot 40 and then
    // the whole Y01.
    const St_PrintLayout layout = Paginate(center, 6, 2);
    ASSERT_EQ(layout.PageCount(), 4);
    const std::vector<St_PrintDataItem> expected[] = {
        {Part(0, {0}, {false}, 0, 9)},
        {Part(0, {0}, {}, 31, 15)},  // continued and cut again: dots 10 to 24
        {Part(0, {0}, {}, 16, 15)},
        {Part(0, {0, 1}, {true}, 1, 0)},
    };
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(layout.arrPageItem[i].vecDataItem, expected[i]);
        // Only the first page starts the member. The others open with its resumed part.
        EXPECT_EQ(layout.arrPageItem[i].bGJStart, i == 0);
        EXPECT_EQ(layout.arrPageItem[i].nGJCount, 1);
    }
    EXPECT_TRUE(layout.arrPageItem[1].vecDataItem[0].bContinued);
    EXPECT_TRUE(layout.arrPageItem[1].vecDataItem[0].bCut);
}

TEST(PrintDataPages, LineThatFillsThePageEndsThePartWithoutACut)
{
    // C = 10, title 2: X01 of 21 dots (7 rows) leaves its blank row as the last row; one of 24
    // dots (8 rows) fills the page without its blank row. Either way Y01 starts the next page
    // as a resumed part showing all of its dots, and nothing is cut.
    for (int nDots : {21, 24}) {
        SCOPED_TRACE(nDots);
        const CGJDataCenterRC center =
            Center({Member(DETECT_ORDINARY, {{"X01", nDots}, {"Y01", 5}}), Member(DETECT_ORDINARY, {{"X01", 3}})},
                   false, false, true);
        const St_PrintLayout layout = Paginate(center, 11, 2);
        ASSERT_EQ(layout.PageCount(), 2);
        // X01 fits exactly, so it is whole rather than cut, and nothing of Y01 is on this page.
        EXPECT_EQ(layout.arrPageItem[0].vecDataItem, (std::vector<St_PrintDataItem>{Part(0, {0}, {true})}));
        EXPECT_FALSE(layout.arrPageItem[1].bGJStart);
        EXPECT_EQ(layout.arrPageItem[1].vecDataItem,
                  (std::vector<St_PrintDataItem>{Part(0, {1}, {}, 5, 0), Part(1, {0}, {true})}));
    }
    // Without a next line the member simply ends there.
    const CGJDataCenterRC single =
        Center({Member(DETECT_ORDINARY, {{"X01", 24}}), Member(DETECT_ORDINARY, {{"X01", 3}})}, false, false, true);
    const St_PrintLayout layout = Paginate(single, 11, 2);
    ASSERT_EQ(layout.PageCount(), 2);
    // Member 1 opens page 2 as a start of its own, with no resumed part before it.
    EXPECT_EQ(layout.arrPageItem[1].vecDataItem, (std::vector<St_PrintDataItem>{Part(1, {0}, {true})}));
    EXPECT_TRUE(layout.arrPageItem[1].bGJStart);
}

TEST(PrintDataPages, TitleBlockOfAPageOrMoreGetsAPageOfItsOwn)
{
    // C = 10 and 10 or 12 title rows: each member's title block alone, then its lines resumed.
    const CGJDataCenterRC center = Center({Member(DETECT_ORDINARY, {{"X01", 6}, {"Y01", 4}}),
                                           Member(DETECT_ORDINARY), Member(DETECT_ORDINARY, {{"X01", 2}})},
                                          false, false, true);
    for (int nTitleRows : {10, 12}) {
        SCOPED_TRACE(nTitleRows);
        // Title rows at or above C leave no room for a row after the title, so each title block
        // goes alone on a page.
        const St_PrintLayout layout = Paginate(center, 11, nTitleRows);
        // Member 1 has no lines, so its title page is all it prints. The resumed parts carry every
        // dot of their first line (6 and 2).
        const std::vector<std::vector<St_PrintDataItem>> expected = {
            {Part(0, {}, {})},
            {Part(0, {0, 1}, {true}, 6, 0)},
            {Part(1, {}, {})},
            {Part(2, {}, {})},
            {Part(2, {0}, {}, 2, 0)},
        };
        ASSERT_EQ(layout.PageCount(), 5);
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(layout.arrPageItem[i].vecDataItem, expected[i]) << "page " << i + 1;
    }
}

TEST(PrintDataPages, OneRowPagesShowThreeDotsEach)
{
    // 0, 1 or 2 lines per page all leave one data row.
    const CGJDataCenterRC center = Center({Member(DETECT_ORDINARY, {{"X01", 7}})}, false, false, true);
    for (int nLines : {0, 1, 2}) {
        SCOPED_TRACE(nLines);
        // 0, 1 and 2 lines all give C = 1 with no title rows, so each page shows one row of three
        // dots: 7 dots split as 3 + 3 + 1.
        const St_PrintLayout layout = Paginate(center, nLines, 0);
        ASSERT_EQ(layout.PageCount(), 3);
        EXPECT_EQ(layout.arrPageItem[0].vecDataItem, (std::vector<St_PrintDataItem>{Part(0, {0}, {false}, 0, 3)}));
        EXPECT_EQ(layout.arrPageItem[1].vecDataItem, (std::vector<St_PrintDataItem>{Part(0, {0}, {}, 4, 3)}));
        EXPECT_EQ(layout.arrPageItem[2].vecDataItem, (std::vector<St_PrintDataItem>{Part(0, {0}, {}, 1, 0)}));
    }
}

// --- properties over random members -------------------------------------------------------

// Random members with 0 to 4 merged lines of 0 to 400 dots (lines without dots included, which
// the evaluation never builds but pagination must carry), of random types and table rows.
std::vector<St_GJData> RandomMembers(std::mt19937& random)
{
    // Draws from the inclusive range [lo, hi] using the seeded generator, so every run is
    // repeatable.
    auto uniform = [&random](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    std::vector<St_GJData> members(static_cast<std::size_t>(uniform(0, 8)));
    for (St_GJData& member : members) {
        // Types 0 to 3 follow the four type flags; 4 belongs to none of them.
        member.nDetectType = static_cast<std::int16_t>(uniform(0, 4));  // 4: no known type
        const int nLines = uniform(0, 4);
        for (int k = 0; k < nLines; ++k) {
            // One line in four gets 0 to 4 dots, so empty and one-row lines are common.
            const int nDots = uniform(0, 3) == 0 ? uniform(0, 4) : uniform(0, 400);
            St_LineData line;
            // Alternating names set only each line's direction. All dots are the same.
            line.strLineName = k % 2 ? "Y01" : "X01";
            line.vecPoints.assign(static_cast<std::size_t>(nDots), Dot(50));
            member.vecMergedLines.push_back(line);
        }
        // About four members in five get a raw line, which decides whether the member has table
        // rows at all.
        if (uniform(0, 4) > 0)
            member.vecLines.push_back(Line("X01", {Dot(50)}));
        // Recorded-dot counts run from -1 to 2, so zero and negative counts, which give no row,
        // are exercised.
        member.stResultX.nRecordDots = static_cast<std::int16_t>(uniform(-1, 2));
        member.stResultY.nRecordDots = static_cast<std::int16_t>(uniform(-1, 2));
    }
    return members;
}

CGJDataCenterRC RandomCenter(std::mt19937& random)
{
    // No evaluation runs here: members and merged lines are set directly, and each type flag is on
    // with chance 3 in 4.
    CGJDataCenterRC center{CMemorySettings()};
    center.stPrintSetInfo = DefaultPrintSetInfo();
    center.stPrintSetInfo.bNormalTest = random() % 4 != 0;
    center.stPrintSetInfo.bProfileTest = random() % 4 != 0;
    center.stPrintSetInfo.bGridTest = random() % 4 != 0;
    center.stPrintSetInfo.bFineTest = random() % 4 != 0;
    center.vecGJData = RandomMembers(random);
    return center;
}

// The order the runs must follow: members grouped by type 0 to 3, each group in member order, and
// a type kept only when its flag is set. Type 4 never appears.
std::vector<std::int32_t> ExpectedRunList(const CGJDataCenterRC& center)
{
    const St_PrintSetInfo& printSet = center.stPrintSetInfo;
    const bool flags[] = {printSet.bNormalTest, printSet.bProfileTest, printSet.bGridTest, printSet.bFineTest};
    std::vector<std::int32_t> run;
    for (int type = 0; type < 4; ++type) {
        for (std::size_t i = 0; i < center.vecGJData.size(); ++i) {
            if (flags[type] && center.vecGJData[i].nDetectType == type)
                run.push_back(static_cast<std::int32_t>(i));
        }
    }
    return run;
}

// One printed dot: the merged-line index and the dot's 1-based position in that line. The
// defaulted == lets whole sequences be compared.
struct St_ShownDot {
    std::int32_t nLine;
    std::int64_t nDot;  // from 1
    friend bool operator==(const St_ShownDot&, const St_ShownDot&) = default;
};

// Rows that nDots take at three dots a row, rounded up: 7 dots take 3 rows and 0 dots take 0.
std::int64_t RowsOf(std::int64_t nDots)
{
    return (nDots + 2) / 3;
}

TEST(PrintPaginationProperty, EveryDotOfEveryMemberIsOnExactlyOneDataPageInOrder)
{
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        CGJDataCenterRC center = RandomCenter(random);
        center.stPrintSetInfo.bImage = false;
        center.stPrintSetInfo.bTable = false;
        // A third of the runs on pages with room for one row or none.
        const int nLinesPerPage =
            random() % 3 == 0 ? static_cast<int>(random() % 4) : static_cast<int>(4 + random() % 57);
        // C is the number of data rows a page offers, never below 1. Title rows range from 0 to C
        // + 2, so title blocks of a page or more are covered.
        const std::int64_t C = std::max(nLinesPerPage - 1, 1);
        const int nTitleRows = static_cast<int>(random() % static_cast<unsigned>(C + 3));
        const St_PrintLayout layout = Paginate(center, nLinesPerPage, nTitleRows);

        // Pages as the drawing reads them: per member, the dots shown and the title blocks.
        const std::vector<std::int32_t> run = ExpectedRunList(center);
        std::vector<std::int32_t> memberOrder;
        std::vector<std::vector<St_ShownDot>> shown(center.vecGJData.size());
        std::vector<int> titles(center.vecGJData.size(), 0);
        // Upper bound on pages: one per member, plus one per line and one per row of each line. A
        // layout beyond it would have pages that place nothing new.
        std::int64_t nBound = 0;  // one page per member and per three dots or line is plenty
        for (const std::int32_t m : run) {
            nBound += 1;
            for (const St_LineData& line : center.vecGJData[static_cast<std::size_t>(m)].vecMergedLines)
                nBound += 1 + RowsOf(static_cast<std::int64_t>(line.vecPoints.size()));
        }
        ASSERT_LE(layout.PageCount(), nBound);

        for (std::size_t p = 0; p < layout.arrPageItem.size(); ++p) {
            const St_PrintPageItemInfo& page = layout.arrPageItem[p];
            SCOPED_TRACE(testing::Message() << "page " << p + 1);
            ASSERT_EQ(page.nPageNo, static_cast<std::int32_t>(p + 1));
            ASSERT_EQ(page.nPartType, kData);
            ASSERT_FALSE(page.vecDataItem.empty());
            ASSERT_EQ(page.vecDataItem.size(), page.vecGJIndex.size());
            ASSERT_EQ(page.nGJCount, static_cast<std::int32_t>(page.vecDataItem.size()));
            // bGJStart holds exactly when the page's first part is not resumed.
            EXPECT_EQ(page.bGJStart, !page.vecDataItem.front().bContinued);

            std::int64_t nRows = 0;
            for (std::size_t i = 0; i < page.vecDataItem.size(); ++i) {
                const St_PrintDataItem& part = page.vecDataItem[i];
                ASSERT_EQ(part.nDataGJIndex, page.vecGJIndex[i]);
                ASSERT_EQ(part.bWhole, !part.bContinued && !part.bCut);
                ASSERT_TRUE(i == 0 || !part.bContinued) << "only a page's first part continues";
                ASSERT_TRUE(i + 1 == page.vecDataItem.size() || !part.bCut) << "only a page's last part is cut";
                ASSERT_TRUE(!part.bCut || !part.vecLineIndex.empty());
                ASSERT_TRUE(!part.bContinued || !part.vecLineIndex.empty());
                // Ordinary lines are the ones after a resumed first line. Each has a whole flag,
                // and the flag is false only for a cut last line.
                const std::size_t nOrdinary = part.vecLineIndex.size() - (part.bContinued ? 1 : 0);
                ASSERT_EQ(part.vecLineWhole.size(), nOrdinary);
                for (std::size_t k = 0; k < nOrdinary; ++k) {
                    const bool bLast = k + 1 == nOrdinary;
                    EXPECT_EQ(part.vecLineWhole[k], !(bLast && part.bCut));
                }

                // A resumed part continues the member before it, and any other part opens a
                // member. The resulting sequence must match the run list, with each member once.
                if (memberOrder.empty() || memberOrder.back() != part.nDataGJIndex || !part.bContinued)
                    memberOrder.push_back(part.nDataGJIndex);
                const St_GJData& member = center.vecGJData[static_cast<std::size_t>(part.nDataGJIndex)];
                if (!part.bContinued) {
                    ++titles[static_cast<std::size_t>(part.nDataGJIndex)];
                    nRows += nTitleRows;
                }
                for (std::size_t j = 0; j < part.vecLineIndex.size(); ++j) {
                    const std::int32_t nLine = part.vecLineIndex[j];
                    ASSERT_GE(nLine, 0);
                    ASSERT_LT(static_cast<std::size_t>(nLine), member.vecMergedLines.size());
                    const St_LineData& line = member.vecMergedLines[static_cast<std::size_t>(nLine)];
                    const auto N = static_cast<std::int64_t>(line.vecPoints.size());
                    std::int64_t nFirst = 1;
                    std::int64_t nCount = N;
                    // A resumed first line shows its last nRestPoints dots. For example, N = 40
                    // and rest 31 start at dot 10.
                    if (j == 0 && part.bContinued) {
                        ASSERT_GE(part.nRestPoints, 0);
                        ASSERT_LE(part.nRestPoints, N);
                        nFirst = N - part.nRestPoints + 1;
                        nCount = part.nRestPoints;
                    }
                    // A cut last line shows only nCutPoints dots and must leave at least one dot
                    // for a later page.
                    if (j + 1 == part.vecLineIndex.size() && part.bCut) {
                        ASSERT_GT(part.nCutPoints, 0);
                        ASSERT_LT(part.nCutPoints, nCount) << "a cut leaves dots for the next page";
                        nCount = part.nCutPoints;
                    }
                    const std::int64_t r = RowsOf(nCount);
                    // Dots are counted in whole rows of three from nFirst, capped at N. Cut 15
                    // from dot 10 gives r = 5 and dots 10 to 24.
                    for (std::int64_t d = nFirst; d <= std::min(nFirst + 3 * r - 1, N); ++d)
                        shown[static_cast<std::size_t>(part.nDataGJIndex)].push_back({nLine, d});
                    // Each line costs its rows plus one blank row after it.
                    nRows += r + 1;
                }
            }
            // Rows of title blocks, lines and their blank rows stay within the page, the blank
            // row after its last line aside; a title block may fill a page of its own.
            EXPECT_LE(nRows, std::max<std::int64_t>(C, nTitleRows) + 1);
        }

        // Members appear in run order, and each opens exactly once.
        EXPECT_EQ(memberOrder, run);
        for (const std::int32_t m : run) {
            const St_GJData& member = center.vecGJData[static_cast<std::size_t>(m)];
            std::vector<St_ShownDot> all;
            for (std::size_t k = 0; k < member.vecMergedLines.size(); ++k) {
                for (std::size_t d = 1; d <= member.vecMergedLines[k].vecPoints.size(); ++d)
                    all.push_back({static_cast<std::int32_t>(k), static_cast<std::int64_t>(d)});
            }
            // A member's shown dots over all its pages must be every dot of every merged line,
            // each once, in order.
            EXPECT_EQ(shown[static_cast<std::size_t>(m)], all) << "member " << m;
            EXPECT_EQ(titles[static_cast<std::size_t>(m)], 1) << "member " << m;
        }
        // Stop at the first failing seed so that one fault does not repeat across 400 traces.
        if (HasFailure())
            return;
    }
}

TEST(PrintPaginationProperty, EveryMemberAndRowIsOnExactlyOneTablePage)
{
    for (unsigned seed = 1; seed <= 400; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        CGJDataCenterRC center = RandomCenter(random);
        center.stPrintSetInfo.bImage = false;
        center.stPrintSetInfo.bData = false;
        const int nLinesPerPage =
            random() % 3 == 0 ? static_cast<int>(random() % 4) : static_cast<int>(4 + random() % 12);
        const St_PrintLayout layout = Paginate(center, nLinesPerPage);

        // A member's table rows: none without raw lines, otherwise one for each direction whose
        // recorded-dot count is above zero.
        auto rowsOf = [&center](std::int32_t m) {
            const St_GJData& member = center.vecGJData[static_cast<std::size_t>(m)];
            if (member.vecLines.empty())
                return 0;
            return (member.stResultX.nRecordDots > 0 ? 1 : 0) + (member.stResultY.nRecordDots > 0 ? 1 : 0);
        };
        std::vector<std::int32_t> listed;
        for (std::size_t p = 0; p < layout.arrPageItem.size(); ++p) {
            const St_PrintPageItemInfo& page = layout.arrPageItem[p];
            SCOPED_TRACE(testing::Message() << "page " << p + 1);
            ASSERT_EQ(page.nPageNo, static_cast<std::int32_t>(p + 1));
            ASSERT_EQ(page.nPartType, kTable);
            ASSERT_FALSE(page.vecGJIndex.empty());
            ASSERT_EQ(page.vecTableRow.size(), page.vecGJIndex.size());
            EXPECT_EQ(page.nGJCount, static_cast<std::int32_t>(page.vecGJIndex.size()));
            // Only the first table page carries bFirstPage.
            EXPECT_EQ(page.bFirstPage, p == 0 ? 1 : 0);
            int nRows = 0;
            for (std::size_t i = 0; i < page.vecTableRow.size(); ++i) {
                const St_PrintTableRow& row = page.vecTableRow[i];
                const St_GJData& member = center.vecGJData[static_cast<std::size_t>(row.nGJIndex)];
                ASSERT_EQ(row.nGJIndex, page.vecGJIndex[i]);
                const bool bLines = !member.vecLines.empty();
                EXPECT_EQ(row.bXRow, bLines && member.stResultX.nRecordDots > 0);
                EXPECT_EQ(row.bYRow, bLines && member.stResultY.nRecordDots > 0);
                nRows += (row.bXRow ? 1 : 0) + (row.bYRow ? 1 : 0);
                listed.push_back(row.nGJIndex);
            }
            // Rows stay below nLinesPerPage - 1, unless the page's first member alone is more.
            EXPECT_LE(nRows, std::max(nLinesPerPage - 2, rowsOf(page.vecGJIndex.front())));
            // A page ends only when the next member's rows would not fit on it.
            if (p + 1 < layout.arrPageItem.size()) {
                const int nNext = rowsOf(layout.arrPageItem[p + 1].vecGJIndex.front());
                // A page never begins with a row-less member, because such members join the page
                // before them.
                EXPECT_GT(nNext, 0);
                // A page breaks only when the next member's rows would push the total past
                // nLinesPerPage - 2.
                EXPECT_GE(nRows + nNext, nLinesPerPage - 1);
            }
        }
        // Every member of the run list appears once and in order, including members without rows.
        EXPECT_EQ(listed, ExpectedRunList(center));
        if (HasFailure())
            return;
    }
}

}  // namespace
}  // namespace ferrolens
