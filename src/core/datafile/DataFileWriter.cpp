/*
 * Turns members into fixed-size file blocks. ValidateMemberForWriting checks each member first.
 * FillBlock then lays out the member header and one record for each line header, each dot or each
 * group of waveform samples, and the block goes to the stream. CBlockWriter writes little-endian
 * fields into a zeroed block, so every byte the member leaves unset, including the end record, is
 * zero. RecordsOf and WritesHeader count records the same way for validation and for layout, and
 * FillBlock relies on validation having kept that count within kRecordsPerBlock. WriteDataFile
 * checks all members before it writes any byte.
 */
#include "datafile/DataFileWriter.h"

#include "datafile/DataFileLayout.h"
#include "model/GJCodes.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace ferrolens {
namespace {

using namespace rbl;
using Block = std::array<std::uint8_t, kBlockSize>;

// Wraps a block owned by the caller. The constructor clears it, so a block reused for several
// members keeps nothing from the previous one.
class CBlockWriter {
public:
    explicit CBlockWriter(Block& block) : m_block(block) { m_block.fill(0); }

    void U8(std::size_t pos, std::uint8_t value) { m_block[pos] = value; }
    // Stores the two's-complement bits low byte first, so -2 (0xFFFE) is written as FE then FF.
    void I16(std::size_t pos, std::int16_t value)
    {
        const auto bits = static_cast<std::uint16_t>(value);
        m_block[pos] = static_cast<std::uint8_t>(bits & 0xFF);
        m_block[pos + 1] = static_cast<std::uint8_t>(bits >> 8);
    }
    // Little-endian like I16: 0x01020304 lands as 04 03 02 01.
    void I32(std::size_t pos, std::int32_t value)
    {
        const auto bits = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < 4; ++i)
            m_block[pos + i] = static_cast<std::uint8_t>(bits >> (8 * i));
    }
    // Copies the float's bit pattern rather than converting its value, so 1.5f is stored as its
    // IEEE bits 0x3FC00000.
    void F32(std::size_t pos, float value)
    {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        I32(pos, static_cast<std::int32_t>(bits));
    }
    // The first bytes of the text, zero-padded; a longer text is cut at the width.
    void Text(std::size_t pos, std::string_view text, std::size_t width)
    {
        // No terminator is written: a text of exactly width bytes fills the field with no zero
        // after it.
        std::memcpy(m_block.data() + pos, text.data(), std::min(text.size(), width));
    }

private:
    Block& m_block;
};

bool IsWaveform(const St_GJData& member)
{
    return member.nDetectType == DETECT_WAVEFORM;
}

// An all-zero header would read back as a data record. The reader gives exactly such a
// line to dots that precede the first header, so writing them without a header keeps them.
bool HasZeroHeader(const St_LineData& line, bool bWaveform)
{
    // Looks only at the first width bytes, the part the writer would store; an empty text counts
    // as zero.
    const auto zeroText = [](const std::string& text, std::size_t width) {
        return std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(std::min(text.size(), width)),
                           [](char c) { return c == '\0'; });
    };
    if (!zeroText(line.strLineName, kLineNameSize) || line.nPointNum != 0)
        return false;
    // A waveform header holds a value and wave text where a dot header holds line text, so only
    // the fields of the member's own layout are checked.
    return bWaveform ? line.nWaveValue == 0 && zeroText(line.strWaveText, kWaveTextSize)
                     : zeroText(line.strLineText, kLineTextSize);
}

std::size_t DataRecordsOf(const St_LineData& line, bool bWaveform)
{
    // Waveform samples share records, rounded up: with four per record, nine samples take (9 + 3)
    // / 4 = 3 records. Dots take one record each.
    return bWaveform ? (line.vecPoints.size() + kSamplesPerRecord - 1) / kSamplesPerRecord : line.vecPoints.size();
}

bool WritesHeader(const St_GJData& member, std::size_t nLine)
{
    // Only the first line can go without a header, matching the line the reader makes for dots
    // before any header.
    return !(nLine == 0 && HasZeroHeader(member.vecLines[0], IsWaveform(member)));
}

