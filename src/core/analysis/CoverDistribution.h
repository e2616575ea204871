#pragma once

#include "analysis/CoverPlace.h"
#include "analysis/LotAcceptance.h"
#include "model/GJDataCenterRC.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace ferrolens {

// How the cover thickness (mm) of a set of points is spread, and how much of it falls outside
// the window of the points' member type.
struct St_CoverDistribution {
    std::size_t nPoints = 0;
    double fMean = 0.0;
    double fStdDev = 0.0;       // sample standard deviation (divides by n - 1); 0 below two points
    int nMin = 0;
    int nMax = 0;
    double fQuantile5 = 0.0;    // the characteristic cover, see Quantile()
    double fShareBelow = 0.0;   // percent of the points below the window
    double fShareAbove = 0.0;   // percent above it
};

// The p-quantile (0..1) of the values by linear interpolation between the order statistics
// x(0) <= ... <= x(n-1) at h = p (n - 1): x(floor h) + (h - floor h) (x(floor h + 1) - x(floor h)).
// Reorders the values; 0 when there are none.
double Quantile(std::vector<int>& values, double p);

// The window of a direction in thickness (mm): design + lower deviation to design + upper
// deviation, both limits inside. 64 bits: deviations from the settings may reach the ends of int.
struct St_CoverWindow {
    std::int64_t nDesign = 0;
    std::int64_t nLow = 0;
    std::int64_t nHigh = 0;

    friend bool operator==(const St_CoverWindow&, const St_CoverWindow&) = default;
};

// Collects the points of one or many member directions, then describes them.
class CCoverSample {
public:
    // The dots of a direction with the design thickness of that direction and the member's window.
    void AddDirection(const std::vector<St_PointData>& dots, int nDesign, int nLower, int nUpper);
    // Both directions of a member, with the window of its type.
    void AddMember(const St_GJData& member, const St_OptionInfo& options);
    St_CoverDistribution Describe() const;

    // The thicknesses in the order they were added, and where each lies against its window.
    const std::vector<int>& Thicknesses() const { return m_vecThickness; }
    const std::vector<ECoverPlace>& Places() const { return m_vecPlace; }
    // Members added through AddMember that had at least one point.
    std::size_t MemberCount() const { return m_nMembers; }
    // The distinct windows of the directions added with points, in the order first seen.
    const std::vector<St_CoverWindow>& Windows() const { return m_vecWindows; }

private:
    std::vector<int> m_vecThickness;
    std::vector<ECoverPlace> m_vecPlace;  // parallel to m_vecThickness
    std::vector<St_CoverWindow> m_vecWindows;
    std::size_t m_nMembers = 0;
    std::size_t m_nBelow = 0;
    std::size_t m_nAbove = 0;
};

// The points of one direction (bX: the X list) of a member, with its window.
CCoverSample DirectionCoverSample(const St_GJData& member, bool bX, const St_OptionInfo& options);
// The points of every member of a class in the data center.
CCoverSample ClassCoverSample(const CGJDataCenterRC& center, EMemberClass eClass);

// One direction (bX: the X list) of a member.
St_CoverDistribution DescribeDirectionCover(const St_GJData& member, bool bX, const St_OptionInfo& options);

// Every member class of the evaluated data center, in the order of EMemberClass.
std::array<St_CoverDistribution, kMemberClassCount> DescribeClassCover(const CGJDataCenterRC& center);
// The same for the members at these indices only; indices outside the center are skipped.
std::array<St_CoverDistribution, kMemberClassCount> DescribeClassCover(const CGJDataCenterRC& center,
                                                                        const std::vector<std::int32_t>& vecGJIndex);

}  // namespace ferrolens
