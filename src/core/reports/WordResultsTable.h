#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolens {

class CGJDataCenterRC;
class COfficeBridge;
class CWordReportCursor;
struct St_GJData;

// The results table of the Word reports: one row of header texts, then one row for each
// member direction with dots, each member's X row before its Y row.

// How a row names its member: by the member information text in one cell; by the name (or
// number) and then the information in two; or by name, type and direction letter in three.
enum class EResultsMemberCells { Information, NameAndInformation, NameTypeDirection };

// The texts of the row of one member direction: its member cells, then design, minimum,
// maximum and average thickness, qualified and total dots, qualified rate and result.
std::vector<std::string> ResultsRowTexts(const St_GJData& member, std::string_view strDirection,
                                         EResultsMemberCells eMemberCells);

// Adds a table of nRows + 1 rows and nColumns columns at the cursor, draws its grid, sets
// every cell to 9 pt and leaves the cursor at the start of its first cell: Tables.Add, the
// borders, select cell (1, 1), right 10 and down nRows extending, Font.Size, right 1, left 11.
void AddResultsTable(COfficeBridge& office, CWordReportCursor& cursor, int nRows, int nColumns);

// Types texts into the cells of the row at the cursor, right 1 between them, and moves on to
// the first cell of the next row. fnBeforeText, when given, runs before each text with its
// index.
void TypeResultsRow(CWordReportCursor& cursor, std::span<const std::string> texts, int nColumns,
                    const std::function<void(std::size_t nIndex)>& fnBeforeText = {});

// The whole table: AddResultsTable, the header row, then the row of every member direction.
void BuildResultsTable(COfficeBridge& office, CWordReportCursor& cursor, const CGJDataCenterRC& center, int nRows,
                       int nColumns, std::span<const std::string> headers, EResultsMemberCells eMemberCells,
                       const std::function<void(std::size_t nIndex)>& fnBeforeHeader = {});

}  // namespace ferrolens
