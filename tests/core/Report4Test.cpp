/*
 * Checks the paged report that GenerateReport builds from the packed Report4.docx template. Each
 * test builds a center of members, generates the document into a scratch folder, reads
 * word/document.xml back and cuts its body into pages at every paragraph that carries
 * pageBreakBefore. Within a page, the first table is taken as the form and any later table as the
 * results table; paragraphs before the first table are head lines and the rest are foot lines.
 * ExpectPageFrame checks the frame every page shares, and the tests then check page counts, the
 * "Page n/m" line, running row numbers and single rows cell by cell.
 */
#include "reports/OfficeBridge.h"
#include "reports/OoxmlPackage.h"
#include "reports/ReportFormats.h"
#include "reports/ReportTexts.h"
#include "reports/WordDocument.h"
#include "text/NumberFormat.h"
#include "support/ReportCenters.h"
#include "support/ScriptedOfficePrompts.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace ferrolens {
namespace {

using test::ReportCenter;
using test::ReportMember;
using test::St_ReportMemberPlan;

using TextRows = std::vector<std::vector<std::string>>;

// One page of the report as it reads: the lines above the form, the form, the results table
// (its heading row first) and the lines below it.
struct St_Report4Page {
    std::vector<std::string> vecHead;
    TextRows form;
    TextRows results;
    std::vector<std::string> vecFoot;
};

// Joins the text of every w:t under the node in document order, so text split across several runs
// reads as one string. A node without any w:t gives an empty string.
std::string TextOf(pugi::xml_node node)
{
    std::string text;
    for (const pugi::xpath_node& t : node.select_nodes(".//w:t"))
        text += t.node().text().get();
    return text;
}

// One inner vector per w:tr and one string per direct w:tc child. Because TextOf searches all
// descendants, the text of a table nested in a cell is folded into that cell's string.
TextRows TableTexts(pugi::xml_node table)
{
    TextRows rows;
    for (pugi::xml_node row : table.children("w:tr")) {
        // A row with no cells still adds an empty inner vector, so row indices stay aligned with
        // the w:tr elements.
        std::vector<std::string>& cells = rows.emplace_back();
        for (pugi::xml_node cell : row.children("w:tc"))
            cells.push_back(TextOf(cell));
    }
    return rows;
}

// The body cut into pages where a paragraph asks for a new page.
std::vector<St_Report4Page> ReadPages(const std::filesystem::path& path)
{
    COoxmlPackage package;
    // These are EXPECT rather than ASSERT, so a failed open or read is recorded and the function
    // still returns whatever pages it found, possibly none.
    EXPECT_TRUE(package.OpenFile(path).IsOk());
    pugi::xml_document doc;
    EXPECT_TRUE(package.ReadXml("word/document.xml", doc).IsOk());
    std::vector<St_Report4Page> pages;
    int nTables = 0;
    for (pugi::xml_node block : doc.child("w:document").child("w:body").children()) {
        const std::string_view strName = block.name();
        // A page starts at a paragraph with pageBreakBefore. That same paragraph then falls
        // through to the checks below and becomes the first head line of the new page.
        if (strName == "w:p" && block.child("w:pPr").child("w:pageBreakBefore")) {
            pages.emplace_back();
            // Resetting the count makes the next table on the new page count as its form.
            nTables = 0;
        }
        // Blocks before the first page break are skipped, as are body children other than
        // paragraphs and tables, such as w:sectPr.
        if (pages.empty() || (strName != "w:p" && strName != "w:tbl"))
            continue;
        St_Report4Page& page = pages.back();
        // The first table of a page fills form and every later one overwrites results, so only the
        // last table is kept. Paragraphs that follow the first table, including any between
        // tables, go to vecFoot.
        if (strName == "w:tbl")
            (nTables++ == 0 ? page.form : page.results) = TableTexts(block);
        else
            (nTables == 0 ? page.vecHead : page.vecFoot).push_back(TextOf(block));
    }
    return pages;
}

// The form's labels, row by row: label, value, label, value.
constexpr std::array<std::array<const char*, 2>, 6> kFormLabels{{
    {"Project Name", "Report Number"},
    {"Commissioning Unit", "Report Date"},
    {"Owner of the Project", "Detection Date"},
    {"Designing Unit", "Testing Category"},
    {"Supervising Agency", "Testing Instrument"},
    {"Building Contractor", "Inspection Code"},
}};

// Row 0 of every results table must equal this list exactly, in this order.
const std::vector<std::string> kResultHeadings{"No.",      "Member Place",         "Direction",
                                               "Bar Φd@s", "Design Cover (mm)",    "Average Cover (mm)",
                                               "Dots",     "Average Spacing (mm)", "Qualified Rate"};

// A cast-in-place slab in building 3, entrance 2, level 5, with four dots in each direction
// it has, all inside the window of its design cover of 25 mm.
St_GJData Member(std::string strNum, bool bX, bool bY)
{
    const std::vector<int> dots{24, 26, 25, 27};
    St_ReportMemberPlan plan;
    plan.strNum = std::move(strNum);
    // An empty vector leaves that direction without dots, and the tests rely on such a direction
    // giving no result row.
    plan.vecX = bX ? dots : std::vector<int>{};
    plan.vecY = bY ? dots : std::vector<int>{};
    return ReportMember(plan);
}

std::string Decimals(float fValue, int nDecimals)
{
    // The %.*f format takes its precision from nDecimals, so Decimals(25.5f, 2) gives "25.50".
    // Expected cells are built from the member's computed averages rather than from literal
    // numbers.
    return FormatPrintf("%.*f", nDecimals, static_cast<double>(fValue));
}

class Report4 : public ::testing::Test {
protected:
    // The report of the center as GenerateReport makes it from the packed template.
    std::vector<St_Report4Page> Generate(const CGJDataCenterRC& center)
    {
        test::CScriptedOfficePrompts prompts;
        COfficeBridge office(prompts);
        const std::filesystem::path templatePath = std::filesystem::path(FERROLENS_TEMPLATE_DIR) / "Report4.docx";
        EXPECT_TRUE(std::filesystem::exists(templatePath)) << templatePath;
        EXPECT_TRUE(GenerateReport(office, center, "Report4.docx", templatePath, m_output));
        // Generation must leave the scripted prompts silent, so a run that needed a prompt
        // answered fails here.
        EXPECT_TRUE(prompts.Silent());
        std::vector<St_Report4Page> pages = ReadPages(m_output);
        // The engine counts the pages the same way.
        CWordDocument reopened;
        EXPECT_TRUE(reopened.OpenFile(m_output).IsOk());
        // ReadPages counts only paragraphs marked pageBreakBefore, so this check ties that split
        // to the document engine's own page count.
        EXPECT_EQ(reopened.PageCount(), static_cast<int>(pages.size()));
        return pages;
    }

