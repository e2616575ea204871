/*
 * Runs one Word report and one Excel report at a time through owned application objects and plain
 * references into their collections. Builders reach those references through accessors that throw
 * COfficeError when a reference is empty. Opening first checks the output with IsFileOccupied and
 * stops with a message if it is held. Otherwise it drops the previous session, makes the file from
 * the template and stores it at once. Closing stores it again at m_reportPath and releases
 * everything, so calls pair as open, build, close.
 */
#include "reports/OfficeBridge.h"

#include "reports/ExcelApplication.h"
#include "reports/OccupiedFile.h"
#include "reports/OfficeError.h"
#include "reports/WordApplication.h"
#include "reports/WordDocument.h"

#include <system_error>

namespace ferrolens {

namespace {

// Turns an empty reference into COfficeError "<strName>: not connected" instead of a null
// dereference; e.g. WordDocument() before OpenWordReport throws "Word.Document: not connected".
template <typename T>
T& Require(T* pReference, const char* strName)
{
    if (pReference == nullptr)
        throw COfficeError(std::string(strName) + ": not connected");
    return *pReference;
}

// The text reads "<strCall>: <message>", so it names the engine call that refused.
void ThrowOnFailure(const St_IoResult& result, const char* strCall)
{
    if (!result.IsOk())
        throw COfficeError(std::string(strCall) + ": " + result.Message());
}

}  // namespace

COfficeBridge::COfficeBridge(IOfficePrompts& prompts) : m_prompts(prompts) {}

COfficeBridge::~COfficeBridge() = default;

bool COfficeBridge::TestOccupied(const std::filesystem::path& outputPath)
{
    // When occupied, the user sees kFileOccupiedText and the caller returns false without touching
    // the current session.
    if (!IsFileOccupied(outputPath))
        return false;
    m_prompts.ShowStop(kFileOccupiedText);
    return true;
}

bool COfficeBridge::OpenWordReport(const std::filesystem::path& templatePath, const std::filesystem::path& outputPath)
{
    // Checked before ReleaseWord, so a refused open leaves any document already open connected.
    if (TestOccupied(outputPath))
        return false;
    ReleaseWord();
    m_pWordApplication = std::make_unique<CWordApplication>();
    m_pWordApplication->SetVisible(true);
    // Each reference is taken from the one above it, so the order application, documents, document
    // is fixed.
    m_pWordDocuments = &m_pWordApplication->Documents();
    m_pWordDocument = &m_pWordDocuments->Add(templatePath);
    // The output file exists from here on; m_reportPath is set only after this store succeeds.
    ThrowOnFailure(m_pWordDocument->SaveAs(outputPath), "Document.SaveAs");
    m_reportPath = outputPath;
    return true;
}

void COfficeBridge::CloseWordReport()
{
    // Cleared first, so no selection survives even when the store below raises and ReleaseWord is
    // not reached.
    m_pWordSelection = nullptr;
    // The report is complete: store it again with everything typed into it.
    if (m_pWordDocument != nullptr)
        ThrowOnFailure(m_pWordDocument->SaveAs(m_reportPath), "Document.Save");
    ReleaseWord();
}

void COfficeBridge::ReleaseWord()
{
    m_pWordSelection = nullptr;
    m_pWordDocument = nullptr;
    m_pWordDocuments = nullptr;
    // The plain pointers are cleared with the reset, so none is left pointing into an application
    // that was destroyed.
    m_pWordApplication.reset();
}

bool COfficeBridge::CreateExcelService()
{
    m_pExcelApplication = std::make_unique<CExcelApplication>();
    m_pExcelApplication->SetVisible(true);
    m_pExcelApplication->SetCutCopyMode(0);
    return true;
}

bool COfficeBridge::OpenExcelReport(const std::filesystem::path& templatePath, const std::filesystem::path& outputPath)
{
    if (TestOccupied(outputPath))
        return false;
    ReleaseExcel();
    if (!CreateExcelService())
        return false;
    // Same chain as for Word; the worksheet itself stays empty until a builder calls
    // SetExcelWorksheet.
    m_pExcelWorkbooks = &m_pExcelApplication->Workbooks();
    m_pExcelWorkbook = &m_pExcelWorkbooks->Add(templatePath);
    m_pExcelWorksheets = &m_pExcelWorkbook->Worksheets();
    // False here means the user declined to replace and cancelled the save dialog; the workbook
    // stays connected and m_reportPath keeps its earlier value.
    return SaveWorkbook(outputPath);
}

bool COfficeBridge::SaveWorkbook(const std::filesystem::path& outputPath)
{
    std::filesystem::path target = outputPath;
    // With the error_code form, a path whose existence cannot be checked counts as absent and is
    // saved to without asking.
    std::error_code error;
    // The replacing save is atomic, so the old file is not deleted first: a failed save keeps it.
    if (std::filesystem::exists(outputPath, error) && !m_prompts.AskOkCancel(kReplaceWorkbookText)) {
        // Only Cancel on the replace question opens the save dialog; OK keeps outputPath and
        // overwrites it.
        std::optional<std::filesystem::path> chosen = m_prompts.ChooseWorkbookPath();
        // Without a place to store it the report would be lost; nothing is built.
        if (!chosen)
            return false;
        target = *chosen;
    }
    ThrowOnFailure(m_pExcelWorkbook->SaveAs(target), "Workbook.SaveAs");
    // Recorded so CloseExcelReport stores the finished workbook where it was first saved, which
    // may be the chosen path.
    m_reportPath = target;
    return true;
}

void COfficeBridge::CloseExcelReport()
{
    m_pExcelWorksheet = nullptr;
    // The report is complete: store it again with everything written into it.
    if (m_pExcelWorkbook != nullptr)
        ThrowOnFailure(m_pExcelWorkbook->SaveAs(m_reportPath), "Workbook.Save");
    if (m_pExcelApplication)
        m_pExcelApplication->SetCutCopyMode(0);
    ReleaseExcel();
}

void COfficeBridge::ReleaseExcel()
{
    m_pExcelWorksheet = nullptr;
    m_pExcelWorksheets = nullptr;
    m_pExcelWorkbook = nullptr;
    m_pExcelWorkbooks = nullptr;
    m_pExcelApplication.reset();
}

// The selection and the worksheet are set only through SetWordSelection and SetExcelWorksheet, and
// the close and release calls clear them again.
CWordApplication& COfficeBridge::WordApplication() const { return Require(m_pWordApplication.get(), "Word.Application"); }
CWordDocuments& COfficeBridge::WordDocuments() const { return Require(m_pWordDocuments, "Word.Documents"); }
CWordDocument& COfficeBridge::WordDocument() const { return Require(m_pWordDocument, "Word.Document"); }
CWordSelection& COfficeBridge::WordSelection() const { return Require(m_pWordSelection, "Word.Selection"); }
CExcelApplication& COfficeBridge::ExcelApplication() const { return Require(m_pExcelApplication.get(), "Excel.Application"); }
CExcelWorkbooks& COfficeBridge::ExcelWorkbooks() const { return Require(m_pExcelWorkbooks, "Excel.Workbooks"); }
CExcelWorkbook& COfficeBridge::ExcelWorkbook() const { return Require(m_pExcelWorkbook, "Excel.Workbook"); }
CExcelWorksheets& COfficeBridge::ExcelWorksheets() const { return Require(m_pExcelWorksheets, "Excel.Worksheets"); }
CExcelWorksheet& COfficeBridge::ExcelWorksheet() const { return Require(m_pExcelWorksheet, "Excel.Worksheet"); }

}  // namespace ferrolens
