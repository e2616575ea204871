#include "reports/WordReports.h"

#include "model/GJDataCenterRC.h"
#include "reports/ReportTexts.h"
#include "reports/WordReportCursor.h"
#include "reports/WordReportParagraphs.h"
#include "reports/WordResultsTable.h"

#include <array>
#include <string>

namespace ferrolens {

namespace {

constexpr int kColumns = 10;

const std::array<std::string, kColumns> kHeaders{
    "Member Name",            "Member Information",     "Design Thickness (mm)", "Minimum Thickness (mm)",
    "Maximum Thickness (mm)", "Average Thickness (mm)", "Qualified Dots",        "Total Dots",
    "Qualified Rate",         "Result",
};

}  // namespace

// Report1: a cover page, a page of test information with the member summary, the project
// information and the results table.
void BuildReport1(COfficeBridge& office, const CGJDataCenterRC& center, int nRows)
{
    const St_ProjectInfo& info = center.stProjectInfo;
    const std::string strToday = TodayText();
    CWordReportCursor cursor = CWordReportCursor::Start(office);

    cursor.Down(4, info.strReportId);
    cursor.Down(5, info.strProjectName);
    cursor.Down(1, info.strWeiTuoUnit);
    cursor.Down(8, info.strJianCeUnit);
    cursor.Down(1, strToday);

    cursor.Down(2);
    cursor.Right(14, info.strProjectName);
    cursor.Right(18, info.strProjectAddress);
    cursor.Right(16, info.strReportId);
    cursor.Right(22, info.strWeiTuoUnit);
    cursor.Right(16, CommissionDateText(info));
    cursor.Right(19, std::to_string(center.vecGJData.size()));
    cursor.Right(17, FirstTestDateText(center));
    cursor.Right(60, "Protection Course Thickness of Rainforcement(Electromagnetic Method)");
    cursor.Right(23, InstrumentLine(info));
    cursor.Right(18, kCodeLine);

    cursor.Down(1);
    TypeMemberSummary(cursor, center);

    cursor.Down(8, ProjectParagraph(center));
    cursor.Down(3);
    cursor.Paragraph();
    cursor.Type("The results of this test are shown in the table below. ");

    // The table has a "Member Name" column before "Member Information": a row that began with
    // the information would put every figure under the heading to its left.
    BuildResultsTable(office, cursor, center, nRows, kColumns, kHeaders, EResultsMemberCells::NameAndInformation);
}

}  // namespace ferrolens
