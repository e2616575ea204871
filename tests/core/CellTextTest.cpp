/*
 * Table-driven checks of cell text handling. ClassifyCellText sorts a cell's text into empty,
 * number, percentage or plain text, and FormatCellNumber and PercentFormatCode turn the stored
 * values back into text. ParseAreaReference, ColumnLetters and FormatAreaReference convert between
 * A1-style references and row and column numbers. SCOPED_TRACE tags each case with its input, so a
 * failure names the text that caused it.
 */
#include "reports/CellReference.h"
#include "reports/CellText.h"

#include <gtest/gtest.h>

namespace ferrolens {
namespace {

TEST(CellText, TextsBecomeNumbersPercentagesOrTexts)
{
    // szStored is compared in two ways: for Text cases with the kept string, and for Number and
    // Percent cases with FormatCellNumber of the parsed value.
    struct St_Case {
        const char* szText;
        ECellTextKind eKind;
        const char* szStored;  // number as stored, or the text
        int nPercentDecimals;
    };
    // A percentage is stored divided by 100, together with the count of decimals it was written
    // with: "7.25%" gives 0.0725 with 2 decimals. Surrounding spaces, thousands commas, hex, an
    // exponent that overflows, inf, nan, a lone sign, point or percent sign, and formulas all stay
    // as text.
    const St_Case cases[] = {
        {"", ECellTextKind::Empty, "", 0},
        {"12", ECellTextKind::Number, "12", 0},
        {"27.13", ECellTextKind::Number, "27.13", 0},
        {"-3", ECellTextKind::Number, "-3", 0},
        {"+5", ECellTextKind::Number, "5", 0},
        {".5", ECellTextKind::Number, "0.5", 0},
        {"12.", ECellTextKind::Number, "12", 0},
        {"1e3", ECellTextKind::Number, "1000", 0},
        {"0.10", ECellTextKind::Number, "0.1", 0},
        {"95.0%", ECellTextKind::Percent, "0.95", 1},
        {"-12%", ECellTextKind::Percent, "-0.12", 0},
        {"7.25%", ECellTextKind::Percent, "0.0725", 2},
        {"100.0%", ECellTextKind::Percent, "1", 1},
        {" 12", ECellTextKind::Text, " 12", 0},
        {"12 ", ECellTextKind::Text, "12 ", 0},
        {"1,234", ECellTextKind::Text, "1,234", 0},
        {"0x1F", ECellTextKind::Text, "0x1F", 0},
        {"1e999", ECellTextKind::Text, "1e999", 0},
        {"inf", ECellTextKind::Text, "inf", 0},
        {"nan", ECellTextKind::Text, "nan", 0},
        {"-", ECellTextKind::Text, "-", 0},
        {".", ECellTextKind::Text, ".", 0},
        {"%", ECellTextKind::Text, "%", 0},
        {"1e", ECellTextKind::Text, "1e", 0},
        {"--", ECellTextKind::Text, "--", 0},
        {"\xCE\xA6" "10@200", ECellTextKind::Text, "\xCE\xA6" "10@200", 0},
        {"=A1", ECellTextKind::Text, "=A1", 0},
        {"2024-5-3", ECellTextKind::Text, "2024-5-3", 0},
        {"+12           0", ECellTextKind::Text, "+12           0", 0},
        {"Page 1/2", ECellTextKind::Text, "Page 1/2", 0},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.szText);
        const St_CellTextValue value = ClassifyCellText(c.szText);
        EXPECT_EQ(value.eKind, c.eKind);
        // An Empty result is checked for its kind only; a Text result keeps the input unchanged,
        // spaces included.
        if (c.eKind == ECellTextKind::Text) {
            EXPECT_EQ(value.strText, c.szStored);
        } else if (c.eKind != ECellTextKind::Empty) {
            // The number comes back in its shortest form: "0.10" gives "0.1", "1e3" gives "1000"
            // and "+5" gives "5".
            EXPECT_EQ(FormatCellNumber(value.fNumber), c.szStored);
            EXPECT_EQ(value.nPercentDecimals, c.nPercentDecimals);
        }
    }
    // The format code has one zero after the point per decimal, and no point at all for 0
    // decimals.
    EXPECT_EQ(PercentFormatCode(0), "0%");
    EXPECT_EQ(PercentFormatCode(1), "0.0%");
    EXPECT_EQ(PercentFormatCode(2), "0.00%");
}

TEST(CellReference, ParsesAndFormatsA1References)
{
    struct St_Case {
        const char* szRef;
        bool bValid;
        St_CellArea stArea;
    };
    // Each area holds its first and last cell as {row, column}: "m30" is row 30, column 13, and
    // letters match without regard to case. Corners given in any order come out as top-left and
    // bottom-right: "M1:A30" spans rows 1 to 30 and columns 1 to 13. Column XFD (16384) and row
    // 1048576 are the largest accepted. A row of 0, a leading zero, or anything past those limits
    // is rejected.
    const St_Case cases[] = {
        {"A1", true, {{1, 1}, {1, 1}}},
        {"m30", true, {{30, 13}, {30, 13}}},
        {"$B$7", true, {{7, 2}, {7, 2}}},
        {"A1:M30", true, {{1, 1}, {30, 13}}},
        {"M30:A1", true, {{1, 1}, {30, 13}}},
        {"M1:A30", true, {{1, 1}, {30, 13}}},
        {"XFD1048576", true, {{1048576, 16384}, {1048576, 16384}}},
        {"AA10", true, {{10, 27}, {10, 27}}},
        {"", false, {}},
        {"A0", false, {}},
        {"A01", false, {}},
        {"1A", false, {}},
        {"A", false, {}},
        {"A1B", false, {}},
        {"XFE1", false, {}},
        {"AAAA1", false, {}},
        {"A1048577", false, {}},
        {"A1:", false, {}},
        {"A 1", false, {}},
        {"A99999999999", false, {}},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.szRef);
        const auto area = ParseAreaReference(c.szRef);
        // ASSERT_EQ ends the test on a mismatch, so an empty optional is never dereferenced on the
        // next line.
        ASSERT_EQ(area.has_value(), c.bValid);
        if (c.bValid) {
            EXPECT_EQ(*area, c.stArea);
        }
    }
    // Letters count in base 26 with no zero digit: 26 is "Z", 27 is "AA", 702 = 26 * 26 + 26 is
    // "ZZ", and 703 is "AAA".
    EXPECT_EQ(ColumnLetters(1), "A");
    EXPECT_EQ(ColumnLetters(26), "Z");
    EXPECT_EQ(ColumnLetters(27), "AA");
    EXPECT_EQ(ColumnLetters(702), "ZZ");
    EXPECT_EQ(ColumnLetters(703), "AAA");
    EXPECT_EQ(ColumnLetters(16384), "XFD");
    // A one-cell area is written without a colon.
    EXPECT_EQ(FormatAreaReference({{31, 1}, {60, 13}}), "A31:M60");
    EXPECT_EQ(FormatAreaReference({{5, 3}, {5, 3}}), "C5");
}

}  // namespace
}  // namespace ferrolens
