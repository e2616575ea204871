#pragma once

#include "model/GJDataCenterRC.h"

#include <string>

namespace ferrolens::cli {

// The `csv` export: one row per dot with its place in the member type's window.
std::string MakeDotsCsv(const CGJDataCenterRC& center);

}  // namespace ferrolens::cli
