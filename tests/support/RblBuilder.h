#pragma once

#include "common/IoResult.h"
#include "model/GJDataCenterRC.h"
#include "model/GJResult.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Builds ".rbl" bytes from field values and record kinds, so a test shows the bytes it means. The
// offsets are spelled out here on purpose, apart from the reader's and writer's own tables.
namespace ferrolens::test {

inline constexpr std::size_t kRblFileHeaderSize = 4096;
inline constexpr std::size_t kRblBlockSize = 16384;
inline constexpr std::size_t kRblMemberHeaderSize = 288;
inline constexpr std::size_t kRblRecordSize = 16;
inline constexpr std::size_t kRblRecordsPerBlock = 1006;
inline constexpr std::size_t kRblEndRecordOffset = 16368;  // block offset of the last record slot

// File offset of member block k.
constexpr std::size_t RblBlockOffset(std::size_t k) { return kRblFileHeaderSize + k * kRblBlockSize; }
// Block offset of record slot i (slot 0 at 288, slot 1005 at 16368).
constexpr std::size_t RblSlotOffset(std::size_t i) { return kRblMemberHeaderSize + i * kRblRecordSize; }

using RblRecord = std::array<std::uint8_t, kRblRecordSize>;

// Fields of one dot record (all detection types but Waveform); strText is cut at 6 bytes.
struct St_RblDot {
    std::int16_t nThickness = 0;
    std::int16_t nPosition = 0;
    std::int16_t nDiameter = 0;
    std::int16_t nDeviation = 0;
    std::int16_t nSpace = 0;
    std::string strText;
};

// One Waveform sample as stored: thickness byte, mark byte, signal low byte, signal high byte.
struct St_RblSample {
    std::uint8_t nThickness = 0;
    char cMark = 0;
    std::uint8_t nSignalLow = 0;
    std::uint8_t nSignalHigh = 0;
};

// The 288-byte member header as raw values; texts are zero-padded (or cut) to their widths.
struct St_RblMemberHeader {
    std::array<std::uint8_t, 6> numberBytes{};    // one base-36 digit value per byte
    std::string strName;                          // 26 bytes
    std::string strBuildingNum;                   // 16 bytes
    std::string strUnitNum;                       // 16 bytes
    std::string strPosition;                      // 16 bytes
    std::array<std::uint8_t, 8> testTime{};       // year, month, day, hour, minute, second, two more
    std::array<std::uint8_t, 8> pourTime{};
    std::int16_t nFloor = 0;
    std::int16_t nStrength = 0;
    std::uint8_t nGJTypeByte = 0;                 // codes as the raw (BCD) bytes
    std::uint8_t nDetectTypeByte = 0;
    std::uint8_t nPathDeviceByte = 0;
    std::string strFileText9;
    std::string strFileText16;
    std::string strFileText64;
    St_GJResult stResultX;                        // written in the 48-byte summary layout
    St_GJResult stResultY;
};

// A text as a fixed-width field holds it: the first `width` bytes, zero-padded.
std::string RblText(std::string_view text, std::size_t width);
// Bytes from small integers: RblBytes({0x0A, 0x01}) == "\x0A\x01".
std::string RblBytes(std::initializer_list<int> bytes);
// "0A 01 02" for failure messages.
std::string HexBytes(std::string_view bytes);

// Record makers.
// Line header "X01"/"Y01" (letter 'X' or 'Y') with its count and 10-byte text.
RblRecord RblLineHeader(char cLetter, std::int16_t nCount, std::string_view text = {});
// Waveform line header: name, count, 16-bit value and 8-byte text.
RblRecord RblWaveHeader(char cLetter, std::int16_t nCount, std::int16_t nWaveValue = 0, std::string_view text = {});
RblRecord RblDotRecord(const St_RblDot& dot);
// A dot with only its thickness set.
RblRecord RblDotRecord(std::int16_t nThickness);
RblRecord RblSampleRecord(const std::array<St_RblSample, 4>& samples);
// Up to 16 bytes, zero-padded.
RblRecord RblRawRecord(std::initializer_list<int> bytes);

// One member block: a header and the records in slot order. Unfilled slots are zero
// records, so the last slot is the end record unless the records fill the block.
class CRblMember {
public:
    explicit CRblMember(St_RblMemberHeader header = {}) : m_header(std::move(header)) {}

    St_RblMemberHeader& Header() { return m_header; }
    const St_RblMemberHeader& Header() const { return m_header; }

    CRblMember& XHeader(std::int16_t nCount, std::string_view text = {})
    {
        return Record(RblLineHeader('X', nCount, text));
    }
    CRblMember& YHeader(std::int16_t nCount, std::string_view text = {})
    {
        return Record(RblLineHeader('Y', nCount, text));
    }
    // The "X01" header of a Waveform line (a "Y01" is data there).
    CRblMember& WaveHeader(std::int16_t nCount, std::int16_t nWaveValue = 0, std::string_view text = {})
    {
        return Record(RblWaveHeader('X', nCount, nWaveValue, text));
    }
    CRblMember& Dot(const St_RblDot& dot) { return Record(RblDotRecord(dot)); }
    CRblMember& Dot(std::int16_t nThickness) { return Record(RblDotRecord(nThickness)); }
    CRblMember& Samples(const std::array<St_RblSample, 4>& samples) { return Record(RblSampleRecord(samples)); }
    CRblMember& Raw(std::initializer_list<int> bytes) { return Record(RblRawRecord(bytes)); }
    // nCount all-zero records (dots, or zero samples, unless in the last slot).
    CRblMember& Zero(std::size_t nCount = 1);
    // Any record in the next slot.
    CRblMember& Record(const RblRecord& record);
    // Zero records up to the last slot, which holds `last` (a data record) instead of the end record.
    CRblMember& WithoutEndRecord(const RblRecord& last = RblDotRecord(1));

    // Records added so far, and the slots still free for them.
    std::size_t RecordCount() const { return m_records.size(); }
    std::size_t SlotsLeft() const { return kRblRecordsPerBlock - m_records.size() - (m_lastRecord ? 1 : 0); }
    // The whole 16384-byte block.
    std::string Bytes() const;

private:
    St_RblMemberHeader m_header;
    std::vector<RblRecord> m_records;
    std::optional<RblRecord> m_lastRecord;
};

// A whole file: the 4096-byte file header, the member blocks, optionally cut at a byte count.
class CRblFile {
public:
    // Raw bytes at the start of the file header (the rest stays zero).
    CRblFile& FileHeader(std::string_view bytes);
    // A new member block; the reference stays valid while the file lives.
    CRblMember& AddMember(St_RblMemberHeader header = {});
    CRblMember& Member(std::size_t k) { return m_members.at(k); }
    // Keeps only the first nBytes of the file.
    CRblFile& CutAt(std::size_t nBytes);
    std::string Bytes() const;

private:
    std::string m_fileHeader = std::string(kRblFileHeaderSize, '\0');
    std::deque<CRblMember> m_members;
    std::optional<std::size_t> m_nCut;
};

// A center as the program makes one, with settings from an empty in-memory store.
CGJDataCenterRC MakeTestCenter();
// Reads bytes as a data file into `center` (appending members).
St_IoResult ReadRblBytes(const std::string& bytes, CGJDataCenterRC& center);
// Reads bytes into a new center; the reader's result goes to *pResult when given.
CGJDataCenterRC ReadRbl(const std::string& bytes, St_IoResult* pResult = nullptr);
// Writes a center as a save does; the writer's result goes to *pResult when given.
std::string WriteRbl(const CGJDataCenterRC& center, St_IoResult* pResult = nullptr);

}  // namespace ferrolens::test
