#pragma once

#include "reports/ReportRows.h"

namespace ferrolens {

class CGJDataCenterRC;
class COfficeBridge;

// The Word report builders: each walks the cursor of the report document the bridge holds
// through its template and types the center's project information and results there.
// nRows is CountDirectionRows of the center.
void BuildReport1(COfficeBridge& office, const CGJDataCenterRC& center, int nRows);
void BuildReport2(COfficeBridge& office, const CGJDataCenterRC& center, int nRows);
void BuildReport3(COfficeBridge& office, const CGJDataCenterRC& center, int nRows);
// One copy of the template's page per page of six rows of PaginateDirectionRows.
void BuildReport4(COfficeBridge& office, const CGJDataCenterRC& center, int nRows, const ReportPages& pages);

}  // namespace ferrolens
