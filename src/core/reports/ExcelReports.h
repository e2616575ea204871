#pragma once

#include "reports/ReportRows.h"

namespace ferrolens {

class CGJDataCenterRC;
class COfficeBridge;

// The Excel report builders: each writes the center into the workbook the bridge holds.
// ExcelE repeats the template's 30-row page nPages times, six rows of `pages` on each.
void BuildExcelE(COfficeBridge& office, const CGJDataCenterRC& center, int nPages, const ReportPages& pages);
// Excel2E: a cover sheet and every thickness of every merged line, six to a row.
void BuildExcel2E(COfficeBridge& office, const CGJDataCenterRC& center);

}  // namespace ferrolens