std::size_t RecordsOf(const St_GJData& member)
{
    // Counts the records the lines take after the member header. Validation compares this with
    // kRecordsPerBlock, and FillBlock uses it to find the spare records.
    std::size_t nRecords = 0;
    for (std::size_t i = 0; i < member.vecLines.size(); ++i)
        nRecords += (WritesHeader(member, i) ? 1 : 0) + DataRecordsOf(member.vecLines[i], IsWaveform(member));
    return nRecords;
}

std::string DescribeMember(const St_GJData& member)
{
    // Gives a text such as number "A7", name "B1"; the name part is left out when its display text
    // is empty.
    std::string text = "number \"" + DisplayText(member.strGJNum) + "\"";
    const std::string name = DisplayText(member.strGJName);
    if (!name.empty())
        text += ", name \"" + name + "\"";
    return text;
}

St_IoResult MemberFailure(EIoStatus eStatus, const St_GJData& member, int nMemberIndex, const std::string& detail)
{
    St_IoResult result;
    result.eStatus = eStatus;
    result.nMember = nMemberIndex;
    // The detail is prefixed with the member's description, so the message names the member even
    // when nMemberIndex is -1.
    result.strDetail = DescribeMember(member) + ": " + detail;
    return result;
}

std::string UpperCaseNumber(std::string_view number)
{
    // Only ASCII a to z change; any other character stays as it is and is then rejected by
    // Base36Value.
    std::string upper(number);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// Maps one uppercase character to its digit value: '7' gives 7 and 'K' gives 20. A lowercase
// letter or any other character gives -1.
int Base36Value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 10;
    return -1;
}

std::string RangeText(std::string_view field, long long value, int low, int high)
{
    // Builds messages such as "member type is 120, outside 0 to 99".
    return std::string(field) + " is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
           std::to_string(high);
}

// Positions of Waveform samples are not stored but follow from their record offsets. When
// a line's first sample sits further into the block than the next free record (the reader
// dropped a repeated header before it), repeating the header restores the offset.
std::size_t WaveHeaderRepeats(const St_LineData& line, std::size_t p, std::size_t nRecordsLeft)
{
    // Only a header the reader recognises can be repeated without adding samples.
    std::string written = line.strLineName.substr(0, kLineNameSize);
    // Padded with zeros to the full field width, as the stored field would read, before it is
    // compared with kXLineName.
    written.resize(kLineNameSize, '\0');
    if (line.vecPoints.empty() || std::memcmp(written.data(), kXLineName, kLineNameSize) != 0)
        return 0;
    const long long target = 2LL * line.vecPoints.front().nPosition + kWavePositionOrigin;  // offset of its data
    const long long headerAt = target - static_cast<long long>(kRecordSize);
    // Nothing is repeated when the header position is at or before the next free record, or is not
    // a whole number of records after it.
    if (headerAt <= static_cast<long long>(p) || (headerAt - static_cast<long long>(p)) % kRecordSize != 0)
        return 0;
    // For example, if headerAt lies two records past p, repeats is 2. FillBlock then writes
    // headers at p and at p plus one record, the ordinary header at headerAt, and the first sample
    // at target.
    const auto repeats = static_cast<std::size_t>((headerAt - static_cast<long long>(p)) / kRecordSize);
    // Repeats that do not fit in the spare records are dropped altogether rather than partly
    // written.
    return repeats <= nRecordsLeft ? repeats : 0;
}

// Writes one direction's result at base; X and Y use the same field offsets relative to their own
// base.
void WriteResult(CBlockWriter& out, std::size_t base, const St_GJResult& result)
{
    out.I16(base + kDesignThicknessOffset, result.nDesignThickness);
    out.I16(base + kDesignDiameterOffset, result.nDesignDiameter);
    out.I16(base + kRecordDotsOffset, result.nRecordDots);
    out.I16(base + kQualifiedDotsOffset, result.nQualifiedDots);
    out.I16(base + kMaxThicknessOffset, result.nMaxThickness);
    out.I16(base + kMinThicknessOffset, result.nMinThickness);
    out.F32(base + kAvgThicknessOffset, result.fAvgThickness);
    out.F32(base + kStdThicknessOffset, result.fStdThickness);
    out.I16(base + kMaxDiameterOffset, result.nMaxDiameter);
    out.I16(base + kMinDiameterOffset, result.nMinDiameter);
    out.I32(base + kTotalDiameterOffset, result.nTotalDiameter);
    out.I16(base + kDiameterNumOffset, result.nDiameterNum);
    out.I16(base + kRebarNumOffset, result.nRebarNum);
    out.F32(base + kAvgSpaceOffset, result.fAvgSpace);
    out.I16(base + kDesignSpaceOffset, result.nDesignSpace);
    out.Text(base + kNCOffset, result.strNC, kNCSize);
}

