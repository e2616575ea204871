/*
 * Generates Word reports from three packed templates over a small center of four members, then
 * reads each one back the way a reader sees it and checks fields, cells, tables, fonts and section
 * layout. CReadReport opens the produced package and resolves list labels from numbering.xml. It
 * flattens the body's paragraphs and tables into strings, and each table stands in the paragraph
 * list as a "<table N>" placeholder, so tests can find what follows a heading. MakeReport runs
 * GenerateReport with scripted prompts and expects none to be shown. The fixed rows kMembers and
 * kFigures are combined per template by Joined to match each template's column layout.
 */
#include "model/GJDataCenterRC.h"
#include "reports/OfficeBridge.h"
#include "reports/OoxmlPackage.h"
#include "reports/ReportFormats.h"
#include "reports/ReportTexts.h"
#include "reports/WordDocument.h"
#include "support/MemberBuilders.h"
#include "support/ReportCenters.h"
#include "support/ScriptedOfficePrompts.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace ferrolens {
namespace {

using test::ReportCenter;
using test::ReportMember;

using Cells = std::vector<std::string>;

// A report as its reader sees it: the paragraphs of the body with their list labels (a field
// line's label and its text are separated by a tab), and the tables, cells as text with one
// line per paragraph.
class CReadReport {
public:
    // Reads both parts with EXPECT checks, so a failed open leaves the documents empty and later
    // lookups report their own failures instead of stopping here.
    explicit CReadReport(const std::filesystem::path& path)
    {
        COoxmlPackage package;
        EXPECT_TRUE(package.OpenFile(path).IsOk()) << path;
        EXPECT_TRUE(package.ReadXml("word/document.xml", m_document).IsOk());
        pugi::xml_document numbering;
        EXPECT_TRUE(package.ReadXml("word/numbering.xml", numbering).IsOk());
        // Each abstract numbering keeps only the level text of its first w:lvl, unexpanded, so a
        // template label such as "%1." stays literal and deeper list levels are not resolved.
        std::map<std::string, std::string> abstractLabels;
        for (pugi::xml_node abstract : numbering.child("w:numbering").children("w:abstractNum"))
            abstractLabels[abstract.attribute("w:abstractNumId").value()] =
                abstract.child("w:lvl").child("w:lvlText").attribute("w:val").value();
        // A w:num whose abstract id is missing gets an empty label, because operator[] on
        // abstractLabels inserts an empty string.
        for (pugi::xml_node num : numbering.child("w:numbering").children("w:num"))
            m_mapLabels[num.attribute("w:numId").value()] =
                abstractLabels[num.child("w:abstractNumId").attribute("w:val").value()];

        // Only direct children of the body are walked, so anything other than a paragraph or a
        // table, such as the body's own section properties, is skipped.
        for (pugi::xml_node block : Body().children()) {
            if (std::string_view(block.name()) == "w:p") {
                m_vecParagraphs.push_back(Text(block));
            } else if (std::string_view(block.name()) == "w:tbl") {
                std::vector<Cells> rows;
                for (pugi::xml_node row : block.children("w:tr")) {
                    Cells cells;
                    for (pugi::xml_node cell : row.children("w:tc")) {
                        std::string strCell;
                        for (pugi::xml_node paragraph : cell.children("w:p")) {
                            // Comparing against the cell's first paragraph puts a newline only
                            // between paragraphs, never before the first one. Nested tables in a
                            // cell are not w:p children and are left out.
                            if (paragraph != cell.child("w:p"))
                                strCell += "\n";
                            strCell += Text(paragraph);
                        }
                        cells.push_back(strCell);
                    }
                    rows.push_back(cells);
                }
                m_vecTables.push_back(rows);
                // Placeholders count body tables from 1 in document order, so "<table 2>" is the
                // second table directly under the body.
                m_vecParagraphs.push_back("<table " + std::to_string(m_vecTables.size()) + ">");
            }
        }
    }

    pugi::xml_node Body() const { return m_document.child("w:document").child("w:body"); }

