#include "reports/WordReports.h"

#include "reports/OfficeError.h"

// Placeholders until each builder lands in its own file.
namespace ferrolens {

void BuildReport4(COfficeBridge&, const CGJDataCenterRC&, int, const ReportPages&)
{
    throw COfficeError("Report4 is not available yet");
}

}  // namespace ferrolens
