#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ferrolens {

class CGJDataCenterRC;

// Member directions with data: 1 for each member whose X result recorded dots, 1 more for a
// recorded Y.
int CountDirectionRows(const CGJDataCenterRC& center);

// Members with a merged line whose name holds the direction letter ('X' or 'Y'), each once.
int CountDirectionMembers(const CGJDataCenterRC& center, char cDirection);

// Members whose direction has dots and at least 90 % of them qualified.
int CountQualifiedMembers(const CGJDataCenterRC& center, char cDirection);

// The distinct test dates of the members in order of first appearance, each "YYYY-MM-DD"
// with the century of strCurrentYear (four digits), joined by "、".
std::string GetTestDateText(const CGJDataCenterRC& center, const std::string& strCurrentYear);
// The same with the current local year.
std::string GetTestDateText(const CGJDataCenterRC& center);

// One row of a paged report: a member and one of its directions.
struct St_ReportRow {
    std::int32_t nGJIndex = 0;
    std::string strDirection;  // "X" or "Y"

    friend bool operator==(const St_ReportRow&, const St_ReportRow&) = default;
};
using ReportPages = std::vector<std::vector<St_ReportRow>>;

constexpr int kRowsPerReportPage = 6;

// The member directions with recorded dots, member by member, X before Y, six to a page; a
// member's Y row opens the next page when its X row filled one.
ReportPages PaginateDirectionRows(const CGJDataCenterRC& center);

// Pages of six rows that nRows need (a last page for the remainder).
int CountReportPages(int nRows);

}  // namespace ferrolens
