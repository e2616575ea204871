#pragma once

#include "reports/ExcelWorkbook.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace ferrolens {

// The open workbooks of the engine.
class CExcelWorkbooks {
public:
    // A new workbook from a template; a template that cannot be read raises COfficeError with
    // the reason, naming the file.
    CExcelWorkbook& Add(const std::filesystem::path& templatePath);
    int Count() const { return static_cast<int>(m_vecBooks.size()); }
    CExcelWorkbook& Item(int nIndex) const;  // from 1

private:
    std::vector<std::unique_ptr<CExcelWorkbook>> m_vecBooks;
};

}  // namespace ferrolens
