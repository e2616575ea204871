#pragma once

#include "model/GJDataCenterRC.h"

#include <ostream>

namespace ferrolens::cli {

// The `csv --summary` export: one row per member and surveyed direction with its points,
// qualified points, rate and verdict as `info` shows them, and the mean, least and greatest
// cover of its points.
void WriteDirectionSummaryCsv(std::ostream& out, const CGJDataCenterRC& center);

}  // namespace ferrolens::cli
