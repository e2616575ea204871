#pragma once

#include "common/IoResult.h"
#include "model/GJDataCenterRC.h"

#include <cstdint>
#include <ostream>

namespace ferrolens {

// Checks that a member fits its block and holds only values the file format can carry.
// The failure names the member (index and number) and the field.
St_IoResult ValidateMemberForWriting(const St_GJData& member, int nMemberIndex);

// Writes the file header and one block per member. Every member is checked first; when
// one does not fit, nothing is written.
St_IoResult WriteDataFile(std::ostream& stream, const CGJDataCenterRC& center);

// Writes one block of 16384 bytes (after checking the member as above).
St_IoResult WriteMemberBlock(std::ostream& stream, const St_GJData& member);

// The one byte of a type code 0 to 99 that reads back as the same number.
std::uint8_t EncodeBcdByte(int nValue);

}  // namespace ferrolens
