#pragma once

#include <string>
#include <string_view>

namespace ferrolens {

// What a text written into a cell becomes, the way a spreadsheet program stores a text that
// is typed or assigned to a cell: numbers are stored as numbers, so that they align, sum and
// format like numbers.
//
// | Text written                                  | Stored as                                   |
// |-----------------------------------------------|---------------------------------------------|
// | ""                                            | empty cell; its format stays                |
// | "12", "-3", "+5", "27.13", ".5", "12.", "1e3" | number                                      |
// | "95.0%", "-12%", "7.25%"                      | number ÷ 100 (0.95, -0.12, 0.0725) with the |
// |                                               | percent format of the decimals written:     |
// |                                               | "0%", "0.0%", "0.00%", ...                  |
// | " 12", "12 ", "1,234", "0x1F", "1e999", "inf" | text                                        |
// | "Φ10@200", "--", "=A1", "2024-5-3", "+12  0"  | text (no formulas, no dates)                |
// | anything, in a cell whose format is "@"       | text, as written                            |
enum class ECellTextKind { Empty, Number, Percent, Text };

struct St_CellTextValue {
    ECellTextKind eKind = ECellTextKind::Empty;
    double fNumber = 0.0;        // Number and Percent (already divided by 100)
    int nPercentDecimals = 0;    // Percent: decimals written after the point
    std::string strText;         // Text
};

St_CellTextValue ClassifyCellText(std::string_view strText);

// The shortest text that reads back as the same double ("0.95", "27.13", "-3").
std::string FormatCellNumber(double fNumber);

// "0%", "0.0%", "0.00%" ...
std::string PercentFormatCode(int nDecimals);

}  // namespace ferrolens
