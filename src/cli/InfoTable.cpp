/*
 * Builds the `info` text table, with one row per surveyed direction of each member. The member's
 * own columns are filled only on its first row and left blank on the rows after it. A member with
 * no surveyed direction gets a single row holding its columns and a "-". While filling rows, the
 * code counts the directions that have dots and how many of those are qualified, and prints both
 * counts after the table.
 */
#include "cli/InfoTable.h"

#include "cli/SurveyedDirections.h"
#include "cli/TextTable.h"
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "text/NumberFormat.h"
#include "text/TextCodec.h"


namespace ferrolens::cli {
namespace {

// With bounds -8 and 10 this gives "-8 to +10". An upper bound of zero or less gets no plus sign,
// so 0 gives "-8 to 0".
std::string WindowText(int nLower, int nUpper)
{
    return std::to_string(nLower) + " to " + (nUpper > 0 ? "+" : "") + std::to_string(nUpper);
}

}  // namespace

void PrintMemberTable(std::ostream& out, const CGJDataCenterRC& center)
{
    CTextTable table({"#", "Number", "Name", "Type", "Detection", "Window", "Dir", "Design", "Dots", "Qualified",
                      "Rate", "Average", "Verdict"},
                     {true, false, false, false, false, false, false, true, true, true, true, true, false});
    int nQualified = 0;
    int nSurveyed = 0;
    for (std::size_t i = 0; i < center.vecGJData.size(); ++i) {
        const St_GJData& member = center.vecGJData[i];
        std::vector<std::string> memberCells = {
            std::to_string(i + 1),
            DisplayText(member.strGJNum),
            DisplayText(member.strGJName),
            CodeName(GetGJTypeName(member.nGJType), member.nGJType),
            CodeName(GetDetectTypeName(member.nDetectType), member.nDetectType),
            WindowText(GetLowerDeviation(member, center.stOptionInfo), GetUpperDeviation(member, center.stOptionInfo)),
        };
        bool bFirstRow = true;
        for (const St_SurveyedDirection& direction : SurveyedDirections(member)) {
            // Later rows of the same member get the same number of empty cells, so the direction
            // columns still line up under their headings.
            std::vector<std::string> cells = bFirstRow ? memberCells : std::vector<std::string>(memberCells.size());
            bFirstRow = false;
            const bool bQualified = IsDirectionQualified(*direction.result, direction.nDots);
            cells.push_back(direction.Name());
            cells.push_back(std::to_string(direction.result->nDesignThickness));
            cells.push_back(std::to_string(direction.nDots));
            cells.push_back(std::to_string(direction.result->nQualifiedDots));
            cells.push_back(FormatTwoDecimals(CalcQualifiedRate(*direction.result, direction.nDots)) + "%");
            // With no dots, the average and verdict columns show "-" and "no dots" rather than the
            // stored values.
            cells.push_back(direction.nDots ? FormatTwoDecimals(direction.result->fAvgThickness) : "-");
            cells.push_back(direction.nDots == 0 ? "no dots" : bQualified ? "Qualified" : "Unqualified");
            // Directions without dots are listed but left out of both counts, so the "of N" in the
            // summary counts only directions that have dots.
            if (direction.nDots > 0) {
                ++nSurveyed;
                nQualified += bQualified ? 1 : 0;
            }
            table.AddRow(std::move(cells));
        }
        // bFirstRow is still true only when SurveyedDirections returned nothing. The "-" fills the
        // Dir column, and AddRow pads the remaining columns with empty cells.
        if (bFirstRow) {
            memberCells.push_back("-");
            table.AddRow(std::move(memberCells));
        }
    }
    table.Print(out);
    out << center.vecGJData.size() << " member" << (center.vecGJData.size() == 1 ? "" : "s") << "; " << nQualified
        << " of " << nSurveyed << " surveyed direction" << (nSurveyed == 1 ? "" : "s") << " qualified (at least 90 % of the dots inside the window)\n";
}

}  // namespace ferrolens::cli
