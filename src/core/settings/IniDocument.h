#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ferrolens {

// The text of an INI file with profile semantics: sections and keys match without regard
// to ASCII case, the first occurrence wins, blanks around keys and values do not count and
// one pair of quotes around a value is removed. Setting a key rewrites only its own line
// (or adds one), so comments, unknown keys and the order of the file survive.
class CIniDocument {
public:
    static CIniDocument Parse(std::string_view text);

    std::optional<std::string> GetValue(std::string_view section, std::string_view key) const;
    // The value must not hold a line break (the caller checks; see ValueFitsLine).
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    std::string ToText() const;

    static bool ValueFitsLine(std::string_view value);

private:
    struct Line {
        std::string text;
        int nSection = -1;       // ordinal of the section header above the line, -1 before any
        bool bHeader = false;
        std::string keyFolded;   // lower-case key of a key line, empty otherwise
        std::string value;       // unquoted value of a key line
    };

    static Line MakeLine(std::string text)
    {
        Line line;
        line.text = std::move(text);
        return line;
    }
    void Reindex();
    int FindSection(std::string_view section) const;

    std::vector<Line> m_lines;
    std::unordered_map<std::string, int> m_firstSection;  // folded name -> first occurrence
    int m_nSections = 0;
    std::unordered_map<std::string, std::size_t> m_keys;  // "section\nkey" -> first line
    std::string m_lineEnd = "\r\n";
    bool m_bBom = false;
    bool m_bFinalLineEnd = true;
};

}  // namespace ferrolens
