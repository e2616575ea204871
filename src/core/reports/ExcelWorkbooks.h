#pragma once

#include "reports/ExcelWorkbook.h"
#include "reports/OfficeFileList.h"

namespace ferrolens {

// The open workbooks of the engine.
class CExcelWorkbooks : public COfficeFileList<CExcelWorkbook> {
public:
    CExcelWorkbooks() : COfficeFileList("Workbooks", "workbook") {}
};

}  // namespace ferrolens
