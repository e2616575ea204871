#include "reports/ExcelReports.h"

#include "model/GJDataCenterRC.h"
#include "reports/ExcelRange.h"
#include "reports/ExcelWorkbook.h"
#include "reports/ExcelWorksheet.h"
#include "reports/OfficeBridge.h"
#include "reports/ReportTexts.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <array>
#include <string>

namespace ferrolens {

namespace {

// The template's page, A1:M30; its print set-up breaks after every 30 rows, so each copy of the
// page prints on a sheet of its own.
constexpr int kPageRows = 30;

}  // namespace

void BuildExcelE(COfficeBridge& office, const CGJDataCenterRC& center, int nPages, const ReportPages& pages)
{
    // A job without a direction to report still gets the template's one page, its project fields
    // filled over an empty results table: the report then documents what was tested (and that no
    // results came of it) and reads "Page 1/1", not "Page 1/0".
    nPages = std::max(nPages, 1);
    const St_ProjectInfo& info = center.stProjectInfo;

    office.SetExcelWorksheet(office.ExcelWorksheets().Item("Sheet1"));
    CExcelWorksheet& sheet = office.ExcelWorksheet();

    CExcelRange page = sheet.Range("A1", "M30");
    page.Select();
    page.Copy();
    for (int k = 1; k < nPages; ++k) {
        CExcelRange copy =
            sheet.Range(FormatPrintf("A%d", kPageRows * k + 1), FormatPrintf("M%d", kPageRows * (k + 1)));
        copy.Select();
        sheet.Paste(copy);
    }

    const std::string strToday = TodayText();
    const std::string strTestDate = FirstTestDateText(center);
    int nSequence = 1;
    for (int p = 0; p < nPages; ++p) {
        const int r = kPageRows * p;
        sheet.Range(FormatPrintf("A%d", r + 1)).SetItem(1, 1, info.strJianCeUnit);
        sheet.Range(FormatPrintf("L%d", r + 3)).SetItem(1, 1, FormatPrintf("Page %d/%d", p + 1, nPages));

        CExcelRange project = sheet.Range(FormatPrintf("D%d", r + 4), FormatPrintf("F%d", r + 9));
        project.SetItem(1, 1, info.strProjectName);
        project.SetItem(2, 1, info.strWeiTuoUnit);
        project.SetItem(3, 1, info.strBuildUnit);
        project.SetItem(4, 1, info.strDesignUnit);
        project.SetItem(5, 1, info.strJianLiUnit);
        project.SetItem(6, 1, info.strShiGongUnit);

        CExcelRange report = sheet.Range(FormatPrintf("K%d", r + 4), FormatPrintf("M%d", r + 9));
        report.SetItem(1, 1, info.strReportId);
        report.SetItem(2, 1, strToday);
        report.SetItem(3, 1, strTestDate);
        report.SetItem(4, 1, "Commission");
        report.SetItem(5, 1, InstrumentLine(info));
        report.SetItem(6, 1, "GB50204-2002");

        CExcelRange results = sheet.Range(FormatPrintf("A%d", r + 13), FormatPrintf("M%d", r + 18));
        if (static_cast<std::size_t>(p) < pages.size()) {
            int t = 1;
            for (const St_ReportRow& row : pages[static_cast<std::size_t>(p)]) {
                const St_GJData& member = center.vecGJData[static_cast<std::size_t>(row.nGJIndex)];
                // The row's texts in the columns of the form (the others are merged into these).
                constexpr std::array<int, 9> kColumns = {1, 2, 5, 6, 8, 9, 10, 12, 13};
                const PagedRowTexts texts = PagedResultsRow(member, row.strDirection, nSequence);
                for (std::size_t i = 0; i < texts.size(); ++i)
                    results.SetItem(t, kColumns[i], texts[i]);
                ++t;
                ++nSequence;
            }
        }

        sheet.Range(FormatPrintf("A%d", r + 24)).SetItem(1, 1, "        4、Tel: " + info.strLinkPhone);
    }
}

}  // namespace ferrolens
