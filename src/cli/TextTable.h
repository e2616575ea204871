#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolens::cli {

// Columns of UTF-8 text padded to a common width on the terminal (CJK characters take two
// columns). Numeric columns are aligned right.
class CTextTable {
public:
    explicit CTextTable(std::vector<std::string> headings, std::vector<bool> rightAligned = {});
    void AddRow(std::vector<std::string> cells);
    void Print(std::ostream& out) const;

private:
    std::vector<std::string> m_headings;
    std::vector<bool> m_rightAligned;
    std::vector<std::vector<std::string>> m_rows;
};

// Terminal columns taken by a UTF-8 text.
std::size_t DisplayWidth(std::string_view utf8);

}  // namespace ferrolens::cli
