/*
 * Parses INI text into a list of lines that point into the stored original text, edits values by
 * replacing single lines with new strings, and writes the list back out. Parse records each line's
 * offset, length and line end, plus the line index of every section header; lookups then scan only
 * the lines between one header and the next. Edited and added lines live in m_vecSetLines and are
 * marked bSet, so untouched lines keep their exact bytes. Inserting lines shifts the stored header
 * indices, and new lines take the first line end the file uses.
 */
#include "settings/IniDocument.h"

#include <algorithm>

namespace ferrolens {
namespace {

// The UTF-8 byte order mark: Parse notes and skips it, and ToText writes it back.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// CR counts as blank here but LF does not.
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

// ASCII only: any byte outside A to Z, including each byte of a UTF-8 sequence, compares exactly.
char FoldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (FoldCase(a[i]) != FoldCase(b[i]))
            return false;
    return true;
}

// Only one matching pair of the same quote is removed: 'a' gives a, "'a'" gives 'a', and "a' stays
// as it is.
std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Values that would not read back as written get quotes.
std::string Quote(std::string_view value)
{
    // Quotes go on when the reader would trim blanks at either end, or when Unquote would strip
    // quotes the value already has: "x" is written as ""x"", which reads back as "x".
    const bool bPadded = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
    const bool bQuoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    if (bPadded || bQuoted)
        return "\"" + std::string(value) + "\"";
    return std::string(value);
}

// The name of a section header line.
std::optional<std::string_view> HeaderName(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() != '[')
        return std::nullopt;
    // Anything after the first ']' is ignored, and [] or [ ] gives an empty name; a line without
    // ']' is no header.
    const auto close = trimmed.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Trim(trimmed.substr(1, close - 1));
}

struct St_KeyLine {
    std::string_view strKey;
    std::string_view strValue;  // unquoted
};

// The key and value of a line inside a section; nothing for comments and other lines.
std::optional<St_KeyLine> SplitKeyLine(std::string_view line)
{
    const std::string_view trimmed = Trim(line);
    // Comments start with ; or # after leading blanks; a ; later in a line stays part of the
    // value.
    if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#')
        return std::nullopt;
    // The key ends at the first '=', so a value may hold further '=' signs.
    const auto equals = trimmed.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = Trim(trimmed.substr(0, equals));
    if (key.empty())
        return std::nullopt;
    return St_KeyLine{key, Unquote(Trim(trimmed.substr(equals + 1)))};
}

}  // namespace

CIniDocument CIniDocument::Parse(std::string text)
{
    CIniDocument doc;
    doc.m_strText = std::move(text);
    const std::string_view all = doc.m_strText;
    std::size_t start = 0;
    // The BOM is skipped, so a header on the first line is still recognised.
    if (all.substr(0, kBom.size()) == kBom) {
        doc.m_bBom = true;
        start = kBom.size();
    }
    // Each of CR and LF is searched for with memchr and its next position kept, so a large
    // file is scanned at memory speed whatever its line ends.
    std::size_t nextCr = all.find('\r', start);
    std::size_t nextLf = all.find('\n', start);
    bool bFoundEnd = false;
    while (start < all.size()) {
        // A cached position is searched again only once the scan has passed it; npos is never
        // below start, so a character that does not occur is looked for just once.
        if (nextCr < start)
            nextCr = all.find('\r', start);
        if (nextLf < start)
            nextLf = all.find('\n', start);
        // The nearer mark ends the line: in "a\r\nb" that is the CR at 1, and the LF right after
        // it makes the end CrLf.
        const std::size_t end = std::min(nextCr, nextLf);
        St_Line line;
        line.nOffset = start;
        // The last line without a mark keeps ELineEnd::None; text that ends in a line break adds
        // no empty final line, because the loop stops at the end.
        if (end == std::string_view::npos) {
            line.nLength = all.size() - start;
            start = all.size();
        } else {
            line.nLength = end - start;
            if (all[end] == '\n') {
                line.eEnd = ELineEnd::Lf;
                start = end + 1;
            } else if (end + 1 < all.size() && all[end + 1] == '\n') {
                line.eEnd = ELineEnd::CrLf;
                start = end + 2;
            } else {
                line.eEnd = ELineEnd::Cr;
                start = end + 1;
            }
            // New lines take the line end the file starts with.
            if (!bFoundEnd)
                doc.m_eNewLineEnd = line.eEnd;
            bFoundEnd = true;
        }
        // Headers are recorded in line order, which SectionLines relies on to find where a section
        // ends.
        if (HeaderName(doc.LineText(line)))
            doc.m_vecHeaders.push_back(doc.m_vecLines.size());
        doc.m_vecLines.push_back(line);
    }
    return doc;
}