    // The faces and sizes of the runs of a body paragraph or of the table whose first cell
    // holds the text, each once.
    std::set<std::string> RunFonts(const std::string& strText) const
    {
        std::set<std::string> fonts;
        // Returns the fonts of the first matching block only. For a table, only the first
        // paragraph of its first cell is compared, including any list label.
        for (pugi::xml_node block : Body().children()) {
            const bool bTable = std::string_view(block.name()) == "w:tbl";
            const pugi::xml_node first = bTable ? block.select_node("w:tr/w:tc/w:p").node() : block;
            if (std::string_view(block.name()) != "w:p" && !bTable)
                continue;
            if (Text(first) != strText)
                continue;
            // Collects every run that holds text anywhere in the block, so for a table the fonts
            // of all its cells are merged.
            for (const pugi::xpath_node& run : block.select_nodes(".//w:r[w:t]")) {
                // A missing face or size becomes an empty string. "宋体/" therefore means no w:sz,
                // and "/18" means no ascii face with a size of 18 half-points.
                const pugi::xml_node properties = run.node().child("w:rPr");
                fonts.insert(std::string(properties.child("w:rFonts").attribute("w:ascii").value()) + "/" +
                             properties.child("w:sz").attribute("w:val").value());
            }
            return fonts;
        }
        ADD_FAILURE() << "no paragraph or table \"" << strText << "\"";
        return fonts;
    }
    const std::vector<std::string>& Paragraphs() const { return m_vecParagraphs; }

    // The text after the label of the one field line with that label.
    std::string Field(const std::string& strLabel) const
    {
        std::vector<std::string> found;
        for (const std::string& strParagraph : m_vecParagraphs) {
            // The label must be followed directly by the tab that separates it from the value.
            // "Client:\tWeiTuoUnit" yields "WeiTuoUnit".
            if (strParagraph.starts_with(strLabel + "\t"))
                found.push_back(strParagraph.substr(strLabel.size() + 1));
        }
        EXPECT_EQ(found.size(), 1U) << "field lines labelled \"" << strLabel << "\"";
        // When there are several matches, the expectation fails and the first one is still
        // returned.
        return found.empty() ? std::string() : found.front();
    }

    // The cell to the right of the one cell that holds the label.
    std::string CellAfter(const std::string& strLabel) const
    {
        std::vector<std::string> found;
        for (const auto& rows : m_vecTables) {
            for (const Cells& cells : rows) {
                // Stopping one short of the end means a label in a row's last cell never matches,
                // since it has no neighbour.
                for (std::size_t nCell = 0; nCell + 1 < cells.size(); ++nCell) {
                    if (cells[nCell] == strLabel)
                        found.push_back(cells[nCell + 1]);
                }
            }
        }
        EXPECT_EQ(found.size(), 1U) << "cells holding \"" << strLabel << "\"";
        return found.empty() ? std::string() : found.front();
    }

    // The paragraphs that follow the first one with the text.
    std::vector<std::string> After(const std::string& strParagraph, std::size_t nCount) const
    {
        for (std::size_t nIndex = 0; nIndex < m_vecParagraphs.size(); ++nIndex) {
            if (m_vecParagraphs[nIndex] == strParagraph) {
                const auto first = m_vecParagraphs.begin() + static_cast<std::ptrdiff_t>(nIndex + 1);
                // The count is clamped to what remains. With 10 paragraphs and a match at index 8,
                // asking for 3 returns only index 9, and a match on the last paragraph returns
                // nothing.
                return {first, first + static_cast<std::ptrdiff_t>(std::min(nCount, m_vecParagraphs.size() - nIndex - 1))};
            }
        }
        ADD_FAILURE() << "no paragraph \"" << strParagraph << "\"";
        return {};
    }

    // The table whose first cell holds the text.
    const std::vector<Cells>& Table(const std::string& strFirstCell) const
    {
        for (const auto& rows : m_vecTables) {
            if (!rows.empty() && !rows.front().empty() && rows.front().front() == strFirstCell)
                return rows;
        }
        ADD_FAILURE() << "no table starting with \"" << strFirstCell << "\"";
        // A static empty table keeps the returned reference valid after a failure, and the
        // caller's size check then fails on 0 rows.
        static const std::vector<Cells> kNone;
        return kNone;
    }

private:
    std::string Text(pugi::xml_node paragraph) const
    {
        std::string strText;
        // pugixml gives an empty string for a missing node or attribute, so a paragraph without
        // numbering gets no label prefix.
        const char* szNum = paragraph.child("w:pPr").child("w:numPr").child("w:numId").attribute("w:val").value();
        if (*szNum != '\0') {
            const auto found = m_mapLabels.find(szNum);
            // A numId absent from numbering.xml shows as "?" so the paragraph still reads as a
            // list line.
            strText = (found == m_mapLabels.end() ? std::string("?") : found->second) + "\t";
        }
        AppendRunTexts(paragraph, strText);
        return strText;
    }

