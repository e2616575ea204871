/*
 * Tests DecodeSettingsText and EncodeSettingsText. Decoding picks Bytes, Utf16LE or Utf16BE from a
 * leading UTF-16 byte order mark and gives UTF-8 text, with a UTF-16 mark becoming the UTF-8 mark.
 * It also records the byte offset and reason of the first content that is not valid text, or -1
 * when there is none. Encoding writes the text back in the recorded encoding, so an undecoded or
 * unedited text turns into the same bytes it came from, even where decoding found bad bytes.
 */
#include "settings/SettingsFileText.h"
#include "support/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <string>

namespace ferrolens {
namespace {

using test::Utf16Bytes;

// Little-endian UTF-16 with no mark added. Cases that need a byte order mark put U+FEFF in the
// text themselves.
std::string Utf16LE(std::u16string_view units)
{
    return Utf16Bytes(units, false);
}

// Names the enum values so a mismatch prints readable names through EXPECT_STREQ. "?" covers a
// value outside the enum.
const char* EncodingName(ESettingsEncoding eEncoding)
{
    switch (eEncoding) {
    case ESettingsEncoding::Bytes: return "Bytes";
    case ESettingsEncoding::Utf16LE: return "Utf16LE";
    case ESettingsEncoding::Utf16BE: return "Utf16BE";
    }
    return "?";
}

TEST(SettingsFileText, TextFilesDecodeToUtf8)
{
    struct Case {
        const char* name;
        std::string bytes;
        ESettingsEncoding eEncoding;
        std::string text;
    };
    // "𝄞" lies beyond the first 65536 code points: a surrogate pair in UTF-16.
    const Case cases[] = {
        {"UTF-8", "[S]\nk=楼板 𝄞\n", ESettingsEncoding::Bytes, "[S]\nk=楼板 𝄞\n"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF[S]\r\nk=v\r\n", ESettingsEncoding::Bytes, "\xEF\xBB\xBF[S]\r\nk=v\r\n"},
        {"UTF-16LE", Utf16Bytes(u"\uFEFF[S]\r\nk=楼板 𝄞\r\n", false), ESettingsEncoding::Utf16LE,
         "\xEF\xBB\xBF[S]\r\nk=楼板 𝄞\r\n"},
        {"UTF-16BE", Utf16Bytes(u"\uFEFF[S]\rk=楼板 𝄞\r", true), ESettingsEncoding::Utf16BE,
         "\xEF\xBB\xBF[S]\rk=楼板 𝄞\r"},
        {"UTF-16LE, only the mark", "\xFF\xFE", ESettingsEncoding::Utf16LE, "\xEF\xBB\xBF"},
        {"empty", "", ESettingsEncoding::Bytes, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const St_SettingsText text = DecodeSettingsText(c.bytes);
        // Each case must find its encoding, give the expected UTF-8, report no bad byte (-1) and
        // encode back to exactly the input bytes.
        EXPECT_STREQ(EncodingName(text.eEncoding), EncodingName(c.eEncoding));
        EXPECT_EQ(text.strText, c.text);
        EXPECT_EQ(text.nBadOffset, -1) << text.strBadReason;
        EXPECT_EQ(EncodeSettingsText(text), c.bytes);
    }
}

TEST(SettingsFileText, WhatIsNotTextIsFoundAndStillWritesBackAsItWas)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::int64_t nBadOffset;
        const char* reason;
    };
    // Offsets count bytes of the file. In the UTF-16 cases, 4 is just past the two-byte mark and
    // the two-byte "a". The UTF-32LE bytes start with FF FE, so they are read as UTF-16LE, and the
    // zero unit at byte 2 is reported.
    const Case cases[] = {
        {"GBK text", "[S]\nk=\xB0\xE5\n", 6, "a byte that is not UTF-8"},
        {"zero byte", std::string("[S]\0k=v", 7), 3, "a zero byte"},
        // After a run of eight ASCII bytes, and a zero byte inside such a run.
        {"late bad byte", "0123456789\xFF", 10, "a byte that is not UTF-8"},
        {"zero in a run", std::string("01234\0" "6789abcdef", 16), 5, "a zero byte"},
        {"overlong", "ab\xC0\x80", 2, "a byte that is not UTF-8"},
        {"UTF-8 surrogate", "\xED\xA0\x80", 0, "a byte that is not UTF-8"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", 0, "a byte that is not UTF-8"},
        {"cut sequence", "ab\xE6\xA5", 2, "a byte that is not UTF-8"},
        {"UTF-16 unpaired high surrogate", Utf16LE(u"\uFEFFa") + Utf16LE(std::u16string(1, char16_t(0xD800))) + Utf16LE(u"b"),
         4, "an unpaired UTF-16 surrogate"},
        {"UTF-16 unpaired low surrogate", Utf16LE(u"\uFEFFa") + Utf16LE(std::u16string(1, char16_t(0xDC00))), 4,
         "an unpaired UTF-16 surrogate"},
        {"UTF-16 zero character", Utf16LE(u"\uFEFFa") + std::string(2, '\0') + Utf16LE(u"b"), 4, "a zero character"},
        {"UTF-16 odd length", Utf16LE(u"\uFEFFa") + "b", 4, "an odd number of bytes in UTF-16 text"},
        {"UTF-32LE", std::string("\xFF\xFE\0\0a\0\0\0", 8), 2, "a zero character"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const St_SettingsText text = DecodeSettingsText(c.bytes);
        EXPECT_EQ(text.nBadOffset, c.nBadOffset);
        EXPECT_EQ(text.strBadReason, c.reason);
        // Even input with a bad byte must encode back unchanged, so nothing in the file is lost by
        // reading and writing it.
        EXPECT_EQ(EncodeSettingsText(text), c.bytes);
    }
}

TEST(SettingsFileText, EditedTextKeepsTheEncodingFound)
{
    // The text read from big-endian UTF-16 with CR line ends keeps that encoding. Text appended to
    // it is written as big-endian UTF-16 too.
    St_SettingsText text = DecodeSettingsText(Utf16Bytes(u"\uFEFF[S]\r", true));
    text.strText += "k=楼\r";
    EXPECT_EQ(EncodeSettingsText(text), Utf16Bytes(u"\uFEFF[S]\rk=楼\r", true));
    // A byte that is not UTF-8 cannot go into UTF-16 as it is.
    text.eEncoding = ESettingsEncoding::Utf16LE;
    text.strText = "a\xFF" "b";
    // The 0xFF byte becomes U+FFFD. No mark is written because the replaced text has no leading
    // UTF-8 mark.
    EXPECT_EQ(EncodeSettingsText(text), Utf16LE(u"a\uFFFDb"));
}

}  // namespace
}  // namespace ferrolens