// For a set line, the text is the whole stored string and nLength is not read.
std::string_view CIniDocument::LineText(const St_Line& line) const
{
    if (line.bSet)
        return m_vecSetLines[line.nOffset];
    return std::string_view(m_strText).substr(line.nOffset, line.nLength);
}

// The new line is not placed in m_vecLines: callers insert it or assign it over an entry, and may
// replace its line end.
CIniDocument::St_Line CIniDocument::AddLine(std::string text)
{
    St_Line line;
    line.nOffset = m_vecSetLines.size();
    line.nLength = text.size();
    line.bSet = true;
    line.eEnd = m_eNewLineEnd;
    m_vecSetLines.push_back(std::move(text));
    return line;
}

// The first header with the name wins, so a later section of the same name is neither read nor
// written.
int CIniDocument::FindSection(std::string_view section) const
{
    const std::string_view name = Trim(section);
    for (std::size_t i = 0; i < m_vecHeaders.size(); ++i)
        if (EqualsIgnoringCase(*HeaderName(LineText(m_vecLines[m_vecHeaders[i]])), name))
            return static_cast<int>(i);
    return -1;
}

// A half-open range from the line after the header to the next header, or to the end of the file:
// with headers at 0 and 4, section 0 is {1, 4}.
std::pair<std::size_t, std::size_t> CIniDocument::SectionLines(int nSection) const
{
    const auto n = static_cast<std::size_t>(nSection);
    const std::size_t last = n + 1 < m_vecHeaders.size() ? m_vecHeaders[n + 1] : m_vecLines.size();
    return {m_vecHeaders[n] + 1, last};
}

std::optional<std::string> CIniDocument::GetValue(std::string_view section, std::string_view key) const
{
    return GetValues(section, {key}).front();
}

std::vector<std::optional<std::string>> CIniDocument::GetValues(std::string_view section,
                                                                const std::vector<std::string_view>& keys) const
{
    // Every slot starts empty, so a missing section or key leaves nullopt.
    std::vector<std::optional<std::string>> values(keys.size());
    const int nSection = FindSection(section);
    if (nSection < 0)
        return values;
    std::vector<std::string_view> wanted;
    wanted.reserve(keys.size());
    for (const std::string_view key : keys)
        wanted.push_back(Trim(key));
    // nLeft counts the keys not yet found, and the scan stops at zero. A filled slot is never
    // overwritten, so the first line of a key wins.
    std::size_t nLeft = keys.size();
    const auto [first, last] = SectionLines(nSection);
    for (std::size_t i = first; i < last && nLeft > 0; ++i) {
        const auto keyLine = SplitKeyLine(LineText(m_vecLines[i]));
        if (!keyLine)
            continue;
        for (std::size_t k = 0; k < wanted.size(); ++k) {
            if (!values[k] && EqualsIgnoringCase(keyLine->strKey, wanted[k])) {
                values[k] = std::string(keyLine->strValue);
                --nLeft;
            }
        }
    }
    return values;
}

// A CR or LF would split the value's line, and the rest would read back as another line.
bool CIniDocument::ValueFitsLine(std::string_view value)
{
    return value.find_first_of("\r\n") == std::string_view::npos;
}

void CIniDocument::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    SetValues(section, {{std::string(key), std::string(value)}});
}

