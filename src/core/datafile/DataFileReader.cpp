/*
 * Reads a .rbl data file into members appended to a CGJDataCenterRC. ReadDataFile measures the
 * file, counts its blocks rounding up, and hands each block to ReadMemberBlock, which reads up to
 * 16384 bytes into a buffer. ReadMemberHeader decodes the 288-byte member header. ReadRecords then
 * classifies the 16-byte records after it and splits them into lines at X01 and Y01 headers.
 * Fields past the end of a short file read as zeros through CByteCursor, so a cut-off last block
 * still yields a member.
 */
#include "datafile/DataFileReader.h"

#include "datafile/ByteCursor.h"
#include "datafile/DataFileLayout.h"
#include "model/GJCodes.h"

#include <array>
#include <utility>

namespace ferrolens {
namespace {

using namespace rbl;

// Kinds of a 16-byte record: a line header, the zero record that closes a block, or a dot or
// waveform record.
enum class RecordKind { XHeader, YHeader, End, Data };

using CRecordCursor = CByteCursorOf<kRecordSize>;

// The record at block offset r.
RecordKind Classify(const CRecordCursor& record, std::size_t r, bool bWaveform)
{
    if (record.Equals(0, kXLineName, kLineNameSize))
        return RecordKind::XHeader;
    // Waveform members have only X01 headers; a Y01 record there is read as samples.
    if (!bWaveform && record.Equals(0, kYLineName, kLineNameSize))
        return RecordKind::YHeader;
    if (r == kEndRecordOffset && record.IsZero(0, kRecordSize))
        return RecordKind::End;
    return RecordKind::Data;
}

std::string ReadGJNum(const CByteCursor& block)
{
    std::string number;
    if (!block.Has(kGJNumOffset, kGJNumSize))
        return number;
    // Bytes of 36 or more are skipped, so a number can come out shorter than six characters: bytes
    // 1, 0, 35 and three bytes of 40 give 10Z.
    for (std::size_t i = 0; i < kGJNumSize; ++i) {
        const std::uint8_t digit = block.U8(kGJNumOffset + i);
        if (digit < kBase36)
            number += kBase36Digits[digit];
    }
    return number;
}

TimeValues ReadTime(const CByteCursor& block, std::size_t offset)
{
    TimeValues values{};
    // A time cut off by the end of the file stays all zeros, not partly read.
    if (block.Has(offset, kTimeSize))
        for (std::size_t i = 0; i < kTimeSize; ++i)
            values[i] = block.U8(offset + i);
    return values;
}

St_GJResult ReadResult(const CByteCursor& block, std::size_t base)
{
    // A summary cut off by the end of the file reads as zeros, field by field.
    St_GJResult result;
    result.nDesignThickness = block.I16(base + kDesignThicknessOffset);
    result.nDesignDiameter = block.I16(base + kDesignDiameterOffset);
    result.nRecordDots = block.I16(base + kRecordDotsOffset);
    result.nQualifiedDots = block.I16(base + kQualifiedDotsOffset);
    result.nMaxThickness = block.I16(base + kMaxThicknessOffset);
    result.nMinThickness = block.I16(base + kMinThicknessOffset);
    result.fAvgThickness = block.F32(base + kAvgThicknessOffset);
    result.fStdThickness = block.F32(base + kStdThicknessOffset);
    result.nMaxDiameter = block.I16(base + kMaxDiameterOffset);
    result.nMinDiameter = block.I16(base + kMinDiameterOffset);
    result.nTotalDiameter = block.I32(base + kTotalDiameterOffset);
    result.nDiameterNum = block.I16(base + kDiameterNumOffset);
    result.nRebarNum = block.I16(base + kRebarNumOffset);
    result.fAvgSpace = block.F32(base + kAvgSpaceOffset);
    result.nDesignSpace = block.I16(base + kDesignSpaceOffset);
    result.strNC = block.Text(base + kNCOffset, kNCSize);
    return result;
}

void ReadMemberHeader(const CByteCursor& block, St_GJData& member)
{
    member.strGJNum = ReadGJNum(block);
    member.strGJName = block.Text(kGJNameOffset, kGJNameSize);
    member.strBuildingNum = block.Text(kBuildingNumOffset, kBuildingNumSize);
    member.strUnitNum = block.Text(kUnitNumOffset, kUnitNumSize);
    member.strPosition = block.Text(kPositionOffset, kPositionSize);
    member.nTestTime = ReadTime(block, kTestTimeOffset);
    member.nPourTime = ReadTime(block, kPourTimeOffset);
    member.strTestDate = FormatTimeText(member.nTestTime);
    member.strPourDate = FormatTimeText(member.nPourTime);
    member.nFloor = block.I16(kFloorOffset);
    member.nStrength = block.I16(kStrengthOffset);
    member.nGJType = static_cast<std::int16_t>(DecodeBcdByte(block.U8(kGJTypeOffset)));
    member.nDetectType = static_cast<std::int16_t>(DecodeBcdByte(block.U8(kDetectTypeOffset)));
    member.nPathDevice = static_cast<std::int16_t>(DecodeBcdByte(block.U8(kPathDeviceOffset)));
    member.strFileText9 = block.Text(kFileText9Offset, kFileText9Size);
    member.strFileText16 = block.Text(kFileText16Offset, kFileText16Size);
    member.strFileText64 = block.Text(kFileText64Offset, kFileText64Size);
    member.stResultX = ReadResult(block, kResultXOffset);
    member.stResultY = ReadResult(block, kResultYOffset);
}

void ReadLineHeader(const CRecordCursor& record, bool bWaveform, St_LineData& line)
{
    line.strLineName = record.Text(kLineNameOffset, kLineNameSize);
    line.nPointNum = record.I16(kPointNumOffset);
    if (bWaveform) {
        line.nWaveValue = record.I16(kWaveValueOffset);
        line.strWaveText = record.Text(kWaveTextOffset, kWaveTextSize);
    } else {
        line.strLineText = record.Text(kLineTextOffset, kLineTextSize);
    }
}

// Fills the dot where it is stored: a dot built aside and copied in is read back whole
// before its fields have settled, which stalls the copy on every record.
void ReadDot(const CRecordCursor& record, St_PointData& dot)
{
    dot.nThickness = record.I16(kDotThicknessOffset);
    dot.nPosition = record.I16(kDotPositionOffset);
    dot.nDiameter = record.I16(kDotDiameterOffset);
    dot.nDeviation = record.I16(kDotDeviationOffset);
    dot.nSpace = record.I16(kDotSpaceOffset);
    dot.strPointText = record.Chars<kDotTextSize>(kDotTextOffset);
}

// The samples of the record at block offset r (their positions follow from r).
void ReadSamples(const CRecordCursor& record, std::size_t r, St_LineData& line)
{
    for (std::size_t k = 0; k < kSamplesPerRecord; ++k) {
        const std::size_t s = k * kSampleSize;
        St_PointData sample;
        sample.nThickness = record.U8(s + kSampleThicknessOffset);
        sample.strPointText[0] = static_cast<char>(record.U8(s + kSampleMarkOffset));
        // Example: low byte 10 and high byte 2 give 2 * 255 + 10 = 520.
        sample.nSignal = record.U8(s + kSampleSignalHighOffset) * kSignalBase + record.U8(s + kSampleSignalLowOffset);
        // Example: the record at block offset 320, sample k = 1, lies at (320 - 304 + 4) / 2 = 10;
        // the first record, at 288, gives the negative positions -8 to -2.
        sample.nPosition = static_cast<std::int16_t>(
            (static_cast<int>(r) - kWavePositionOrigin + static_cast<int>(k * kSampleSize)) / 2);
        line.vecPoints.push_back(sample);
        if (sample.nThickness > 0)
            line.vecWavePoints.push_back(sample);
    }
}

// Room for the dots of a line whose data start at record `first`: they end at the next
// header or the end record. Sizing each line up front saves copying it when it is complete.
void ReserveDots(std::span<const RecordKind> kinds, std::size_t first, bool bWaveform, St_LineData& line)
{
    std::size_t last = first;
    // Counts data records from first up to the next header, the end record or the last record
    // read; a waveform record holds four samples, a dot record one dot.
    while (last < kinds.size() && kinds[last] == RecordKind::Data)
        ++last;
    line.vecPoints.reserve((last - first) * (bWaveform ? kSamplesPerRecord : 1));
}

// Hands the line to the member and starts an empty one. Each line keeps only its own wave
// samples.
void CompleteLine(St_LineData& line, St_GJData& member)
{
    member.vecLines.push_back(std::move(line));
    // The moved-from line is reset so the next line starts with no name, text or points.
    line = St_LineData();
}

void ReadRecords(const CByteCursor& block, St_GJData& member)
{
    // The detect type comes from the member header, so ReadMemberHeader must run first: it decides
    // both how records are read and whether Y01 is a header.
    const bool bWaveform = member.nDetectType == DETECT_WAVEFORM;
    // Every record is classified once, up front, so that each line can be sized before
    // its dots are read.
    std::array<RecordKind, kRecordsPerBlock> kindsOfBlock;
    std::size_t nRecords = 0;
    // Stops after 1006 records or at the first record not wholly inside the bytes read, so a
    // cut-off block is classified only as far as it goes.
    for (std::size_t r = kMemberHeaderSize; nRecords < kRecordsPerBlock && block.Has(r, kRecordSize);
         r += kRecordSize)
        kindsOfBlock[nRecords++] = Classify(block.Fixed<kRecordSize>(r), r, bWaveform);
    const std::span<const RecordKind> kinds(kindsOfBlock.data(), nRecords);

    St_LineData line;
    // Records before the first header form a line with no header fields of its own.
    ReserveDots(kinds, 0, bWaveform, line);
    bool bEnded = false;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const std::size_t r = kMemberHeaderSize + i * kRecordSize;
        const CRecordCursor record = block.Fixed<kRecordSize>(r);
        switch (kinds[i]) {
        case RecordKind::XHeader:
        case RecordKind::YHeader:
            if (!line.vecPoints.empty())
                CompleteLine(line, member);
            // A header right after another header replaces it; the empty line is not kept.
            ReadLineHeader(record, bWaveform, line);
            ReserveDots(kinds, i + 1, bWaveform, line);
            break;
        case RecordKind::End:
            bEnded = true;
            break;
        case RecordKind::Data:
            if (bWaveform)
                ReadSamples(record, r, line);
            else
                ReadDot(record, line.vecPoints.emplace_back());
            break;
        }
        if (bEnded)
            break;
    }
    // A block that ends without an end record (full, or cut off) still keeps its last line.
    if (!line.vecPoints.empty())
        CompleteLine(line, member);
}

}  // namespace

