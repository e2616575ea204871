#include "settings/IniDocument.h"

#include <algorithm>

namespace ferrolens {
namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string Fold(std::string_view text)
{
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; });
    return folded;
}

std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Values that would not read back as written get quotes.
std::string Quote(std::string_view value)
{
    const bool bPadded = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    const bool bQuoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    if (bPadded || bQuoted)
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

std::string MapKey(std::string_view sectionFolded, std::string_view keyFolded)
{
    std::string key(sectionFolded);
    key += '\n';
    key += keyFolded;
    return key;
}

}  // namespace

CIniDocument CIniDocument::Parse(std::string_view text)
{
    CIniDocument doc;
    if (text.substr(0, kBom.size()) == kBom) {
        doc.m_bBom = true;
        text.remove_prefix(kBom.size());
    }
    if (text.find("\r\n") == std::string_view::npos && text.find('\n') != std::string_view::npos)
        doc.m_lineEnd = "\n";
    doc.m_bFinalLineEnd = text.empty() || text.back() == '\n';
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        doc.m_lines.push_back(MakeLine(std::string(line)));
        start = end + 1;
    }
    doc.Reindex();
    return doc;
}

void CIniDocument::Reindex()
{
    m_firstSection.clear();
    m_nSections = 0;
    m_keys.clear();
    int nSection = -1;
    const std::string* sectionFolded = nullptr;  // set while inside the first section of its name
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        Line& line = m_lines[i];
        const std::string_view trimmed = Trim(line.text);
        line.bHeader = false;
        line.keyFolded.clear();
        line.value.clear();
        if (!trimmed.empty() && trimmed.front() == '[') {
            const auto close = trimmed.find(']');
            if (close != std::string_view::npos) {
                nSection = m_nSections++;
                const auto [it, bFirst] = m_firstSection.emplace(Fold(Trim(trimmed.substr(1, close - 1))), nSection);
                sectionFolded = bFirst ? &it->first : nullptr;
                line.bHeader = true;
                line.nSection = nSection;
                continue;
            }
        }
        line.nSection = nSection;
        if (nSection < 0 || trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
            continue;
        const auto equals = trimmed.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = Trim(trimmed.substr(0, equals));
        if (key.empty())
            continue;
        line.keyFolded = Fold(key);
        line.value = std::string(Unquote(Trim(trimmed.substr(equals + 1))));
        // Profile lookups only see keys of the first section of a name.
        if (sectionFolded)
            m_keys.emplace(MapKey(*sectionFolded, line.keyFolded), i);
    }
}

int CIniDocument::FindSection(std::string_view section) const
{
    const auto it = m_firstSection.find(Fold(section));
    return it == m_firstSection.end() ? -1 : it->second;
}

std::optional<std::string> CIniDocument::GetValue(std::string_view section, std::string_view key) const
{
    const auto it = m_keys.find(MapKey(Fold(Trim(section)), Fold(Trim(key))));
    if (it == m_keys.end())
        return std::nullopt;
    return m_lines[it->second].value;
}

bool CIniDocument::ValueFitsLine(std::string_view value)
{
    return value.find_first_of("\r\n") == std::string_view::npos;
}

void CIniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    const std::string text = std::string(Trim(key)) + "=" + Quote(value);
    const auto it = m_keys.find(MapKey(Fold(Trim(section)), Fold(Trim(key))));
    if (it != m_keys.end()) {
        m_lines[it->second].text = text;
    } else {
        const int nSection = FindSection(Trim(section));
        if (nSection < 0) {
            if (!m_lines.empty() && !Trim(m_lines.back().text).empty())
                m_lines.push_back(MakeLine(std::string()));
            m_lines.push_back(MakeLine("[" + std::string(Trim(section)) + "]"));
            m_lines.push_back(MakeLine(text));
        } else {
            // After the last non-blank line of the section, so blank separators stay below.
            std::size_t insertAt = 0;
            for (std::size_t i = 0; i < m_lines.size(); ++i)
                if (m_lines[i].nSection == nSection && !Trim(m_lines[i].text).empty())
                    insertAt = i + 1;
            m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insertAt), MakeLine(text));
        }
        m_bFinalLineEnd = true;
    }
    Reindex();
}

std::string CIniDocument::ToText() const
{
    std::string text;
    if (m_bBom)
        text += kBom;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        text += m_lines[i].text;
        if (i + 1 < m_lines.size() || m_bFinalLineEnd)
            text += m_lineEnd;
    }
    return text;
}

}  // namespace ferrolens
