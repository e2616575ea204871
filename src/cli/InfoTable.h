#pragma once

#include "model/GJDataCenterRC.h"

#include <ostream>

namespace ferrolens::cli {

// The `info` table: one row per member and surveyed direction, then a summary line.
void PrintMemberTable(std::ostream& out, const CGJDataCenterRC& center);

}  // namespace ferrolens::cli
