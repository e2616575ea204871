#include "reports/WordReports.h"

#include "reports/OfficeError.h"

// Placeholders until each builder lands in its own file.
namespace ferrolens {

void BuildReport1(COfficeBridge&, const CGJDataCenterRC&, int) { throw COfficeError("Report1 is not available yet"); }
void BuildReport2(COfficeBridge&, const CGJDataCenterRC&, int) { throw COfficeError("Report2 is not available yet"); }
void BuildReport3(COfficeBridge&, const CGJDataCenterRC&, int) { throw COfficeError("Report3 is not available yet"); }

}  // namespace ferrolens