int DecodeBcdByte(std::uint8_t byte)
{
    // Example: 0x47 gives 47, 0x4F gives 4 because an invalid low digit is dropped, and 0xA3 gives
    // 0 because an invalid high digit voids the byte.
    const int high = byte >> 4;
    const int low = byte & 0x0F;
    if (high > 9)
        return 0;
    if (low > 9)
        return high;
    return high * 10 + low;
}

std::int64_t ReadMemberBlock(std::istream& stream, St_GJData& member, std::int64_t base, std::int64_t size)
{
    std::array<std::uint8_t, kBlockSize> buffer;
    // The block may run past the end of the file: the last block of a file of 4096 + 16384 + 100
    // bytes has only 100 bytes to read.
    std::int64_t available = std::min<std::int64_t>(kBlockSize, size - base);
    std::size_t nRead = 0;
    if (available > 0) {
        // Clears the eof and fail bits left by an earlier short read; with failbit set, seekg and
        // read would fail.
        stream.clear();
        stream.seekg(base);
        stream.read(reinterpret_cast<char*>(buffer.data()), available);
        // gcount holds what was actually read, which can be less than asked for; the cursor sees
        // only those bytes, and the rest of the buffer is never read.
        nRead = static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0));
    }
    const CByteCursor block(std::span<const std::uint8_t>(buffer.data(), nRead), base);
    ReadMemberHeader(block, member);
    ReadRecords(block, member);
    // The next block starts 16384 bytes on, however much was read here.
    return base + kBlockSize;
}

