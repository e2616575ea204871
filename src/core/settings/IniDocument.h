#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ferrolens {

using SettingEntries = std::vector<std::pair<std::string, std::string>>;

// The text of an INI file with profile semantics: sections and keys match without regard
// to ASCII case, the first occurrence wins, blanks around keys and values do not count and
// one pair of quotes around a value is removed. Lines end at CR, LF or CRLF. Setting a key
// rewrites only its own line (or adds one), so comments, unknown keys, the order of the file
// and the line end of every line survive.
class CIniDocument {
public:
    static CIniDocument Parse(std::string text);

    std::optional<std::string> GetValue(std::string_view section, std::string_view key) const;
    // Several keys of one section in one pass over it; each as GetValue gives it.
    std::vector<std::optional<std::string>> GetValues(std::string_view section,
                                                      const std::vector<std::string_view>& keys) const;

    // The value must not hold a line break (the caller checks; see ValueFitsLine).
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    // The same as setting the keys one by one, in one pass over the section.
    void SetValues(std::string_view section, const SettingEntries& entries);

    std::string ToText() const;

    static bool ValueFitsLine(std::string_view value);

private:
    enum class ELineEnd : std::uint8_t { None, Cr, Lf, CrLf };

    // A line refers to the parsed text, or to a text set later: the file's text is stored once.
    struct St_Line {
        std::size_t nOffset = 0;  // in m_strText, or the index in m_vecSetLines
        std::size_t nLength = 0;
        bool bSet = false;
        ELineEnd eEnd = ELineEnd::None;
    };

    std::string_view LineText(const St_Line& line) const;
    St_Line AddLine(std::string text);
    // Index in m_vecHeaders of the first section of the name, -1 when there is none.
    int FindSection(std::string_view section) const;
    // The lines of the section, after its header.
    std::pair<std::size_t, std::size_t> SectionLines(int nSection) const;

    std::string m_strText;
    std::vector<std::string> m_vecSetLines;
    std::vector<St_Line> m_vecLines;
    std::vector<std::size_t> m_vecHeaders;  // line index of each section header, in order
    ELineEnd m_eNewLineEnd = ELineEnd::CrLf;
    bool m_bBom = false;
};

}  // namespace ferrolens
