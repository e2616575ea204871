/*
 * Builds the results table of the Word reports. AddResultsTable inserts and formats the table and
 * leaves the cursor in its first cell; each TypeResultsRow call then fills one row and ends in the
 * first cell of the next. BuildResultsTable runs them in that order, so each call depends on where
 * the previous one left the cursor. The table gets nRows + 1 rows, so nRows is expected to equal
 * the number of member-direction rows typed.
 */
#include "reports/WordResultsTable.h"

#include "model/GJDataCenterRC.h"
#include "reports/OfficeBridge.h"
#include "reports/ReportTexts.h"
#include "reports/WordDocument.h"
#include "reports/WordReportCursor.h"
#include "reports/WordSelection.h"

namespace ferrolens {

namespace {

constexpr int kCharacter = static_cast<int>(EWordUnit::Character);
constexpr int kLine = static_cast<int>(EWordUnit::Line);
constexpr int kExtend = 1;
constexpr int kSingleLine = 1;
constexpr int kGridLines = 1;
constexpr int kFixedColumns = 0;
constexpr float kTableFontSize = 9.0F;

}  // namespace

// The three modes give 1, 2 or 3 member texts, so with the eight figures a row holds 9, 10 or 11
// texts.
std::vector<std::string> ResultsRowTexts(const St_GJData& member, std::string_view strDirection,
                                         EResultsMemberCells eMemberCells)
{
    std::vector<std::string> texts;
    if (eMemberCells == EResultsMemberCells::Information) {
        texts.push_back(MemberInformationText(member, strDirection));
    } else if (eMemberCells == EResultsMemberCells::NameAndInformation) {
        texts.push_back(MemberNameText(member));
        texts.push_back(MemberInformationText(member, strDirection));
    } else {
        texts.push_back(MemberNameText(member));
        texts.push_back(member.strGJType);
        texts.emplace_back(strDirection);
    }
    const St_DirectionRowTexts figures = DirectionRowTexts(member, strDirection);
    texts.insert(texts.end(), {figures.strDesignThickness, figures.strMinThickness, figures.strMaxThickness,
                               figures.strAvgThickness, figures.strQualifiedDots, figures.strTotalDots,
                               figures.strQualifiedRate, figures.strResult});
    return texts;
}

void AddResultsTable(COfficeBridge& office, CWordReportCursor& cursor, int nRows, int nColumns)
{
    CWordSelection& selection = cursor.Selection();
    CWordTable table = office.WordDocument().Tables().Add(selection, nRows + 1, nColumns, kGridLines, kFixedColumns);
    CWordBorders borders = table.Borders();
    borders.SetInsideLineStyle(kSingleLine);
    borders.SetOutsideLineStyle(kSingleLine);
    borders.SetShadow(false);
    table.Cell(1, 1).Select();
    // The two extending moves widen the selection from cell (1, 1) across the row and nRows lines
    // down, so the size set next reaches the selected cells.
    selection.MoveRight(kCharacter, 10, kExtend);
    selection.MoveDown(kLine, nRows, kExtend);
    selection.Font().SetSize(kTableFontSize);
    cursor.Right(1);
    cursor.Left(11);
}

void TypeResultsRow(CWordReportCursor& cursor, std::span<const std::string> texts, int nColumns,
                    const std::function<void(std::size_t nIndex)>& fnBeforeText)
{
    for (std::size_t nIndex = 0; nIndex < texts.size(); ++nIndex) {
        if (nIndex > 0)
            cursor.Right(1);
        // The callback runs after the move into the cell and before the text, so a font change it
        // makes holds for that text.
        if (fnBeforeText)
            fnBeforeText(nIndex);
        cursor.Type(texts[nIndex]);
    }
    // A row of fewer texts than columns passes its empty cells first, so that every row of
    // texts keeps a table row of its own; then right 1 twice passes the end of the row's last
    // cell and its end-of-row mark.
    const int nEmptyCells = nColumns - static_cast<int>(texts.size());
    // With 9 texts in 11 columns this moves right 2. With as many texts as columns, or more, it
    // does not move.
    if (nEmptyCells > 0)
        cursor.Right(nEmptyCells);
    cursor.Right(1);
    cursor.Right(1);
}

void BuildResultsTable(COfficeBridge& office, CWordReportCursor& cursor, const CGJDataCenterRC& center, int nRows,
                       int nColumns, std::span<const std::string> headers, EResultsMemberCells eMemberCells,
                       const std::function<void(std::size_t nIndex)>& fnBeforeHeader)
{
    AddResultsTable(office, cursor, nRows, nColumns);
    TypeResultsRow(cursor, headers, nColumns, fnBeforeHeader);
    // Data rows get no callback; fnBeforeHeader is passed only for the header row.
    for (const St_GJData& member : center.vecGJData) {
        for (std::string_view strDirection : MemberDirections(member))
            TypeResultsRow(cursor, ResultsRowTexts(member, strDirection, eMemberCells), nColumns);
    }
}

}  // namespace ferrolens
