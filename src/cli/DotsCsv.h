#pragma once

#include "model/GJDataCenterRC.h"

#include <ostream>

namespace ferrolens::cli {

// The `csv` export: one row per dot with its place in the member type's window.
void WriteDotsCsv(std::ostream& out, const CGJDataCenterRC& center);

}  // namespace ferrolens::cli
