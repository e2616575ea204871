#include "reports/CellReference.h"
#include "reports/ExcelWorkbook.h"
#include "reports/OfficeBridge.h"
#include "reports/OoxmlPackage.h"
#include "reports/ReportFormats.h"
#include "reports/ReportTexts.h"
#include "support/ReportCenters.h"
#include "support/ScriptedOfficePrompts.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace ferrolens {
namespace {

using test::CScratchFolder;
using test::ReportCenter;
using test::ReportMember;

// A finished report read back: shown texts and formats through the engine, and what kind of
// value each cell stores from the sheet parts themselves, as another program reads them.
class CFilledReport {
public:
    explicit CFilledReport(const std::filesystem::path& path)
    {
        const St_IoResult opened = m_book.OpenFile(path);
        EXPECT_TRUE(opened.IsOk()) << opened.Message();
        EXPECT_TRUE(m_package.OpenFile(path).IsOk());
    }

    CExcelWorksheet& Sheet(int nSheet) { return m_book.Worksheets().Item(nSheet); }
    St_CellPos Pos(std::string_view strRef) const { return ParseCellReference(strRef).value(); }

    std::string Text(int nSheet, std::string_view strRef) { return Sheet(nSheet).CellText(Pos(strRef)); }
    std::string Text(std::string_view strRef) { return Text(1, strRef); }

    // "number", "text" or "empty", as stored.
    std::string Kind(int nSheet, std::string_view strRef) const
    {
        pugi::xml_document sheet;
        EXPECT_TRUE(m_package.ReadXml("xl/worksheets/sheet" + std::to_string(nSheet) + ".xml", sheet).IsOk());
        const pugi::xml_node cell = sheet.select_node(("//c[@r='" + std::string(strRef) + "']").c_str()).node();
        const std::string_view strType = cell.attribute("t").as_string();
        if (strType == "s" || strType == "inlineStr" || strType == "str")
            return "text";
        return cell.child("v") ? "number" : "empty";
    }
    std::string Kind(std::string_view strRef) const { return Kind(1, strRef); }

    std::string NumberFormat(int nSheet, std::string_view strRef)
    {
        return m_book.Styles().NumberFormatCode(Sheet(nSheet).CellFormat(Pos(strRef)));
    }
    bool IsBoldItalic(int nSheet, std::string_view strRef)
    {
        const int nFormat = Sheet(nSheet).CellFormat(Pos(strRef));
        EXPECT_EQ(m_book.Styles().IsBold(nFormat), m_book.Styles().IsItalic(nFormat)) << strRef;
        return m_book.Styles().IsBold(nFormat);
    }
    bool IsWrapped(int nSheet, std::string_view strRef)
    {
        return m_book.Styles().IsWrapText(Sheet(nSheet).CellFormat(Pos(strRef)));
    }
    std::vector<std::string> Merges(int nSheet)
    {
        std::vector<std::string> refs;
        for (const St_CellArea& area : Sheet(nSheet).MergedAreas())
            refs.push_back(FormatAreaReference(area));
        return refs;
    }

private:
    CExcelWorkbook m_book;
    COoxmlPackage m_package;
};

class ExcelReports : public ::testing::Test {
protected:
    // The report of the center made from the template the build packed, through the same
    // call the report command makes.
    CFilledReport Generate(std::string_view strTemplate, const CGJDataCenterRC& center)
    {
        const std::filesystem::path templatePath = std::filesystem::path(FERROLENS_TEMPLATE_DIR) / strTemplate;
        const std::filesystem::path output = m_folder / (std::to_string(++m_nReports) + "-" + std::string(strTemplate));
        test::CScriptedOfficePrompts prompts;
        COfficeBridge office(prompts);
        EXPECT_TRUE(GenerateReport(office, center, strTemplate, templatePath, output));
        EXPECT_EQ(office.ReportPath(), output);
        EXPECT_TRUE(prompts.Silent());
        return CFilledReport(output);
    }

