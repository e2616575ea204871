#pragma once

#include "model/GJDataCenterRC.h"

#include <optional>
#include <string>

namespace ferrolens::cli {

// `print`: every page of the print job, as the print settings lay it out, into a PDF file.
// With nMember (from 1) only that member is printed, as "current member" does.
int RunPrintToPdf(CGJDataCenterRC& center, const std::string& output, std::optional<int> nMember);

}  // namespace ferrolens::cli