void CIniDocument::SetValues(std::string_view section, const SettingEntries& entries)
{
    // One line per key: an entry whose key came earlier replaces that entry's line text.
    std::vector<std::string_view> keys;
    std::vector<std::string> texts;
    for (const auto& [key, value] : entries) {
        const std::string_view name = Trim(key);
        // The key is written trimmed with a bare '='.
        std::string text = std::string(name) + "=" + Quote(value);
        std::size_t k = 0;
        // Keys match without case, so 'Size' and 'size' in one call share one line, and the later
        // entry's text, spelling included, replaces the earlier.
        while (k < keys.size() && !EqualsIgnoringCase(keys[k], name))
            ++k;
        if (k < keys.size()) {
            texts[k] = std::move(text);
        } else {
            keys.push_back(name);
            texts.push_back(std::move(text));
        }
    }
    // Without entries nothing changes, and no section is created.
    if (keys.empty())
        return;

    // Before inserting at index at, a preceding line without an end, such as an unterminated last
    // line, gets the file's line end so that the two lines do not run together. Headers at or
    // after the spot move down by the number of lines added.
    const auto insertLines = [this](std::size_t at, std::vector<std::string> lines) {
        if (at > 0 && m_vecLines[at - 1].eEnd == ELineEnd::None)
            m_vecLines[at - 1].eEnd = m_eNewLineEnd;
        std::vector<St_Line> added;
        for (std::string& text : lines)
            added.push_back(AddLine(std::move(text)));
        m_vecLines.insert(m_vecLines.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
        for (std::size_t& header : m_vecHeaders)
            if (header >= at)
                header += added.size();
        // CR followed by an empty line that ends in LF would read back as one CRLF: a new line
        // then takes the line end of its neighbour, one the file already has.
        const std::size_t end = std::min(at + added.size() + 1, m_vecLines.size());
        for (std::size_t i = at > 0 ? at - 1 : 0; i + 1 < end; ++i) {
            St_Line& line = m_vecLines[i];
            St_Line& next = m_vecLines[i + 1];
            if (line.eEnd != ELineEnd::Cr || next.eEnd != ELineEnd::Lf || !LineText(next).empty())
                continue;
            // A new CR line switches to LF; when the CR line was already in the file, it keeps its
            // end and the new empty line after it takes CR instead.
            if (i >= at)
                line.eEnd = ELineEnd::Lf;
            else
                next.eEnd = ELineEnd::Cr;
        }
    };

    const int nSection = FindSection(section);
    // A missing section is appended with a blank separator unless the last line is already blank.
    // With 10 lines and a non-blank last one, the blank goes to 10 and the header to 11. The
    // header is recorded after insertLines, so that shift does not move it.
    if (nSection < 0) {
        std::vector<std::string> lines;
        if (!m_vecLines.empty() && !Trim(LineText(m_vecLines.back())).empty())
            lines.emplace_back();
        const std::size_t header = m_vecLines.size() + lines.size();
        lines.push_back("[" + std::string(Trim(section)) + "]");
        for (std::string& text : texts)
            lines.push_back(std::move(text));
        insertLines(m_vecLines.size(), std::move(lines));
        m_vecHeaders.push_back(header);
        return;
    }

    // The value m_vecLines.size() marks a key not found yet; only a key's first line in the
    // section is recorded, as GetValues reads it.
    std::vector<std::size_t> found(keys.size(), m_vecLines.size());
    const auto [first, last] = SectionLines(nSection);
    // Missing keys go after the last non-blank line of the section, so blank separators stay below.
    std::size_t insertAt = first;
    for (std::size_t i = first; i < last; ++i) {
        const std::string_view line = LineText(m_vecLines[i]);
        if (!Trim(line).empty())
            insertAt = i + 1;
        const auto keyLine = SplitKeyLine(line);
        if (!keyLine)
            continue;
        for (std::size_t k = 0; k < keys.size(); ++k)
            if (found[k] == m_vecLines.size() && EqualsIgnoringCase(keyLine->strKey, keys[k]))
                found[k] = i;
    }
    std::vector<std::string> missing;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        if (found[k] == m_vecLines.size()) {
            missing.push_back(std::move(texts[k]));
            continue;
        }
        St_Line& line = m_vecLines[found[k]];
        // A set line is rewritten in place. A parsed line becomes a set line that keeps its old
        // line end, so m_strText is never modified.
        if (line.bSet) {
            m_vecSetLines[line.nOffset] = std::move(texts[k]);
            line.nLength = m_vecSetLines[line.nOffset].size();
        } else {
            const ELineEnd eEnd = line.eEnd;
            line = AddLine(std::move(texts[k]));
            line.eEnd = eEnd;
        }
    }
    // Missing keys are inserted only after the found lines are updated, because the insert shifts
    // the line indices held in found.
    if (!missing.empty())
        insertLines(insertAt, std::move(missing));
}

// Writes the BOM back when the file had one, then each line's text followed by its own line end; a
// line ending in None gets nothing after it.
std::string CIniDocument::ToText() const
{
    std::string text;
    text.reserve(m_strText.size() + 64 * m_vecSetLines.size());
    if (m_bBom)
        text += kBom;
    for (const St_Line& line : m_vecLines) {
        text += LineText(line);
        switch (line.eEnd) {
        case ELineEnd::None: break;
        case ELineEnd::Cr: text += '\r'; break;
        case ELineEnd::Lf: text += '\n'; break;
        case ELineEnd::CrLf: text += "\r\n"; break;
        }
    }
    return text;
}

}  // namespace ferrolens
