/*
 * Lays out a plain text table whose cells are stored as given. Print measures each column's width
 * in terminal columns over the heading and every row. It then pads each cell to that width, left
 * or right as marked, puts two blanks between columns and trims trailing blanks from each line.
 */
#include "cli/TextTable.h"

#include <algorithm>

namespace ferrolens::cli {
namespace {

// A code point in these ranges counts as two terminal columns; every other code point counts as
// one.
bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

}  // namespace

std::size_t DisplayWidth(std::string_view utf8)
{
    std::size_t width = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = 1;
        // The lead byte decides the sequence length and gives its payload bits, and each
        // continuation byte adds six more bits. For "é" (C3 A9) the lead gives 0x03 and the next
        // byte makes 0xE9, which is one column.
        char32_t c = lead;
        if (lead >= 0xF0) {
            length = 4;
            c = lead & 0x07;
        } else if (lead >= 0xE0) {
            length = 3;
            c = lead & 0x0F;
        } else if (lead >= 0xC0) {
            length = 2;
            c = lead & 0x1F;
        }
        // A sequence cut off at the end of the text is decoded from the bytes that are present,
        // and the step past the end ends the loop. A stray continuation byte counts as one column
        // by itself.
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        width += IsWide(c) ? 2 : 1;
        i += length;
    }
    return width;
}

CTextTable::CTextTable(std::vector<std::string> headings, std::vector<bool> rightAligned)
    : m_headings(std::move(headings)), m_rightAligned(std::move(rightAligned))
{
    // Missing alignment flags default to left alignment, and extra flags are dropped.
    m_rightAligned.resize(m_headings.size(), false);
}

void CTextTable::AddRow(std::vector<std::string> cells)
{
    // Rows are padded with empty cells or cut to the heading count, so Print can index every
    // column of every row.
    cells.resize(m_headings.size());
    m_rows.push_back(std::move(cells));
}

void CTextTable::Print(std::ostream& out) const
{
    std::vector<std::size_t> widths(m_headings.size());
    for (std::size_t c = 0; c < m_headings.size(); ++c) {
        widths[c] = DisplayWidth(m_headings[c]);
        for (const auto& row : m_rows)
            widths[c] = std::max(widths[c], DisplayWidth(row[c]));
    }
    const auto printRow = [&](const std::vector<std::string>& cells) {
        std::string line;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // widths[c] is at least the width of every cell in the column, so the padding count
            // never goes below zero.
            const std::string padding(widths[c] - DisplayWidth(cells[c]), ' ');
            if (c)
                line += "  ";
            line += m_rightAligned[c] ? padding + cells[c] : cells[c] + padding;
        }
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << '\n';
    };
    printRow(m_headings);
    for (const auto& row : m_rows)
        printRow(row);
}

}  // namespace ferrolens::cli
