#include "reports/ExcelReports.h"

#include "reports/OfficeError.h"

// Placeholders until each builder lands in its own file.
namespace ferrolens {

void BuildExcelE(COfficeBridge&, const CGJDataCenterRC&, int, const ReportPages&)
{
    throw COfficeError("ExcelE is not available yet");
}
void BuildExcel2E(COfficeBridge&, const CGJDataCenterRC&) { throw COfficeError("Excel2E is not available yet"); }

}  // namespace ferrolens
