/*
 * Compares all sixteen fields of two results, the floats by their bit patterns. A NaN therefore
 * equals a NaN with the same bits, while 0.0 and -0.0 compare unequal, unlike with ==.
 */
#include "model/GJResult.h"

#include <bit>
#include <cstdint>

namespace ferrolens {

bool operator==(const St_GJResult& a, const St_GJResult& b)
{
    const auto bits = [](float f) { return std::bit_cast<std::uint32_t>(f); };
    // strNC compares as whole strings, so trailing zero bytes read from a file count.
    return a.nDesignThickness == b.nDesignThickness && a.nDesignDiameter == b.nDesignDiameter &&
           a.nRecordDots == b.nRecordDots && a.nQualifiedDots == b.nQualifiedDots &&
           a.nMaxThickness == b.nMaxThickness && a.nMinThickness == b.nMinThickness &&
           bits(a.fAvgThickness) == bits(b.fAvgThickness) && bits(a.fStdThickness) == bits(b.fStdThickness) &&
           a.nMaxDiameter == b.nMaxDiameter && a.nMinDiameter == b.nMinDiameter &&
           a.nTotalDiameter == b.nTotalDiameter && a.nDiameterNum == b.nDiameterNum && a.nRebarNum == b.nRebarNum &&
           bits(a.fAvgSpace) == bits(b.fAvgSpace) && a.nDesignSpace == b.nDesignSpace && a.strNC == b.strNC;
}

}  // namespace ferrolens
