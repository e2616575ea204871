#pragma once

#include "model/GJDataCenterRC.h"

#include <ostream>
#include <string>
#include <string_view>

namespace ferrolens::cli {

// A CSV field, quoted when it holds a comma, a quote or a line break.
std::string CsvField(std::string_view text);

// The `csv` export: one row per dot with its place in the member type's window.
void WriteDotsCsv(std::ostream& out, const CGJDataCenterRC& center);

}  // namespace ferrolens::cli
