#pragma once

#include "text/UiText.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace ferrolens {

class CExcelApplication;
class CExcelWorkbook;
class CExcelWorkbooks;
class CExcelWorksheet;
class CExcelWorksheets;
class CWordApplication;
class CWordDocument;
class CWordDocuments;
class CWordSelection;

// What opening a report asks or tells the user.
class IOfficePrompts {
public:
    virtual ~IOfficePrompts() = default;
    // A message with a stop icon that ends the attempt.
    virtual void ShowStop(std::string_view strText) = 0;
    // strText titled "Notice" with OK and Cancel; true for OK.
    virtual bool AskOkCancel(std::string_view strText) = 0;
    // A save dialog for a workbook; nothing when the user cancels.
    virtual std::optional<std::filesystem::path> ChooseWorkbookPath() = 0;
};

// As written; the front end shows them translated (context "Office", see UiText.h).
inline constexpr std::string_view kFileOccupiedText =
    UiTextNoop("Office", "The file is occupied, please close the file first!");
inline constexpr std::string_view kReplaceWorkbookText = UiTextNoop("Office", "File already exists,  replaced?");
inline constexpr std::string_view kReportGeneratedText = UiTextNoop("Office", "A report has been generated!");

// The connection to the word processor and the spreadsheet program for one report: the
// report document or workbook made from its template, stored under the output path at once,
// filled by a report builder through the references below, and stored again, complete, when
// it is closed. Every store goes through a temporary file renamed over the target.
// Calls the engines reject raise COfficeError; so does a reference used while it is empty.
class COfficeBridge {
public:
    explicit COfficeBridge(IOfficePrompts& prompts);
    ~COfficeBridge();
    COfficeBridge(const COfficeBridge&) = delete;
    COfficeBridge& operator=(const COfficeBridge&) = delete;

    // False (after telling the user) when the output is occupied.
    bool OpenWordReport(const std::filesystem::path& templatePath, const std::filesystem::path& outputPath);
    void CloseWordReport();

    bool CreateExcelService();
    // False when the output is occupied, or when an existing output is not to be replaced and
    // no other path was chosen.
    bool OpenExcelReport(const std::filesystem::path& templatePath, const std::filesystem::path& outputPath);
    void CloseExcelReport();

    // Where the last report was stored; empty before a report was opened.
    const std::filesystem::path& ReportPath() const { return m_reportPath; }

    // The references the builders work with.
    CWordApplication& WordApplication() const;
    CWordDocuments& WordDocuments() const;
    CWordDocument& WordDocument() const;
    CWordSelection& WordSelection() const;
    void SetWordSelection(CWordSelection& selection) { m_pWordSelection = &selection; }

    CExcelApplication& ExcelApplication() const;
    CExcelWorkbooks& ExcelWorkbooks() const;
    CExcelWorkbook& ExcelWorkbook() const;
    CExcelWorksheets& ExcelWorksheets() const;
    CExcelWorksheet& ExcelWorksheet() const;
    void SetExcelWorksheet(CExcelWorksheet& worksheet) { m_pExcelWorksheet = &worksheet; }

private:
    bool TestOccupied(const std::filesystem::path& outputPath);
    bool SaveWorkbook(const std::filesystem::path& outputPath);
    void ReleaseWord();
    void ReleaseExcel();

    IOfficePrompts& m_prompts;
    std::filesystem::path m_reportPath;

    std::unique_ptr<CWordApplication> m_pWordApplication;
    CWordDocuments* m_pWordDocuments = nullptr;
    CWordDocument* m_pWordDocument = nullptr;
    CWordSelection* m_pWordSelection = nullptr;

    std::unique_ptr<CExcelApplication> m_pExcelApplication;
    CExcelWorkbooks* m_pExcelWorkbooks = nullptr;
    CExcelWorkbook* m_pExcelWorkbook = nullptr;
    CExcelWorksheets* m_pExcelWorksheets = nullptr;
    CExcelWorksheet* m_pExcelWorksheet = nullptr;
};

}  // namespace ferrolens