void WriteMemberHeader(CBlockWriter& out, const St_GJData& member)
{
    // The number is stored one byte per character as its base-36 value. A short number is padded
    // with '0' characters, which store as 0, so "A7" gives the bytes 10, 7, 0 and so on.
    // Validation has already rejected longer numbers and other characters.
    std::string number = UpperCaseNumber(member.strGJNum);
    number.resize(std::max(number.size(), kGJNumSize), '0');
    for (std::size_t i = 0; i < kGJNumSize; ++i)
        out.U8(kGJNumOffset + i, static_cast<std::uint8_t>(Base36Value(number[i])));
    out.Text(kGJNameOffset, member.strGJName, kGJNameSize);
    out.Text(kBuildingNumOffset, member.strBuildingNum, kBuildingNumSize);
    out.Text(kUnitNumOffset, member.strUnitNum, kUnitNumSize);
    out.Text(kPositionOffset, member.strPosition, kPositionSize);
    // Each time value takes one byte; validation keeps them within 0 to 255.
    for (std::size_t i = 0; i < kTimeSize; ++i) {
        out.U8(kTestTimeOffset + i, static_cast<std::uint8_t>(member.nTestTime[i]));
        out.U8(kPourTimeOffset + i, static_cast<std::uint8_t>(member.nPourTime[i]));
    }
    out.I16(kFloorOffset, member.nFloor);
    out.I16(kStrengthOffset, member.nStrength);
    // Type codes are stored as two BCD digits, so 42 is written as 0x42.
    out.U8(kGJTypeOffset, EncodeBcdByte(member.nGJType));
    out.U8(kDetectTypeOffset, EncodeBcdByte(member.nDetectType));
    out.U8(kPathDeviceOffset, EncodeBcdByte(member.nPathDevice));
    out.Text(kFileText9Offset, member.strFileText9, kFileText9Size);
    out.Text(kFileText16Offset, member.strFileText16, kFileText16Size);
    out.Text(kFileText64Offset, member.strFileText64, kFileText64Size);
    WriteResult(out, kResultXOffset, member.stResultX);
    WriteResult(out, kResultYOffset, member.stResultY);
}

void WriteLineHeader(CBlockWriter& out, std::size_t p, const St_LineData& line, bool bWaveform)
{
    // A waveform line header holds a value and wave text in the place where a dot line header
    // holds its line text.
    out.Text(p + kLineNameOffset, line.strLineName, kLineNameSize);
    out.I16(p + kPointNumOffset, line.nPointNum);
    if (bWaveform) {
        out.I16(p + kWaveValueOffset, line.nWaveValue);
        out.Text(p + kWaveTextOffset, line.strWaveText, kWaveTextSize);
    } else {
        out.Text(p + kLineTextOffset, line.strLineText, kLineTextSize);
    }
}

void WriteSample(CBlockWriter& out, std::size_t s, const St_PointData& sample)
{
    // The signal is split by kSignalBase into a low part and a high part, one byte each.
    int low = sample.nSignal % kSignalBase;
    int high = sample.nSignal / kSignalBase;
    // A quotient above 255 with no remainder cannot fit the high byte, so it is stored as both
    // bytes 255 instead.
    if (high > 255 && low == 0) {  // the largest signal, 255 * 255 + 255
        low = 255;
        high = 255;
    }
    // The thickness fits one byte because validation limits waveform samples to 0 to 255.
    out.U8(s + kSampleThicknessOffset, static_cast<std::uint8_t>(sample.nThickness));
    // Only the first character of the point text is kept, as the sample's mark.
    out.U8(s + kSampleMarkOffset, static_cast<std::uint8_t>(sample.strPointText[0]));
    out.U8(s + kSampleSignalLowOffset, static_cast<std::uint8_t>(low));
    out.U8(s + kSampleSignalHighOffset, static_cast<std::uint8_t>(high));
}

