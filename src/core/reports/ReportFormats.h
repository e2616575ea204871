#pragma once

#include "text/UiText.h"

#include <array>
#include <filesystem>
#include <string_view>

namespace ferrolens {

class CGJDataCenterRC;
class COfficeBridge;

enum class EReportKind { Word, Excel };

// A report format: the name the user picks and the template it is made from.
struct St_ReportFormat {
    std::string_view strName;
    std::string_view strTemplate;
    EReportKind eKind;
};

// In the order the report dialog lists them (the names translated, see UiText.h); the
// command line takes the names as written.
inline constexpr std::array<St_ReportFormat, 6> kReportFormats{{
    {UiTextNoop("ReportFormats", "Report1"), "Report1.docx", EReportKind::Word},
    {UiTextNoop("ReportFormats", "Report2"), "Report2.docx", EReportKind::Word},
    {UiTextNoop("ReportFormats", "Report3"), "Report3.docx", EReportKind::Word},
    {UiTextNoop("ReportFormats", "Report4"), "Report4.docx", EReportKind::Word},
    {UiTextNoop("ReportFormats", "ExcelE"), "ExcelE.xlsx", EReportKind::Excel},
    {UiTextNoop("ReportFormats", "Excel2E"), "Excel2E.xlsx", EReportKind::Excel},
}};

// By format name or by template name; nothing when there is no such format.
const St_ReportFormat* FindReportFormat(std::string_view strName);
const St_ReportFormat* FindReportTemplate(std::string_view strTemplate);

// The extension of the format's files: ".docx" or ".xlsx".
std::string_view ReportExtension(const St_ReportFormat& format);

// Templates lie in the installation folder, the one above the edition's own folder.
std::filesystem::path EditionTemplatePath(const std::filesystem::path& programFolder, std::string_view strTemplate);

// Makes the report of the center from the template named strTemplate (a name of
// kReportFormats) found at templatePath, stored under outputPath: opens the document or
// workbook, runs the format's builder and closes it again. False when the open operation
// refused (it told the user why); COfficeError when a call failed on the way.
bool GenerateReport(COfficeBridge& office, const CGJDataCenterRC& center, std::string_view strTemplate,
                    const std::filesystem::path& templatePath, const std::filesystem::path& outputPath);

}  // namespace ferrolens
