/*
 * Tests the plain model types and code tables. Cases cover the starting state of a data center
 * built over in-memory settings, the instrument's wave level table, time text formatting, and the
 * two-way name and code tables for member and detection types. Others cover the X/Y test on line
 * names, bitwise equality of direction results and members, and the code texts SetCodeTexts writes
 * into a member.
 */
#include "model/CodeTexts.h"
#include "model/GJCodes.h"
#include "model/GJData.h"
#include "model/GJDataCenterRC.h"
#include "model/GJResult.h"
#include "model/LineData.h"
#include "model/WaveLevels.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ferrolens {
namespace {

using namespace std::string_literals;

TEST(DataCenter, StartsEmptyWithTheBitmapFlagsSet)
{
    // A fresh center has no current member or line (-1), no members and no file, and every bitmap
    // flag is set except the current-member one.
    const CGJDataCenterRC center{CMemorySettings()};
    EXPECT_EQ(center.nCurGJ, -1);
    EXPECT_EQ(center.nCurLine, -1);
    EXPECT_TRUE(center.vecGJData.empty());
    EXPECT_TRUE(center.strFilePath.empty());
    EXPECT_FALSE(center.bBmpCurGJ);
    EXPECT_TRUE(center.bBmpAllGJ);
    EXPECT_TRUE(center.bBmpOrdinary);
    EXPECT_TRUE(center.bBmpProfile);
    EXPECT_TRUE(center.bBmpGrid);
    EXPECT_TRUE(center.bBmpWave);
    EXPECT_EQ(center.vecWaveLevel, DefaultWaveLevels());
}

TEST(DataCenter, WaveLevelsAreTheInstrumentsTable)
{
    // Kept as the instrument has them: the 39th value is out of sequence and the last one
    // far above its predecessor.
    const std::vector<std::int32_t> expected = {
        1,     3,     5,     6,     8,     11,    15,    20,    26,    33,    41,    50,    60,    71,    83,
        96,    110,   125,   141,   158,   176,   195,   215,   236,   258,   281,   305,   330,   356,   383,
        411,   441,   473,   506,   540,   576,   614,   653,   393,   735,   779,   824,   870,   918,   968,
        1019,  1071,  1125,  1181,  1238,  1296,  1356,  1418,  1481,  1545,  1611,  1679,  1748,  1819,  1892,
        1967,  2044,  2123,  2204,  2287,  2372,  2459,  2548,  2639,  2732,  2827,  2924,  3023,  3125,  3230,
        3338,  3449,  3563,  3680,  3800,  3923,  4049,  4178,  4310,  4445,  4583,  4724,  4868,  5015,  5165,
        5318,  5474,  5633,  5795,  5960,  6128,  6300,  6476,  6656,  6840,  7028,  7222,  7422,  7628,  7840,
        8058,  8286,  8524,  8772,  9030,  9298,  9582,  9882,  10198, 10530, 10878, 11252, 11652, 12078, 12530,
        13008, 13518, 14060, 14634, 15240, 15878, 16574, 17328, 18140, 19010, 19938, 20956, 22064, 23262, 24550,
        25928, 27454, 29128, 30950, 32920, 35038, 37386, 39964, 42772, 45810, 49078, 52576, 586304,
    };
    // 148 levels, compared in full against the instrument's values as they stand.
    const std::vector<std::int32_t> levels = DefaultWaveLevels();
    ASSERT_EQ(levels.size(), 148u);
    EXPECT_EQ(levels[38], 393);
    EXPECT_EQ(levels[37], 653);
    EXPECT_EQ(levels.back(), 586304);
    EXPECT_EQ(levels, expected);
}

TEST(MemberDates, EachNumberHasAtLeastTwoDigits)
{
    // The first six values fill the date and time parts in order, each padded with a leading zero
    // to two digits; wider values such as 123 are written in full.
    EXPECT_EQ(FormatTimeText({14, 3, 5, 9, 7, 30, 0, 0}), "14-03-05 09:07:30");
    EXPECT_EQ(FormatTimeText({0, 0, 0, 0, 0, 0, 0, 0}), "00-00-00 00:00:00");
    EXPECT_EQ(FormatTimeText({5, 10, 123, 255, 99, 100, 0, 0}), "05-10-123 255:99:100");
    // The seventh and eighth values take no part.
    EXPECT_EQ(FormatTimeText({14, 3, 5, 9, 7, 30, 77, 123456}), "14-03-05 09:07:30");
}

TEST(MemberCodes, MemberTypeNames)
{
    // Names in code order 0 to 8; FindGJTypeCode matches them exactly, case and trailing blank
    // included.
    const char* const names[] = {
        "Cast-in-place Slab", "Cast-in-place Beam", "Cast-in-place Column", "Cast-in-place Wall", "Precast Slab ",
        "Precast Beam ",      "Precast Column",     "Precast Wall",         "Others",
    };
    for (int nCode = 0; nCode < kGJTypeCount; ++nCode) {
        SCOPED_TRACE(nCode);
        EXPECT_EQ(GetGJTypeName(nCode), names[nCode]);
        EXPECT_EQ(FindGJTypeCode(names[nCode]), nCode);
    }
    // A code outside 0 to kGJTypeCount - 1, from 9 up to INT_MIN, gives an empty name.
    for (int nCode : {-1, 9, 100, std::numeric_limits<int>::min()})
        EXPECT_EQ(GetGJTypeName(nCode), "") << nCode;
    // The trailing blank is part of the name.
    EXPECT_EQ(FindGJTypeCode("Precast Slab"), std::nullopt);
    EXPECT_EQ(FindGJTypeCode("Precast Beam"), std::nullopt);
    EXPECT_EQ(FindGJTypeCode("others"), std::nullopt);
    // The settings carry a precast-truss pair, but no stored code stands for it.
    EXPECT_EQ(FindGJTypeCode("Precast Truss"), std::nullopt);
    EXPECT_EQ(FindGJTypeCode(""), std::nullopt);
}

TEST(MemberCodes, DetectionTypeNames)
{
    const char* const names[] = {"Ordinary", "Profile", "Grid", "Waveform"};
    // Detection names behave the same way: each maps back to its code, and lookups are
    // case-sensitive.
    for (int nCode = 0; nCode < kDetectTypeCount; ++nCode) {
        SCOPED_TRACE(nCode);
        EXPECT_EQ(GetDetectTypeName(nCode), names[nCode]);
        EXPECT_EQ(FindDetectTypeCode(names[nCode]), nCode);
    }
    EXPECT_EQ(GetDetectTypeName(4), "");
    EXPECT_EQ(GetDetectTypeName(-1), "");
    EXPECT_EQ(FindDetectTypeCode("waveform"), std::nullopt);
    EXPECT_EQ(FindDetectTypeCode(""), std::nullopt);
    EXPECT_EQ(DETECT_WAVEFORM, 3);
}

TEST(LineDirection, CapitalLettersAnywhereInTheName)
{
    struct Case {
        std::string name;
        bool bX;
        bool bY;
    };
    // A name counts as X or Y when it holds a capital X or Y anywhere, and as both when it holds
    // both; lowercase letters do not count, and embedded NUL bytes match neither.
    const Case cases[] = {
        {"X01\0"s, true, false}, {"Y01\0"s, false, true}, {"XY1", true, true}, {"YX", true, true},
        {"x01", false, false},   {"y01", false, false},   {"A X", true, false}, {"P1", false, false},
        {"", false, false},      {"\0\0\0\0"s, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        St_LineData line;
        line.strLineName = c.name;
        EXPECT_EQ(IsXLine(line), c.bX);
        EXPECT_EQ(IsYLine(line), c.bY);
    }
}

// Gives every field a distinct nonzero value, so setting any one to -1 changes it; strNC carries
// trailing NUL bytes that are part of the string.
St_GJResult FilledResult()
{
    St_GJResult result;
    result.nDesignThickness = 1;
    result.nDesignDiameter = 2;
    result.nRecordDots = 3;
    result.nQualifiedDots = 4;
    result.nMaxThickness = 5;
    result.nMinThickness = 6;
    result.fAvgThickness = 7.5f;
    result.fStdThickness = 8.5f;
    result.nMaxDiameter = 9;
    result.nMinDiameter = 10;
    result.nTotalDiameter = 11;
    result.nDiameterNum = 12;
    result.nRebarNum = 13;
    result.fAvgSpace = 14.5f;
    result.nDesignSpace = 15;
    result.strNC = "NC\0\0\0\0\0\0\0\0"s;
    return result;
}

TEST(DirectionResult, EveryFieldTakesPartInEquality)
{
    // One change per field, 16 in all; each must make the result unequal. The last one only drops
    // strNC's trailing NULs, so the string compares in its full length.
    const std::vector<std::function<void(St_GJResult&)>> changes = {
        [](St_GJResult& r) { r.nDesignThickness = -1; }, [](St_GJResult& r) { r.nDesignDiameter = -1; },
        [](St_GJResult& r) { r.nRecordDots = -1; },      [](St_GJResult& r) { r.nQualifiedDots = -1; },
        [](St_GJResult& r) { r.nMaxThickness = -1; },    [](St_GJResult& r) { r.nMinThickness = -1; },
        [](St_GJResult& r) { r.fAvgThickness = -1; },    [](St_GJResult& r) { r.fStdThickness = -1; },
        [](St_GJResult& r) { r.nMaxDiameter = -1; },     [](St_GJResult& r) { r.nMinDiameter = -1; },
        [](St_GJResult& r) { r.nTotalDiameter = -1; },   [](St_GJResult& r) { r.nDiameterNum = -1; },
        [](St_GJResult& r) { r.nRebarNum = -1; },        [](St_GJResult& r) { r.fAvgSpace = -1; },
        [](St_GJResult& r) { r.nDesignSpace = -1; },     [](St_GJResult& r) { r.strNC = "NC"; },
    };
    EXPECT_EQ(FilledResult(), FilledResult());
    for (std::size_t i = 0; i < changes.size(); ++i) {
        SCOPED_TRACE(i);
        St_GJResult changed = FilledResult();
        changes[i](changed);
        EXPECT_FALSE(changed == FilledResult());
        // != must agree with == for every change.
        EXPECT_TRUE(changed != FilledResult());
    }
}

TEST(DirectionResult, FloatsCompareByTheirBits)
{
    St_GJResult a = FilledResult();
    // NaN never equals itself under ==, so results compare floats by bit pattern: the copy has the
    // same bits and is equal, while 0.0f and -0.0f differ.
    a.fAvgThickness = std::numeric_limits<float>::quiet_NaN();
    a.fStdThickness = std::numeric_limits<float>::quiet_NaN();
    a.fAvgSpace = std::numeric_limits<float>::infinity();
    const St_GJResult copy = a;
    // A NaN read from a file must still equal itself after a save and a reload.
    EXPECT_EQ(a, copy);

    St_GJResult signedZero = FilledResult();
    signedZero.fAvgSpace = 0.0f;
    St_GJResult negativeZero = FilledResult();
    negativeZero.fAvgSpace = -0.0f;
    EXPECT_NE(signedZero, negativeZero);

    // A member compares its results the same way.
    St_GJData member;
    member.stResultX = a;
    // A member compares its direction results the same way, so a member holding NaN still equals
    // its copy.
    const St_GJData memberCopy = member;
    EXPECT_EQ(member, memberCopy);
}

TEST(CodeTexts, StrengthGradesInStepsOfFiveUpToC105)
{
    // Multiples of five from 5 to 105 give C followed by the number; anything else, such as 33,
    // 110, 0 or -5, falls back to C30.
    const std::pair<int, const char*> cases[] = {{35, "C35"}, {5, "C5"},   {105, "C105"}, {33, "C30"},
                                                 {110, "C30"}, {0, "C30"}, {-5, "C30"}};
    for (const auto& [nStrength, text] : cases) {
        SCOPED_TRACE(nStrength);
        EXPECT_EQ(StrengthText(nStrength), text);
    }
}

TEST(CodeTexts, TextsAndCodesBothWays)
{
    // Out-of-range codes still give a text: 9 gives the slab text and 7 the ordinary one.
    EXPECT_EQ(GJTypeText(3), "cast-in-place wall");
    EXPECT_EQ(GJTypeText(8), "others");
    EXPECT_EQ(GJTypeText(9), "cast-in-place slab");
    // Each type code's text maps back to that code.
    for (int nCode = 0; nCode < kGJTypeCount; ++nCode)
        EXPECT_EQ(GJTypeCode(GJTypeText(nCode)), nCode);
    EXPECT_EQ(GJTypeCode("Others"), 8);
    EXPECT_EQ(GJTypeCode("Cast-in-place wall"), std::nullopt);
    EXPECT_EQ(GJTypeCode("precast truss"), std::nullopt);
    EXPECT_EQ(DetectTypeText(1), "profile");
    EXPECT_EQ(DetectTypeText(7), "ordinary");
    EXPECT_EQ(DetectTypeCode("profile "), 1);
    EXPECT_EQ(DetectTypeCode("profile"), 1);
    EXPECT_EQ(DetectTypeCode("Wave"), 3);
    EXPECT_EQ(PathDeviceText(1), "used");
    EXPECT_EQ(PathDeviceText(2), "unused");
    EXPECT_EQ(PathDeviceCode("unused"), 0);
    EXPECT_EQ(PathDeviceCode("Used"), std::nullopt);

    // SetCodeTexts fills the member's four text fields from its strength, type, detection and path
    // codes.
    St_GJData member;
    member.nStrength = 45;
    member.nGJType = GJ_PRE_BEAM;
    member.nDetectType = DETECT_GRID;
    member.nPathDevice = 1;
    SetCodeTexts(member);
    EXPECT_EQ(member.strStrength, "C45");
    EXPECT_EQ(member.strGJType, "precast beam");
    EXPECT_EQ(member.strDetectType, "Grid");
    EXPECT_EQ(member.strPathDevice, "used");
}

}  // namespace

}  // namespace ferrolens
