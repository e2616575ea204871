#pragma once

#include "reports/ExcelWorkbooks.h"

namespace ferrolens {

// The spreadsheet program the report builders talk to: its open workbooks and its copy mode.
class CExcelApplication {
public:
    CExcelWorkbooks& Workbooks() { return m_workbooks; }
    // There is no window to show; kept so that callers read as they are written.
    void SetVisible(bool) {}
    // 0 ends the copy mode: what was copied can no longer be pasted.
    void SetCutCopyMode(int nMode);

private:
    CExcelWorkbooks m_workbooks;
};

}  // namespace ferrolens
