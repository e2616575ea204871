#pragma once

#include "model/GJDataCenterRC.h"

#include <optional>
#include <string>

namespace ferrolens::cli {

struct St_ReportOptions {
    std::string strFormat;                   // a name of kReportFormats
    std::string strOutput;                   // the format's extension is added when it is missing
    bool bForce = false;                     // replace an existing output
    std::optional<std::string> templateDir;  // default: the folder of this program
};

// `report`: one of the six report formats of the center. The report is built beside the
// output and moved over it only when complete, so a failure leaves no partial file and an
// existing output as it was.
int RunReport(CGJDataCenterRC& center, const St_ReportOptions& options);

}  // namespace ferrolens::cli
