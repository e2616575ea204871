/*
 * Adds a workbook opened from a template file and looks workbooks up by position from 1. A failed
 * open or a bad position raises COfficeError.
 */
#include "reports/ExcelWorkbooks.h"

#include "reports/OfficeError.h"

namespace ferrolens {

CExcelWorkbook& CExcelWorkbooks::Add(const std::filesystem::path& templatePath)
{
    auto book = std::make_unique<CExcelWorkbook>();
    const St_IoResult result = book->OpenFile(templatePath);
    if (!result.IsOk())
        throw COfficeError("Workbooks.Add: " + result.Message());
    // The book is appended only after it opened, so a failed Add leaves the list unchanged.
    m_vecBooks.push_back(std::move(book));
    return *m_vecBooks.back();
}

CExcelWorkbook& CExcelWorkbooks::Item(int nIndex) const
{
    if (nIndex < 1 || nIndex > Count())
        throw COfficeError("Workbooks.Item: no workbook " + std::to_string(nIndex));
    return *m_vecBooks[static_cast<std::size_t>(nIndex - 1)];
}

}  // namespace ferrolens