    // Texts and tabs of the runs, in document order.
    static void AppendRunTexts(pugi::xml_node node, std::string& strText)
    {
        for (pugi::xml_node child : node.children()) {
            const std::string_view strName = child.name();
            // Paragraph properties hold w:tabs/w:tab tab stops, which would otherwise be counted
            // as tab characters in the text.
            if (strName == "w:pPr")
                continue;
            if (strName == "w:t")
                strText += child.text().get();
            else if (strName == "w:tab")
                strText += "\t";
            else
                AppendRunTexts(child, strText);
        }
    }

    // Owns the parsed XML, so Body() and RunFonts read live nodes for as long as the report object
    // lives.
    pugi::xml_document m_document;
    // Maps numId to the unexpanded label text, which Text puts before a tab.
    std::map<std::string, std::string> m_mapLabels;
    // Body paragraphs in order, with "<table N>" in place of each table.
    std::vector<std::string> m_vecParagraphs;
    // Tables as rows of cell strings, indexed by placeholder number minus one.
    std::vector<std::vector<Cells>> m_vecTables;
};

std::filesystem::path TemplatePath(const std::string& strTemplate)
{
    // Joins the template name onto the configured template directory.
    return std::filesystem::path(FERROLENS_TEMPLATE_DIR) / strTemplate;
}

// Makes the report of the format from its packed template as the report command does.
std::filesystem::path MakeReport(const CGJDataCenterRC& center, const std::string& strTemplate,
                                 const test::CScratchFolder& folder)
{
    test::CScriptedOfficePrompts prompts;
    COfficeBridge office(prompts);
    // Each template writes its own "out-" file inside the test's scratch folder.
    const std::filesystem::path output = folder / ("out-" + strTemplate);
    EXPECT_TRUE(GenerateReport(office, center, strTemplate, TemplatePath(strTemplate), output));
    // Fails if generation raised any scripted Office prompt.
    EXPECT_TRUE(prompts.Silent());
    return output;
}

St_LineData ThicknessLine(std::string strName, const std::vector<int>& vecThickness)
{
    std::vector<St_PointData> dots;
    for (int nThickness : vecThickness)
        dots.push_back(test::Dot(nThickness, 150 * static_cast<int>(dots.size() + 1)));
    return test::Line(std::move(strName), std::move(dots));
}

// Four members: a slab with X and Y, a beam with X only and exactly 90 % qualified, tested a
// day before the slab, a member without a name, and a wall with two X lines.
CGJDataCenterRC SmallCenter()
{
    // The slab's X values give min 23, max 27 and average 125/5 = 25.00. Its Y values give min 22,
    // max 40 and average 123/4 = 30.75, with 3 of 4 qualified. Its test date appears in the
    // reports as 2014-03-07.
    St_GJData slab = ReportMember({.strName = "Slab A",
                                   .strNum = "1",
                                   .vecX = {25, 26, 27, 24, 23},
                                   .vecY = {30, 31, 40, 22},
                                   .strTestDate = "14-03-07 10:00:00"});
    // Nine dots of 25 and one of 40 give an average of 265/10 = 26.50 and a 90.00% rate, which the
    // reports still mark Qualified.
    St_GJData beam = ReportMember(
        {.strName = "Beam B", .strNum = "2", .nGJType = 1, .vecX = {25, 25, 25, 25, 25, 25, 25, 25, 25, 40}, .vecY = {}});
    // With an empty name, the reports show the number "C3" in the member name cell.
    St_GJData unnamed = ReportMember({.strName = "", .strNum = "C3", .vecX = {24, 26}, .vecY = {25}});
    St_GJData wall = ReportMember({.strName = "Wall D", .strNum = "4", .nGJType = 3, .vecX = {30, 30}, .vecY = {}});
    // The extra line joins the wall's X figures: 30, 30, 28 and 29 give min 28, max 30 and average
    // 117/4 = 29.25.
    wall.vecLines.push_back(ThicknessLine("X02", {28, 29}));
    return ReportCenter({slab, beam, unnamed, wall});
}

// These texts must match the report character for character, including the two trailing spaces of
// each summary line.
const std::string kItem = "Protection Course Thickness of Rainforcement";
const std::string kSentence = "The results of this test are shown in the table below. ";
const std::string kSummary = "The thickness of the protective layer of 4 members was tested, including: ";
const std::string kSummaryX = "The total number of members for X direction is 4 and the number of qualified members is 4;  ";
// Only the slab and C3 have Y readings, and the slab's Y fails at 75%, so 2 members and 1
// qualified.
const std::string kSummaryY = "The total number of members for Y direction is 2 and the number of qualified members is 1;  ";

// The rows of the four members, their member cells apart: X and Y of the slab, X of the beam
// (9 of 10 dots inside), X and Y of the unnamed member, X of the wall (both lines).
const std::vector<Cells> kFigures = {
    {"25", "23", "27", "25.00", "5", "5", "100.00%", "Qualified"},
    {"25", "22", "40", "30.75", "3", "4", "75.00%", "Unqualified"},
    {"25", "25", "40", "26.50", "9", "10", "90.00%", "Qualified"},
    {"25", "24", "26", "25.00", "2", "2", "100.00%", "Qualified"},
    {"25", "25", "25", "25.00", "1", "1", "100.00%", "Qualified"},
    {"25", "28", "30", "29.25", "4", "4", "100.00%", "Qualified"},
};
// Member name, type and direction of each row of kFigures, in the same order.
const std::vector<Cells> kMembers = {
    {"Slab A", "cast-in-place slab", "X"}, {"Slab A", "cast-in-place slab", "Y"}, {"Beam B", "cast-in-place beam", "X"},
    {"C3", "cast-in-place slab", "X"},     {"C3", "cast-in-place slab", "Y"},     {"Wall D", "cast-in-place wall", "X"},
};

Cells Joined(const Cells& first, const Cells& second, std::size_t nColumns)
{
    Cells cells = first;
    cells.insert(cells.end(), second.begin(), second.end());
    // Pads with empty cells or truncates to the template's width. Report2 has 1 member cell plus 8
    // figures, padded to 11, matching its two empty header cells.
    cells.resize(nColumns);
    return cells;
}

std::string Information(const Cells& member)
{
    // For example, "Slab A cast-in-place slab X", which is the text of Report1's and Report2's
    // member information cell.
    return member[0] + " " + member[1] + " " + member[2];
}

class WordReports : public ::testing::Test {
protected:
    // Each test gets its own scratch folder and a fresh center.
    test::CScratchFolder m_folder{"ferrolens-word-reports"};
    CGJDataCenterRC m_center = SmallCenter();
};

TEST_F(WordReports, Report3TypesEachItemAfterItsLabelAndOneRowPerMemberDirection)
{
    const CReadReport report(MakeReport(m_center, "Report3.docx", m_folder));

    // The report number line sits at a fixed position in this template's paragraphs.
    EXPECT_EQ(report.Paragraphs()[8], "No. ReportId");
    EXPECT_EQ(report.Field("Project Name:"), "ProjectName");
    EXPECT_EQ(report.Field("Client:"), "WeiTuoUnit");
    EXPECT_EQ(report.Field("Test Item:"), kItem);
    EXPECT_EQ(report.Field("Test Standard:"), "GB50204-2002, Appendix E");
    EXPECT_EQ(report.Field("Test Method:"), "Electromagnetic Method");
    EXPECT_EQ(report.Field("Test Date:"), "2014-03-07");
    EXPECT_EQ(report.Field("Testing Laboratory:"), "JianCeUnit");

    EXPECT_EQ(report.CellAfter("Project Name"), "ProjectName");
    EXPECT_EQ(report.CellAfter("Owner"), "BuildUnit");
    EXPECT_EQ(report.CellAfter("Contractor"), "ShiGongUnit");
    EXPECT_EQ(report.CellAfter("Designer"), "DesignUnit");
    EXPECT_EQ(report.CellAfter("Supervisor"), "JianLiUnit");
    EXPECT_EQ(report.CellAfter("Quality Supervision"), "JianDuUnit");
    EXPECT_EQ(report.CellAfter("Project Address"), "ProjectAddress");

    EXPECT_EQ(report.After("1. Project Overview", 1), Cells{ProjectParagraph(m_center)});
    EXPECT_EQ(report.After("2. Test Basis", 3), Cells(kRuleParagraphs.begin(), kRuleParagraphs.end()));
    // The results table is the body's second table, with empty paragraphs around it.
    EXPECT_EQ(report.After("3. Results", 4), (Cells{kSentence, "", "<table 2>", ""}));

    const std::vector<Cells>& table = report.Table("Member Name");
    ASSERT_EQ(table.size(), 1 + kFigures.size());
    EXPECT_EQ(table[0], (Cells{"Member Name", "Type", "Test Direction", "Design Thickness(mm)", "Minimum Thickness(mm)",
                               "Maximum Thickness(mm)", "Average Thickness(mm)", "Qualified Dots", "Total Dots",
                               "Qualified Rate", "Result"}));
    // Report3 puts name, type and direction in separate cells ahead of the eight figures.
    for (std::size_t nRow = 0; nRow < kFigures.size(); ++nRow)
        EXPECT_EQ(table[nRow + 1], Joined(kMembers[nRow], kFigures[nRow], 11)) << "row " << nRow + 1;

    // The rule paragraphs and the lead sentence carry a face but no size of their own, unlike the
    // table header and the summary.
    EXPECT_EQ(report.RunFonts(std::string(kRuleParagraphs[1])), std::set<std::string>{"楷体/"});
    EXPECT_EQ(report.RunFonts(kSentence), std::set<std::string>{"宋体/"});
    EXPECT_EQ(report.RunFonts("Member Name"), std::set<std::string>{"宋体/18"});
    EXPECT_EQ(report.RunFonts(kSummary), std::set<std::string>{"宋体/24"});

    // The summary and its X and Y lines follow the results table, between empty paragraphs.
    EXPECT_EQ(report.After("<table 2>", 5), (Cells{"", kSummary, kSummaryX, kSummaryY, ""}));
    EXPECT_EQ(report.Field("Date of Report:"), TodayText());
    // The results have a page of their own, between the project information and this one.
    EXPECT_EQ(report.After("Date of Report:\t" + TodayText(), 1), Cells{"This test report contains 4 pages."});
    EXPECT_EQ(report.Field("Test Basis:"), std::string(kCodeLine));
    // The instrument line is derived from the center's project information by the shared report
    // texts.
    EXPECT_EQ(report.Field("Instrument (Type/No.):"), InstrumentLine(m_center.stProjectInfo));
    EXPECT_EQ(report.Field("Date of the Site Test:"), "2014-03-07");
    EXPECT_EQ(report.Field("Tested by:"), "Tester");
}

TEST_F(WordReports, Report1FillsItsCoverAndTablesAndKeepsEachRowInATableRow)
{
    const CReadReport report(MakeReport(m_center, "Report1.docx", m_folder));

    EXPECT_EQ(report.Field("Report No.:"), "ReportId");
    EXPECT_EQ(report.Field("Project Name:"), "ProjectName");
    EXPECT_EQ(report.Field("Client:"), "WeiTuoUnit");
    EXPECT_EQ(report.Field("Testing Laboratory:"), "JianCeUnit");
    EXPECT_EQ(report.Field("Date of Issue:"), TodayText());

    EXPECT_EQ(report.CellAfter("Project Name"), "ProjectName");
    EXPECT_EQ(report.CellAfter("Project Address"), "ProjectAddress");
    EXPECT_EQ(report.CellAfter("Report Number"), "ReportId");
    EXPECT_EQ(report.CellAfter("Commissioning Party"), "WeiTuoUnit");
    EXPECT_EQ(report.CellAfter("Date Entrusted"), "2014-03-01");
    EXPECT_EQ(report.CellAfter("Members in Total"), "4");
    EXPECT_EQ(report.CellAfter("Date of Testing"), "2014-03-07");
    EXPECT_EQ(report.CellAfter("Test Item"), kItem + "(Electromagnetic Method)");
    EXPECT_EQ(report.CellAfter("Test Instrument Used"), InstrumentLine(m_center.stProjectInfo));
    EXPECT_EQ(report.CellAfter("Acceptance Code"), std::string(kCodeLine));
    // The summary cell holds three paragraphs, which CReadReport joins with newlines.
    EXPECT_EQ(report.CellAfter("Summary"), kSummary + "\n" + kSummaryX + "\n" + kSummaryY);

    EXPECT_EQ(report.After("1. Project Overview", 1), Cells{ProjectParagraph(m_center)});
    // In Report1, the results table is the third body table.
    EXPECT_EQ(report.After("2. Test Results", 4), (Cells{"", kSentence, "<table 3>", ""}));

    const std::vector<Cells>& table = report.Table("Member Name");
    ASSERT_EQ(table.size(), 1 + kFigures.size());
    EXPECT_EQ(table[0], (Cells{"Member Name", "Member Information", "Design Thickness (mm)", "Minimum Thickness (mm)",
                               "Maximum Thickness (mm)", "Average Thickness (mm)", "Qualified Dots", "Total Dots",
                               "Qualified Rate", "Result"}));
    for (std::size_t nRow = 0; nRow < kFigures.size(); ++nRow)
        EXPECT_EQ(table[nRow + 1], Joined({kMembers[nRow][0], Information(kMembers[nRow])}, kFigures[nRow], 10))
            << "row " << nRow + 1;
    // The header runs have a size but no ascii face.
    EXPECT_EQ(report.RunFonts("Member Name"), std::set<std::string>{"/18"});
}

TEST_F(WordReports, Report2FillsItsPagesAndStartsASectionOnEachPage)
{
    const std::filesystem::path path = MakeReport(m_center, "Report2.docx", m_folder);
    const CReadReport report(path);

    // Laboratory and identification lines sit at fixed positions on this template's cover.
    EXPECT_EQ(report.Paragraphs()[10], "JianCeUnit");
    EXPECT_EQ(report.Paragraphs()[11], "Report Identification No. ReportId");
    // Report2's cover fields end in six spaces after the filled value.
    const std::string kPadding = "      ";
    EXPECT_EQ(report.Field("Test Item:"), kItem + kPadding);
    EXPECT_EQ(report.Field("Project Name:"), "ProjectName" + kPadding);
    EXPECT_EQ(report.Field("Client:"), "WeiTuoUnit" + kPadding);
    EXPECT_EQ(report.Field("Date of Issue:"), TodayText());

    EXPECT_EQ(report.CellAfter("Test Nature"), "Commissioned test");
    EXPECT_EQ(report.CellAfter("Testing Laboratory"), "JianCeUnit");
    EXPECT_EQ(report.CellAfter("Report Serial No."), "ReportId");
    EXPECT_EQ(report.CellAfter("Date of Issue of Report"), TodayText());
    EXPECT_EQ(report.CellAfter("Owner of the Project"), "BuildUnit");
    EXPECT_EQ(report.CellAfter("Date Entrusted"), "2014-03-01");
    EXPECT_EQ(report.CellAfter("Contractor of Project"), "ShiGongUnit");
    EXPECT_EQ(report.CellAfter("Date of the Test"), "2014-03-07");
    EXPECT_EQ(report.CellAfter("Project Title"), "ProjectName");
    EXPECT_EQ(report.CellAfter("Sampling Date"), "2014-03-07");
    EXPECT_EQ(report.CellAfter("Acceptance Code"), std::string(kCodeLine));
    EXPECT_EQ(report.CellAfter("Location of Works"), "ProjectAddress");
    EXPECT_EQ(report.CellAfter("Method of Testing"), "Electromagnetic Method");
    EXPECT_EQ(report.CellAfter("Sample Selection"), "Random");
    EXPECT_EQ(report.CellAfter("Object of Testing"), kItem);
    EXPECT_EQ(report.CellAfter("Description of Project"), ProjectParagraph(m_center));
    EXPECT_EQ(report.CellAfter("Instrument Used"), InstrumentLine(m_center.stProjectInfo));

    EXPECT_EQ(report.After("Assessment Criteria", 3), Cells(kRuleParagraphs.begin(), kRuleParagraphs.end()));

    // Report2's header has two trailing empty cells, so its rows are padded to 11 by Joined.
    const std::vector<Cells>& table = report.Table("Member Information");
    ASSERT_EQ(table.size(), 1 + kFigures.size());
    EXPECT_EQ(table[0], (Cells{"Member Information", "Design Thickness(mm)", "Minimum Thickness(mm)",
                               "Maximum Thickness(mm)", "Average Thickness(mm)", "Qualified Dots", "Total Dots",
                               "Qualified Rate", "Result", "", ""}));
    for (std::size_t nRow = 0; nRow < kFigures.size(); ++nRow)
        EXPECT_EQ(table[nRow + 1], Joined({Information(kMembers[nRow])}, kFigures[nRow], 11)) << "row " << nRow + 1;
    const std::vector<std::string>& paragraphs = report.Paragraphs();
    const auto tableAt = std::find(paragraphs.begin(), paragraphs.end(), "<table 2>");
    ASSERT_NE(tableAt, paragraphs.end());
    // The lead sentence must directly precede the results table.
    EXPECT_EQ(*(tableAt - 1), kSentence);
    EXPECT_EQ(report.After("<table 2>", 6), (Cells{"", kSummary, kSummaryX, kSummaryY, "", ""}));
    EXPECT_EQ(report.Field("Date of Report:"), TodayText());

    // A section begins where each page after the first does; none ends in a table, and the
    // pages stay as they were.
    EXPECT_EQ(report.Body().select_nodes("//w:tbl//w:sectPr").size(), 0U);
    // Only section properties held by direct body paragraphs are counted. The body's trailing
    // w:sectPr does not match this path.
    const pugi::xpath_node_set sections = report.Body().select_nodes("w:p/w:pPr/w:sectPr");
    ASSERT_EQ(sections.size(), 3U);
    for (const pugi::xpath_node& section : sections)
        EXPECT_TRUE(section.node().child("w:footerReference")) << "every section keeps the page footer";
    // Reopens the written file to count its pages independently of CReadReport.
    CWordDocument document;
    ASSERT_TRUE(document.OpenFile(path).IsOk());
    EXPECT_EQ(document.PageCount(), 3);
}

TEST_F(WordReports, ACenterWithoutMembersGivesTheHeaderRowAlone)
{
    const CGJDataCenterRC empty = ReportCenter({});
    // The template, the text of its header's first cell and its column count.
    struct St_Case {
        const char* szTemplate;
        const char* szFirstHeader;
        std::size_t nColumns;
    };
    for (const St_Case& c : {St_Case{"Report1.docx", "Member Name", 10}, St_Case{"Report2.docx", "Member Information", 11},
                             St_Case{"Report3.docx", "Member Name", 11}}) {
        // Labels any failure with the template being checked.
        SCOPED_TRACE(c.szTemplate);
        const CReadReport report(MakeReport(empty, c.szTemplate, m_folder));
        const std::vector<Cells>& table = report.Table(c.szFirstHeader);
        // An empty center leaves only the header row, still at the template's full width.
        ASSERT_EQ(table.size(), 1U);
        EXPECT_EQ(table[0].size(), c.nColumns);
        // A prefix check because Report2 pads the client with spaces.
        EXPECT_TRUE(report.Field("Client:").starts_with("WeiTuoUnit"));
        // Report1 has its summary in the test information table, the others below the results.
        const std::string strSummary = "The thickness of the protective layer of 0 members was tested, including: ";
        if (std::string(c.szTemplate) == "Report1.docx") {
            // With no members, the X and Y summary lines are empty, leaving only the two
            // separating newlines.
            EXPECT_EQ(report.CellAfter("Summary"), strSummary + "\n\n");
        } else {
            // The X and Y lines become empty paragraphs after the summary sentence.
            EXPECT_EQ(report.After("<table 2>", 4), (Cells{"", strSummary, "", ""}));
        }
    }
}

}  // namespace
}  // namespace ferrolens
