/*
 * Lays entries out greedily: an entry joins the current row if the row's widths plus gaps still
 * fit fAvailable, otherwise opens a new row; a row's first entry always fits.
 */
#include "graph/LegendRows.h"

namespace ferrolens {

std::vector<std::vector<std::size_t>> LegendRows(const std::vector<double>& widths, double fAvailable, double fGap)
{
    std::vector<std::vector<std::size_t>> rows(1);
    double fUsed = 0.0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (!rows.back().empty() && fUsed + fGap + widths[i] > fAvailable) {
            rows.emplace_back();
            fUsed = 0.0;
        }
        fUsed += (rows.back().empty() ? 0.0 : fGap) + widths[i];
        rows.back().push_back(i);
    }
    return rows;
}

}  // namespace ferrolens
