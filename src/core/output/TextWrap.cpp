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

// The word without the punctuation that closes it: "mm)." gives "mm".
std::string_view WithoutClosingPunctuation(std::string_view word)
{
    constexpr std::size_t kCjkLength = 3;  // every closing punctuation above is three bytes long
    for (;;) {
        if (!word.empty() && std::string_view(".,;:!?)").find(word.back()) != std::string_view::npos)
            word.remove_suffix(1);
        else if (word.size() >= kCjkLength && IsClosingPunctuation(word.substr(word.size() - kCjkLength)))
            word.remove_suffix(kCjkLength);
        else
            return word;
    }
}

// A percent sign never starts a line, and a unit never leaves the number before it: "90 %"
// and "25 mm" read as one.
bool StaysWithPrevious(std::string_view previous, std::string_view word)
{
    for (const std::string_view sign : {"%", "‰", "％"}) {
        if (word.substr(0, sign.size()) == sign)
            return true;
    }
    if (previous.empty() || previous.back() < '0' || previous.back() > '9')
        return false;
    const std::string_view unit = WithoutClosingPunctuation(word);
    return unit == "mm" || unit == "cm" || unit == "m";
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
    std::vector<St_Token> joined;
    for (St_Token& token : tokens) {
        if (!joined.empty() && StaysWithPrevious(joined.back().strText, token.strText))
            joined.back().strText += (token.bSpaceBefore ? " " : "") + token.strText;
        else
            joined.push_back(std::move(token));
    }
    return joined;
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
