/*
 * Converts between spreadsheet cell references such as "$B$12" or "A1:C5" and row and column
 * numbers counted from 1, and tests areas for containment and overlap. Parsing accepts optional
 * dollar signs and lower-case letters, and rejects anything past kMaxSheetCol or kMaxSheetRow.
 * Formatting writes plain upper-case references without dollar signs.
 */
#include "reports/CellReference.h"

#include <algorithm>
#include <charconv>

namespace ferrolens {

bool St_CellArea::Contains(St_CellPos pos) const
{
    return pos.nRow >= stFirst.nRow && pos.nRow <= stLast.nRow && pos.nCol >= stFirst.nCol && pos.nCol <= stLast.nCol;
}

bool St_CellArea::Overlaps(const St_CellArea& other) const
{
    // Two areas overlap when both their row ranges and their column ranges intersect, edges
    // included.
    return stFirst.nRow <= other.stLast.nRow && other.stFirst.nRow <= stLast.nRow &&
           stFirst.nCol <= other.stLast.nCol && other.stFirst.nCol <= stLast.nCol;
}

std::optional<St_CellPos> ParseCellReference(std::string_view strRef)
{
    std::size_t i = 0;
    if (i < strRef.size() && strRef[i] == '$')
        ++i;
    long nCol = 0;
    std::size_t nLetters = 0;
    for (; i < strRef.size(); ++i, ++nLetters) {
        char c = strRef[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z')
            break;
        // A fourth letter is rejected before it is added, so at most three letters are read: "AB"
        // gives 1 × 26 + 2 = 28.
        if (nLetters == 3)
            return std::nullopt;
        nCol = nCol * 26 + (c - 'A' + 1);
    }
    if (nLetters == 0 || nCol > kMaxSheetCol)
        return std::nullopt;
    if (i < strRef.size() && strRef[i] == '$')
        ++i;
    // A row must follow and may not start with 0, so "A01" and "A" both fail.
    if (i == strRef.size() || strRef[i] == '0')
        return std::nullopt;
    long nRow = 0;
    for (; i < strRef.size(); ++i) {
        const char c = strRef[i];
        // Checking the row before each multiplication stops it growing more than one digit past
        // the limit.
        if (c < '0' || c > '9' || nRow > kMaxSheetRow)
            return std::nullopt;
        nRow = nRow * 10 + (c - '0');
    }
    if (nRow < 1 || nRow > kMaxSheetRow)
        return std::nullopt;
    return St_CellPos{static_cast<int>(nRow), static_cast<int>(nCol)};
}

std::optional<St_CellArea> ParseAreaReference(std::string_view strRef)
{
    const std::size_t nColon = strRef.find(':');
    const auto first = ParseCellReference(strRef.substr(0, nColon));
    if (!first)
        return std::nullopt;
    if (nColon == std::string_view::npos)
        return St_CellArea{*first, *first};
    const auto last = ParseCellReference(strRef.substr(nColon + 1));
    if (!last)
        return std::nullopt;
    // The corners are sorted, so "C5:A1" gives the same area as "A1:C5".
    return St_CellArea{{std::min(first->nRow, last->nRow), std::min(first->nCol, last->nCol)},
                       {std::max(first->nRow, last->nRow), std::max(first->nCol, last->nCol)}};
}

namespace {

void AppendColumnLetters(std::string& out, int nCol)
{
    char letters[8];
    char* pFirst = letters + sizeof letters;
    // Bijective base 26: 28 gives (27 % 26) → B, then (27 / 26) = 1 → A, read backward as "AB"; a
    // column of 0 or less writes nothing.
    for (; nCol > 0; nCol = (nCol - 1) / 26)
        *--pFirst = static_cast<char>('A' + (nCol - 1) % 26);
    out.append(pFirst, letters + sizeof letters);
}

}  // namespace

std::string ColumnLetters(int nCol)
{
    std::string letters;
    AppendColumnLetters(letters, nCol);
    return letters;
}

std::string FormatCellReference(St_CellPos pos)
{
    std::string text;
    AppendCellReference(text, pos);
    return text;
}

void AppendCellReference(std::string& out, St_CellPos pos)
{
    AppendColumnLetters(out, pos.nCol);
    AppendDecimal(out, pos.nRow);
}

void AppendDecimal(std::string& out, int nNumber)
{
    char digits[12];
    const auto [pEnd, error] = std::to_chars(digits, digits + sizeof digits, nNumber);
    out.append(digits, pEnd);
}

std::string FormatAreaReference(const St_CellArea& area)
{
    if (area.stFirst == area.stLast)
        return FormatCellReference(area.stFirst);
    return FormatCellReference(area.stFirst) + ":" + FormatCellReference(area.stLast);
}

}  // namespace ferrolens
