#include "settings/SettingsFileText.h"

#include <cstring>
#include <utility>

namespace ferrolens {
namespace {

constexpr std::uint16_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char c)
{
    return (c & 0xC0) == 0x80;
}

// Length of the UTF-8 sequence at the start of text when it is valid and holds no zero byte;
// 0 otherwise.
std::size_t ValidSequenceLength(std::string_view text)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = at(0);
    if (lead >= 0x01 && lead < 0x80)
        return 1;
    std::size_t nLength = 0;
    unsigned char low = 0x80;   // range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        nLength = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        nLength = 3;
        if (lead == 0xE0)
            low = 0xA0;  // no overlong forms
        else if (lead == 0xED)
            high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        nLength = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < nLength || at(1) < low || at(1) > high)
        return 0;
    for (std::size_t i = 2; i < nLength; ++i)
        if (!IsContinuation(at(i)))
            return 0;
    return nLength;
}

// Offset of the first byte that is not part of UTF-8 text (a zero byte counts as not text),
// or npos. Runs of plain ASCII are skipped 32 bytes at a time: settings files are mostly ASCII
// and may be large.
std::size_t FindNonText(std::string_view text)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    // A block of 32 bytes is plain ASCII when none of its words has a high bit or a zero byte.
    const auto isPlain = [&](std::size_t at) {
        std::uint64_t words[4];
        std::memcpy(words, text.data() + at, sizeof words);
        std::uint64_t marks = 0;
        for (const std::uint64_t word : words)
            marks |= word | ((word - kOnes) & ~word);
        return (marks & kHighBits) == 0;
    };
    std::size_t i = 0;
    while (i < text.size()) {
        if (text.size() - i >= 32 && isPlain(i)) {
            i += 32;
            continue;
        }
        const std::size_t nLength = ValidSequenceLength(text.substr(i));
        if (nLength == 0)
            return i;
        i += nLength;
    }
    return std::string_view::npos;
}

// Code points as UTF-8; a lone surrogate gets the three-byte form that UTF-8 would give it,
// so that a broken UTF-16 file still writes back as it was.
void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool IsHighSurrogate(std::uint16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(std::uint16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

void NoteBad(St_SettingsText& text, std::size_t nOffset, const char* reason)
{
    if (text.nBadOffset >= 0)
        return;
    text.nBadOffset = static_cast<std::int64_t>(nOffset);
    text.strBadReason = reason;
}

void DecodeUtf16(std::string_view bytes, bool bBigEndian, St_SettingsText& text)
{
    const auto unitAt = [&](std::size_t offset) {
        const auto first = static_cast<unsigned char>(bytes[offset]);
        const auto second = static_cast<unsigned char>(bytes[offset + 1]);
        return static_cast<std::uint16_t>(bBigEndian ? (first << 8) | second : (second << 8) | first);
    };
    const std::size_t nEven = bytes.size() & ~std::size_t{1};
    text.strText.reserve(nEven / 2 + nEven / 8);
    for (std::size_t offset = 0; offset < nEven; offset += 2) {
        const std::uint16_t unit = unitAt(offset);
        if (IsHighSurrogate(unit) && offset + 2 < nEven && IsLowSurrogate(unitAt(offset + 2))) {
            const std::uint16_t low = unitAt(offset + 2);
            AppendUtf8(text.strText, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00));
            offset += 2;
            continue;
        }
        if (IsHighSurrogate(unit) || IsLowSurrogate(unit))
            NoteBad(text, offset, "an unpaired UTF-16 surrogate");
        else if (unit == 0)
            NoteBad(text, offset, "a zero character");
        AppendUtf8(text.strText, unit);
    }
    if (nEven < bytes.size()) {
        text.strOddByte = std::string(bytes.substr(nEven));
        NoteBad(text, nEven, "an odd number of bytes in UTF-16 text");
    }
}

// The next code unit of UTF-8 text for a UTF-16 file. Three-byte forms of surrogates are
// taken as they come (they stand for the lone surrogates of a decoded file); anything else
// that is not UTF-8 gives U+FFFD for one byte.
char32_t NextCodePoint(std::string_view text, std::size_t& i)
{
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = at(i);
    const std::size_t nLeft = text.size() - i;
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    if (lead >= 0xC2 && lead <= 0xDF && nLeft >= 2 && IsContinuation(at(i + 1))) {
        const char32_t c = (char32_t(lead & 0x1F) << 6) | (at(i + 1) & 0x3F);
        i += 2;
        return c;
    }
    if (lead >= 0xE0 && lead <= 0xEF && nLeft >= 3 && IsContinuation(at(i + 1)) && IsContinuation(at(i + 2)) &&
        (lead != 0xE0 || at(i + 1) >= 0xA0)) {
        const char32_t c = (char32_t(lead & 0x0F) << 12) | (char32_t(at(i + 1) & 0x3F) << 6) | (at(i + 2) & 0x3F);
        i += 3;
        return c;
    }
    if (ValidSequenceLength(text.substr(i)) == 4) {
        const char32_t c = (char32_t(lead & 0x07) << 18) | (char32_t(at(i + 1) & 0x3F) << 12) |
                           (char32_t(at(i + 2) & 0x3F) << 6) | (at(i + 3) & 0x3F);
        i += 4;
        return c;
    }
    ++i;
    return kReplacement;
}

std::string EncodeUtf16(std::string_view text, bool bBigEndian)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    const auto put = [&](char32_t unit) {
        const char high = static_cast<char>((unit >> 8) & 0xFF);
        const char low = static_cast<char>(unit & 0xFF);
        bytes += bBigEndian ? high : low;
        bytes += bBigEndian ? low : high;
    };
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextCodePoint(text, i);
        if (c >= 0x10000) {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            put(c);
        }
    }
    return bytes;
}

}  // namespace

St_SettingsText DecodeSettingsText(std::string bytes)
{
    St_SettingsText text;
    const bool bLittle = bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE';
    const bool bBig = bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF';
    if (bLittle || bBig) {
        text.eEncoding = bBig ? ESettingsEncoding::Utf16BE : ESettingsEncoding::Utf16LE;
        DecodeUtf16(bytes, bBig, text);
        return text;
    }
    if (const std::size_t nBad = FindNonText(bytes); nBad != std::string_view::npos)
        NoteBad(text, nBad, bytes[nBad] == '\0' ? "a zero byte" : "a byte that is not UTF-8");
    text.strText = std::move(bytes);
    return text;
}

std::string EncodeSettingsText(St_SettingsText text)
{
    switch (text.eEncoding) {
    case ESettingsEncoding::Bytes: return std::move(text.strText);
    case ESettingsEncoding::Utf16LE: return EncodeUtf16(text.strText, false) + text.strOddByte;
    case ESettingsEncoding::Utf16BE: return EncodeUtf16(text.strText, true) + text.strOddByte;
    }
    return text.strText;
}

}  // namespace ferrolens
