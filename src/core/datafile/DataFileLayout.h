#pragma once

#include <cstddef>
#include <cstdint>

// Byte layout of the instrument's ".rbl" data file: little-endian, a file header, then one
// fixed-size block per member made of a member header and 16-byte records.
namespace ferrolens::rbl {

inline constexpr std::int64_t kFileHeaderSize = 4096;
inline constexpr std::int64_t kBlockSize = 16384;
inline constexpr std::size_t kMemberHeaderSize = 288;
inline constexpr std::size_t kRecordSize = 16;
inline constexpr std::size_t kRecordsPerBlock = 1006;
static_assert(kMemberHeaderSize + kRecordSize * kRecordsPerBlock == kBlockSize);
// Only a zero record in the last slot ends a block; zero records elsewhere are dots.
inline constexpr std::size_t kEndRecordOffset = kBlockSize - kRecordSize;  // 16368

// Member header.
inline constexpr std::size_t kGJNumOffset = 0, kGJNumSize = 6;
inline constexpr std::size_t kGJNameOffset = 6, kGJNameSize = 26;
inline constexpr std::size_t kBuildingNumOffset = 32, kBuildingNumSize = 16;
inline constexpr std::size_t kUnitNumOffset = 48, kUnitNumSize = 16;
inline constexpr std::size_t kPositionOffset = 64, kPositionSize = 16;
inline constexpr std::size_t kTestTimeOffset = 80, kTimeSize = 8;
inline constexpr std::size_t kPourTimeOffset = 88;
inline constexpr std::size_t kFloorOffset = 96;
inline constexpr std::size_t kStrengthOffset = 98;
inline constexpr std::size_t kGJTypeOffset = 100;
inline constexpr std::size_t kDetectTypeOffset = 101;
inline constexpr std::size_t kPathDeviceOffset = 102;
inline constexpr std::size_t kFileText9Offset = 103, kFileText9Size = 9;
inline constexpr std::size_t kFileText16Offset = 112, kFileText16Size = 16;
inline constexpr std::size_t kFileText64Offset = 128, kFileText64Size = 64;
inline constexpr std::size_t kResultXOffset = 192;
inline constexpr std::size_t kResultYOffset = 240;
inline constexpr std::size_t kResultSize = 48;
static_assert(kFileText64Offset + kFileText64Size == kResultXOffset);
static_assert(kResultYOffset + kResultSize == kMemberHeaderSize);

// Direction summary (St_GJResult), offsets within its 48 bytes.
inline constexpr std::size_t kDesignThicknessOffset = 0;
inline constexpr std::size_t kDesignDiameterOffset = 2;
inline constexpr std::size_t kRecordDotsOffset = 4;
inline constexpr std::size_t kQualifiedDotsOffset = 6;
inline constexpr std::size_t kMaxThicknessOffset = 8;
inline constexpr std::size_t kMinThicknessOffset = 10;
inline constexpr std::size_t kAvgThicknessOffset = 12;
inline constexpr std::size_t kStdThicknessOffset = 16;
inline constexpr std::size_t kMaxDiameterOffset = 20;
inline constexpr std::size_t kMinDiameterOffset = 22;
inline constexpr std::size_t kTotalDiameterOffset = 24;
inline constexpr std::size_t kDiameterNumOffset = 28;
inline constexpr std::size_t kRebarNumOffset = 30;
inline constexpr std::size_t kAvgSpaceOffset = 32;
inline constexpr std::size_t kDesignSpaceOffset = 36;
inline constexpr std::size_t kNCOffset = 38, kNCSize = 10;
static_assert(kNCOffset + kNCSize == kResultSize);

// Line header record.
inline constexpr std::size_t kLineNameOffset = 0, kLineNameSize = 4;
inline constexpr std::size_t kPointNumOffset = 4;
inline constexpr std::size_t kLineTextOffset = 6, kLineTextSize = 10;
inline constexpr std::size_t kWaveValueOffset = 6;
inline constexpr std::size_t kWaveTextOffset = 8, kWaveTextSize = 8;
static_assert(kLineTextOffset + kLineTextSize == kRecordSize);
static_assert(kWaveTextOffset + kWaveTextSize == kRecordSize);

// Dot record.
inline constexpr std::size_t kDotThicknessOffset = 0;
inline constexpr std::size_t kDotPositionOffset = 2;
inline constexpr std::size_t kDotDiameterOffset = 4;
inline constexpr std::size_t kDotDeviationOffset = 6;
inline constexpr std::size_t kDotSpaceOffset = 8;
inline constexpr std::size_t kDotTextOffset = 10, kDotTextSize = 6;
static_assert(kDotTextOffset + kDotTextSize == kRecordSize);

// Waveform data record: four samples of four bytes.
inline constexpr std::size_t kSampleSize = 4;
inline constexpr std::size_t kSamplesPerRecord = kRecordSize / kSampleSize;
inline constexpr std::size_t kSampleThicknessOffset = 0;
inline constexpr std::size_t kSampleMarkOffset = 1;
inline constexpr std::size_t kSampleSignalLowOffset = 2;
inline constexpr std::size_t kSampleSignalHighOffset = 3;
// The signal is high * 255 + low (not 256): the largest value is 255 * 255 + 255.
inline constexpr int kSignalBase = 255;
inline constexpr int kMaxSignal = 255 * kSignalBase + 255;
// A sample's position is (record offset - kWavePositionOrigin + 4k) / 2.
inline constexpr int kWavePositionOrigin = 304;

// Line names the reader recognises as headers, with their terminating zero.
inline constexpr char kXLineName[kLineNameSize] = {'X', '0', '1', '\0'};
inline constexpr char kYLineName[kLineNameSize] = {'Y', '0', '1', '\0'};

// Member numbers: each byte is a base-36 digit.
inline constexpr char kBase36Digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
inline constexpr int kBase36 = 36;

}  // namespace ferrolens::rbl
