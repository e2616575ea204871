#pragma once

#include "model/GJDataCenterRC.h"

#include <ostream>

namespace ferrolens::cli {

// The `accept` table: one row per member class with its points, pass rate, points beyond
// 1.5 times the window and verdict, and what a resample asks for.
void PrintLotTable(std::ostream& out, const CGJDataCenterRC& center);

// The same as JSON, one object per class with the cover distribution of its points.
void WriteLotJson(std::ostream& out, const CGJDataCenterRC& center);

}  // namespace ferrolens::cli
