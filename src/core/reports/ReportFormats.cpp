/*
 * Looks up report formats in kReportFormats and works out their extension and template location.
 * It then runs report generation through the builder chosen by template name, wrapping the builder
 * in the bridge's open and close calls.
 */
#include "reports/ReportFormats.h"

#include "reports/ExcelReports.h"
#include "reports/OfficeBridge.h"
#include "reports/OfficeError.h"
#include "reports/ReportRows.h"
#include "reports/WordReports.h"

#include <algorithm>
#include <string>

namespace ferrolens {

const St_ReportFormat* FindReportFormat(std::string_view strName)
{
    // A linear search; the pointer is into the constexpr array, so it stays valid for the whole
    // program.
    const auto found = std::find_if(kReportFormats.begin(), kReportFormats.end(),
                                    [&](const St_ReportFormat& format) { return format.strName == strName; });
    return found == kReportFormats.end() ? nullptr : &*found;
}

const St_ReportFormat* FindReportTemplate(std::string_view strTemplate)
{
    const auto found = std::find_if(kReportFormats.begin(), kReportFormats.end(),
                                    [&](const St_ReportFormat& format) { return format.strTemplate == strTemplate; });
    return found == kReportFormats.end() ? nullptr : &*found;
}

std::string_view ReportExtension(const St_ReportFormat& format)
{
    // Any kind other than Word is taken as Excel.
    return format.eKind == EReportKind::Word ? ".docx" : ".xlsx";
}

std::filesystem::path EditionTemplatePath(const std::filesystem::path& programFolder, std::string_view strTemplate)
{
    // parent_path climbs one folder only when programFolder has no trailing separator; with one,
    // it just drops that separator.
    return programFolder.parent_path() / std::filesystem::path(std::string(strTemplate));
}

bool GenerateReport(COfficeBridge& office, const CGJDataCenterRC& center, std::string_view strTemplate,
                    const std::filesystem::path& templatePath, const std::filesystem::path& outputPath)
{
    // Counted from the center alone, before anything is opened.
    const int nRows = CountDirectionRows(center);
    if (strTemplate == "ExcelE.xlsx") {
        if (!office.OpenExcelReport(templatePath, outputPath))
            return false;
        // ExcelE takes both the page count derived from the row count and the rows already split
        // into pages.
        const int nPages = CountReportPages(nRows);
        const ReportPages pages = PaginateDirectionRows(center);
        BuildExcelE(office, center, nPages, pages);
        office.CloseExcelReport();
        return true;
    }
    if (strTemplate == "Excel2E.xlsx") {
        if (!office.OpenExcelReport(templatePath, outputPath))
            return false;
        BuildExcel2E(office, center);
        office.CloseExcelReport();
        return true;
    }
    using FnBuilder = void (*)(COfficeBridge&, const CGJDataCenterRC&, int);
    FnBuilder fnBuilder = nullptr;
    // Report4 leaves fnBuilder null and gets the paginated rows in the call below; an unknown
    // template throws before anything is opened, so no output file is made.
    if (strTemplate == "Report1.docx")
        fnBuilder = &BuildReport1;
    else if (strTemplate == "Report2.docx")
        fnBuilder = &BuildReport2;
    else if (strTemplate == "Report3.docx")
        fnBuilder = &BuildReport3;
    else if (strTemplate != "Report4.docx")
        throw COfficeError("No report is made from the template " + std::string(strTemplate));

    if (!office.OpenWordReport(templatePath, outputPath))
        return false;
    if (fnBuilder != nullptr)
        fnBuilder(office, center, nRows);
    else
        BuildReport4(office, center, nRows, PaginateDirectionRows(center));
    office.CloseWordReport();
    return true;
}

}  // namespace ferrolens
