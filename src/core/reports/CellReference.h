#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ferrolens {

// A cell by its 1-based row and column.
struct St_CellPos {
    int nRow = 1;
    int nCol = 1;
    bool operator==(const St_CellPos&) const = default;
};

// A rectangle of cells, corners included, first corner top-left.
struct St_CellArea {
    St_CellPos stFirst;
    St_CellPos stLast;
    bool operator==(const St_CellArea&) const = default;

    int RowCount() const { return stLast.nRow - stFirst.nRow + 1; }
    int ColCount() const { return stLast.nCol - stFirst.nCol + 1; }
    bool Contains(St_CellPos pos) const;
    bool Overlaps(const St_CellArea& other) const;
};

// The sheet limits of the format: 1048576 rows, columns A to XFD.
constexpr int kMaxSheetRow = 1048576;
constexpr int kMaxSheetCol = 16384;

// "A1", "xfd1048576", "$B$7"; nothing for anything else.
std::optional<St_CellPos> ParseCellReference(std::string_view strRef);
// "A1", "A1:M30" (corners in any order), or a single cell; nothing when malformed.
std::optional<St_CellArea> ParseAreaReference(std::string_view strRef);

std::string ColumnLetters(int nCol);
std::string FormatCellReference(St_CellPos pos);
// FormatCellReference without a string of its own, for writing many cells.
void AppendCellReference(std::string& out, St_CellPos pos);
std::string FormatAreaReference(const St_CellArea& area);  // "B2" for one cell

// The decimal digits of a whole number, without a string of their own (row numbers, indices
// of the sheet's XML).
void AppendDecimal(std::string& out, int nNumber);

}  // namespace ferrolens
