/*
 * Tests the data file writer by building members with small helpers, writing them through
 * WriteRbl, WriteDataFile or WriteMemberBlock, and comparing the bytes with those assembled by the
 * CRblFile test builder. Some tests also read the bytes back with ReadRbl. The layout the tests
 * expect is a 4096-byte file header followed by one 16384-byte block per member. Each block is a
 * 288-byte member header and 1006 records of 16 bytes. The tests cover the layout, field
 * encodings, when a line header is left out or repeated, refusals that write nothing, and streams
 * that stop taking bytes.
 */
#include "datafile/DataFileReader.h"
#include "datafile/DataFileWriter.h"
#include "support/RblBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <streambuf>
#include <sstream>
#include <string>
#include <vector>

namespace ferrolens {
namespace {

using namespace ferrolens::test;

// Four bytes, with the zero kept by the length constructor, so it matches the line name field byte
// for byte (see the 'X', '0', '1', 0 header check below).
const std::string kXName("X01\0", 4);

// Compares two byte strings and, on a difference, names the first differing offset.
::testing::AssertionResult SameBytes(const std::string& actual, const std::string& expected)
{
    // Equal strings need no search for a difference.
    if (actual == expected)
        return ::testing::AssertionSuccess();
    std::size_t i = 0;
    // If one string is a prefix of the other, i stops at the shorter length, which is the first
    // byte that only one of them has.
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    // Rounds down to the start of a 16-byte record so the printed rows line up with records; for
    // example, a difference at byte 37 prints bytes 32 to 47 of both strings.
    const std::size_t from = i - i % 16;
    return ::testing::AssertionFailure()
           << "sizes " << actual.size() << " and " << expected.size() << ", first difference at byte " << i
           << "\n  written:  " << HexBytes(std::string_view(actual).substr(std::min(from, actual.size()), 16))
           << "\n  expected: " << HexBytes(std::string_view(expected).substr(std::min(from, expected.size()), 16));
}

// Only thickness, position and diameter are set; every other field keeps its default.
St_PointData Dot(std::int16_t nThickness, std::int16_t nPosition = 0, std::int16_t nDiameter = 0)
{
    St_PointData dot;
    dot.nThickness = nThickness;
    dot.nPosition = nPosition;
    dot.nDiameter = nDiameter;
    return dot;
}

// The mark goes into the first byte of the point text, which is where a waveform sample keeps its
// one text byte.
St_PointData Sample(std::int16_t nThickness, char cMark, std::int32_t nSignal, std::int16_t nPosition = 0)
{
    St_PointData sample;
    sample.nThickness = nThickness;
    sample.strPointText[0] = cMark;
    sample.nSignal = nSignal;
    sample.nPosition = nPosition;
    return sample;
}

St_LineData Line(std::string name, std::int16_t nPointNum, std::string text, std::vector<St_PointData> points)
{
    St_LineData line;
    line.strLineName = std::move(name);
    line.nPointNum = nPointNum;
    line.strLineText = std::move(text);
    line.vecPoints = std::move(points);
    return line;
}

// Waveform lines carry nWaveValue and strWaveText in their header instead of strLineText.
St_LineData WaveLine(std::string name, std::int16_t nPointNum, std::int16_t nWaveValue, std::string text,
                     std::vector<St_PointData> samples)
{
    St_LineData line;
    line.strLineName = std::move(name);
    line.nPointNum = nPointNum;
    line.nWaveValue = nWaveValue;
    line.strWaveText = std::move(text);
    line.vecPoints = std::move(samples);
    return line;
}

// Detection type 3 is the one these tests write as header byte 0x03 and lay out as 4-byte samples.
St_GJData WaveformMember(std::vector<St_LineData> lines = {})
{
    St_GJData member;
    member.nDetectType = 3;
    member.vecLines = std::move(lines);
    return member;
}

CGJDataCenterRC CenterOf(std::vector<St_GJData> members)
{
    // Starts from MakeTestCenter and swaps in the members, so the tests change nothing else in the
    // center.
    CGJDataCenterRC center = MakeTestCenter();
    center.vecGJData = std::move(members);
    return center;
}

std::string WriteMembers(std::vector<St_GJData> members)
{
    St_IoResult result;
    const std::string bytes = WriteRbl(CenterOf(std::move(members)), &result);
    // The check is non-fatal, so the bytes are returned even after a failure, and the caller's own
    // comparisons still run.
    EXPECT_TRUE(result.IsOk()) << result.Message();
    return bytes;
}

// The block of the one member written, without the file header.
std::string WrittenBlock(const St_GJData& member)
{
    const std::string bytes = WriteMembers({member});
    // One member gives the 4096-byte file header plus one 16384-byte block.
    EXPECT_EQ(bytes.size(), 4096u + 16384u);
    // A short result returns an empty string instead of calling substr past the end.
    return bytes.size() > 4096 ? bytes.substr(4096) : std::string();
}

// ---------------------------------------------------------------------------------------
// Layout

TEST(DataFileWriter, EmptyCenterIsAFileHeaderOfZeros)
{
    // With no members, nothing follows the file header.
    EXPECT_TRUE(SameBytes(WriteMembers({}), std::string(4096, '\0')));
}

TEST(DataFileWriter, MemberWithoutLinesIsItsHeaderAndZeroRecords)
{
    St_GJData member;
    // Each character is written as one base-36 digit, and the rest of the field is padded with
    // zero digits: 'B' is 11 and '7' is 7, which gives the bytes 0x0B 0x07 0 0 0 0.
    member.strGJNum = "B7";
    // This is longer than the 26-byte name field; the spot check below shows the cut.
    member.strGJName = "Beam \xC1\xBA B2 with a name longer than its field";
    member.strBuildingNum = RblText("Bldg 7", 16);  // as read: full width with zero bytes
    member.strUnitNum = "U3";
    member.strPosition = "Axis 4/C-D";
    // The text forms of date and type are not written; the header bytes come from nTestTime and
    // nGJType.
    member.strTestDate = "not written";
    member.strGJType = "not written either";
    // Each time is eight values written as single bytes; the refusal test shows that 0 to 255 is
    // accepted.
    member.nTestTime = {14, 3, 5, 9, 7, 30, 200, 255};
    member.nPourTime = {99, 12, 31, 23, 59, 5, 1, 0};
    member.nFloor = -2;
    member.nStrength = 35;
    member.nGJType = 8;
    member.nDetectType = 2;
    member.nPathDevice = 1;
    member.strFileText9 = "nine9999+";
    member.strFileText16 = "sixteen";
    member.strFileText64 = "sixty-four";
    member.stResultX = {.nDesignThickness = 25, .nDesignDiameter = 12, .nRecordDots = 14, .nQualifiedDots = 13,
                        .nMaxThickness = 31, .nMinThickness = -19, .fAvgThickness = 26.5f, .fStdThickness = 1.25f,
                        .nMaxDiameter = 16, .nMinDiameter = 10, .nTotalDiameter = 70000, .nDiameterNum = 5,
                        .nRebarNum = 14, .fAvgSpace = 150.75f, .nDesignSpace = 200, .strNC = "NC-text"};
    member.stResultY.nDesignThickness = 35;
    member.stResultY.fAvgSpace = -0.5f;
    member.stResultY.strNC = "0123456789 and more";
    member.vecXPoints = {Dot(1)};  // derived lists are not written
    member.vecMergedLines = {Line("X01", 0, "", {Dot(1)})};

    // The expected header is built field by field, so a field written at the wrong offset shows as
    // a byte difference.
    St_RblMemberHeader expected;
    expected.numberBytes = {0x0B, 0x07, 0, 0, 0, 0};
    expected.strName = "Beam \xC1\xBA B2 with a name longer than its field";
    expected.strBuildingNum = "Bldg 7";
    expected.strUnitNum = "U3";
    expected.strPosition = "Axis 4/C-D";
    expected.testTime = {14, 3, 5, 9, 7, 30, 200, 255};
    expected.pourTime = {99, 12, 31, 23, 59, 5, 1, 0};
    expected.nFloor = -2;
    expected.nStrength = 35;
    // Codes are written as BCD bytes; 8 becomes 0x08 and 42 would become 0x42.
    expected.nGJTypeByte = 0x08;
    expected.nDetectTypeByte = 0x02;
    expected.nPathDeviceByte = 0x01;
    expected.strFileText9 = "nine9999+";
    expected.strFileText16 = "sixteen";
    expected.strFileText64 = "sixty-four";
    expected.stResultX = member.stResultX;
    expected.stResultY = member.stResultY;
    CRblFile file;
    file.AddMember(expected);

    const std::string bytes = WriteMembers({member});
    EXPECT_TRUE(SameBytes(bytes, file.Bytes()));
    // Spot checks of the builder's own bytes: the name is cut at 26 bytes, 1006 zero records follow.
    EXPECT_EQ(bytes.substr(4096 + 6, 26), "Beam \xC1\xBA B2 with a name lon");
    // Offset 288 is where the records begin; a member with no lines leaves all 1006 records zero.
    EXPECT_EQ(bytes.substr(4096 + 288), std::string(1006 * 16, '\0'));
}

TEST(DataFileWriter, LineOfThreeDotsTakesFourRecordsAndZeroRecordsFillTheBlock)
{
    St_GJData member;
    member.vecLines = {Line(kXName, 3, "line text+", {Dot(30, 100, 12), Dot(-5, -20), Dot(0, 300)})};
    // The middle dot's deviation, spacing and six text bytes are written too, as the expected Dot
    // record shows.
    member.vecLines[0].vecPoints[1].nDeviation = -30;
    member.vecLines[0].vecPoints[1].nSpace = 120;
    member.vecLines[0].vecPoints[1].strPointText = {'a', 'b', 'c', 'd', 'e', 'f'};

    CRblFile file;
    file.AddMember()
        .XHeader(3, "line text+")
        .Dot({.nThickness = 30, .nPosition = 100, .nDiameter = 12, .nDeviation = 0, .nSpace = 0, .strText = ""})
        .Dot({.nThickness = -5, .nPosition = -20, .nDiameter = 0, .nDeviation = -30, .nSpace = 120,
              .strText = "abcdef"})
        .Dot({.nThickness = 0, .nPosition = 300, .nDiameter = 0, .nDeviation = 0, .nSpace = 0, .strText = ""});

    const std::string block = WrittenBlock(member);
    EXPECT_TRUE(SameBytes(block, file.Bytes().substr(4096)));
    // The line header record holds a 4-byte name, then the count 3 as the little-endian bytes 3
    // and 0, then exactly ten bytes of text.
    EXPECT_EQ(block.substr(288, 16),
              RblBytes({'X', '0', '1', 0, 3, 0, 'l', 'i', 'n', 'e', ' ', 't', 'e', 'x', 't', '+'}));
    // Slot 0 is the header and slots 1 to 3 are the dots, so the 1002 records from slot 4 on stay
    // zero.
    EXPECT_EQ(block.substr(RblSlotOffset(4)), std::string(1002 * 16, '\0'));
}

TEST(DataFileWriter, LineNamesAndTextsAreCutAndPaddedToTheirFields)
{
    St_GJData member;
    // "X" is padded with zeros to four bytes, "Y01 long name" is cut to "Y01 ", the count -1
    // becomes 0xFF 0xFF, and the text is cut to its ten bytes "a text lon".
    member.vecLines = {Line("X", 1, "", {Dot(1)}), Line("Y01 long name", -1, "a text longer than ten", {Dot(2)})};

    CRblFile file;
    file.AddMember()
        .Raw({'X', 0, 0, 0, 1, 0})
        .Dot(1)
        .Raw({'Y', '0', '1', ' ', 0xFF, 0xFF, 'a', ' ', 't', 'e', 'x', 't', ' ', 'l', 'o', 'n'})
        .Dot(2);
    EXPECT_TRUE(SameBytes(WrittenBlock(member), file.Bytes().substr(4096)));
}

TEST(DataFileWriter, FullMemberOf1006RecordsHasNoEndRecord)
{
    St_GJData member;
    // One header plus 1005 dots uses all 1006 records. The last dot has thickness 99, because an
    // empty last dot in a full block is refused (see the refusal cases).
    member.vecLines = {Line(kXName, 1005, "", std::vector<St_PointData>(1004, Dot(20)))};
    member.vecLines[0].vecPoints.push_back(Dot(99));

    CRblFile file;
    CRblMember& expected = file.AddMember().XHeader(1005);
    for (int i = 0; i < 1004; ++i)
        expected.Dot(20);
    expected.Dot(99);

    const std::string bytes = WriteMembers({member});
    EXPECT_TRUE(SameBytes(bytes, file.Bytes()));
    // Read back, the last line is kept although no end record closes it.
    const St_GJData back = ReadRbl(bytes).vecGJData.at(0);
    ASSERT_EQ(back.vecLines.size(), 1u);
    EXPECT_EQ(back.vecLines[0].vecPoints, member.vecLines[0].vecPoints);
}

// ---------------------------------------------------------------------------------------
// Encodings

TEST(DataFileWriter, MemberNumberIsPaddedWithZerosAndWrittenAsBase36Digits)
{
    // number is the input, bytes is the expected 6-byte field, and readBack is what ReadRbl
    // returns: upper case and padded with '0'.
    struct Case {
        const char* number;
        std::string bytes;
        const char* readBack;
    };
    // Digits map to 0 to 9 and letters to 10 to 35 whatever their case, so 'z' gives 0x23 and 'J'
    // gives 0x13.
    const Case cases[] = {
        {"A12", RblBytes({0x0A, 0x01, 0x02, 0x00, 0x00, 0x00}), "A12000"},
        {"a1z", RblBytes({0x0A, 0x01, 0x23, 0x00, 0x00, 0x00}), "A1Z000"},
        {"", RblBytes({0x00, 0x00, 0x00, 0x00, 0x00, 0x00}), "000000"},
        {"ZZZZZZ", RblBytes({0x23, 0x23, 0x23, 0x23, 0x23, 0x23}), "ZZZZZZ"},
        {"09J", RblBytes({0x00, 0x09, 0x13, 0x00, 0x00, 0x00}), "09J000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        St_GJData member;
        member.strGJNum = c.number;
        const std::string bytes = WriteMembers({member});
        EXPECT_EQ(HexBytes(bytes.substr(4096, 6)), HexBytes(c.bytes));
        EXPECT_EQ(ReadRbl(bytes).vecGJData.at(0).strGJNum, c.readBack);
    }
}

TEST(DataFileWriter, CodesUpTo99AreWrittenAsTheBcdByteThatReadsBack)
{
    // BCD puts the tens in the high nibble and the ones in the low one; for 42 that is (4 << 4) |
    // 2 = 0x42, and DecodeBcdByte must return 42 from it.
    for (int nValue = 0; nValue <= 99; ++nValue) {
        const std::uint8_t byte = EncodeBcdByte(nValue);
        EXPECT_EQ(byte, ((nValue / 10) << 4) | (nValue % 10)) << nValue;
        EXPECT_EQ(DecodeBcdByte(byte), nValue);
    }
    St_GJData member;
    member.nGJType = 42;
    member.nDetectType = 13;
    member.nPathDevice = 99;
    const std::string bytes = WriteMembers({member});
    // Member type, detection type and path device sit at header offsets 100, 101 and 102; as BCD,
    // their hex form reads as the decimal values.
    EXPECT_EQ(HexBytes(bytes.substr(4096 + 100, 3)), "42 13 99");
    const St_GJData back = ReadRbl(bytes).vecGJData.at(0);
    EXPECT_EQ(back.nGJType, 42);
    EXPECT_EQ(back.nDetectType, 13);
    EXPECT_EQ(back.nPathDevice, 99);
}

TEST(DataFileWriter, WaveformSignalIsSplitBy255)
{
    struct Case {
        std::int32_t nSignal;
        std::string bytes;  // low, high
    };
    // The signal is stored as low + 255 * high with both bytes at most 255. For 511 that is 1 +
    // 255 * 2, and 65025 is 0 + 255 * 255. The top value 65280 is 255 + 255 * 255, so it is
    // written as 0xFF 0xFF rather than high 256 and low 0.
    const Case cases[] = {
        {0, RblBytes({0x00, 0x00})},     {254, RblBytes({0xFE, 0x00})},   {255, RblBytes({0x00, 0x01})},
        {510, RblBytes({0x00, 0x02})},   {511, RblBytes({0x01, 0x02})},   {65025, RblBytes({0x00, 0xFF})},
        {65279, RblBytes({0xFE, 0xFF})}, {65280, RblBytes({0xFF, 0xFF})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nSignal);
        // Four samples exactly fill the one record after the line header.
        const St_GJData member = WaveformMember({WaveLine(kXName, 4, 0, "", {Sample(7, 'm', c.nSignal),
                                                                             Sample(0, 0, 0), Sample(0, 0, 0),
                                                                             Sample(0, 0, 0)})});
        const std::string block = WrittenBlock(member);
        // Each sample takes four bytes: thickness, mark, signal low, signal high.
        EXPECT_EQ(HexBytes(block.substr(RblSlotOffset(1), 4)), HexBytes("\x07m" + c.bytes));
        // The signal must read back as the same value for every case, including both ends of the
        // range.
        EXPECT_EQ(ReadRbl(WriteMembers({member})).vecGJData.at(0).vecLines.at(0).vecPoints.at(0).nSignal, c.nSignal);
    }
}

TEST(DataFileWriter, WaveformLineIsWrittenWithItsHeaderValuesAndPaddedToWholeRecords)
{
    const St_GJData member = WaveformMember(
        {WaveLine(kXName, 5, -2, "wave text",
                  {Sample(32, 'A', 510, 0), Sample(0, 'B', 255, 2), Sample(255, 0, 65280, 4), Sample(1, 0, 49, 6),
                   Sample(9, 'z', 3, 8)}),
         WaveLine(kXName, 4, 7, "",
                  {Sample(5, 0, 0, 24), Sample(6, 0, 0, 26), Sample(7, 0, 0, 28), Sample(8, 0, 0, 30)})});

    St_RblMemberHeader header;
    header.nDetectTypeByte = 0x03;
    CRblFile file;
    // A waveform header holds the name, count and wave value, followed by the text.
    file.AddMember(header)
        .WaveHeader(5, -2, "wave tex")
        .Samples({{{32, 'A', 0x00, 0x02}, {0, 'B', 0x00, 0x01}, {255, 0, 0xFF, 0xFF}, {1, 0, 49, 0}}})
        .Samples({{{9, 'z', 3, 0}}})  // the fifth sample and three zero samples
        .WaveHeader(4, 7)
        .Samples({{{5, 0, 0, 0}, {6, 0, 0, 0}, {7, 0, 0, 0}, {8, 0, 0, 0}}});

    const std::string bytes = WriteMembers({member});
    EXPECT_TRUE(SameBytes(bytes, file.Bytes()));
    const St_GJData back = ReadRbl(bytes).vecGJData.at(0);
    ASSERT_EQ(back.vecLines.size(), 2u);
    // The reader gives back all eight sample slots of the two records, the zero ones included.
    ASSERT_EQ(back.vecLines[0].vecPoints.size(), 8u);
    EXPECT_EQ(back.vecLines[0].vecPoints[4], Sample(9, 'z', 3, 8));
    // Positions are not in the written bytes. In these tests sample j of the record in slot s
    // reads back at position 8 * (s - 1) + 2 * j, so slot 2, sample 3 gives 14.
    EXPECT_EQ(back.vecLines[0].vecPoints[7], Sample(0, 0, 0, 14));
}

// ---------------------------------------------------------------------------------------
// Lines the reader gives that a plain header would not bring back

TEST(DataFileWriter, FirstLineWithAnAllZeroHeaderIsWrittenWithoutHeader)
{
    // what names the case, member is the input, and expected holds the bytes the builder makes for
    // it.
    struct Case {
        const char* what;
        St_GJData member;
        CRblFile expected;
    };
    std::vector<Case> cases;
    {
        St_GJData member;
        // A first line with no name, a count of 0 and no text gets no header record: its dots
        // start in slot 0 and the next line's header follows them.
        member.vecLines = {Line("", 0, "", {Dot(1), Dot(2)}), Line(kXName, 1, "", {Dot(3)})};
        CRblFile file;
        file.AddMember().Dot(1).Dot(2).XHeader(1).Dot(3);
        cases.push_back({"nameless line as the reader gives it", member, file});
    }
    {
        St_GJData member;
        // Fields made only of zero bytes count as empty, just as empty strings do.
        member.vecLines = {Line(std::string(4, '\0'), 0, std::string(10, '\0'), {Dot(1)})};
        CRblFile file;
        file.AddMember().Dot(1);
        cases.push_back({"header fields of zero bytes", member, file});
    }
    {
        St_GJData member;
        // A non-zero count alone is enough to write the header, with zero bytes for the name.
        member.vecLines = {Line("", 2, "", {Dot(1)})};
        CRblFile file;
        file.AddMember().Raw({0, 0, 0, 0, 2}).Dot(1);
        cases.push_back({"a count is a header to keep", member, file});
    }
    {
        St_GJData member;
        member.vecLines = {Line("", 0, "text", {Dot(1)})};
        CRblFile file;
        file.AddMember().Raw({0, 0, 0, 0, 0, 0, 't', 'e', 'x', 't'}).Dot(1);
        cases.push_back({"a text is a header to keep", member, file});
    }
    {
        St_GJData member;
        // A later line with an empty header still gets its header, written as a zero record.
        member.vecLines = {Line(kXName, 1, "", {Dot(1)}), Line("", 0, "", {Dot(2)})};
        CRblFile file;
        file.AddMember().XHeader(1).Dot(1).Zero().Dot(2);
        cases.push_back({"only the first line goes without header", member, file});
    }
    {
        // With no header, the first record is slot 0, and its samples are at positions -8 to -2,
        // as 8 * (0 - 1) + 2 * j gives.
        St_GJData member = WaveformMember({WaveLine("", 0, 0, "", {Sample(9, 'a', 1, -8), Sample(0, 0, 0, -6),
                                                                   Sample(0, 0, 0, -4), Sample(0, 0, 0, -2)}),
                                           WaveLine(kXName, 1, 0, "", {Sample(8, 'b', 2, 8)})});
        St_RblMemberHeader header;
        header.nDetectTypeByte = 0x03;
        CRblFile file;
        file.AddMember(header).Samples({{{9, 'a', 1, 0}}}).WaveHeader(1).Samples({{{8, 'b', 2, 0}}});
        cases.push_back({"waveform", member, file});
    }
    {
        // The wave value 5 lands at byte 6 of the header, after the 4-byte name and 2-byte count,
        // and it forces the header to be written.
        St_GJData member = WaveformMember({WaveLine("", 0, 5, "", {Sample(9, 0, 0, 0)})});
        St_RblMemberHeader header;
        header.nDetectTypeByte = 0x03;
        CRblFile file;
        file.AddMember(header).Raw({0, 0, 0, 0, 0, 0, 5}).Samples({{{9, 0, 0, 0}}});
        cases.push_back({"waveform header value is a header to keep", member, file});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(SameBytes(WrittenBlock(c.member), c.expected.Bytes().substr(4096)));
    }
}

TEST(DataFileWriter, WaveformHeaderIsRepeatedToPutSamplesBackAtTheirPositions)
{
    St_RblMemberHeader header;
    header.nDetectTypeByte = 0x03;
    const std::vector<St_PointData> first = {Sample(5, 0, 0, 0), Sample(6, 0, 0, 2), Sample(0, 0, 0, 4),
                                             Sample(0, 0, 0, 6)};
    // The reader read H S H H H S: the dropped headers left the second line's data at 368.
    const std::vector<St_PointData> second = {Sample(7, 'r', 300, 32), Sample(0, 0, 0, 34), Sample(0, 0, 0, 36),
                                              Sample(8, 0, 0, 38)};
    // The second line's samples start at position 32. Under the position rule that means slot 5,
    // so the header is written three times to move the samples from slot 3 to slot 5.
    const St_GJData member = WaveformMember({WaveLine(kXName, 4, 0, "", first), WaveLine(kXName, 2, 9, "rep", second)});

    CRblFile file;
    file.AddMember(header)
        .WaveHeader(4)
        .Samples({{{5, 0, 0, 0}, {6, 0, 0, 0}}})
        .WaveHeader(2, 9, "rep")
        .WaveHeader(2, 9, "rep")
        .WaveHeader(2, 9, "rep")
        .Samples({{{7, 'r', 45, 1}, {}, {}, {8, 0, 0, 0}}});

    const std::string bytes = WriteMembers({member});
    EXPECT_TRUE(SameBytes(bytes, file.Bytes()));
    const St_GJData back = ReadRbl(bytes).vecGJData.at(0);
    ASSERT_EQ(back.vecLines.size(), 2u);
    EXPECT_EQ(back.vecLines[1].vecPoints.at(0), second[0]);
    EXPECT_EQ(back.vecLines[1].vecPoints.at(3), second[3]);
}

TEST(DataFileWriter, WaveformHeaderIsNotRepeatedWithoutRoomOrForANameTheReaderSkips)
{
    St_RblMemberHeader header;
    header.nDetectTypeByte = 0x03;
    {
        SCOPED_TRACE("no room: 1005 records and two repeats wanted");
        std::vector<St_PointData> samples;
        // The first position of 16 would ask for two extra header records. One header plus 1004
        // sample records is already 1005 records, so two more would pass the 1006 limit, and the
        // writer writes the header once.
        for (int i = 0; i < 1004 * 4; ++i)
            samples.push_back(Sample(1, 0, 0, static_cast<std::int16_t>(16 + 2 * i)));
        CRblFile file;
        CRblMember& expected = file.AddMember(header).WaveHeader(0);
        for (int i = 0; i < 1004; ++i)
            expected.Samples({{{1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}}});
        EXPECT_TRUE(SameBytes(WrittenBlock(WaveformMember({WaveLine(kXName, 0, 0, "", samples)})),
                              file.Bytes().substr(4096)));
    }
    // For each of these names the header is written once and the samples follow it directly, even
    // though their first position of 40 would otherwise call for repeats.
    const char* names[] = {"X02", "Y01", "X"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        CRblFile file;
        // The name padded to its 4-byte field, so Raw can take its bytes as they are written.
        const std::string field = RblText(name, 4);
        file.AddMember(header).Raw({field[0], field[1], field[2], field[3]}).Samples({{{3, 0, 0, 0}}});
        const St_GJData member = WaveformMember({WaveLine(name, 0, 0, "", {Sample(3, 0, 0, 40), Sample(0, 0, 0, 42),
                                                                          Sample(0, 0, 0, 44), Sample(0, 0, 0, 46)})});
        EXPECT_TRUE(SameBytes(WrittenBlock(member), file.Bytes().substr(4096)));
    }
}

// ---------------------------------------------------------------------------------------
// Refusals

St_GJData ValidOrdinary()
{
    St_GJData member;
    member.strGJNum = "1";
    member.strGJName = "second";
    member.vecLines = {Line(kXName, 1, "", {Dot(30)})};
    return member;
}

St_GJData ValidWaveform()
{
    // The count of 4 with only two samples is still accepted; the refusal cases change the second
    // sample.
    St_GJData member = WaveformMember({WaveLine(kXName, 4, 0, "", {Sample(1, 0, 1), Sample(2, 0, 2)})});
    member.strGJNum = "1";
    member.strGJName = "second";
    return member;
}

TEST(DataFileWriter, RefusesValuesTheFormatCannotHoldAndWritesNothing)
{
    // Each case builds the second member of a two-member center, so a refusal must also hold back
    // the valid first member.
    struct Case {
        const char* what;
        std::function<St_GJData()> make;
        EIoStatus eStatus;           // Ok: the boundary value is accepted
        const char* fieldText;       // part of the message that names the field
    };
    // Returns a factory that applies the change to a fresh valid member, so no case sees another
    // case's edits.
    const auto ordinary = [](std::function<void(St_GJData&)> change) {
        return [change] { St_GJData m = ValidOrdinary(); change(m); return m; };
    };
    const auto waveform = [](std::function<void(St_GJData&)> change) {
        return [change] { St_GJData m = ValidWaveform(); change(m); return m; };
    };
    // The second sample of the first line, which the waveform cases change.
    const auto& sample = [](St_GJData& m) -> St_PointData& { return m.vecLines[0].vecPoints[1]; };
    // The limits these cases pin down: a member number of at most 6 characters from 0 to 9 and A
    // to Z in either case; times of 0 to 255; codes of 0 to 99; at most 1006 records; and, for
    // waveform samples, thickness 0 to 255 and signal 0 to 65280.
    const Case cases[] = {
        {"number of 7 characters", ordinary([](St_GJData& m) { m.strGJNum = "A1B2C3D"; }),
         EIoStatus::InvalidMemberNumber, "more than 6 characters"},
        {"number with a dash", ordinary([](St_GJData& m) { m.strGJNum = "A-1"; }), EIoStatus::InvalidMemberNumber,
         "only the digits 0 to 9 and the letters A to Z"},
        {"number with a blank", ordinary([](St_GJData& m) { m.strGJNum = "1 2"; }), EIoStatus::InvalidMemberNumber,
         "only the digits"},
        {"number with a zero byte", ordinary([](St_GJData& m) { m.strGJNum = std::string("12\0", 3); }),
         EIoStatus::InvalidMemberNumber, "only the digits"},
        {"number of 6 lower-case letters", ordinary([](St_GJData& m) { m.strGJNum = "abcxyz"; }), EIoStatus::Ok, ""},
        {"detection time 256", ordinary([](St_GJData& m) { m.nTestTime[0] = 256; }), EIoStatus::ValueOutOfRange,
         "detection time value 1 is 256"},
        {"detection time -1", ordinary([](St_GJData& m) { m.nTestTime[7] = -1; }), EIoStatus::ValueOutOfRange,
         "detection time value 8 is -1"},
        {"pouring time 300", ordinary([](St_GJData& m) { m.nPourTime[3] = 300; }), EIoStatus::ValueOutOfRange,
         "pouring time value 4 is 300"},
        {"times of 255", ordinary([](St_GJData& m) { m.nTestTime.fill(255); m.nPourTime.fill(255); }), EIoStatus::Ok,
         ""},
        {"member type 100", ordinary([](St_GJData& m) { m.nGJType = 100; }), EIoStatus::ValueOutOfRange,
         "member type is 100"},
        {"member type -1", ordinary([](St_GJData& m) { m.nGJType = -1; }), EIoStatus::ValueOutOfRange,
         "member type is -1"},
        {"detection type 100", ordinary([](St_GJData& m) { m.nDetectType = 100; }), EIoStatus::ValueOutOfRange,
         "detection type is 100"},
        {"path device -5", ordinary([](St_GJData& m) { m.nPathDevice = -5; }), EIoStatus::ValueOutOfRange,
         "path device is -5"},
        {"codes of 99", ordinary([](St_GJData& m) { m.nGJType = m.nDetectType = m.nPathDevice = 99; }), EIoStatus::Ok,
         ""},
        {"1007 records", ordinary([](St_GJData& m) { m.vecLines[0].vecPoints.resize(1006); }),
         EIoStatus::MemberTooLong, "1007 records"},
        {"1007 records over two lines", ordinary([](St_GJData& m) {
             // 1 header + 1000 dots + 1 header + 5 dots = 1007 records.
             m.vecLines[0].vecPoints.resize(1000);
             m.vecLines.push_back(Line(kXName, 0, "", std::vector<St_PointData>(5)));
         }),
         EIoStatus::MemberTooLong, "1007 records"},
        {"1006 records", ordinary([](St_GJData& m) {
             // 1 header + 1005 dots = 1006 records, the most a block holds. The last dot is given
             // a thickness so that the record is not all zero.
             m.vecLines[0].vecPoints.resize(1005);
             m.vecLines[0].vecPoints.back().nThickness = 20;
         }),
         EIoStatus::Ok, ""},
        // In a full block an empty last dot would be taken for the end record and the line lost.
        {"1006 records ending in an empty dot", ordinary([](St_GJData& m) { m.vecLines[0].vecPoints.resize(1005); }),
         EIoStatus::MemberTooLong, "would read back as the end"},
        {"dot thickness 300 outside Waveform",
         ordinary([](St_GJData& m) { m.vecLines[0].vecPoints[0].nThickness = 300; }), EIoStatus::Ok, ""},
        {"sample thickness 256", waveform([&](St_GJData& m) { sample(m).nThickness = 256; }),
         EIoStatus::ValueOutOfRange, "thickness of a sample of line 1 is 256"},
        {"sample thickness -1", waveform([&](St_GJData& m) { sample(m).nThickness = -1; }),
         EIoStatus::ValueOutOfRange, "thickness of a sample of line 1 is -1"},
        {"signal 65281", waveform([&](St_GJData& m) { sample(m).nSignal = 65281; }), EIoStatus::ValueOutOfRange,
         "signal of a sample of line 1 is 65281"},
        {"signal -1", waveform([&](St_GJData& m) { sample(m).nSignal = -1; }), EIoStatus::ValueOutOfRange,
         "signal of a sample of line 1 is -1"},
        {"sample thickness 255 and signal 65280", waveform([&](St_GJData& m) {
             sample(m).nThickness = 255;
             sample(m).nSignal = 65280;
         }),
         EIoStatus::Ok, ""},
        {"4021 samples", waveform([](St_GJData& m) { m.vecLines[0].vecPoints.resize(1005 * 4 + 1); }),
         EIoStatus::MemberTooLong, "1007 records"},
        {"4020 samples", waveform([](St_GJData& m) {
             // 4020 samples fill 1005 records, and with the header that is exactly 1006; the last
             // signal keeps the final record from being all zero.
             m.vecLines[0].vecPoints.resize(1005 * 4);
             m.vecLines[0].vecPoints.back().nSignal = 1;
         }),
         EIoStatus::Ok, ""},
        {"4020 samples ending in four empty ones", waveform([](St_GJData& m) { m.vecLines[0].vecPoints.resize(1005 * 4); }),
         EIoStatus::MemberTooLong, "would read back as the end"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        St_GJData first = ValidOrdinary();
        // The first member is valid, so a failure can only come from the second.
        first.strGJNum = "0";
        const St_GJData second = c.make();

        St_IoResult result;
        const std::string bytes = WriteRbl(CenterOf({first, second}), &result);

        EXPECT_EQ(result.eStatus, c.eStatus) << result.Message();
        if (c.eStatus == EIoStatus::Ok) {
            // An accepted boundary value gives both blocks in full.
            EXPECT_EQ(bytes.size(), 4096u + 2 * 16384u);
            continue;
        }
        EXPECT_TRUE(result.IsFailure());
        EXPECT_TRUE(bytes.empty()) << bytes.size() << " bytes written";  // not even the first member
        // nMember counts from 0, while the message counts members from 1.
        EXPECT_EQ(result.nMember, 1);
        const std::string message = result.Message();
        EXPECT_NE(message.find("(member 2)"), std::string::npos) << message;
        EXPECT_NE(message.find("name \"second\""), std::string::npos) << message;
        EXPECT_NE(message.find(c.fieldText), std::string::npos) << message;

        std::ostringstream block;
        // WriteMemberBlock makes the same checks and leaves its stream empty on a refusal.
        EXPECT_EQ(WriteMemberBlock(block, second).eStatus, c.eStatus);
        EXPECT_TRUE(block.str().empty());
    }
}

TEST(DataFileWriter, WriteMemberBlockWritesTheSameBlockAsWriteDataFile)
{
    St_GJData member = ValidOrdinary();
    member.strGJNum = "Q7";
    std::ostringstream stream;
    EXPECT_TRUE(WriteMemberBlock(stream, member).IsOk());
    // The stream output must equal the block that follows the file header in a full write.
    EXPECT_TRUE(SameBytes(stream.str(), WrittenBlock(member)));
}

// Takes nRoom bytes, then refuses every further byte, as a full disk does.
class CShortBuffer : public std::streambuf {
public:
    // nRoom is the number of bytes accepted in total, whether they come through xsputn or
    // overflow.
    explicit CShortBuffer(std::streamsize nRoom) : m_nRoom(nRoom) {}

protected:
    std::streamsize xsputn(const char*, std::streamsize nCount) override
    {
        // Returning fewer bytes than asked makes std::ostream::write set badbit, which is how the
        // writer sees a short write.
        const std::streamsize nTaken = std::min(nCount, m_nRoom);
        m_nRoom -= nTaken;
        return nTaken;
    }
    int_type overflow(int_type c) override
    {
        // The buffer has no put area, so every single-character put comes here; eof signals the
        // failure once the room is used up.
        if (m_nRoom == 0)
            return traits_type::eof();
        --m_nRoom;
        return c;
    }

private:
    std::streamsize m_nRoom;
};

TEST(DataFileWriter, StreamThatRefusesBytesMakesTheWriteFail)
{
    const CGJDataCenterRC center = CenterOf({ValidOrdinary(), ValidWaveform()});
    // 0 fails at the first byte, 4095 at the last byte of the file header, and 4096 + 16384 + 100
    // partway through the second member's block.
    for (const std::streamsize nRoom : {0, 4095, 4096 + 16384 + 100}) {
        SCOPED_TRACE(nRoom);
        CShortBuffer buffer(nRoom);
        std::ostream stream(&buffer);
        const St_IoResult result = WriteDataFile(stream, center);
        EXPECT_EQ(result.eStatus, EIoStatus::WriteFailed);
        EXPECT_TRUE(result.IsFailure());
    }
    CShortBuffer buffer(100);
    std::ostream stream(&buffer);
    // 100 bytes is short of the 16384-byte block, so the single-block write must report the
    // failure too.
    EXPECT_EQ(WriteMemberBlock(stream, ValidOrdinary()).eStatus, EIoStatus::WriteFailed);
}

}  // namespace
}  // namespace ferrolens
