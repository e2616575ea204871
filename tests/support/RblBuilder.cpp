/*
 * Assembles ".rbl" bytes by hand. The Put helpers write little-endian integers, float bit patterns
 * and zero-padded fixed-width texts into a string at given offsets. The record makers each produce
 * one 16-byte record. CRblMember places its 288-byte header and then its records, slot by slot,
 * into a 16384-byte block, and CRblFile joins the 4096-byte file header with those blocks. Misuse
 * is reported through gtest expectations rather than exceptions, and the read and write helpers
 * run the program's own reader and writer over string streams.
 */
#include "support/RblBuilder.h"

#include "datafile/DataFileReader.h"
#include "datafile/DataFileWriter.h"
#include "settings/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <sstream>

namespace ferrolens::test {
namespace {

// pos must already lie inside bytes, because nothing here grows the string.
void PutU8(std::string& bytes, std::size_t pos, std::uint8_t value)
{
    bytes[pos] = static_cast<char>(value);
}

// Low byte first: 0x1234 becomes 34 12, and -1 becomes FF FF through the unsigned cast.
void PutI16(std::string& bytes, std::size_t pos, std::int16_t value)
{
    const auto bits = static_cast<std::uint16_t>(value);
    PutU8(bytes, pos, static_cast<std::uint8_t>(bits & 0xFF));
    PutU8(bytes, pos + 1, static_cast<std::uint8_t>(bits >> 8));
}

void PutI32(std::string& bytes, std::size_t pos, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    // Byte i is bits shifted right by 8*i, cut to its low 8 bits by the cast, so the lowest byte
    // comes first.
    for (std::size_t i = 0; i < 4; ++i)
        PutU8(bytes, pos + i, static_cast<std::uint8_t>(bits >> (8 * i)));
}

void PutF32(std::string& bytes, std::size_t pos, float value)
{
    // The float's in-memory bit pattern is copied unchanged and then stored like any 32-bit
    // integer.
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    PutI32(bytes, pos, static_cast<std::int32_t>(bits));
}

void PutText(std::string& bytes, std::size_t pos, std::string_view text, std::size_t width)
{
    // field is exactly width bytes long, so the replace keeps the string's length and its later
    // offsets unchanged.
    const std::string field = RblText(text, width);
    bytes.replace(pos, width, field);
}

// The 48-byte direction summary.
void PutResult(std::string& bytes, std::size_t base, const St_GJResult& result)
{
    // Sixteen fields fill offsets 0 to 47, with strNC taking the last 10 bytes (38 to 47).
    PutI16(bytes, base + 0, result.nDesignThickness);
    PutI16(bytes, base + 2, result.nDesignDiameter);
    PutI16(bytes, base + 4, result.nRecordDots);
    PutI16(bytes, base + 6, result.nQualifiedDots);
    PutI16(bytes, base + 8, result.nMaxThickness);
    PutI16(bytes, base + 10, result.nMinThickness);
    PutF32(bytes, base + 12, result.fAvgThickness);
    PutF32(bytes, base + 16, result.fStdThickness);
    PutI16(bytes, base + 20, result.nMaxDiameter);
    PutI16(bytes, base + 22, result.nMinDiameter);
    PutI32(bytes, base + 24, result.nTotalDiameter);
    PutI16(bytes, base + 28, result.nDiameterNum);
    PutI16(bytes, base + 30, result.nRebarNum);
    PutF32(bytes, base + 32, result.fAvgSpace);
    PutI16(bytes, base + 36, result.nDesignSpace);
    PutText(bytes, base + 38, result.strNC, 10);
}

std::string MemberHeaderBytes(const St_RblMemberHeader& header)
{
    // Starts as 288 zero bytes, so any byte not written below stays zero.
    std::string bytes(kRblMemberHeaderSize, '\0');
    for (std::size_t i = 0; i < header.numberBytes.size(); ++i)
        PutU8(bytes, i, header.numberBytes[i]);
    PutText(bytes, 6, header.strName, 26);
    PutText(bytes, 32, header.strBuildingNum, 16);
    PutText(bytes, 48, header.strUnitNum, 16);
    PutText(bytes, 64, header.strPosition, 16);
    // Test time goes to 80..87 and pour time to 88..95, both filled in one loop.
    for (std::size_t i = 0; i < 8; ++i) {
        PutU8(bytes, 80 + i, header.testTime[i]);
        PutU8(bytes, 88 + i, header.pourTime[i]);
    }
    PutI16(bytes, 96, header.nFloor);
    PutI16(bytes, 98, header.nStrength);
    PutU8(bytes, 100, header.nGJTypeByte);
    PutU8(bytes, 101, header.nDetectTypeByte);
    PutU8(bytes, 102, header.nPathDeviceByte);
    PutText(bytes, 103, header.strFileText9, 9);
    PutText(bytes, 112, header.strFileText16, 16);
    PutText(bytes, 128, header.strFileText64, 64);
    // The two summaries fill 192..287 and end exactly at kRblMemberHeaderSize.
    PutResult(bytes, 192, header.stResultX);
    PutResult(bytes, 240, header.stResultY);
    return bytes;
}

RblRecord ToRecord(const std::string& bytes)
{
    RblRecord record{};
    // At most 16 bytes are copied. A shorter string leaves the rest of the value-initialised
    // record zero.
    std::memcpy(record.data(), bytes.data(), std::min(bytes.size(), record.size()));
    return record;
}

}  // namespace

std::string RblText(std::string_view text, std::size_t width)
{
    // Cuts to width, then pads with NULs: "ABC" at width 5 gives "ABC\0\0".
    std::string field(text.substr(0, std::min(text.size(), width)));
    field.resize(width, '\0');
    return field;
}

std::string RblBytes(std::initializer_list<int> bytes)
{
    std::string text;
    for (int b : bytes)
        text += static_cast<char>(static_cast<std::uint8_t>(b));
    return text;
}

std::string HexBytes(std::string_view bytes)
{
    std::string text;
    char buffer[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Casting to unsigned char first keeps a high byte such as 0x9C printing as "9C" and not
        // sign-extended. The buffer holds the two digits and the terminator.
        std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned>(static_cast<std::uint8_t>(bytes[i])));
        if (i > 0)
            text += ' ';
        text += buffer;
    }
    return text;
}

