/*
 * Fills Report2's template by walking a CWordReportCursor through it: fixed line and character
 * counts reach each blank of the cover and of the information table, and the project texts are
 * typed there. The rule paragraphs, the results table and the member summary follow, with the
 * selection's font size changed around them. Once all text is in, a continuous section break goes
 * in near the start of every page after the first, and the selection ends back on page 1.
 */
#include "reports/WordReports.h"

#include "model/GJDataCenterRC.h"
#include "reports/OfficeBridge.h"
#include "reports/ReportTexts.h"
#include "reports/WordApplication.h"
#include "reports/WordReportCursor.h"
#include "reports/WordReportParagraphs.h"
#include "reports/WordResultsTable.h"
#include "reports/WordSelection.h"

#include <array>
#include <string>

namespace ferrolens {

namespace {

constexpr int kColumns = 11;
constexpr int kGoToPage = 1;
constexpr int kGoToNext = 2;
constexpr int kContinuousSection = 3;

// These are nine headers for eleven columns. TypeResultsRow passes the two cells left over in each
// row, and Information rows also hold 1 + 8 = 9 texts, so header and data rows line up.
const std::array<std::string, 9> kHeaders{
    "Member Information",    "Design Thickness(mm)", "Minimum Thickness(mm)",
    "Maximum Thickness(mm)", "Average Thickness(mm)", "Qualified Dots",
    "Total Dots",            "Qualified Rate",        "Result",
};

// The texts of the cover stand on underlined lines that these blanks lengthen.
const std::string kLinePadding = "      ";

}  // namespace

// Report2: a cover page, a table of test information with the project paragraph and the
// instrument, the acceptance rule, the results table and the member summary; every page but the
// first begins a section of its own.
void BuildReport2(COfficeBridge& office, const CGJDataCenterRC& center, int nRows)
{
    const St_ProjectInfo& info = center.stProjectInfo;
    const std::string strToday = TodayText();
    const std::string strTestDate = FirstTestDateText(center);
    CWordReportCursor cursor = CWordReportCursor::Start(office);
    CWordSelection& selection = cursor.Selection();

    cursor.Down(10, info.strJianCeUnit);
    cursor.Right(27, info.strReportId);
    cursor.Down(2, "Protection Course Thickness of Rainforcement" + kLinePadding);
    cursor.Down(1, info.strProjectName + kLinePadding);
    cursor.Down(1, info.strWeiTuoUnit + kLinePadding);
    cursor.Down(6, strToday);
    // Moves 15 characters and types nothing; the next Down counts its line from there.
    cursor.Right(15, "");

    cursor.Down(1, info.strJianCeUnit);
    cursor.Right(19, info.strReportId);
    cursor.Right(26, strToday);
    cursor.Right(22, info.strBuildUnit);
    cursor.Right(17, CommissionDateText(info));
    cursor.Right(23, info.strShiGongUnit);
    cursor.Right(19, strTestDate);
    cursor.Right(15, info.strProjectName);
    cursor.Right(16, strTestDate);
    cursor.Right(18, kCodeLine);
    cursor.Right(20, info.strProjectAddress);
    cursor.Right(19, "Electromagnetic Method");
    cursor.Right(25, "");
    cursor.Right(20, "Protection Course Thickness of Rainforcement");
    cursor.Right(25, ProjectParagraph(center));
    cursor.Right(85, InstrumentLine(info));

    cursor.Down(3);
    TypeRuleParagraphs(cursor);

    cursor.Right(139, "The results of this test are shown in the table below. ");
    cursor.Paragraph();

    BuildResultsTable(office, cursor, center, nRows, kColumns, kHeaders, EResultsMemberCells::Information);

    // The table's cells are 9 pt, so the summary after the table is typed at 12 pt; the size goes
    // back to 9 pt once the date is typed.
    selection.Font().SetSize(12.0F);
    cursor.Paragraph();
    TypeMemberSummary(cursor, center);
    cursor.Paragraph();
    cursor.Paragraph();
    cursor.Down(1, strToday);
    selection.Font().SetSize(9.0F);

    // The page count is read once, after all text is typed. For each page from 2 on, GoTo lands at
    // that page, Up 1 moves to the line above, and the break goes in there. With 3 pages, pages 2
    // and 3 get one break each.
    const int nPages = office.WordApplication().PageCount();
    for (int nPage = 2; nPage <= nPages; ++nPage) {
        selection.GoTo(kGoToPage, kGoToNext, 0, std::to_string(nPage));
        cursor.Up(1);
        selection.InsertBreak(kContinuousSection);
    }
    selection.GoTo(kGoToPage, kGoToNext, 0, "1");
}

}  // namespace ferrolens
