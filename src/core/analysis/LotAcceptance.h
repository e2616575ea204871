#pragma once

#include "model/GJDataCenterRC.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace ferrolens {

// Acceptance of a lot: the members of a class are judged together on all their points, not
// member by member. A point is one dot of a member's X or Y list; it is inside when its
// thickness lies in the member type's window around the design thickness of its direction.

enum class EMemberClass {
    Beams,            // cast-in-place and precast beams
    Slabs,            // cast-in-place and precast slabs
    ColumnsAndWalls,  // cast-in-place and precast columns and walls
    Other,            // "others" and any code outside the type table
};
inline constexpr std::size_t kMemberClassCount = 4;

EMemberClass MemberClassOf(int nGJType);
std::string_view MemberClassName(EMemberClass eClass);

// Where a thickness lies against 1.5 times the window around the design thickness: above
// design + 1.5 x upper deviation, below design + 1.5 x lower deviation (lower is negative), or
// neither. Doubled and in 64 bits, so that 1.5 times an odd deviation compares exactly and
// deviations at the ends of int from the settings cannot overflow.
enum class EBeyondWindow { No, Above, Below };
EBeyondWindow BeyondOneAndAHalfTimes(int nThickness, int nDesign, int nLower, int nUpper);

// The same limits worked out once for the many points of a direction.
struct St_BeyondLimits {
    std::int64_t nTwiceLower = 0;  // 2 x design + 3 x lower deviation
    std::int64_t nTwiceUpper = 0;  // 2 x design + 3 x upper deviation

    St_BeyondLimits(int nDesign, int nLower, int nUpper)
        : nTwiceLower(2 * std::int64_t{nDesign} + 3 * std::int64_t{nLower}),
          nTwiceUpper(2 * std::int64_t{nDesign} + 3 * std::int64_t{nUpper})
    {
    }
    bool Below(int nThickness) const { return 2 * std::int64_t{nThickness} < nTwiceLower; }
    bool Above(int nThickness) const { return 2 * std::int64_t{nThickness} > nTwiceUpper; }
    EBeyondWindow Where(int nThickness) const
    {
        return Above(nThickness) ? EBeyondWindow::Above : Below(nThickness) ? EBeyondWindow::Below : EBeyondWindow::No;
    }
};

enum class ELotVerdict {
    NoPoints,  // an empty class is not judged
    Accepted,
    Resample,
    Rejected,
};
std::string_view LotVerdictName(ELotVerdict eVerdict);

// At least 90 % inside and no point beyond 1.5 times the window: accepted; 80 % to below 90 %
// and none beyond: resample; otherwise rejected. Rates compare as integers, so 90 % and 80 %
// are met exactly.
ELotVerdict JudgeLot(std::size_t nPoints, std::size_t nInside, std::size_t nBeyond);

struct St_LotClass {
    EMemberClass eClass = EMemberClass::Other;
    std::size_t nMembers = 0;       // members of the class with at least one point
    std::size_t nPoints = 0;
    std::size_t nInside = 0;
    std::size_t nBeyondUpper = 0;   // thickness > design + 1.5 x upper deviation
    std::size_t nBeyondLower = 0;   // thickness < design + 1.5 x lower deviation (lower is negative)
    ELotVerdict eVerdict = ELotVerdict::NoPoints;
    std::size_t nMembersToAdd = 0;  // on Resample: as many members as the first sample had

    std::size_t BeyondCount() const { return nBeyondUpper + nBeyondLower; }
    // Percent of the points inside; 0 without points.
    double PassRate() const;
};

using LotAcceptance = std::array<St_LotClass, kMemberClassCount>;

// Every class, in the order of EMemberClass, with nothing judged yet.
LotAcceptance EmptyLotAcceptance();

// Every class of the evaluated data center, in the order of EMemberClass.
LotAcceptance JudgeLotAcceptance(const CGJDataCenterRC& center);
// The same for the members at these indices only (a printout's choice); indices outside the
// center are skipped.
LotAcceptance JudgeLotAcceptance(const CGJDataCenterRC& center, const std::vector<std::int32_t>& vecGJIndex);

}  // namespace ferrolens
