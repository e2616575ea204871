#pragma once

#include "common/IoResult.h"
#include "model/GJDataCenterRC.h"

#include <cstdint>
#include <istream>

namespace ferrolens {

// Reads every member block of a data file and appends one member per block to
// center.vecGJData (never emptying it). A cut-off file is read as far as it goes; the
// result says so as a warning.
St_IoResult ReadDataFile(std::istream& stream, CGJDataCenterRC& center);

// Fills an empty member from the block at file offset `base` of a file of `size` bytes.
// Returns the offset of the next block.
std::int64_t ReadMemberBlock(std::istream& stream, St_GJData& member, std::int64_t base, std::int64_t size);

// A type code byte read as two binary-coded decimal digits: 0x12 -> 12, 0x1A -> 1, 0xA5 -> 0.
int DecodeBcdByte(std::uint8_t byte);

}  // namespace ferrolens