void WriteDot(CBlockWriter& out, std::size_t p, const St_PointData& dot)
{
    out.I16(p + kDotThicknessOffset, dot.nThickness);
    out.I16(p + kDotPositionOffset, dot.nPosition);
    out.I16(p + kDotDiameterOffset, dot.nDiameter);
    out.I16(p + kDotDeviationOffset, dot.nDeviation);
    out.I16(p + kDotSpaceOffset, dot.nSpace);
    // The text is taken at its full fixed width, so every byte of the dot's text field, zeros
    // included, is copied.
    out.Text(p + kDotTextOffset, std::string_view(dot.strPointText.data(), kDotTextSize), kDotTextSize);
}

// Lays the member out in a block; the rest of the block stays zero, so its last record is
// the end record unless the member fills every record.
void FillBlock(Block& block, const St_GJData& member)
{
    CBlockWriter out(block);
    WriteMemberHeader(out, member);
    const bool bWaveform = IsWaveform(member);
    // FillBlock expects a validated member: this subtraction needs RecordsOf to be at most
    // kRecordsPerBlock.
    std::size_t nRecordsLeft = kRecordsPerBlock - RecordsOf(member);
    // Line records start right after the member header and are kRecordSize bytes apart.
    std::size_t p = kMemberHeaderSize;
    for (std::size_t nLine = 0; nLine < member.vecLines.size(); ++nLine) {
        const St_LineData& line = member.vecLines[nLine];
        if (WritesHeader(member, nLine)) {
            if (bWaveform) {
                // Repeated headers use up spare records, so later lines cannot be pushed past the
                // end of the block.
                const std::size_t nRepeats = WaveHeaderRepeats(line, p, nRecordsLeft);
                nRecordsLeft -= nRepeats;
                for (std::size_t i = 0; i < nRepeats; ++i, p += kRecordSize)
                    WriteLineHeader(out, p, line, bWaveform);
            }
            WriteLineHeader(out, p, line, bWaveform);
            p += kRecordSize;
        }
        if (bWaveform) {
            // A last group of fewer than four samples is padded with zero samples.
            const std::size_t nSamples = line.vecPoints.size();
            // Each pass fills one record with up to kSamplesPerRecord samples, kSampleSize bytes
            // apart; the min keeps the last group inside vecPoints.
            for (std::size_t first = 0; first < nSamples; first += kSamplesPerRecord, p += kRecordSize)
                for (std::size_t k = 0; k < std::min(kSamplesPerRecord, nSamples - first); ++k)
                    WriteSample(out, p + k * kSampleSize, line.vecPoints[first + k]);
        } else {
            for (const St_PointData& dot : line.vecPoints) {
                WriteDot(out, p, dot);
                p += kRecordSize;
            }
        }
    }
}

// A full block has no end record; an all-zero record in its last slot would read as one.
bool LastRecordIsZero(const St_GJData& member)
{
    // A scratch block, laid out exactly as it would be written.
    Block block;
    FillBlock(block, member);
    return std::all_of(block.end() - kRecordSize, block.end(), [](std::uint8_t byte) { return byte == 0; });
}

}  // namespace

std::uint8_t EncodeBcdByte(int nValue)
{
    // Puts the tens digit in the high nibble and the units in the low one: 42 gives 0x42 and 7
    // gives 0x07. Only 0 to 99 read back unchanged, which validation enforces.
    return static_cast<std::uint8_t>(((nValue / 10) << 4) | (nValue % 10));
}