St_IoResult ReadDataFile(std::istream& stream, CGJDataCenterRC& center)
{
    stream.seekg(0, std::ios::end);
    // tellg gives -1 when the stream cannot seek, which is reported as a read failure.
    const std::int64_t size = static_cast<std::int64_t>(stream.tellg());
    stream.seekg(0, std::ios::beg);
    St_IoResult result;
    if (size < 0) {
        result.eStatus = EIoStatus::ReadFailed;
        return result;
    }
    if (size < kFileHeaderSize) {
        result.eStatus = EIoStatus::NotADataFile;
        result.strDetail = std::to_string(size) + " bytes";
        return result;
    }
    // Rounds up so a cut-off last block still counts: 4096 + 2 * 16384 + 100 bytes gives 3 blocks,
    // the third only 100 bytes long.
    const std::int64_t nBlocks = (size - kFileHeaderSize + kBlockSize - 1) / kBlockSize;
    // Members are appended after those already in the center, not put in their place.
    center.vecGJData.reserve(center.vecGJData.size() + static_cast<std::size_t>(nBlocks));
    std::int64_t base = kFileHeaderSize;
    for (std::int64_t k = 0; k < nBlocks; ++k) {
        St_GJData member;
        base = ReadMemberBlock(stream, member, base, size);
        center.vecGJData.push_back(std::move(member));
    }
    if ((size - kFileHeaderSize) % kBlockSize != 0) {
        result.eStatus = EIoStatus::SizeNotWholeBlocks;
        // The index also counts members that were in the center before this read, and points at
        // the last member, the one cut off.
        result.nMember = static_cast<int>(center.vecGJData.size()) - 1;
        result.nOffset = size;
        result.strDetail = std::to_string(size) + " bytes is not 4096 plus a multiple of 16384";
    }
    return result;
}

}  // namespace ferrolens
