/*
 * Ending copy mode (0) clears the clipboard of each open workbook; other modes do nothing.
 */
#include "reports/ExcelApplication.h"

namespace ferrolens {

void CExcelApplication::SetCutCopyMode(int nMode)
{
    if (nMode != 0)
        return;
    for (int i = 1; i <= m_workbooks.Count(); ++i)
        m_workbooks.Item(i).ClearClipboard();
}

}  // namespace ferrolens
