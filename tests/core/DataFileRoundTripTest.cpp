#include "support/RblBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// Random files the reader accepts are read (A), written, read again (B) and written again:
// B must equal A up to the changes the format implies, and both writes must give the same bytes.
namespace ferrolens {
namespace {

using namespace ferrolens::test;

constexpr int kCases = 400;
constexpr std::uint32_t kFirstSeed = 0x5EED0000;

// std::mt19937 is the same everywhere; the standard distributions are not, so draw by hand.
class CDraw {
public:
    explicit CDraw(std::uint32_t nSeed) : m_engine(nSeed) {}
    std::uint32_t Below(std::uint32_t n) { return static_cast<std::uint32_t>(m_engine() % n); }
    bool Chance(int nPercent) { return Below(100) < static_cast<std::uint32_t>(nPercent); }
    std::uint8_t Byte() { return static_cast<std::uint8_t>(m_engine()); }
    std::int16_t Int16() { return static_cast<std::int16_t>(m_engine()); }
    std::int32_t Int32() { return static_cast<std::int32_t>(m_engine()); }
    float Float() { return std::bit_cast<float>(static_cast<std::uint32_t>(m_engine())); }  // NaNs included
    // Up to `width` bytes of any value, zero bytes included; often shorter than the field.
    std::string Text(std::size_t width)
    {
        std::string text(Below(static_cast<std::uint32_t>(width) + 1), '\0');
        for (char& c : text)
            c = static_cast<char>(Chance(15) ? 0 : Byte());
        return text;
    }

private:
    std::mt19937 m_engine;
};

St_GJResult RandomResult(CDraw& draw)
{
    St_GJResult r;
    r.nDesignThickness = draw.Int16();
    r.nDesignDiameter = draw.Int16();
    r.nRecordDots = draw.Int16();
    r.nQualifiedDots = draw.Int16();
    r.nMaxThickness = draw.Int16();
    r.nMinThickness = draw.Int16();
    r.fAvgThickness = draw.Float();
    r.fStdThickness = draw.Float();
    r.nMaxDiameter = draw.Int16();
    r.nMinDiameter = draw.Int16();
    r.nTotalDiameter = draw.Int32();
    r.nDiameterNum = draw.Int16();
    r.nRebarNum = draw.Int16();
    r.fAvgSpace = draw.Float();
    r.nDesignSpace = draw.Int16();
    r.strNC = draw.Text(10);
    return r;
}

St_RblMemberHeader RandomMemberHeader(CDraw& draw)
{
    St_RblMemberHeader h;
    for (std::uint8_t& b : h.numberBytes)
        b = draw.Chance(75) ? static_cast<std::uint8_t>(draw.Below(36)) : draw.Byte();  // >= 36 drops the digit
    h.strName = draw.Text(26);
    h.strBuildingNum = draw.Text(16);
    h.strUnitNum = draw.Text(16);
    h.strPosition = draw.Text(16);
    for (std::size_t i = 0; i < 8; ++i) {
        h.testTime[i] = draw.Byte();
        h.pourTime[i] = draw.Byte();
    }
    h.nFloor = draw.Int16();
    h.nStrength = draw.Int16();
    h.nGJTypeByte = draw.Byte();
    h.nPathDeviceByte = draw.Byte();
    // Every detection type, Waveform most often; 3A and A3 decode to 3 and 0, 13 to 13.
    static constexpr std::uint8_t kDetectBytes[] = {0x00, 0x01, 0x02, 0x03, 0x03, 0x03, 0x03, 0x3A, 0x13, 0xA3};
    h.nDetectTypeByte = draw.Chance(90) ? kDetectBytes[draw.Below(std::size(kDetectBytes))] : draw.Byte();
    h.strFileText9 = draw.Text(9);
    h.strFileText16 = draw.Text(16);
    h.strFileText64 = draw.Text(64);
    h.stResultX = RandomResult(draw);
    h.stResultY = RandomResult(draw);
    return h;
}

RblRecord RandomBytes(CDraw& draw)
{
    RblRecord record;
    for (std::uint8_t& b : record)
        b = draw.Byte();
    return record;
}

// A record drawn from a mix: line headers (a "Y01" is data in a Waveform member), plausible
// dots or samples, zero records and arbitrary bytes.
RblRecord RandomRecord(CDraw& draw)
{
    const std::uint32_t nKind = draw.Below(100);
    if (nKind < 9)
        return RblLineHeader('X', draw.Int16(), draw.Text(10));
    if (nKind < 14)
        return RblLineHeader('Y', draw.Int16(), draw.Text(10));
    if (nKind < 32) {
        St_RblDot dot;
        dot.nThickness = static_cast<std::int16_t>(draw.Below(120));
        dot.nPosition = static_cast<std::int16_t>(draw.Below(5000));
        dot.nDiameter = static_cast<std::int16_t>(draw.Below(40));
        dot.nDeviation = static_cast<std::int16_t>(static_cast<int>(draw.Below(41)) - 20);
        dot.nSpace = static_cast<std::int16_t>(draw.Below(400));
        dot.strText = draw.Text(6);
        return RblDotRecord(dot);
    }
    if (nKind < 50) {
        std::array<St_RblSample, 4> samples;
        for (St_RblSample& s : samples)
            s = {draw.Chance(50) ? std::uint8_t(0) : draw.Byte(), static_cast<char>(draw.Byte()), draw.Byte(),
                 draw.Byte()};
        return RblSampleRecord(samples);
    }
    if (nKind < 70)
        return RblRecord{};
    return RandomBytes(draw);
}

// The detection type of the bytes drawn on purpose; -1 for the others.
int DecodedDetectType(std::uint8_t byte)
{
    switch (byte) {
    case 0x3A: return 3;
    case 0xA3: return 0;
    case 0x13: return 13;
    default: return byte < 4 ? byte : -1;
    }
}

struct St_Generated {
    std::string bytes;
    int nMembers = 0;
    bool bCut = false;
    int nFullBlocks = 0;
    int nWaveformHeaderRuns = 0;  // X headers directly after X headers in Waveform members
    bool bDetectTypes[4] = {};
};

St_Generated Generate(std::uint32_t nSeed)
{
    CDraw draw(nSeed);
    St_Generated g;
    CRblFile file;
    std::string fileHeader(4096, '\0');
    if (draw.Chance(50))
        for (char& c : fileHeader)
            c = static_cast<char>(draw.Byte());
    file.FileHeader(fileHeader);

    g.nMembers = static_cast<int>(draw.Below(4));
    for (int k = 0; k < g.nMembers; ++k) {
        const St_RblMemberHeader header = RandomMemberHeader(draw);
        const int nDetect = DecodedDetectType(header.nDetectTypeByte);
        if (nDetect >= 0 && nDetect < 4)
            g.bDetectTypes[nDetect] = true;
        CRblMember& member = file.AddMember(header);
        // Mostly short blocks; some filled to the end.
        const std::uint32_t nRecords = draw.Chance(60) ? draw.Below(60) : draw.Below(1006);
        bool bPreviousX = false;
        for (std::uint32_t i = 0; i < nRecords; ++i) {
            const RblRecord record = RandomRecord(draw);
            const bool bX = record[0] == 'X' && record[1] == '0' && record[2] == '1' && record[3] == 0;
            if (nDetect == 3 && bX && bPreviousX)
                ++g.nWaveformHeaderRuns;
            bPreviousX = bX;
            member.Record(record);
        }
        if (draw.Chance(30)) {
            RblRecord last = RandomRecord(draw);
            if (last == RblRecord{})
                last = RblDotRecord(1);
            member.WithoutEndRecord(last);
            ++g.nFullBlocks;
        }
    }
    g.bytes = file.Bytes();
    if (draw.Chance(30)) {
        file.CutAt(draw.Below(static_cast<std::uint32_t>(g.bytes.size()) + 1));
        g.bytes = file.Bytes();
        g.bCut = true;
    }
    return g;
}

// What reading back a written member gives, for a member A as the reader gave it.
St_GJData ExpectedAfterRoundTrip(St_GJData member)
{
    // The writer pads member numbers to 6 characters with "0".
    member.strGJNum.resize(std::max<std::size_t>(member.strGJNum.size(), 6), '0');

    // Format limit: slots A leaves empty (a cut-off block, dropped headers) come back as zero dots of its last line.
    const bool bWaveform = member.nDetectType == 3;
    std::size_t nUsed = 0;
    if (bWaveform) {
        if (!member.vecLines.empty()) {
            // Sample positions tell the slot: a sample k of the record at r sits at (r - 304 + 4k) / 2.
            const int nLastRecord = 2 * member.vecLines.back().vecPoints.back().nPosition + 304 - 12;
            nUsed = static_cast<std::size_t>((nLastRecord - 288) / 16 + 1);
        }
    } else {
        for (std::size_t i = 0; i < member.vecLines.size(); ++i) {
            const St_LineData& line = member.vecLines[i];
            const bool bHeaderless =
                i == 0 && line.strLineName.empty() && line.nPointNum == 0 && line.strLineText.empty();
            nUsed += (bHeaderless ? 0 : 1) + line.vecPoints.size();
        }
    }
    if (nUsed + 1 >= kRblRecordsPerBlock)
        return member;
    if (member.vecLines.empty())
        member.vecLines.emplace_back();
    St_LineData& last = member.vecLines.back();
    for (std::size_t slot = nUsed; slot + 1 < kRblRecordsPerBlock; ++slot) {
        if (!bWaveform) {
            last.vecPoints.emplace_back();
            continue;
        }
        for (int k = 0; k < 4; ++k) {
            St_PointData sample;
            sample.nPosition = static_cast<std::int16_t>((static_cast<int>(RblSlotOffset(slot)) - 304 + 4 * k) / 2);
            last.vecPoints.push_back(sample);
        }
    }
    return member;
}

// The first difference between two members, in words.
std::string FirstDifference(const St_GJData& a, const St_GJData& b)
{
    if (a.vecLines.size() != b.vecLines.size())
        return "line count " + std::to_string(a.vecLines.size()) + " vs " + std::to_string(b.vecLines.size());
    for (std::size_t i = 0; i < a.vecLines.size(); ++i) {
        const St_LineData& la = a.vecLines[i];
        const St_LineData& lb = b.vecLines[i];
        if (la == lb)
            continue;
        std::ostringstream text;
        text << "line " << i << " (name " << HexBytes(la.strLineName) << " vs " << HexBytes(lb.strLineName) << "): ";
        if (la.vecPoints.size() != lb.vecPoints.size())
            return text.str() + "point count " + std::to_string(la.vecPoints.size()) + " vs " +
                   std::to_string(lb.vecPoints.size());
        for (std::size_t k = 0; k < la.vecPoints.size(); ++k) {
            const St_PointData& pa = la.vecPoints[k];
            const St_PointData& pb = lb.vecPoints[k];
            if (pa != pb) {
                text << "point " << k << ": thickness " << pa.nThickness << "/" << pb.nThickness << ", position "
                     << pa.nPosition << "/" << pb.nPosition << ", signal " << pa.nSignal << "/" << pb.nSignal;
                return text.str();
            }
        }
        return text.str() + "header fields or wave points";
    }
    return "member header fields";
}

TEST(DataFileRoundTrip, RandomFilesReadBackAsTheyWereReadAndWriteTheSameBytes)
{
    int nMembers = 0, nCut = 0, nFullBlocks = 0, nHeaderRuns = 0;
    bool bDetectTypes[4] = {};
    for (int nCase = 0; nCase < kCases; ++nCase) {
        const std::uint32_t nSeed = kFirstSeed + static_cast<std::uint32_t>(nCase);
        SCOPED_TRACE("seed " + std::to_string(nSeed));
        const St_Generated g = Generate(nSeed);
        nMembers += g.nMembers;
        nCut += g.bCut ? 1 : 0;
        nFullBlocks += g.nFullBlocks;
        nHeaderRuns += g.nWaveformHeaderRuns;
        for (int t = 0; t < 4; ++t)
            bDetectTypes[t] = bDetectTypes[t] || g.bDetectTypes[t];

        St_IoResult readA;
        const CGJDataCenterRC a = ReadRbl(g.bytes, &readA);
        ASSERT_FALSE(readA.IsFailure()) << readA.Message();

        St_IoResult writeA;
        const std::string bytesA = WriteRbl(a, &writeA);
        ASSERT_TRUE(writeA.IsOk()) << writeA.Message();

        St_IoResult readB;
        const CGJDataCenterRC b = ReadRbl(bytesA, &readB);
        ASSERT_TRUE(readB.IsOk()) << readB.Message();
        ASSERT_EQ(b.vecGJData.size(), a.vecGJData.size());
        for (std::size_t k = 0; k < a.vecGJData.size(); ++k) {
            const St_GJData expected = ExpectedAfterRoundTrip(a.vecGJData[k]);
            ASSERT_TRUE(b.vecGJData[k] == expected)
                << "member " << k << ": " << FirstDifference(b.vecGJData[k], expected);
        }

        St_IoResult writeB;
        const std::string bytesB = WriteRbl(b, &writeB);
        ASSERT_TRUE(writeB.IsOk()) << writeB.Message();
        ASSERT_TRUE(bytesB == bytesA) << "writing B gave other bytes than writing A";
    }
    // The generator must reach the cases that matter, or the loop above proves little.
    EXPECT_GT(nMembers, kCases);
    EXPECT_GT(nCut, kCases / 5);
    EXPECT_GT(nFullBlocks, kCases / 10);
    EXPECT_GT(nHeaderRuns, 10);
    for (int t = 0; t < 4; ++t)
        EXPECT_TRUE(bDetectTypes[t]) << "detection type " << t;
}

}  // namespace
}  // namespace ferrolens
