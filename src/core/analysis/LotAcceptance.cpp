/*
 * Judges lot acceptance per member class. For each chosen member, both direction lists are counted
 * against the member's window and against 1.5 times it. The counts are summed per class, and each
 * class then gets a verdict from JudgeLot. The file also maps type codes to classes and supplies
 * the untranslated names of classes and verdicts.
 */
#include "analysis/LotAcceptance.h"

#include "analysis/CoverPlace.h"
#include "analysis/MemberIndices.h"
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "text/UiText.h"

#include <cstdint>
#include <vector>

namespace ferrolens {
namespace {

// Tallies of one member across both its directions.
struct St_PointCounts {
    std::size_t nPoints = 0;
    std::size_t nInside = 0;
    std::size_t nBeyondUpper = 0;
    std::size_t nBeyondLower = 0;
};

// Adds to counts rather than resetting them, so the X and Y lists of a member accumulate in one
// St_PointCounts.
void CountDirection(const std::vector<St_PointData>& dots, int nDesign, int nLower, int nUpper, St_PointCounts& counts)
{
    const std::int64_t nLowest = std::int64_t{nDesign} + nLower;
    const std::int64_t nHighest = std::int64_t{nDesign} + nUpper;
    // The doubled 1.5x limits are worked out once for all dots of the direction.
    const St_BeyondLimits beyond(nDesign, nLower, nUpper);
    for (const St_PointData& dot : dots) {
        const int nThickness = dot.nThickness;
        // Inside uses the inclusive window, while beyond uses 1.5 times it, so a point can be
        // neither. With design 30, lower -5 and upper 10, the window is 25..40; thickness 23 is
        // outside but not beyond (46 is not below 45), while 22 is beyond (44 < 45).
        counts.nInside += CoverPlaceOf(nThickness, nLowest, nHighest) == ECoverPlace::Within ? 1 : 0;
        counts.nBeyondUpper += beyond.Above(nThickness) ? 1 : 0;
        counts.nBeyondLower += beyond.Below(nThickness) ? 1 : 0;
    }
    counts.nPoints += dots.size();
}

}  // namespace

EBeyondWindow BeyondOneAndAHalfTimes(int nThickness, int nDesign, int nLower, int nUpper)
{
    return St_BeyondLimits(nDesign, nLower, nUpper).Where(nThickness);
}

// Any code not listed below falls into Other.
EMemberClass MemberClassOf(int nGJType)
{
    switch (nGJType) {
    case GJ_SITE_BEAM:
    case GJ_PRE_BEAM:
        return EMemberClass::Beams;
    case GJ_SITE_SLAB:
    case GJ_PRE_SLAB:
        return EMemberClass::Slabs;
    case GJ_SITE_COLUMN:
    case GJ_SITE_WALL:
    case GJ_PRE_COLUMN:
    case GJ_PRE_WALL:
        return EMemberClass::ColumnsAndWalls;
    default:
        return EMemberClass::Other;
    }
}

std::string_view MemberClassName(EMemberClass eClass)
{
    switch (eClass) {
    case EMemberClass::Beams: return UiTextNoop("LotAcceptance", "Beams");
    case EMemberClass::Slabs: return UiTextNoop("LotAcceptance", "Slabs");
    case EMemberClass::ColumnsAndWalls: return UiTextNoop("LotAcceptance", "Columns and walls");
    case EMemberClass::Other: return UiTextNoop("LotAcceptance", "Other");
    }
    // Reached only for a value outside the enumerators.
    return UiTextNoop("LotAcceptance", "Other");
}

std::string_view LotVerdictName(ELotVerdict eVerdict)
{
    switch (eVerdict) {
    case ELotVerdict::NoPoints: return UiTextNoop("LotAcceptance", "No points");
    case ELotVerdict::Accepted: return UiTextNoop("LotAcceptance", "Accepted");
    case ELotVerdict::Resample: return UiTextNoop("LotAcceptance", "Resample");
    case ELotVerdict::Rejected: return UiTextNoop("LotAcceptance", "Rejected");
    }
    return UiTextNoop("LotAcceptance", "No points");
}

// Any point beyond 1.5 times the window rejects the lot, whatever the pass rate. For 50 points, 45
// inside gives 4500 >= 4500 and is accepted, while 44 inside gives 4400 and is resampled.
ELotVerdict JudgeLot(std::size_t nPoints, std::size_t nInside, std::size_t nBeyond)
{
    if (nPoints == 0)
        return ELotVerdict::NoPoints;
    if (nBeyond > 0)
        return ELotVerdict::Rejected;
    if (nInside * 100 >= nPoints * 90)
        return ELotVerdict::Accepted;
    if (nInside * 100 >= nPoints * 80)
        return ELotVerdict::Resample;
    return ELotVerdict::Rejected;
}

double St_LotClass::PassRate() const
{
    // The share is a percentage, so 45 of 50 gives 90.0.
    return nPoints == 0 ? 0.0 : static_cast<double>(nInside) * 100.0 / static_cast<double>(nPoints);
}

LotAcceptance EmptyLotAcceptance()
{
    LotAcceptance classes;
    // Each slot is labelled with its own class, so slot i always holds enum value i.
    for (std::size_t i = 0; i < kMemberClassCount; ++i)
        classes[i].eClass = static_cast<EMemberClass>(i);
    return classes;
}

LotAcceptance JudgeLotAcceptance(const CGJDataCenterRC& center)
{
    return JudgeLotAcceptance(center, AllMemberIndices(center));
}

LotAcceptance JudgeLotAcceptance(const CGJDataCenterRC& center, const std::vector<std::int32_t>& vecGJIndex)
{
    LotAcceptance classes = EmptyLotAcceptance();
    for (const std::int32_t nGJIndex : vecGJIndex) {
        if (nGJIndex < 0 || static_cast<std::size_t>(nGJIndex) >= center.vecGJData.size())
            continue;
        const St_GJData& member = center.vecGJData[static_cast<std::size_t>(nGJIndex)];
        const int nLower = GetLowerDeviation(member, center.stOptionInfo);
        const int nUpper = GetUpperDeviation(member, center.stOptionInfo);
        St_PointCounts counts;
        CountDirection(member.vecXPoints, member.stResultX.nDesignThickness, nLower, nUpper, counts);
        CountDirection(member.vecYPoints, member.stResultY.nDesignThickness, nLower, nUpper, counts);
        // A member without points is neither counted in nMembers nor classified.
        if (counts.nPoints == 0)
            continue;
        St_LotClass& lot = classes[static_cast<std::size_t>(MemberClassOf(member.nGJType))];
        ++lot.nMembers;
        lot.nPoints += counts.nPoints;
        lot.nInside += counts.nInside;
        lot.nBeyondUpper += counts.nBeyondUpper;
        lot.nBeyondLower += counts.nBeyondLower;
    }
    for (St_LotClass& lot : classes) {
        lot.eVerdict = JudgeLot(lot.nPoints, lot.nInside, lot.BeyondCount());
        // Resampling asks for as many members again as the class already had; the other verdicts
        // ask for none.
        lot.nMembersToAdd = lot.eVerdict == ELotVerdict::Resample ? lot.nMembers : 0;
    }
    return classes;
}

}  // namespace ferrolens
