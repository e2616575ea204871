#include "text/PlainInteger.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace ferrolens {
namespace {

using namespace std::string_literals;

// GB18030 bytes of the Chinese texts used below.
const std::string kGbLiang = "\xC1\xBA";                          // 梁
const std::string kGbFloorSlab = "\xC2\xA5\xB0\xE5\xD2\xBB\xB2\xE3";  // 楼板一层
const std::string kReplacement = "\xEF\xBF\xBD";                  // U+FFFD

TEST(PlainToInt, SignAndLeadingDigitsOnly)
{
    struct Case {
        const char* text;
        int nValue;
    };
    const Case cases[] = {
        {"12abc", 12},
        {"-5", -5},
        {"+7", 7},
        {"", 0},
        {"abc", 0},
        {" 8", 8},
        {"\t-3", -3},
        {"--1", 0},
        {"+-1", 0},
        {"-", 0},
        {"+", 0},
        {"- 5", 0},
        {"007", 7},
        {"1 2", 1},
        {"0x10", 0},
        {"1e3", 1},
        {"-0", 0},
        {"１２", 0},  // full-width digits are no digits
        {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN},
        {"2147483648", INT_MAX},
        {"-2147483649", INT_MIN},
        {"99999999999999999999999999", INT_MAX},
        {"-99999999999999999999999999", INT_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PlainToInt(c.text), c.nValue);
    }
}

TEST(IsPlainNumber, SignAndDigitsBetweenBlanksOnly)
{
    struct Case {
        const char* text;
        bool bNumber;
    };
    const Case cases[] = {
        {"12", true},  {" -5 ", true}, {"+7", true},   {"\t007", true}, {"99999", true},
        {"", false},   {" ", false},   {"-", false},   {"abc", false},  {"12abc", false},
        {"a12", false}, {"1 2", false}, {"--1", false}, {"1e3", false},  {"１２", false},
        {"12.5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsPlainNumber(c.text), c.bNumber);
    }
}

TEST(TextCodec, DisplayStopsAtTheFirstZeroByte)
{
    EXPECT_EQ(DisplayBytes("AB\0CD"s), "AB");
    EXPECT_EQ(DisplayBytes("ABCD"), "ABCD");
    EXPECT_EQ(DisplayBytes("\0AB"s), "");
    EXPECT_EQ(DisplayBytes(""), "");
    EXPECT_EQ(DisplayText("X01\0"s), "X01");

    // A 26-byte name field holding one Chinese character and its zero fill.
    std::string field = kGbLiang;
    field.resize(26, '\0');
    EXPECT_EQ(DisplayText(field), "梁");
    // Bytes after the first zero, even valid text, are not shown.
    EXPECT_EQ(DisplayText(kGbLiang + "\0"s + kGbFloorSlab), "梁");
}

TEST(TextCodec, ChineseTextRoundTrips)
{
    EXPECT_EQ(Gb18030ToUtf8(kGbLiang), "梁");
    EXPECT_EQ(Gb18030ToUtf8(kGbFloorSlab), "楼板一层");
    EXPECT_EQ(Utf8ToGb18030("梁"), kGbLiang);
    EXPECT_EQ(Utf8ToGb18030("楼板一层"), kGbFloorSlab);
    EXPECT_EQ(Utf8ToGb18030("A区 3#楼"), "A\xC7\xF8 3#\xC2\xA5");

    // Four-byte GB18030 sequences, beyond GBK.
    const std::string beyondGbk = "€ 😀";
    EXPECT_EQ(Utf8ToGb18030("😀"), "\x94\x39\xFC\x36");
    EXPECT_EQ(Gb18030ToUtf8(Utf8ToGb18030(beyondGbk)), beyondGbk);
}

TEST(TextCodec, AsciiPassesUnchanged)
{
    const std::string ascii = "X01 Member-7 ~!@#$%^&*()\t\x01\x7F";
    EXPECT_EQ(Gb18030ToUtf8(ascii), ascii);
    EXPECT_EQ(Utf8ToGb18030(ascii), ascii);
    EXPECT_EQ(Gb18030ToUtf8(""), "");
    // Zero bytes inside are kept: only the display functions stop at them.
    EXPECT_EQ(Gb18030ToUtf8("A\0B"s), "A\0B"s);
}

TEST(TextCodec, InvalidBytesBecomeReplacementCharacters)
{
    struct Case {
        std::string gb;
        std::string utf8;
    };
    const Case cases[] = {
        {"A\xFF" "B", "A" + kReplacement + "B"},
        {"\x80", kReplacement},
        {kGbLiang + "\xFF" + kGbLiang, "梁" + kReplacement + "梁"},
        // A lead byte followed by a byte that cannot follow it: the second byte stays text.
        {"\x81\x20" "Z", kReplacement + " Z"},
        // A double-byte character cut off by the end of a field.
        {"AB\xC1", "AB" + kReplacement},
        {kGbFloorSlab.substr(0, 7), "楼板一" + kReplacement},
        // A four-byte sequence cut after two bytes.
        {"\x94\x39", kReplacement + "9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gb);
        EXPECT_EQ(Gb18030ToUtf8(c.gb), c.utf8);
    }
}

TEST(TextCodec, InvalidUtf8BecomesQuestionMarks)
{
    EXPECT_EQ(Utf8ToGb18030("a\xFF" "b"), "a?b");
    EXPECT_EQ(Utf8ToGb18030("梁\xE6"), kGbLiang + "?");
}

}  // namespace
}  // namespace ferrolens