RblRecord RblLineHeader(char cLetter, std::int16_t nCount, std::string_view text)
{
    std::string bytes(kRblRecordSize, '\0');
    // Bytes 0..3 hold the letter, '0', '1' and a NUL, the count goes in 4..5 and the text in
    // 6..15.
    bytes.replace(0, 4, std::string{cLetter, '0', '1', '\0'});
    PutI16(bytes, 4, nCount);
    PutText(bytes, 6, text, 10);
    return ToRecord(bytes);
}

RblRecord RblWaveHeader(char cLetter, std::int16_t nCount, std::int16_t nWaveValue, std::string_view text)
{
    std::string bytes(kRblRecordSize, '\0');
    // Same name and count as a line header, but the 16-bit value takes 6..7, which leaves only 8
    // bytes (8..15) for the text.
    bytes.replace(0, 4, std::string{cLetter, '0', '1', '\0'});
    PutI16(bytes, 4, nCount);
    PutI16(bytes, 6, nWaveValue);
    PutText(bytes, 8, text, 8);
    return ToRecord(bytes);
}

RblRecord RblDotRecord(const St_RblDot& dot)
{
    std::string bytes(kRblRecordSize, '\0');
    // Five 16-bit fields in 0..9, then the text cut or padded to 6 bytes in 10..15.
    PutI16(bytes, 0, dot.nThickness);
    PutI16(bytes, 2, dot.nPosition);
    PutI16(bytes, 4, dot.nDiameter);
    PutI16(bytes, 6, dot.nDeviation);
    PutI16(bytes, 8, dot.nSpace);
    PutText(bytes, 10, dot.strText, 6);
    return ToRecord(bytes);
}

RblRecord RblDotRecord(std::int16_t nThickness)
{
    St_RblDot dot;
    dot.nThickness = nThickness;
    return RblDotRecord(dot);
}

RblRecord RblSampleRecord(const std::array<St_RblSample, 4>& samples)
{
    RblRecord record{};
    for (std::size_t k = 0; k < samples.size(); ++k) {
        // Sample k occupies bytes 4k..4k+3.
        record[4 * k + 0] = samples[k].nThickness;
        record[4 * k + 1] = static_cast<std::uint8_t>(samples[k].cMark);
        record[4 * k + 2] = samples[k].nSignalLow;
        record[4 * k + 3] = samples[k].nSignalHigh;
    }
    return record;
}

RblRecord RblRawRecord(std::initializer_list<int> bytes)
{
    // An oversized list fails the test but still yields a record, keeping only its first 16 bytes.
    EXPECT_LE(bytes.size(), kRblRecordSize) << "a record holds 16 bytes";
    return ToRecord(RblBytes(bytes));
}