St_IoResult ValidateMemberForWriting(const St_GJData& member, int nMemberIndex)
{
    // The checks run in a fixed order and the first failure is returned, so a member with several
    // problems reports only the earliest.
    const std::string number = UpperCaseNumber(member.strGJNum);
    // Lowercase letters pass, since the check runs on the uppercased number that WriteMemberHeader
    // also stores.
    if (number.size() > kGJNumSize)
        return MemberFailure(EIoStatus::InvalidMemberNumber, member, nMemberIndex,
                             "the member number has more than 6 characters");
    for (char c : number)
        if (Base36Value(c) < 0)
            return MemberFailure(EIoStatus::InvalidMemberNumber, member, nMemberIndex,
                                 "the member number may hold only the digits 0 to 9 and the letters A to Z");
    for (std::size_t i = 0; i < kTimeSize; ++i) {
        if (member.nTestTime[i] < 0 || member.nTestTime[i] > 255)
            return MemberFailure(EIoStatus::ValueOutOfRange, member, nMemberIndex,
                                 RangeText("detection time value " + std::to_string(i + 1), member.nTestTime[i], 0, 255));
        if (member.nPourTime[i] < 0 || member.nPourTime[i] > 255)
            return MemberFailure(EIoStatus::ValueOutOfRange, member, nMemberIndex,
                                 RangeText("pouring time value " + std::to_string(i + 1), member.nPourTime[i], 0, 255));
    }
    // Each code must fit two BCD digits.
    const std::pair<std::string_view, int> codes[] = {
        {"member type", member.nGJType}, {"detection type", member.nDetectType}, {"path device", member.nPathDevice}};
    for (const auto& [field, value] : codes)
        if (value < 0 || value > 99)
            return MemberFailure(EIoStatus::ValueOutOfRange, member, nMemberIndex, RangeText(field, value, 0, 99));
    // Only waveform samples are range-checked here, because only they are stored in single bytes.
    if (IsWaveform(member)) {
        for (std::size_t nLine = 0; nLine < member.vecLines.size(); ++nLine) {
            for (const St_PointData& sample : member.vecLines[nLine].vecPoints) {
                const std::string where = " of a sample of line " + std::to_string(nLine + 1);
                if (sample.nThickness < 0 || sample.nThickness > 255)
                    return MemberFailure(EIoStatus::ValueOutOfRange, member, nMemberIndex,
                                         RangeText("the thickness" + where, sample.nThickness, 0, 255));
                if (sample.nSignal < 0 || sample.nSignal > kMaxSignal)
                    return MemberFailure(EIoStatus::ValueOutOfRange, member, nMemberIndex,
                                         RangeText("the signal" + where, sample.nSignal, 0, kMaxSignal));
            }
        }
    }
    // Counted with the same helpers FillBlock uses. Repeated headers only take spare records, so a
    // member that passes fits the layout.
    const std::size_t nRecords = RecordsOf(member);
    if (nRecords > kRecordsPerBlock)
        return MemberFailure(EIoStatus::MemberTooLong, member, nMemberIndex,
                             std::to_string(nRecords) + " records (line headers and data)");
    // A block that is exactly full has no end record, so the block is built once here to see
    // whether its last record is all zero.
    if (nRecords == kRecordsPerBlock && LastRecordIsZero(member))
        return MemberFailure(EIoStatus::MemberTooLong, member, nMemberIndex,
                             "its last record, an empty dot in the block's last slot, would read back as the end "
                             "of the member and its last line would be lost");
    return {};
}

St_IoResult WriteMemberBlock(std::ostream& stream, const St_GJData& member)
{
    // The index -1 marks a member with no position in a file.
    if (auto result = ValidateMemberForWriting(member, -1); !result.IsOk())
        return result;
    Block block;
    FillBlock(block, member);
    stream.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    // Any failure of the single write shows in the stream state.
    if (!stream)
        return St_IoResult::Failure(EIoStatus::WriteFailed, {});
    return {};
}

St_IoResult WriteDataFile(std::ostream& stream, const CGJDataCenterRC& center)
{
    // All members are checked before any byte is written, so an invalid member leaves the stream
    // untouched.
    for (std::size_t i = 0; i < center.vecGJData.size(); ++i)
        if (auto result = ValidateMemberForWriting(center.vecGJData[i], static_cast<int>(i)); !result.IsOk())
            return result;
    // The file header is written as zero bytes.
    const std::array<char, kFileHeaderSize> header{};
    stream.write(header.data(), header.size());
    // One block is reused for every member; FillBlock's writer clears it each time.
    Block block;
    for (const St_GJData& member : center.vecGJData) {
        FillBlock(block, member);
        stream.write(reinterpret_cast<const char*>(block.data()), static_cast<std::streamsize>(block.size()));
    }
    // Checked once at the end: after a failed write the stream keeps its failed state, so this
    // check still catches it.
    if (!stream)
        return St_IoResult::Failure(EIoStatus::WriteFailed, {});
    return {};
}

}  // namespace ferrolens
