/*
 * Fills Report3's template with a CWordReportCursor: the cover, the project information block, the
 * acceptance rule, the results table, the member summary, and a closing block of date, page
 * number, code line, instrument, test date and tester. The font face and size are set on the
 * selection's font around these parts, so each change holds for the text typed after it.
 */
#include "reports/WordReports.h"

#include "model/GJDataCenterRC.h"
#include "reports/ReportTexts.h"
#include "reports/WordReportCursor.h"
#include "reports/WordReportParagraphs.h"
#include "reports/WordResultsTable.h"
#include "reports/WordSelection.h"

#include <array>
#include <string>

namespace ferrolens {

namespace {

constexpr int kColumns = 11;
constexpr int kPageNumber = 1;

const std::array<std::string, kColumns> kHeaders{
    "Member Name",           "Type",           "Test Direction", "Design Thickness(mm)",
    "Minimum Thickness(mm)", "Maximum Thickness(mm)", "Average Thickness(mm)", "Qualified Dots",
    "Total Dots",            "Qualified Rate", "Result",
};

}  // namespace

// Report3: a cover page, the project information, the acceptance rule, the results table,
// the member summary and the test information at the end.
void BuildReport3(COfficeBridge& office, const CGJDataCenterRC& center, int nRows)
{
    const St_ProjectInfo& info = center.stProjectInfo;
    const std::string strTestDate = FirstTestDateText(center);
    CWordReportCursor cursor = CWordReportCursor::Start(office);
    CWordFont& font = cursor.Selection().Font();

    cursor.Down(8);
    cursor.Right(4, info.strReportId);
    cursor.Down(7, info.strProjectName);
    cursor.Down(2, info.strWeiTuoUnit);
    cursor.Down(2, "Protection Course Thickness of Rainforcement");
    cursor.Right(26, "Electromagnetic Method");
    cursor.Down(2, strTestDate);

    cursor.Down(6, info.strJianCeUnit);
    cursor.Right(16, info.strProjectName);
    // The six fields sit on consecutive lines in this order, each one line below the last.
    for (const std::string* pText : {&info.strBuildUnit, &info.strShiGongUnit, &info.strDesignUnit, &info.strJianLiUnit,
                                     &info.strJianDuUnit, &info.strProjectAddress})
        cursor.Down(1, *pText);

    cursor.Down(3, ProjectParagraph(center));

    cursor.Down(3);
    // The rule paragraphs are typed in the first face; the second face is set back for everything
    // after them.
    font.SetName("楷体");
    TypeRuleParagraphs(cursor);
    font.SetName("宋体");

    cursor.Right(12, "The results of this test are shown in the table below. ");
    cursor.Right(2);

    // There are eleven headers for eleven columns, and NameTypeDirection rows hold 3 + 8 = 11
    // texts, so no row has empty cells. The callback sets 9 pt before the "Type" and "Test
    // Direction" headers, at indexes 1 and 2.
    BuildResultsTable(office, cursor, center, nRows, kColumns, kHeaders, EResultsMemberCells::NameTypeDirection,
                      [&](std::size_t nIndex) {
                          if (nIndex == 1 || nIndex == 2)
                              font.SetSize(9.0F);
                      });

    cursor.Down(1);
    font.SetSize(12.0F);
    TypeMemberSummary(cursor, center);
    cursor.Paragraph();
    cursor.Paragraph();

    cursor.Down(1, TodayText());
    cursor.Right(27);
    // Types, as digits, the value that Information returns for kPageNumber at the cursor's place.
    cursor.Type(std::to_string(cursor.Selection().Information(kPageNumber)));

    cursor.Down(2, kCodeLine);
    cursor.Right(24, InstrumentLine(info));
    cursor.Right(24, strTestDate);
    cursor.Down(3, info.strTester);
    font.SetSize(9.0F);
}

}  // namespace ferrolens