CRblMember& CRblMember::Zero(std::size_t nCount)
{
    // Each zero record goes through Record, so the block capacity check applies to every one of
    // them.
    for (std::size_t i = 0; i < nCount; ++i)
        Record(RblRecord{});
    return *this;
}

CRblMember& CRblMember::Record(const RblRecord& record)
{
    // A slot reserved by WithoutEndRecord counts as used, so at most 1005 records fit once it is
    // set. A record beyond capacity fails the test and is not stored.
    if (m_records.size() + (m_lastRecord ? 1 : 0) >= kRblRecordsPerBlock) {
        ADD_FAILURE() << "a member block holds " << kRblRecordsPerBlock << " records";
        return *this;
    }
    m_records.push_back(record);
    return *this;
}

CRblMember& CRblMember::WithoutEndRecord(const RblRecord& last)
{
    // The check only records a failure. A non-full block still stores last, and a second call
    // replaces the first.
    EXPECT_TRUE(std::any_of(last.begin(), last.end(), [](std::uint8_t b) { return b != 0; }))
        << "an all-zero last record is the end record";
    // If all 1006 slots already hold records, last is not stored.
    if (m_records.size() < kRblRecordsPerBlock)
        m_lastRecord = last;
    return *this;
}

std::string CRblMember::Bytes() const
{
    std::string bytes = MemberHeaderBytes(m_header);
    bytes.resize(kRblBlockSize, '\0');
    // Slot i lands at 288 + 16i. Unfilled slots stay zero, so slot 1005 at 288 + 1005*16 = 16368
    // is an all-zero end record unless it is filled or replaced below.
    for (std::size_t i = 0; i < m_records.size(); ++i)
        std::memcpy(bytes.data() + RblSlotOffset(i), m_records[i].data(), kRblRecordSize);
    if (m_lastRecord)
        std::memcpy(bytes.data() + kRblEndRecordOffset, m_lastRecord->data(), kRblRecordSize);
    return bytes;
}

CRblFile& CRblFile::FileHeader(std::string_view bytes)
{
    EXPECT_LE(bytes.size(), kRblFileHeaderSize);
    // Replaces at most 4096 bytes with as many bytes, so the header keeps its 4096-byte length and
    // longer input is cut.
    m_fileHeader.replace(0, std::min(bytes.size(), kRblFileHeaderSize), bytes.substr(0, kRblFileHeaderSize));
    return *this;
}

CRblMember& CRblFile::AddMember(St_RblMemberHeader header)
{
    // A deque's emplace_back keeps references to earlier members valid, which AddMember's returned
    // reference relies on.
    return m_members.emplace_back(std::move(header));
}

CRblFile& CRblFile::CutAt(std::size_t nBytes)
{
    m_nCut = nBytes;
    return *this;
}

std::string CRblFile::Bytes() const
{
    std::string bytes = m_fileHeader;
    for (const CRblMember& member : m_members)
        bytes += member.Bytes();
    // The optional is tested for a value rather than a nonzero count, so CutAt(0) gives an empty
    // file. A cut at or past the length leaves the bytes whole.
    if (m_nCut && *m_nCut < bytes.size())
        bytes.resize(*m_nCut);
    return bytes;
}

CGJDataCenterRC MakeTestCenter()
{
    const CMemorySettings settings;
    return CGJDataCenterRC(settings);
}

St_IoResult ReadRblBytes(const std::string& bytes, CGJDataCenterRC& center)
{
    // Binary mode, so every byte reaches the reader unaltered.
    std::istringstream stream(bytes, std::ios::in | std::ios::binary);
    return ReadDataFile(stream, center);
}

CGJDataCenterRC ReadRbl(const std::string& bytes, St_IoResult* pResult)
{
    CGJDataCenterRC center = MakeTestCenter();
    const St_IoResult result = ReadRblBytes(bytes, center);
    if (pResult)
        *pResult = result;
    return center;
}

std::string WriteRbl(const CGJDataCenterRC& center, St_IoResult* pResult)
{
    std::ostringstream stream(std::ios::out | std::ios::binary);
    const St_IoResult result = WriteDataFile(stream, center);
    if (pResult)
        *pResult = result;
    // The written bytes are returned whatever the writer's result was.
    return stream.str();
}

}  // namespace ferrolens::test
