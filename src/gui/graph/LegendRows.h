#pragma once

#include <cstddef>
#include <vector>

namespace ferrolens {

// A chart legend laid out in rows: the entries (of the given widths, in order) that fit within
// fAvailable, fGap apart, make one row; an entry wider than the room still gets a row of its
// own. The indices of each row's entries, top row first; one empty row for no entries.
std::vector<std::vector<std::size_t>> LegendRows(const std::vector<double>& widths, double fAvailable, double fGap);

}  // namespace ferrolens