    test::CScratchFolder m_scratch;
    // Members are initialized in declaration order, so m_scratch exists before this path is built
    // from it.
    std::filesystem::path m_output = m_scratch / "report4.docx";
};

// Every page has the template's frame: four lines, a 6 x 4 form, a heading row and six result
// lines of nine cells.
void ExpectPageFrame(const St_Report4Page& page)
{
    // An ASSERT inside this void helper returns only from the helper; the calling test goes on
    // with its own checks.
    ASSERT_EQ(page.vecHead.size(), 4u);
    EXPECT_EQ(page.vecHead[0], "Construction Engineering Quality Testing");
    EXPECT_EQ(page.vecHead[2], "Test Report on Concrete Cover Thickness of Reinforcement");
    ASSERT_EQ(page.form.size(), kFormLabels.size());
    for (std::size_t nRow = 0; nRow < kFormLabels.size(); ++nRow) {
        ASSERT_EQ(page.form[nRow].size(), 4u);
        EXPECT_EQ(page.form[nRow][0], kFormLabels[nRow][0]);
        EXPECT_EQ(page.form[nRow][2], kFormLabels[nRow][1]);
    }
    // The heading row plus six result lines, so each page holds at most six data rows.
    ASSERT_EQ(page.results.size(), 7u);
    EXPECT_EQ(page.results[0], kResultHeadings);
    for (const std::vector<std::string>& row : page.results)
        EXPECT_EQ(row.size(), 9u);
}

TEST_F(Report4, SevenRowsGiveTwoPagesAndTheSeventhRowOpensTheSecond)
{
    const CGJDataCenterRC center = ReportCenter(
        {Member("1", true, true), Member("2", true, true), Member("3", true, true), Member("4", true, false)});
    const std::vector<St_Report4Page> pages = Generate(center);
    ASSERT_EQ(pages.size(), 2u);
    for (const St_Report4Page& page : pages)
        ExpectPageFrame(page);

    EXPECT_EQ(pages[0].vecHead[3], "Page 1/2");
    EXPECT_EQ(pages[1].vecHead[3], "Page 2/2");
    for (int nRow = 1; nRow <= 6; ++nRow)
        EXPECT_EQ(pages[0].results[nRow][0], std::to_string(nRow));
    // Row 6 is member 3's Y line. The place cell runs the location straight into the member type
    // and number with no separator.
    EXPECT_EQ(pages[0].results[6][1], "Building 3, Entrance 2, Level 5cast-in-place slab3");
    EXPECT_EQ(pages[0].results[6][2], "Y");

    const std::vector<std::string> expectedSeventh{"7",     "Building 3, Entrance 2, Level 5cast-in-place slab4",
                                                   "X",     "Φ12@150",
                                                   "25",    Decimals(center.vecGJData[3].stResultX.fAvgThickness, 2),
                                                   "4",     Decimals(center.vecGJData[3].stResultX.fAvgSpace, 1),
                                                   "100.0%"};
    // Average cover keeps two decimals and average spacing keeps one. All four dots qualify,
    // giving 100.0%.
    EXPECT_EQ(pages[1].results[1], expectedSeventh);
    // The lines the page does not need stay empty.
    for (int nRow = 2; nRow <= 6; ++nRow)
        EXPECT_EQ(pages[1].results[nRow], std::vector<std::string>(9, "")) << "row " << nRow;
}

TEST_F(Report4, AMemberWhoseXRowIsTheSixthHasItsYRowFirstOnTheNextPage)
{
    // Rows 1X 1Y 2X 2Y 3X 4X | 4Y.
    const CGJDataCenterRC center = ReportCenter(
        {Member("1", true, true), Member("2", true, true), Member("3", true, false), Member("4", true, true)});
    // A member's two rows may be split across a page boundary: 4X fills the sixth line and 4Y
    // becomes row 7 on page 2.
    const std::vector<St_Report4Page> pages = Generate(center);
    ASSERT_EQ(pages.size(), 2u);
    for (const St_Report4Page& page : pages)
        ExpectPageFrame(page);

    const std::string strPlace = "Building 3, Entrance 2, Level 5cast-in-place slab4";
    EXPECT_EQ(pages[0].results[6][0], "6");
    EXPECT_EQ(pages[0].results[6][1], strPlace);
    EXPECT_EQ(pages[0].results[6][2], "X");
    EXPECT_EQ(pages[1].results[1][0], "7");
    EXPECT_EQ(pages[1].results[1][1], strPlace);
    EXPECT_EQ(pages[1].results[1][2], "Y");
    EXPECT_EQ(pages[1].vecHead[3], "Page 2/2");
}

TEST_F(Report4, EveryFieldLandsNextToItsLabelOnEveryPage)
{
    const CGJDataCenterRC center = ReportCenter(
        {Member("1", true, true), Member("2", true, true), Member("3", true, true), Member("4", true, true)});
    const std::vector<St_Report4Page> pages = Generate(center);
    ASSERT_EQ(pages.size(), 2u);
    // The report date is the day of generation, so the expected value is computed at run time
    // rather than fixed.
    const std::string strToday = TodayText();
    const std::array<std::array<std::string, 2>, 6> values{{
        {"ProjectName", "ReportId"},
        {"WeiTuoUnit", strToday},
        {"BuildUnit", "2014-03-05"},
        {"DesignUnit", "Commission"},
        {"JianLiUnit", "InstrumentType(Number:InstrumentId credential:CardId )"},
        {"ShiGongUnit", "GB50204-2002"},
    }};
    for (std::size_t nPage = 0; nPage < pages.size(); ++nPage) {
        SCOPED_TRACE("page " + std::to_string(nPage + 1));
        const St_Report4Page& page = pages[nPage];
        ExpectPageFrame(page);
        EXPECT_EQ(page.vecHead[1], "JianCeUnit");
        EXPECT_EQ(page.vecHead[3], "Page " + std::to_string(nPage + 1) + "/2");
        for (std::size_t nRow = 0; nRow < values.size(); ++nRow) {
            // The value sits in the cell right after its label: column 1 for the left label and
            // column 3 for the right one.
            EXPECT_EQ(page.form[nRow][1], values[nRow][0]) << kFormLabels[nRow][0];
            EXPECT_EQ(page.form[nRow][3], values[nRow][1]) << kFormLabels[nRow][1];
        }
    }
    // The second page goes on counting where the first stopped.
    EXPECT_EQ(pages[1].results[1][0], "7");
    EXPECT_EQ(pages[1].results[2][0], "8");
}

TEST_F(Report4, TheRateHasOneDecimalAndAPercentSign)
{
    // Three of seven dots inside the window of a slab designed at 25 mm: 42.857... %.
    St_ReportMemberPlan plan;
    plan.strNum = "9";
    plan.vecX = {25, 26, 24, 60, 61, 62, 60};
    const CGJDataCenterRC center = ReportCenter({ReportMember(plan)});
    const St_GJData& member = center.vecGJData[0];
    // These preconditions are checked before generating, so a failure points at the member data
    // rather than at the report.
    ASSERT_EQ(member.vecXPoints.size(), 7u);
    ASSERT_EQ(member.stResultX.nQualifiedDots, 3);

    const std::vector<St_Report4Page> pages = Generate(center);
    ASSERT_EQ(pages.size(), 1u);
    ExpectPageFrame(pages[0]);
    const std::vector<std::string> expected{
        "1",    "Building 3, Entrance 2, Level 5cast-in-place slab9", "X", "Φ12@150",
        "25",   Decimals(member.stResultX.fAvgThickness, 2),          "7", Decimals(member.stResultX.fAvgSpace, 1),
        "42.9%"};
    EXPECT_EQ(pages[0].results[1], expected);
    EXPECT_EQ(pages[0].vecHead[3], "Page 1/1");
}

// Without rows there is still one page, with its header and no result lines.
void ExpectHeaderOnlyPage(const std::vector<St_Report4Page>& pages)
{
    ASSERT_EQ(pages.size(), 1u);
    const St_Report4Page& page = pages[0];
    ExpectPageFrame(page);
    EXPECT_EQ(page.vecHead[1], "JianCeUnit");
    EXPECT_EQ(page.vecHead[3], "Page 1/1");
    EXPECT_EQ(page.form[0][1], "ProjectName");
    EXPECT_EQ(page.form[5][3], "GB50204-2002");
    // With no data rows, all six result lines keep nine empty cells.
    for (int nRow = 1; nRow <= 6; ++nRow)
        EXPECT_EQ(page.results[static_cast<std::size_t>(nRow)], std::vector<std::string>(9, "")) << "row " << nRow;
}

TEST_F(Report4, NoMembersGiveOnePageWithTheHeaderOnly)
{
    ExpectHeaderOnlyPage(Generate(ReportCenter({})));
}

TEST_F(Report4, MembersWithoutDataGiveOnePageWithTheHeaderOnly)
{
    // Members with no dots in either direction contribute no rows, so the result matches a center
    // with no members at all.
    ExpectHeaderOnlyPage(Generate(ReportCenter({Member("1", false, false), Member("2", false, false)})));
}

TEST_F(Report4, TwentyMemberDirectionsFillFourPagesInOrder)
{
    // Nine members with both directions, then two with X only.
    std::vector<St_GJData> members;
    for (int nMember = 1; nMember <= 11; ++nMember)
        members.push_back(Member(std::to_string(nMember), true, nMember <= 9));
    const std::vector<St_Report4Page> pages = Generate(ReportCenter(std::move(members)));
    ASSERT_EQ(pages.size(), 4u);
    int nSequence = 0;
    for (std::size_t nPage = 0; nPage < pages.size(); ++nPage) {
        SCOPED_TRACE("page " + std::to_string(nPage + 1));
        ExpectPageFrame(pages[nPage]);
        EXPECT_EQ(pages[nPage].vecHead[3], "Page " + std::to_string(nPage + 1) + "/4");
        EXPECT_EQ(pages[nPage].form[0][1], "ProjectName");
        const int nRows = nPage < 3 ? 6 : 2;
        for (int nRow = 1; nRow <= 6; ++nRow) {
            // nSequence advances only on filled rows, so numbering carries on across pages and
            // ends at 20.
            const std::string strExpected = nRow <= nRows ? std::to_string(++nSequence) : "";
            EXPECT_EQ(pages[nPage].results[static_cast<std::size_t>(nRow)][0], strExpected) << "row " << nRow;
        }
    }
    // Page 4 holds member 10's X row and then member 11's X row, so the last filled line names
    // slab11.
    EXPECT_EQ(pages[3].results[2][1], "Building 3, Entrance 2, Level 5cast-in-place slab11");
}

}  // namespace
}  // namespace ferrolens