    CScratchFolder m_folder{"ferrolens-excel-reports"};
    int m_nReports = 0;
};

// A member of the given type with one X and one Y line of these thicknesses, designed at 25 mm.
St_GJData Member(const std::string& strName, const std::string& strNum, int nGJType, std::vector<int> vecX,
                 std::vector<int> vecY = {})
{
    test::St_ReportMemberPlan stMember;
    stMember.strName = strName;
    stMember.strNum = strNum;
    stMember.nGJType = nGJType;
    stMember.vecX = std::move(vecX);
    stMember.vecY = std::move(vecY);
    return ReportMember(stMember);
}

// Five members with seven directions between them: a slab and a beam with both directions, a
// member without dots, a column with Y dots only and a wall whose X row is the sixth of page 1.
CGJDataCenterRC SevenDirections()
{
    return ReportCenter({
        Member("S1", "1", 0, {24, 26, 41}, {30, 31}),
        Member("B2", "2", 1, {25, 25}, {25}),
        Member("E3", "3", 0, {}),
        Member("C4", "4", 2, {}, {20, 22, 24, 26}),
        Member("W5", "5", 3, {25, 27}, {28}),
    });
}

TEST_F(ExcelReports, ExcelESplitsSevenDirectionsOverTwoCopiesOfThePage)
{
    CFilledReport report = Generate("ExcelE.xlsx", SevenDirections());

    // Page 1 holds six rows, member by member, X before Y; the wall's Y row opens page 2.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Building 3, Entrance 2, Level 5cast-in-place slab1", "X"},
        {"Building 3, Entrance 2, Level 5cast-in-place slab1", "Y"},
        {"Building 3, Entrance 2, Level 5cast-in-place beam2", "X"},
        {"Building 3, Entrance 2, Level 5cast-in-place beam2", "Y"},
        {"Building 3, Entrance 2, Level 5cast-in-place column4", "Y"},
        {"Building 3, Entrance 2, Level 5cast-in-place wall5", "X"},
        {"Building 3, Entrance 2, Level 5cast-in-place wall5", "Y"},
    };
    const std::vector<int> vecRows{13, 14, 15, 16, 17, 18, 43};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string strRow = std::to_string(vecRows[i]);
        EXPECT_EQ(report.Text("A" + strRow), std::to_string(i + 1)) << strRow;
        EXPECT_EQ(report.Text("B" + strRow), expected[i].first) << strRow;
        EXPECT_EQ(report.Text("E" + strRow), expected[i].second) << strRow;
    }
    EXPECT_EQ(report.Text("A44"), "");
    EXPECT_EQ(report.Text("B48"), "");

    for (const int nBase : {0, 30}) {
        auto Ref = [nBase](const char* szCol, int nRow) { return szCol + std::to_string(nBase + nRow); };
        EXPECT_EQ(report.Text(Ref("A", 1)), "JianCeUnit");
        EXPECT_EQ(report.Text(Ref("A", 2)), "Test Report of Concrete Cover to Reinforcement");
        const std::vector<std::string> vecLeft{"ProjectName", "WeiTuoUnit", "BuildUnit",
                                               "DesignUnit",  "JianLiUnit", "ShiGongUnit"};
        const std::vector<std::string> vecRight{"ReportId",   TodayText(), "2014-03-05", "Commission",
                                                "InstrumentType(Number:InstrumentId Certificate:CardId)",
                                                "GB50204-2002"};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(report.Text(Ref("D", 4 + i)), vecLeft[static_cast<std::size_t>(i)]);
            EXPECT_EQ(report.Text(Ref("K", 4 + i)), vecRight[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(report.Text(Ref("A", 24)), "        4、Tel: LinkPhone");
    }
    EXPECT_EQ(report.Text("L3"), "Page 1/2");
    EXPECT_EQ(report.Text("L33"), "Page 2/2");

    // The second page is a copy of the first: row heights, merged areas and cell formats.
    CExcelWorksheet& sheet = report.Sheet(1);
    for (int nRow = 1; nRow <= 30; ++nRow)
        EXPECT_EQ(sheet.RowHeight(nRow + 30), sheet.RowHeight(nRow)) << nRow;
    const std::vector<std::string> merges = report.Merges(1);
    for (const char* szArea : {"A1:M1", "A31:M31", "D4:H4", "D34:H34", "B13:D13", "B43:D43", "J48:K48"})
        EXPECT_NE(std::find(merges.begin(), merges.end(), szArea), merges.end()) << szArea;
    EXPECT_EQ(sheet.CellFormat({43, 13}), sheet.CellFormat({13, 13}));
    // Nothing beyond the two pages.
    EXPECT_EQ(report.Text("A61"), "");
    EXPECT_FALSE(sheet.RowHeight(61).has_value());
}

TEST_F(ExcelReports, ExcelEStoresTheResultFiguresAsNumbers)
{
    CFilledReport report = Generate("ExcelE.xlsx", SevenDirections());

    // The slab's X row: 24, 26 and 41 against 25 mm and the slab's window, -5 to +8.
    const std::vector<std::tuple<std::string, std::string, std::string>> cells{
        {"A13", "1", "number"},       {"B13", "Building 3, Entrance 2, Level 5cast-in-place slab1", "text"},
        {"E13", "X", "text"},         {"F13", "Φ12@150", "text"},
        {"H13", "25", "number"},      {"I13", "30.33", "number"},
        {"J13", "3", "number"},       {"L13", "150", "number"},
        {"M13", "0.667", "number"},
    };
    for (const auto& [strRef, strText, strKind] : cells) {
        EXPECT_EQ(report.Text(strRef), strText) << strRef;
        EXPECT_EQ(report.Kind(strRef), strKind) << strRef;
    }
    // Shown as the figures were written.
    EXPECT_EQ(report.NumberFormat(1, "I13"), "0.00");
    EXPECT_EQ(report.NumberFormat(1, "L13"), "0.0");
    EXPECT_EQ(report.NumberFormat(1, "M13"), "0.0%");
    EXPECT_EQ(report.Text("M14"), "1");
    EXPECT_EQ(report.NumberFormat(1, "M43"), "0.0%");
}

TEST_F(ExcelReports, ExcelEWithoutDirectionsFillsOnePageWithAnEmptyTable)
{
    const std::vector<std::pair<const char*, CGJDataCenterRC>> centers{
        {"no members", ReportCenter({})},
        {"a member without dots", ReportCenter({Member("E1", "1", 0, {})})},
    };
    for (const auto& [szCase, center] : centers) {
        SCOPED_TRACE(szCase);
        CFilledReport report = Generate("ExcelE.xlsx", center);
        EXPECT_EQ(report.Text("A1"), "JianCeUnit");
        EXPECT_EQ(report.Text("L3"), "Page 1/1");
        EXPECT_EQ(report.Text("D4"), "ProjectName");
        EXPECT_EQ(report.Text("K9"), "GB50204-2002");
        EXPECT_EQ(report.Text("A24"), "        4、Tel: LinkPhone");
        for (int nRow = 13; nRow <= 18; ++nRow)
            EXPECT_EQ(report.Kind("A" + std::to_string(nRow)), "empty") << nRow;
        EXPECT_EQ(report.Text("A31"), "");
    }
}

TEST_F(ExcelReports, ExcelERateOfADirectionWithoutDotsIsZero)
{
    // The header recorded dots, but none of them is left in the direction's list.
    CGJDataCenterRC center = ReportCenter({Member("S1", "1", 0, {25, 26})});
    center.vecGJData[0].vecXPoints.clear();

    CFilledReport report = Generate("ExcelE.xlsx", center);
    EXPECT_EQ(report.Text("E13"), "X");
    EXPECT_EQ(report.Text("J13"), "0");
    EXPECT_EQ(report.Text("M13"), "0");
    EXPECT_EQ(report.Kind("M13"), "number");
    EXPECT_EQ(report.NumberFormat(1, "M13"), "0.0%");
}

TEST_F(ExcelReports, Excel2ECoverCarriesTheProjectNextToItsLabels)
{
    for (const bool bMembers : {true, false}) {
        SCOPED_TRACE(bMembers ? "with members" : "without members");
        const CGJDataCenterRC center =
            bMembers ? ReportCenter({Member("S1", "1", 0, {25})}) : ReportCenter({});
        CFilledReport report = Generate("Excel2E.xlsx", center);

        const std::vector<std::pair<std::string, std::string>> cells{
            {"B27", "Client:"},
            {"D27", "WeiTuoUnit"},
            {"D29", "ProjectName"},
            {"D31", "ShiGongUnit"},
            {"D33", "Thickness inspection of cover to Reinforcement at Concrete Structure"},
            {"D35", "Commission"},
            {"B48", "Project name"},
            {"C48", "ProjectName"},
            {"C50", "WeiTuoUnit"},
            {"C52", "ShiGongUnit"},
            {"C54", "Thickness inspection of cover to Reinforcement at Concrete Structure"},
            {"C56", "Thickness sampling inspection of Cover to Reinforcement at major Structure"},
            {"C58", "InstrumentType Rebar Detector"},
            {"G50", "Commission date"},
            {"H50", "20140301"},
            {"H52", bMembers ? "2014-03-05" : ""},
            {"H54", TodayText()},
            {"H56", "Commission"},
            {"C66", bMembers ? ProjectParagraph(center) : ""},
        };
        for (const auto& [strRef, strText] : cells)
            EXPECT_EQ(report.Text(strRef), strText) << strRef;
        // The commission date keeps its eight digits as written.
        EXPECT_EQ(report.Kind(1, "H50"), "text");
        EXPECT_EQ(report.Kind(1, "D25"), "empty");
        EXPECT_TRUE(report.IsWrapped(1, "H52"));
        EXPECT_TRUE(report.IsWrapped(1, "I53"));
    }
}

TEST_F(ExcelReports, Excel2EListsEveryThicknessSixToARow)
{
    // The slab's Y dots are judged against its own design cover, 40 mm.
    St_GJData slab = Member("S1", "1", 0, {19, 20, 25, 33, 34, 25, 25, 25, 25, 25, 25, 25, 21}, {40, 25});
    slab.stResultY.nDesignThickness = 40;
    St_GJData bare = Member("Bare", "7", 4, {});
    bare.strBuildingNum = "9";
    const CGJDataCenterRC center = ReportCenter({slab, bare, Member("1234", "1", 1, {17, 18, 35, 36})});
    CFilledReport report = Generate("Excel2E.xlsx", center);
    auto Row = [&](int nRow) {
        std::vector<std::string> texts;
        for (const char* szCol : {"E", "F", "G", "H", "I", "J"})
            texts.push_back(report.Text(2, szCol + std::to_string(nRow)));
        return texts;
    };
    using Texts = std::vector<std::string>;

    // 13 dots take three rows, 6, 6 and 1; the two Y dots a fourth.
    EXPECT_EQ(Row(5), (Texts{"19", "20", "25", "33", "34", "25"}));
    EXPECT_EQ(Row(6), (Texts{"25", "25", "25", "25", "25", "25"}));
    EXPECT_EQ(Row(7), (Texts{"21", "--", "--", "--", "--", "--"}));
    EXPECT_EQ(Row(8), (Texts{"40", "25", "--", "--", "--", "--"}));
    // The member without dots wrote its cells on row 9 and the next member's replaced them.
    EXPECT_EQ(Row(9), (Texts{"17", "18", "35", "36", "--", "--"}));
    EXPECT_EQ(report.Text(2, "B9"), "Building 3, Entrance 2, Level 5cast-in-place beam");
    EXPECT_EQ(report.Text(2, "C9"), "1234");

    EXPECT_EQ(report.Text(2, "B5"), "Building 3, Entrance 2, Level 5cast-in-place slab");
    EXPECT_EQ(report.Text(2, "C5"), "S1");
    EXPECT_EQ(report.Text(2, "K5"), "25");
    EXPECT_EQ(report.Text(2, "B6"), "");
    // Each member's own type window, upper over lower: slab -5 to +8, beam -7 to +10.
    EXPECT_EQ(report.Text(2, "M5"), "+8           -5");
    EXPECT_EQ(report.Text(2, "M9"), "+10           -7");
    EXPECT_TRUE(report.IsWrapped(2, "M9"));
    EXPECT_EQ(report.NumberFormat(2, "M9"), "@");

    // Outside the window, bold and italic; the window's ends are inside.
    const std::vector<std::pair<std::string, bool>> marks{
        {"E5", true},  {"F5", false}, {"H5", false}, {"I5", true},  {"E7", false}, {"F7", false},
        {"E8", false}, {"F8", true},  {"E9", true},  {"F9", false}, {"G9", false}, {"H9", true},
    };
    for (const auto& [strRef, bMarked] : marks)
        EXPECT_EQ(report.IsBoldItalic(2, strRef), bMarked) << strRef;

    // Numbers are numbers, the member name and the window texts.
    EXPECT_EQ(report.Kind(2, "E5"), "number");
    EXPECT_EQ(report.Kind(2, "K5"), "number");
    EXPECT_EQ(report.Kind(2, "F7"), "text");
    EXPECT_EQ(report.Kind(2, "C9"), "text");
    EXPECT_EQ(report.NumberFormat(2, "C9"), "@");
    EXPECT_EQ(report.Kind(2, "M5"), "text");

    // Every row has the model row's height, borders and merged areas, and so has one spare row
    // below the last, where a last member without dots would write its cells.
    CExcelWorksheet& sheet = report.Sheet(2);
    EXPECT_EQ(Row(10), Texts(6, ""));
    for (int nRow = 6; nRow <= 10; ++nRow) {
        EXPECT_EQ(sheet.RowHeight(nRow), sheet.RowHeight(5)) << nRow;
        EXPECT_EQ(sheet.CellFormat({nRow, 7}), sheet.CellFormat({5, 7})) << nRow;
    }
    const std::vector<std::string> merges = report.Merges(2);
    for (const char* szArea : {"C5:D5", "C9:D9", "K10:L10"})
        EXPECT_NE(std::find(merges.begin(), merges.end(), szArea), merges.end()) << szArea;
    EXPECT_FALSE(sheet.RowHeight(11).has_value());
}

}  // namespace
}  // namespace ferrolens
