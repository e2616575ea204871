/*
 * Tests the reader that turns a binary data file into the members of a data center: a 4096-byte
 * file header, then one 16384-byte block per member, each with a member header followed by 16-byte
 * record slots from offset 288. Each test builds a file with the CRblFile builder, reads it back
 * through ReadRbl, ReadRblBytes or ReadMemberBlock, and checks the decoded members, lines and
 * points. The cases cover how file size sets the member count, how records split into named lines,
 * how waveform samples are unpacked into points, and how header fields cut off by the end of the
 * file read as zero.
 */
#include "datafile/DataFileReader.h"
#include "support/RblBuilder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace ferrolens {
namespace {

using namespace ferrolens::test;

// Line names keep all four bytes of their header record, trailing zero included, so the expected
// names are built with an explicit length; a plain literal would stop at the zero.
const std::string kXName("X01\0", 4);
const std::string kYName("Y01\0", 4);

// Member header whose detection type byte decodes to 3, the value the reader treats as a waveform
// member, as the classification and waveform tests below show.
St_RblMemberHeader WaveformHeader()
{
    St_RblMemberHeader header;
    header.nDetectTypeByte = 0x03;
    return header;
}

// Expected ordinary dot with only thickness and position set; every other field keeps its default,
// which is what zero bytes in a record read as.
St_PointData Dot(std::int16_t nThickness, std::int16_t nPosition = 0)
{
    St_PointData dot;
    dot.nThickness = nThickness;
    dot.nPosition = nPosition;
    return dot;
}

// Expected waveform sample: the reader puts a sample's mark byte in the first character of the
// point text and leaves the other fields at their defaults.
St_PointData Sample(std::int16_t nThickness, char cMark, std::int32_t nSignal, std::int16_t nPosition)
{
    St_PointData sample;
    sample.nThickness = nThickness;
    sample.strPointText[0] = cMark;
    sample.nSignal = nSignal;
    sample.nPosition = nPosition;
    return sample;
}

// ---------------------------------------------------------------------------------------
// Blocks and file size

TEST(DataFileReader, CountsBlocksByFileSizeAndWarnsAboutCutFiles)
{
    // Three members whose first number byte is 1, 2 and 3, so their numbers read 100000, 200000
    // and 300000 and show which blocks were read.
    CRblFile file;
    for (int k = 0; k < 3; ++k) {
        St_RblMemberHeader header;
        header.numberBytes = {static_cast<std::uint8_t>(k + 1), 0, 0, 0, 0, 0};
        file.AddMember(header);
    }
    const std::string whole = file.Bytes();
    ASSERT_EQ(whole.size(), 4096u + 3 * 16384);

    struct Case {
        std::size_t nSize;
        std::size_t nMembers;
        EIoStatus eStatus;
    };
    // The member count is the number of blocks begun after the file header: 4096 + 16384 + 288
    // bytes is one whole block and 288 bytes of a second, so two members and a size warning. Below
    // 4096 bytes there is no file header and no member.
    const Case cases[] = {
        {0, 0, EIoStatus::NotADataFile},
        {4095, 0, EIoStatus::NotADataFile},
        {4096, 0, EIoStatus::Ok},
        {4097, 1, EIoStatus::SizeNotWholeBlocks},           // a one-byte block still counts
        {4096 + 16384, 1, EIoStatus::Ok},
        {4096 + 16384 + 288, 2, EIoStatus::SizeNotWholeBlocks},
        {4096 + 2 * 16384 - 1, 2, EIoStatus::SizeNotWholeBlocks},
        {4096 + 3 * 16384, 3, EIoStatus::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("file of " + std::to_string(c.nSize) + " bytes");
        St_IoResult result;
        const CGJDataCenterRC center = ReadRbl(whole.substr(0, c.nSize), &result);
        EXPECT_EQ(result.eStatus, c.eStatus);
        // A cut file only gives a warning status; none of these sizes counts as a failure.
        EXPECT_FALSE(result.IsFailure());
        ASSERT_EQ(center.vecGJData.size(), c.nMembers);
        for (std::size_t k = 0; k < c.nMembers; ++k) {
            // The 6 number bytes of a one-byte block are not all there: the number reads empty.
            const bool bNumberCut = c.nSize < RblBlockOffset(k) + 6;
            // A cut member number reads empty rather than as a shorter prefix: the 4097-byte file
            // holds one number byte and still gives "".
            EXPECT_EQ(center.vecGJData[k].strGJNum, bNumberCut ? "" : std::to_string(k + 1) + "00000");
        }
        // On a cut file the result names the last, partial member and the file size as the offset
        // where data ran out; with 4097 bytes that is member 0 at offset 4097.
        if (c.eStatus == EIoStatus::SizeNotWholeBlocks) {
            EXPECT_EQ(result.nMember, static_cast<int>(c.nMembers) - 1);
            EXPECT_EQ(result.nOffset, static_cast<std::int64_t>(c.nSize));
        }
    }
}

TEST(DataFileReader, AppendsToTheMembersAlreadyInTheCenter)
{
    CRblFile file;
    file.AddMember().Header().numberBytes = {2, 0, 0, 0, 0, 0};
    // A member already in the center must stay first and unchanged: the read appends after it
    // instead of replacing the list.
    CGJDataCenterRC center = MakeTestCenter();
    St_GJData existing;
    existing.strGJNum = "OLD";
    center.vecGJData.push_back(existing);

    // ReadRblBytes fills the given center and returns only a status; number byte 2 gives the new
    // member the number 200000.
    EXPECT_TRUE(ReadRblBytes(file.Bytes(), center).IsOk());

    ASSERT_EQ(center.vecGJData.size(), 2u);
    EXPECT_EQ(center.vecGJData[0], existing);
    EXPECT_EQ(center.vecGJData[1].strGJNum, "200000");
}

TEST(DataFileReader, ReadMemberBlockReadsTheBlockAtItsBaseAndReturnsTheNextBase)
{
    // Two members, so the stream holds a second block after the first; reading at the second
    // block's base must give only its Y line and the number 770000.
    CRblFile file;
    file.AddMember().XHeader(1).Dot(10);
    file.AddMember().Header().numberBytes = {7, 7, 0, 0, 0, 0};
    file.Member(1).YHeader(1).Dot(20);
    const std::string bytes = file.Bytes();
    std::istringstream stream(bytes, std::ios::binary);

    St_GJData member;
    // The stream is still at its start; the reader moves to the given base itself, so the result
    // comes from member 1, not member 0.
    const std::int64_t base = static_cast<std::int64_t>(RblBlockOffset(1));
    // The return value is the base of the next block, one block length of 16384 bytes past the
    // given base; the last argument is the file size.
    EXPECT_EQ(ReadMemberBlock(stream, member, base, static_cast<std::int64_t>(bytes.size())), base + 16384);
    EXPECT_EQ(member.strGJNum, "770000");
    ASSERT_EQ(member.vecLines.size(), 1u);
    EXPECT_EQ(member.vecLines[0].strLineName, kYName);
    EXPECT_EQ(member.vecLines[0].vecPoints.front().nThickness, 20);
}

// ---------------------------------------------------------------------------------------
// Records

TEST(DataFileReader, ZeroRecordsAreDotsUpToTheEndRecordInTheLastSlot)
{
    CRblFile file;
    file.AddMember()
        .XHeader(2, "0123456789ABC")
        .Dot({.nThickness = 31, .nPosition = 120, .nDiameter = 12, .nDeviation = -4, .nSpace = 150, .strText = "t1"})
        .Dot({.nThickness = -7, .nPosition = -1, .nDiameter = 0, .nDeviation = 0, .nSpace = 0, .strText = "sixbytes"});

    // The header announces 2 points and a 13-character text, of which only the first 10 bytes are
    // kept as line text.
    const CGJDataCenterRC center = ReadRbl(file.Bytes());

    ASSERT_EQ(center.vecGJData.size(), 1u);
    ASSERT_EQ(center.vecGJData[0].vecLines.size(), 1u);
    const St_LineData& line = center.vecGJData[0].vecLines[0];
    EXPECT_EQ(line.strLineName, kXName);
    // The point count comes from the header and is not a count of dots: it stays 2 although 1004
    // dots follow.
    EXPECT_EQ(line.nPointNum, 2);
    EXPECT_EQ(line.strLineText, "0123456789");
    // Wave fields stay empty on a member whose detection type is not waveform.
    EXPECT_TRUE(line.strWaveText.empty());
    EXPECT_TRUE(line.vecWavePoints.empty());
    // Header, two dots, then 1002 zero records read as dots; the zero record at 16368 ends the block.
    ASSERT_EQ(line.vecPoints.size(), 2u + 1002u);
    const St_PointData& first = line.vecPoints[0];
    EXPECT_EQ(first.nThickness, 31);
    EXPECT_EQ(first.nPosition, 120);
    EXPECT_EQ(first.nDiameter, 12);
    EXPECT_EQ(first.nDeviation, -4);
    EXPECT_EQ(first.nSpace, 150);
    EXPECT_EQ(std::string(first.strPointText.data(), 6), std::string("t1\0\0\0\0", 6));
    EXPECT_EQ(first.nSignal, 0);
    EXPECT_EQ(line.vecPoints[1].nThickness, -7);
    EXPECT_EQ(line.vecPoints[1].nPosition, -1);
    // The second dot's text is longer than its 6-byte field, so only "sixbyt" is stored, with no
    // terminating zero.
    EXPECT_EQ(std::string(line.vecPoints[1].strPointText.data(), 6), "sixbyt");
    // Every zero record between the given dots and the end record reads as a default dot, not as a
    // gap.
    for (std::size_t i = 2; i < line.vecPoints.size(); ++i)
        ASSERT_EQ(line.vecPoints[i], St_PointData{}) << "dot " << i;
}

TEST(DataFileReader, ZeroRecordRightAfterTheHeaderIsADot)
{
    CRblFile file;
    // A zero record right after the header does not end the line; only the record in the block's
    // last slot does.
    file.AddMember().XHeader(2).Zero().Dot(40);

    const St_LineData line = ReadRbl(file.Bytes()).vecGJData.at(0).vecLines.at(0);

    EXPECT_EQ(line.vecPoints.at(0), St_PointData{});
    EXPECT_EQ(line.vecPoints.at(1).nThickness, 40);
}

TEST(DataFileReader, ClassifiesLineHeadersByExactNameAndDetectionType)
{
    struct Case {
        const char* what;
        std::uint8_t nDetectTypeByte;
        RblRecord record;
        bool bHeader;
    };
    // A record is a line header only when its first four bytes are exactly X01 or Y01 and a zero
    // byte. The detection type byte is decoded as two decimal digits; when it gives 3, the
    // waveform type, Y01 is read as data and only X01 starts a line. 0x3A gives 3 because its low
    // digit is not decimal, while 0x13 gives 13.
    const Case cases[] = {
        {"X01 in Ordinary", 0x00, RblRawRecord({'X', '0', '1', 0, 5}), true},
        {"Y01 in Ordinary", 0x00, RblRawRecord({'Y', '0', '1', 0, 5}), true},
        {"Y01 in Profile", 0x01, RblRawRecord({'Y', '0', '1', 0}), true},
        {"Y01 in Grid", 0x02, RblRawRecord({'Y', '0', '1', 0}), true},
        {"Y01 with detection type 13", 0x13, RblRawRecord({'Y', '0', '1', 0}), true},
        {"X01 in Waveform", 0x03, RblRawRecord({'X', '0', '1', 0}), true},
        {"Y01 in Waveform", 0x03, RblRawRecord({'Y', '0', '1', 0}), false},
        {"Y01 when byte 3A decodes to Waveform", 0x3A, RblRawRecord({'Y', '0', '1', 0}), false},
        {"X01 without its zero byte", 0x00, RblRawRecord({'X', '0', '1', 'A'}), false},
        {"X02", 0x00, RblRawRecord({'X', '0', '2', 0}), false},
        {"lower-case x01", 0x00, RblRawRecord({'x', '0', '1', 0}), false},
        {"X0", 0x00, RblRawRecord({'X', '0', 0, 0}), false},
        {"Z01", 0x00, RblRawRecord({'Z', '0', '1', 0}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        St_RblMemberHeader header;
        header.nDetectTypeByte = c.nDetectTypeByte;
        CRblFile file;
        // The tested record sits between two dots after an X header: as a header it opens a second
        // line, otherwise it is one more dot of the first.
        file.AddMember(header).XHeader(1).Dot(5).Record(c.record).Dot(7);

        const St_GJData member = ReadRbl(file.Bytes()).vecGJData.at(0);

        ASSERT_EQ(member.vecLines.size(), c.bHeader ? 2u : 1u);
        if (c.bHeader) {
            // A second line takes its name from the four bytes of the record that opened it.
            EXPECT_EQ(member.vecLines[1].strLineName, std::string(reinterpret_cast<const char*>(c.record.data()), 4));
        }
    }
}

TEST(DataFileReader, HeaderFollowedByAnotherHeaderIsReplaced)
{
    CRblFile file;
    // Each member's first header is followed straight by another header, so it is dropped and the
    // later header's count and texts are kept.
    file.AddMember().XHeader(5, "first").YHeader(7, "second").Dot(9);
    file.AddMember(WaveformHeader()).WaveHeader(5, 50, "first").WaveHeader(7, 70, "second").Samples({});

    const CGJDataCenterRC center = ReadRbl(file.Bytes());

    const St_GJData& ordinary = center.vecGJData.at(0);
    ASSERT_EQ(ordinary.vecLines.size(), 1u);
    EXPECT_EQ(ordinary.vecLines[0].strLineName, kYName);
    EXPECT_EQ(ordinary.vecLines[0].nPointNum, 7);
    // Ordinary headers keep 10 bytes of line text, waveform headers 8 bytes of wave text.
    EXPECT_EQ(ordinary.vecLines[0].strLineText, RblText("second", 10));
    const St_GJData& waveform = center.vecGJData.at(1);
    ASSERT_EQ(waveform.vecLines.size(), 1u);
    EXPECT_EQ(waveform.vecLines[0].nPointNum, 7);
    // The wave value comes from the kept header, 70, not from the dropped one's 50.
    EXPECT_EQ(waveform.vecLines[0].nWaveValue, 70);
    EXPECT_EQ(waveform.vecLines[0].strWaveText, RblText("second", 8));
    // The samples keep the positions of their record: the dropped header still took a slot.
    EXPECT_EQ(waveform.vecLines[0].vecPoints.at(0).nPosition, (320 - 304) / 2);
}

TEST(DataFileReader, DotsBeforeTheFirstHeaderFormALineWithoutName)
{
    CRblFile file;
    // Dots 1 and 2 come before any header, so the reader opens a line for them with an empty name,
    // a zero point count and empty text.
    file.AddMember().Dot(1).Dot(2).XHeader(1).Dot(3);
    // In the waveform member the first sample record takes slot 288, where a header would usually
    // sit.
    file.AddMember(WaveformHeader()).Samples({{{9, 'a', 1, 0}}}).WaveHeader(1).Samples({{{8, 'b', 2, 0}}});

    const CGJDataCenterRC center = ReadRbl(file.Bytes());

    const St_GJData& ordinary = center.vecGJData.at(0);
    ASSERT_EQ(ordinary.vecLines.size(), 2u);
    const St_LineData& nameless = ordinary.vecLines[0];
    EXPECT_EQ(nameless.strLineName, "");
    EXPECT_EQ(nameless.nPointNum, 0);
    EXPECT_EQ(nameless.strLineText, "");
    ASSERT_EQ(nameless.vecPoints.size(), 2u);
    EXPECT_EQ(nameless.vecPoints[1].nThickness, 2);
    EXPECT_EQ(ordinary.vecLines[1].strLineName, kXName);
    EXPECT_EQ(ordinary.vecLines[1].vecPoints.front().nThickness, 3);

    const St_GJData& waveform = center.vecGJData.at(1);
    ASSERT_EQ(waveform.vecLines.size(), 2u);
    EXPECT_EQ(waveform.vecLines[0].strLineName, "");
    EXPECT_EQ(waveform.vecLines[0].nWaveValue, 0);
    EXPECT_EQ(waveform.vecLines[0].strWaveText, "");
    // Samples of the record at 288 lie before the origin at 304.
    const std::vector<St_PointData> expected = {Sample(9, 'a', 1, -8), Sample(0, 0, 0, -6), Sample(0, 0, 0, -4),
                                                Sample(0, 0, 0, -2)};
    // Offsets before 304 give negative positions: (288 - 304) / 2 = -8 for the first sample, then
    // -6, -4 and -2 for the zero samples of the same record.
    EXPECT_EQ(waveform.vecLines[0].vecPoints, expected);
    // Only the sample with thickness 9 is a wave point; the three zero samples are points but not
    // wave points.
    EXPECT_EQ(waveform.vecLines[0].vecWavePoints, std::vector<St_PointData>{expected[0]});
}

// ---------------------------------------------------------------------------------------
// Waveform members

TEST(DataFileReader, WaveformSamplesTakeSignalTimes255AndPositionsFromTheirOffsets)
{
    CRblFile file;
    file.AddMember(WaveformHeader())
        .WaveHeader(4, -321, "wavetext+")
        .Samples({{{0x20, 'A', 0xFF, 0x01}, {0x00, 'B', 0x00, 0x01}, {0xFF, 0, 0xFF, 0xFF}, {0x01, 0, 0x31, 0x00}}})
        .Raw({0x59, 0x30, 0x31, 0x00, 0x00, 0x00, 0x00, 0x02});  // "Y01" is no header here

    // After a waveform header the Y01 record is data: it gives a sample of thickness 0x59, mark
    // '0' and signal 0x31 = 49, then one with signal 2 × 255.
    const CGJDataCenterRC center = ReadRbl(file.Bytes());

    const St_GJData& member = center.vecGJData.at(0);
    EXPECT_EQ(member.nDetectType, 3);
    ASSERT_EQ(member.vecLines.size(), 1u);
    const St_LineData& line = member.vecLines[0];
    EXPECT_EQ(line.strLineName, kXName);
    EXPECT_EQ(line.nPointNum, 4);
    EXPECT_EQ(line.nWaveValue, -321);
    EXPECT_EQ(line.strWaveText, "wavetext");
    EXPECT_EQ(line.strLineText, "");
    // Header, two sample records, 1002 zero records, end record.
    ASSERT_EQ(line.vecPoints.size(), (2u + 1002u) * 4u);
    const std::vector<St_PointData> firstEight(line.vecPoints.begin(), line.vecPoints.begin() + 8);
    // Each 16-byte record holds four 4-byte samples: thickness, mark, then a signal made of the
    // third byte plus the fourth times 255. The first sample, FF then 01, gives 255 + 255 = 510;
    // FF then FF gives 255 + 65025 = 65280. Positions are half the byte offset past 304.
    const std::vector<St_PointData> expected = {
        Sample(32, 'A', 510, 0),   Sample(0, 'B', 255, 2),  Sample(255, 0, 65280, 4), Sample(1, 0, 49, 6),
        Sample(0x59, '0', 49, 8), Sample(0, 0, 2 * 255, 10), Sample(0, 0, 0, 12),      Sample(0, 0, 0, 14),
    };
    EXPECT_EQ(firstEight, expected);
    // The last sample sits 12 bytes into the slot at 16352, so its position is (16352 - 304 + 12)
    // / 2 = 8030.
    EXPECT_EQ(line.vecPoints.back().nPosition, (16352 - 304 + 12) / 2);
    // Only samples with a thickness above 0 are wave points.
    EXPECT_EQ(line.vecWavePoints, (std::vector<St_PointData>{expected[0], expected[2], expected[3], expected[4]}));
}

TEST(DataFileReader, EachWaveformLineKeepsOnlyItsOwnWavePoints)
{
    CRblFile file;
    file.AddMember(WaveformHeader())
        .WaveHeader(4)
        .Samples({{{5, 0, 0, 0}, {6, 0, 0, 0}}})
        .WaveHeader(4)
        .Samples({{{7, 0, 0, 0}}});

    const St_GJData member = ReadRbl(file.Bytes()).vecGJData.at(0);

    ASSERT_EQ(member.vecLines.size(), 2u);
    // Wave points are gathered per line, so the second line gets none of the first line's. Its
    // sample record follows the second header at 336, giving position (336 - 304) / 2 = 16.
    EXPECT_EQ(member.vecLines[0].vecWavePoints, (std::vector<St_PointData>{Sample(5, 0, 0, 0), Sample(6, 0, 0, 2)}));
    EXPECT_EQ(member.vecLines[1].vecWavePoints, (std::vector<St_PointData>{Sample(7, 0, 0, 16)}));
}

// ---------------------------------------------------------------------------------------
// Blocks that end without an end record

TEST(DataFileReader, KeepsTheLastLineOfAFullBlockWithoutEndRecord)
{
    CRblFile file;
    // A dot sits in the last slot where the end record would be, so the line runs through the
    // whole block: header, dot 11, 1002 zero dots and dot 99 make 1005 points.
    file.AddMember().XHeader(3).Dot(11).WithoutEndRecord(RblDotRecord(99));
    file.AddMember().Dot(12).YHeader(1).Dot(13);
    // The last slot holds a Y header with no records after it, so only the X line is kept.
    file.AddMember().XHeader(1).Dot(14).WithoutEndRecord(RblLineHeader('Y', 4));

    const CGJDataCenterRC center = ReadRbl(file.Bytes());

    ASSERT_EQ(center.vecGJData.size(), 3u);
    const St_GJData& full = center.vecGJData[0];
    ASSERT_EQ(full.vecLines.size(), 1u);
    ASSERT_EQ(full.vecLines[0].vecPoints.size(), 1005u);
    EXPECT_EQ(full.vecLines[0].vecPoints.front().nThickness, 11);
    EXPECT_EQ(full.vecLines[0].vecPoints.back().nThickness, 99);
    // The next block starts afresh: its leading dot forms its own nameless line.
    const St_GJData& next = center.vecGJData[1];
    ASSERT_EQ(next.vecLines.size(), 2u);
    EXPECT_EQ(next.vecLines[0].strLineName, "");
    EXPECT_EQ(next.vecLines[0].vecPoints, std::vector<St_PointData>{Dot(12)});
    // A header in the last slot has no dots: it starts no line.
    const St_GJData& trailingHeader = center.vecGJData[2];
    ASSERT_EQ(trailingHeader.vecLines.size(), 1u);
    EXPECT_EQ(trailingHeader.vecLines[0].strLineName, kXName);
    // The X line holds dot 14 and the zero records of the slots from 304 to 16352: 1004 points.
    EXPECT_EQ(trailingHeader.vecLines[0].vecPoints.size(), 1004u);
}

TEST(DataFileReader, KeepsTheLastLineOfABlockCutOffInsideItsRecords)
{
    CRblFile file;
    file.AddMember().XHeader(1).Dot(1);
    file.AddMember().XHeader(3).Dot(21).YHeader(2).Dot(22).Dot(23);
    // Every cut lies inside the second block, so the first member stays whole.
    const std::size_t block = RblBlockOffset(1);

    struct Case {
        std::size_t nCut;
        std::vector<St_PointData> lastLine;
        std::size_t nLines;
    };
    // RblSlotOffset(n) is the offset of record slot n within a block; here X header, 21, Y header,
    // 22 and 23 fill slots 0 to 4. Only whole records before the cut are read, a line cut short
    // keeps the dots it has, and a header with no whole record after it makes no line.
    const Case cases[] = {
        {block + RblSlotOffset(5), {Dot(22), Dot(23)}, 2},        // at a record boundary
        {block + RblSlotOffset(5) + 15, {Dot(22), Dot(23)}, 2},   // a partial record is ignored
        {block + RblSlotOffset(4) + 1, {Dot(22)}, 2},
        {block + RblSlotOffset(3), {Dot(21)}, 1},                 // the Y header is cut away with its dots
        {block + RblSlotOffset(1), {}, 0},                        // header only: no line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cut at " + std::to_string(c.nCut));
        St_IoResult result;
        const CGJDataCenterRC center = ReadRbl(CRblFile(file).CutAt(c.nCut).Bytes(), &result);
        // A cut inside a block is reported as a size warning, and the cut member still counts.
        EXPECT_EQ(result.eStatus, EIoStatus::SizeNotWholeBlocks);
        ASSERT_EQ(center.vecGJData.size(), 2u);
        const St_GJData& member = center.vecGJData[1];
        ASSERT_EQ(member.vecLines.size(), c.nLines);
        if (c.nLines > 0) {
            EXPECT_EQ(member.vecLines.back().vecPoints, c.lastLine);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Member header

St_RblMemberHeader FullHeader()
{
    // Every member header field gets its own value, and the X and Y summaries differ, so a field
    // read from the wrong offset shows up.
    St_RblMemberHeader header;
    // 0x24 is 36, past the last base-36 digit, so the three trailing bytes add nothing and the
    // number reads A12.
    header.numberBytes = {0x0A, 0x01, 0x02, 0x24, 0x24, 0x24};
    header.strName = "Beam \xC1\xBA B2";  // GBK bytes are kept as they are
    header.strBuildingNum = "Bldg 7";
    header.strUnitNum = "Unit 3";
    header.strPosition = "Axis 4/C-D";
    // The last two test time values, 200 and 255, are kept in the time array but take no part in
    // the date string.
    header.testTime = {14, 3, 5, 9, 7, 30, 200, 255};
    header.pourTime = {123, 12, 31, 23, 59, 5, 1, 2};
    header.nFloor = -2;
    header.nStrength = 30;
    // Type code bytes hold two decimal digits, so 0x12 reads as 12.
    header.nGJTypeByte = 0x12;
    header.nDetectTypeByte = 0x02;
    header.nPathDeviceByte = 0x01;
    header.strFileText9 = "nine9999";
    header.strFileText16 = "sixteen";
    header.strFileText64 = "sixty-four";
    St_GJResult& x = header.stResultX;
    x.nDesignThickness = 25;
    x.nDesignDiameter = 12;
    x.nRecordDots = 14;
    x.nQualifiedDots = 13;
    x.nMaxThickness = 31;
    x.nMinThickness = -19;
    x.fAvgThickness = 26.5f;
    x.fStdThickness = 1.25f;
    x.nMaxDiameter = 16;
    x.nMinDiameter = 10;
    x.nTotalDiameter = 70000;
    x.nDiameterNum = 5;
    x.nRebarNum = 14;
    x.fAvgSpace = 150.75f;
    x.nDesignSpace = 200;
    x.strNC = "NC-text";
    header.stResultY.nDesignThickness = 35;
    header.stResultY.fAvgSpace = -0.5f;
    // A text that fills all 10 bytes comes back with no terminating zero.
    header.stResultY.strNC = "0123456789";
    return header;
}

TEST(DataFileReader, ReadsEveryMemberHeaderFieldFromItsOffset)
{
    CRblFile file;
    file.AddMember(FullHeader());

    St_IoResult result;
    const CGJDataCenterRC center = ReadRbl(file.Bytes(), &result);

    EXPECT_TRUE(result.IsOk());
    const St_GJData& m = center.vecGJData.at(0);
    EXPECT_EQ(m.strGJNum, "A12");
    // The name field is 26 bytes: the GBK bytes are copied unchanged and the padding zeros count
    // in the string's size.
    EXPECT_EQ(m.strGJName, RblText("Beam \xC1\xBA B2", 26));
    EXPECT_EQ(m.strGJName.size(), 26u);
    EXPECT_EQ(m.strBuildingNum, RblText("Bldg 7", 16));
    EXPECT_EQ(m.strUnitNum, RblText("Unit 3", 16));
    EXPECT_EQ(m.strPosition, RblText("Axis 4/C-D", 16));
    EXPECT_EQ(m.nTestTime, (TimeValues{14, 3, 5, 9, 7, 30, 200, 255}));
    EXPECT_EQ(m.nPourTime, (TimeValues{123, 12, 31, 23, 59, 5, 1, 2}));
    // Dates format the first six time values as year-month-day hour:minute:second with at least
    // two digits each; wider values, such as 123, are not cut.
    EXPECT_EQ(m.strTestDate, "14-03-05 09:07:30");
    EXPECT_EQ(m.strPourDate, "123-12-31 23:59:05");
    EXPECT_EQ(m.nFloor, -2);
    EXPECT_EQ(m.nStrength, 30);
    EXPECT_EQ(m.nGJType, 12);
    EXPECT_EQ(m.nDetectType, 2);
    EXPECT_EQ(m.nPathDevice, 1);
    EXPECT_EQ(m.strFileText9, RblText("nine9999", 9));
    EXPECT_EQ(m.strFileText16, RblText("sixteen", 16));
    EXPECT_EQ(m.strFileText64, RblText("sixty-four", 64));
    const St_GJResult& x = m.stResultX;
    EXPECT_EQ(x.nDesignThickness, 25);
    EXPECT_EQ(x.nDesignDiameter, 12);
    EXPECT_EQ(x.nRecordDots, 14);
    EXPECT_EQ(x.nQualifiedDots, 13);
    EXPECT_EQ(x.nMaxThickness, 31);
    EXPECT_EQ(x.nMinThickness, -19);
    EXPECT_EQ(x.fAvgThickness, 26.5f);  // exact: the bits are copied, not computed
    EXPECT_EQ(x.fStdThickness, 1.25f);
    EXPECT_EQ(x.nMaxDiameter, 16);
    EXPECT_EQ(x.nMinDiameter, 10);
    EXPECT_EQ(x.nTotalDiameter, 70000);
    EXPECT_EQ(x.nDiameterNum, 5);
    EXPECT_EQ(x.nRebarNum, 14);
    EXPECT_EQ(x.fAvgSpace, 150.75f);
    EXPECT_EQ(x.nDesignSpace, 200);
    EXPECT_EQ(x.strNC, RblText("NC-text", 10));
    EXPECT_EQ(m.stResultY.nDesignThickness, 35);
    EXPECT_EQ(m.stResultY.fAvgSpace, -0.5f);
    EXPECT_EQ(m.stResultY.strNC, "0123456789");
    // The type name is not filled from the file and stays empty.
    EXPECT_TRUE(m.strGJType.empty());
    // A block of zeros after its header is one nameless line of 1005 zero dots.
    ASSERT_EQ(m.vecLines.size(), 1u);
    EXPECT_EQ(m.vecLines[0].strLineName, "");
    EXPECT_EQ(m.vecLines[0].vecPoints, std::vector<St_PointData>(1005));
}

TEST(DataFileReader, MemberNumberTakesOneBase36DigitPerByteAndSkipsLargerBytes)
{
    struct Case {
        std::array<std::uint8_t, 6> bytes;
        const char* number;
    };
    // Each byte below 36 adds one digit, 0 to 9 then A to Z, and a byte of 36 or more adds
    // nothing: 24 FF 23 80 01 25 gives only Z and 1.
    const Case cases[] = {
        {{0x0A, 0x01, 0x02, 0x24, 0x24, 0x24}, "A12"},
        {{0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, "000000"},
        {{0x23, 0x09, 0x0A, 0x10, 0x19, 0x22}, "Z9AGPY"},
        {{0x24, 0xFF, 0x23, 0x80, 0x01, 0x25}, "Z1"},
        {{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        St_RblMemberHeader header;
        header.numberBytes = c.bytes;
        CRblFile file;
        file.AddMember(header);
        EXPECT_EQ(ReadRbl(file.Bytes()).vecGJData.at(0).strGJNum, c.number);
    }
}

TEST(DataFileReader, DecodesTypeCodeBytesAsTwoDecimalDigits)
{
    struct Case {
        std::uint8_t byte;
        int nValue;
    };
    // The high nibble is the tens digit and the low nibble the units. A low nibble above 9 drops
    // the units (0x1A reads 1), and a high nibble above 9 makes the whole value 0 (0xA5 reads 0).
    const Case cases[] = {{0x00, 0}, {0x03, 3}, {0x09, 9}, {0x10, 10}, {0x12, 12}, {0x99, 99},
                          {0x1A, 1}, {0x0F, 0}, {0x9F, 9}, {0xA5, 0}, {0xFF, 0}, {0xA0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(HexBytes(std::string(1, static_cast<char>(c.byte))));
        // The member type, detection type and path device bytes of the member header all go
        // through the same decoding.
        EXPECT_EQ(DecodeBcdByte(c.byte), c.nValue);
        St_RblMemberHeader header;
        header.nGJTypeByte = c.byte;
        header.nDetectTypeByte = c.byte;
        header.nPathDeviceByte = c.byte;
        CRblFile file;
        file.AddMember(header);
        const St_GJData member = ReadRbl(file.Bytes()).vecGJData.at(0);
        EXPECT_EQ(member.nGJType, c.nValue);
        EXPECT_EQ(member.nDetectType, c.nValue);
        EXPECT_EQ(member.nPathDevice, c.nValue);
    }
}

TEST(DataFileReader, DatesGiveEachValueAtLeastTwoDigits)
{
    St_RblMemberHeader header;
    // Each value gets at least two digits, and wider values are written in full: 100 and 255 keep
    // three digits.
    header.testTime = {0, 1, 10, 99, 100, 255, 0, 0};
    CRblFile file;
    file.AddMember(header);
    EXPECT_EQ(ReadRbl(file.Bytes()).vecGJData.at(0).strTestDate, "00-01-10 99:100:255");
    // A pour time of all zeros still formats as a full date of zero pairs.
    EXPECT_EQ(ReadRbl(file.Bytes()).vecGJData.at(0).strPourDate, "00-00-00 00:00:00");
}

TEST(DataFileReader, HeaderFieldsCutOffByTheEndOfTheFileReadAsZero)
{
    CRblFile file;
    file.AddMember(FullHeader());
    // Offsets are taken within member 0's block; each cut lands inside one field, which must read
    // as zero while the fields before it keep their values.
    const std::size_t block = RblBlockOffset(0);
    const std::string zeros = std::string(64, '\0');

    {
        SCOPED_TRACE("inside the member number");
        // A cut within the six number bytes leaves the number empty, every later field zero and no
        // lines; the summary texts still hold their full 10 zero bytes.
        const St_GJData m = ReadRbl(CRblFile(file).CutAt(block + 4).Bytes()).vecGJData.at(0);
        EXPECT_EQ(m.strGJNum, "");
        EXPECT_EQ(m.strGJName, zeros.substr(0, 26));
        EXPECT_EQ(m.strTestDate, "00-00-00 00:00:00");
        EXPECT_EQ(m.stResultX, St_GJResult{.strNC = zeros.substr(0, 10)});
        EXPECT_TRUE(m.vecLines.empty());
    }
    {
        SCOPED_TRACE("inside the building number");
        // Offset 40 lies inside the building number, which reads as 16 zeros although some of its
        // bytes are in the file.
        const St_GJData m = ReadRbl(CRblFile(file).CutAt(block + 40).Bytes()).vecGJData.at(0);
        EXPECT_EQ(m.strGJNum, "A12");
        EXPECT_EQ(m.strGJName, RblText("Beam \xC1\xBA B2", 26));
        EXPECT_EQ(m.strBuildingNum, zeros.substr(0, 16));  // not the 8 bytes that are there
        EXPECT_EQ(m.strUnitNum, zeros.substr(0, 16));
    }
    {
        SCOPED_TRACE("inside the detection time and the floor");
        // Offset 84 cuts into the test time and leaves the position whole; offset 97 leaves the
        // pour time whole but cuts the floor, which reads 0.
        const St_GJData m = ReadRbl(CRblFile(file).CutAt(block + 84).Bytes()).vecGJData.at(0);
        EXPECT_EQ(m.strPosition, RblText("Axis 4/C-D", 16));
        EXPECT_EQ(m.nTestTime, TimeValues{});
        const St_GJData f = ReadRbl(CRblFile(file).CutAt(block + 97).Bytes()).vecGJData.at(0);
        EXPECT_EQ(f.nPourTime[0], 123);
        EXPECT_EQ(f.nFloor, 0);
    }
    {
        SCOPED_TRACE("between the type codes");
        // Offset 101 keeps the strength and the member type byte but cuts the detection type byte,
        // so it and the texts after it read zero.
        const St_GJData m = ReadRbl(CRblFile(file).CutAt(block + 101).Bytes()).vecGJData.at(0);
        EXPECT_EQ(m.nStrength, 30);
        EXPECT_EQ(m.nGJType, 12);
        EXPECT_EQ(m.nDetectType, 0);
        EXPECT_EQ(m.strFileText9, zeros.substr(0, 9));
    }
    {
        SCOPED_TRACE("inside the X summary");
        // The X summary starts at 192; 14 bytes in, the minimum thickness is whole but the average
        // thickness is not, so it and every later field read zero, the Y summary included.
        const St_GJData m = ReadRbl(CRblFile(file).CutAt(block + 192 + 14).Bytes()).vecGJData.at(0);
        EXPECT_EQ(m.strFileText64, RblText("sixty-four", 64));
        EXPECT_EQ(m.stResultX.nMinThickness, -19);
        EXPECT_EQ(m.stResultX.fAvgThickness, 0.0f);
        EXPECT_EQ(m.stResultX.nDesignSpace, 0);
        EXPECT_EQ(m.stResultX.strNC, zeros.substr(0, 10));
        EXPECT_EQ(m.stResultY, St_GJResult{.strNC = zeros.substr(0, 10)});
    }
    {
        SCOPED_TRACE("inside the text of the Y summary");
        // Offset 287 is one byte short of the header's end, inside the Y summary's text: the X
        // summary and Y's average spacing are whole, and only the text reads zero.
        const St_GJData m = ReadRbl(CRblFile(file).CutAt(block + 287).Bytes()).vecGJData.at(0);
        EXPECT_EQ(m.stResultX, ReadRbl(file.Bytes()).vecGJData.at(0).stResultX);
        EXPECT_EQ(m.stResultY.fAvgSpace, -0.5f);
        EXPECT_EQ(m.stResultY.strNC, zeros.substr(0, 10));
    }
}

}  // namespace
}  // namespace ferrolens
