#include "output/TextWrap.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace ferrolens {
namespace {

std::size_t CodePointLength(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// CJK characters and their punctuation (from U+2E80 on, which UTF-8 writes in three or more
// bytes starting at E2 BA 80) may be broken between; Latin words may not.
bool IsBreakableCharacter(std::string_view character)
{
    if (character.size() < 3)
        return false;
    const auto b0 = static_cast<unsigned char>(character[0]);
    const auto b1 = static_cast<unsigned char>(character[1]);
    return b0 > 0xE2 || (b0 == 0xE2 && b1 >= 0xBA);
}

// Punctuation that closes a Chinese clause never starts a line: it stays with what it follows.
bool IsClosingPunctuation(std::string_view character)
{
    static constexpr std::string_view kClosing[] = {"。", "，", "、", "；", "：", "！", "？", "）", "」", "』", "】", "》"};
    return std::find(std::begin(kClosing), std::end(kClosing), character) != std::end(kClosing);
}

struct St_Token {
    std::string strText;
    bool bSpaceBefore = false;
};

// Words and single CJK characters, each remembering whether a space came before it.
std::vector<St_Token> Tokens(std::string_view text)
{
    std::vector<St_Token> tokens;
    bool bSpace = false;
    bool bInWord = false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(text[i])), text.size() - i);
        const std::string_view character = text.substr(i, n);
        i += n;
        if (character == " ") {
            bSpace = true;
            bInWord = false;
            continue;
        }
        if (IsClosingPunctuation(character) && !bSpace && !tokens.empty()) {
            tokens.back().strText += character;
            bInWord = false;
        } else if (IsBreakableCharacter(character)) {
            tokens.push_back({std::string(character), bSpace});
            bInWord = false;
        } else if (bInWord) {
            tokens.back().strText += character;
        } else {
            tokens.push_back({std::string(character), bSpace});
            bInWord = true;
        }
        bSpace = false;
    }
    return tokens;
}

}  // namespace

std::vector<std::string> WrapText(ChartSurface& surface, std::string_view text, int nWidth)
{
    std::vector<std::string> lines;
    std::string line;
    const auto fits = [&](const std::string& candidate) { return surface.TextExtent(candidate).cx <= nWidth; };
    for (const St_Token& token : Tokens(text)) {
        std::string candidate = line.empty() ? token.strText : line + (token.bSpaceBefore ? " " : "") + token.strText;
        if (fits(candidate)) {
            line = std::move(candidate);
            continue;
        }
        if (!line.empty()) {
            lines.push_back(std::move(line));
            line.clear();
            if (fits(token.strText)) {
                line = token.strText;
                continue;
            }
        }
        // Wider than a line on its own: broken between its characters, at least one a line.
        for (std::size_t i = 0; i < token.strText.size();) {
            const std::size_t n = std::min(CodePointLength(static_cast<unsigned char>(token.strText[i])),
                                           token.strText.size() - i);
            const std::string character = token.strText.substr(i, n);
            i += n;
            if (!line.empty() && !fits(line + character)) {
                lines.push_back(std::move(line));
                line.clear();
            }
            line += character;
        }
    }
    if (!line.empty() || lines.empty())
        lines.push_back(std::move(line));
    return lines;
}

}  // namespace ferrolens
