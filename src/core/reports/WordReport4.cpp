#include "reports/WordReports.h"

#include "model/GJDataCenterRC.h"
#include "reports/ReportTexts.h"
#include "reports/WordReportCursor.h"
#include "reports/WordSelection.h"
#include "text/NumberFormat.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ferrolens {

namespace {

constexpr int kGoToPage = 1;   // GoTo What: a page
constexpr int kGoToNext = 2;   // GoTo Which: counted on from here (the name decides the page)
constexpr int kPastePage = 0;  // the paste method's one argument

// "%s(Number:%s credential:%s )": Report4's own instrument text, unlike the shared line.
std::string Report4InstrumentText(const St_ProjectInfo& info)
{
    return info.strInstrumentType + "(Number:" + info.strInstrumentId + " credential:" + info.strMountGuardCardID +
           " )";
}

}  // namespace

void BuildReport4(COfficeBridge& office, const CGJDataCenterRC& center, int nRows, const ReportPages& pages)
{
    CWordReportCursor cursor = CWordReportCursor::Start(office);
    CWordSelection& selection = cursor.Selection();
    const St_ProjectInfo& info = center.stProjectInfo;

    // 1. The template's one page to the clipboard; a page for every six rows.
    selection.WholeStory();
    selection.Copy();
    // Without rows (no members, or none with data) the quotient is 0, and the report would keep
    // an unfilled template page; one page with the header still names the project, its parties
    // and the instrument, and its empty result lines show that nothing was measured.
    const int nPages = std::max(CountReportPages(nRows), 1);

    // 2. The copies go after the template's page, each opening a page of its own: the
    // template's first paragraph asks for a new page.
    cursor.Right(1);
    cursor.Paragraph();
    for (int nCopy = 1; nCopy < nPages; ++nCopy)
        selection.Paste(kPastePage);

    // 3. Each page filled in turn.
    const std::string strToday = TodayText();
    const std::string strTestDate = FirstTestDateText(center);
    const std::vector<St_ReportRow> vecNoRows;
    int nSequence = 1;
    for (int nPage = 1; nPage <= nPages; ++nPage) {
        selection.GoTo(kGoToPage, kGoToNext, 0, std::to_string(nPage));
        cursor.Down(1, info.strJianCeUnit);
        cursor.Down(2, FormatPrintf("Page %d/%d", nPage, nPages));

        // The form is a table of label and value cells: each count crosses the mark of the cell
        // just filled (and of its row, at a row's start), the next label and that label's mark.
        cursor.Right(14, info.strProjectName);
        cursor.Right(15, info.strReportId);
        cursor.Right(21, info.strWeiTuoUnit);
        cursor.Right(13, strToday);
        cursor.Right(23, info.strBuildUnit);
        cursor.Right(16, strTestDate);
        cursor.Right(17, info.strDesignUnit);
        cursor.Right(18, "Commission");
        cursor.Right(21, info.strJianLiUnit);
        cursor.Right(20, Report4InstrumentText(info));
        cursor.Right(22, info.strShiGongUnit);
        cursor.Right(17, "GB50204-2002");
        // Past the form's end, the gap and into the heading row, then down to the first result line.
        cursor.Right(5);
        cursor.Down(1);

        const std::size_t nPageIndex = static_cast<std::size_t>(nPage - 1);
        const std::vector<St_ReportRow>& vecRows = nPageIndex < pages.size() ? pages[nPageIndex] : vecNoRows;
        for (const St_ReportRow& row : vecRows) {
            const St_GJData& member = center.vecGJData.at(static_cast<std::size_t>(row.nGJIndex));
            const PagedRowTexts texts = PagedResultsRow(member, row.strDirection, nSequence);
            cursor.Type(texts.front());
            for (std::size_t i = 1; i < texts.size(); ++i)
                cursor.Right(1, texts[i]);
            cursor.Right(2);
            ++nSequence;
        }
        const int nPageRows = static_cast<int>(vecRows.size());
        if (nPageRows < kRowsPerReportPage)
            cursor.Down(kRowsPerReportPage - nPageRows);
    }
}

}  // namespace ferrolens
