#include "reports/ExcelReports.h"

#include "evaluation/Evaluation.h"
#include "model/GJDataCenterRC.h"
#include "reports/CellReference.h"
#include "reports/ExcelRange.h"
#include "reports/ExcelWorkbook.h"
#include "reports/ExcelWorksheet.h"
#include "reports/OfficeBridge.h"
#include "reports/ReportTexts.h"
#include "text/NumberFormat.h"

#include <string>
#include <vector>

namespace ferrolens {

namespace {

constexpr std::size_t kDotsPerRow = 6;

// Rows of the thickness table: each merged line takes a row for every six of its dots.
int CountThicknessRows(const CGJDataCenterRC& center)
{
    int nRows = 0;
    for (const St_GJData& member : center.vecGJData) {
        for (const St_LineData& line : member.vecMergedLines)
            nRows += static_cast<int>((line.vecPoints.size() + kDotsPerRow - 1) / kDotsPerRow);
    }
    return nRows;
}

// The design cover the dots of a merged line are judged against: its direction's.
int LineDesignThickness(const St_GJData& member, const St_LineData& line)
{
    return IsYLine(line) ? member.stResultY.nDesignThickness : member.stResultX.nDesignThickness;
}

}  // namespace

void BuildExcel2E(COfficeBridge& office, const CGJDataCenterRC& center)
{
    const St_ProjectInfo& info = center.stProjectInfo;

    office.SetExcelWorksheet(office.ExcelWorksheets().Item(1));
    CExcelWorksheet& cover = office.ExcelWorksheet();

    CExcelRange title = cover.Range("D25", "G36");
    title.SetItem(1, 1, "");
    title.SetItem(3, 1, info.strWeiTuoUnit);
    title.SetItem(5, 1, info.strProjectName);
    title.SetItem(7, 1, info.strShiGongUnit);
    title.SetItem(9, 1, "Thickness inspection of cover to Reinforcement at Concrete Structure");
    title.SetItem(11, 1, "Commission");

    CExcelRange details = cover.Range("C48", "I90");
    details.SetItem(1, 1, info.strProjectName);
    details.SetItem(3, 1, info.strWeiTuoUnit);
    details.SetItem(5, 1, info.strShiGongUnit);
    details.SetItem(7, 1, "Thickness inspection of cover to Reinforcement at Concrete Structure");
    details.SetItem(9, 1, "Thickness sampling inspection of Cover to Reinforcement at major Structure");
    details.SetItem(11, 1, info.strInstrumentType + " Rebar Detector");
    details.SetItem(1, 6, "");
    details.SetItem(3, 6, info.strWeiTuoDate);
    details.SetItem(5, 6, FirstTestDateText(center));
    cover.Range("H52", "I53").SetWrapText(true);
    details.SetItem(7, 6, TodayText());
    details.SetItem(9, 6, "Commission");
    if (!center.vecGJData.empty())
        details.SetItem(19, 1, ProjectParagraph(center));

    office.SetExcelWorksheet(office.ExcelWorksheets().Item(2));
    CExcelWorksheet& sheet = office.ExcelWorksheet();

    CExcelRange model = sheet.Range("B5", "M5");
    model.Select();
    model.Copy();
    // Rows 6 to S + 5 take row 5's format: with row 5 that is one row more than the thickness
    // rows, a spare one where a last member without dots writes its cells.
    const int nRows = CountThicknessRows(center);
    for (int i = 6; i <= nRows + 5; ++i) {
        const std::string strRow = std::to_string(i);
        CExcelRange row = sheet.Range("B" + strRow, "M" + strRow);
        row.Select();
        sheet.Paste(row);
    }

    CExcelRange table = sheet.Range("B5", FormatPrintf("N%d", nRows + 5));
    int q = 0;
    for (const St_GJData& member : center.vecGJData) {
        // The member's type code picks its window, as in the evaluation: the type texts the panel
        // shows name no pair of options.
        const int nLower = GetLowerDeviation(member, center.stOptionInfo);
        const int nUpper = GetUpperDeviation(member, center.stOptionInfo);

        table.SetItem(q + 1, 1, MemberPlaceText(member, false));
        sheet.Range(FormatPrintf("C%d", q + 5)).SetNumberFormatLocal("@");
        table.SetItem(q + 1, 2, MemberNameText(member));
        table.SetItem(q + 1, 10, FormatPrintf("%d", member.stResultX.nDesignThickness));
        CExcelRange window = sheet.Range(FormatPrintf("M%d", q + 5));
        window.SetWrapText(true);
        window.SetNumberFormatLocal("@");
        // Upper above lower once the narrow column wraps the text.
        table.SetItem(q + 1, 12, FormatPrintf("+%d           %d", nUpper, nLower));

        for (const St_LineData& line : member.vecMergedLines) {
            const int nDesign = LineDesignThickness(member, line);
            const std::vector<St_PointData>& dots = line.vecPoints;
            for (std::size_t nFirst = 0; nFirst < dots.size(); nFirst += kDotsPerRow) {
                for (std::size_t k = 0; k < kDotsPerRow; ++k) {
                    const int nCol = 4 + static_cast<int>(k);
                    if (nFirst + k >= dots.size()) {
                        table.SetItem(q + 1, nCol, "--");
                        continue;
                    }
                    const int nThickness = dots[nFirst + k].nThickness;
                    table.SetItem(q + 1, nCol, std::to_string(nThickness));
                    if (nThickness < nDesign + nLower || nThickness > nDesign + nUpper) {
                        CExcelRange cell = sheet.Range(FormatCellReference({q + 5, 5 + static_cast<int>(k)}));
                        cell.Font().SetBold(true);
                        cell.Font().SetItalic(true);
                    }
                }
                ++q;
            }
        }
    }
}

}  // namespace ferrolens
