/*
 * Collects the cover thicknesses of member points into a CCoverSample and summarises them as a
 * St_CoverDistribution. AddMember passes both direction lists of a member to AddDirection, which
 * sorts each point against its direction's window and records the distinct windows. Describe then
 * works out the count, extremes, mean, sample standard deviation, 5 % quantile and the shares
 * below and above. Free functions build a sample for one direction, for one class, or for every
 * class over chosen indices, grouping members by MemberClassOf.
 */
#include "analysis/CoverDistribution.h"

#include "analysis/MemberIndices.h"
#include "evaluation/Evaluation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace ferrolens {

double Quantile(std::vector<int>& values, double p)
{
    if (values.empty())
        return 0.0;
    // size() - 1 cannot wrap because the empty case returned above; e.g. {10,20,30,40,50} at p =
    // 0.05 gives h = 0.2 and nBelow = 0.
    const double h = std::clamp(p, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto nBelow = static_cast<std::size_t>(std::floor(h));
    // Selection instead of a full sort: a class of a large job holds a million points.
    const auto lower = values.begin() + static_cast<std::ptrdiff_t>(nBelow);
    // nth_element puts the nBelow-th smallest value at lower and only larger-or-equal values after
    // it, so the next order statistic is the minimum of the tail.
    std::nth_element(values.begin(), lower, values.end());
    const double fLower = *lower;
    // When h lands on the last index there is no upper neighbour to interpolate towards.
    if (nBelow + 1 >= values.size())
        return fLower;
    const double fUpper = *std::min_element(lower + 1, values.end());
    // Continuing the example: 10 + 0.2 * (20 - 10) = 12.
    return fLower + (h - static_cast<double>(nBelow)) * (fUpper - fLower);
}

void CCoverSample::AddDirection(const std::vector<St_PointData>& dots, int nDesign, int nLower, int nUpper)
{
    // Limits are summed in 64 bits so that design plus a deviation from the settings cannot
    // overflow int.
    const St_CoverWindow window{nDesign, std::int64_t{nDesign} + nLower, std::int64_t{nDesign} + nUpper};
    // A direction without points adds no window, so it cannot widen a histogram axis; the linear
    // find keeps the windows distinct.
    if (!dots.empty() && std::find(m_vecWindows.begin(), m_vecWindows.end(), window) == m_vecWindows.end())
        m_vecWindows.push_back(window);
    for (const St_PointData& dot : dots) {
        const int nThickness = dot.nThickness;
        const ECoverPlace ePlace = CoverPlaceOf(nThickness, window.nLow, window.nHigh);
        // Thickness and place are pushed together, so index i of m_vecPlace describes index i of
        // m_vecThickness.
        m_vecThickness.push_back(nThickness);
        m_vecPlace.push_back(ePlace);
        m_nBelow += ePlace == ECoverPlace::Below ? 1 : 0;
        m_nAbove += ePlace == ECoverPlace::Above ? 1 : 0;
    }
}

void CCoverSample::AddMember(const St_GJData& member, const St_OptionInfo& options)
{
    const int nLower = GetLowerDeviation(member, options);
    const int nUpper = GetUpperDeviation(member, options);
    AddDirection(member.vecXPoints, member.stResultX.nDesignThickness, nLower, nUpper);
    // Both directions share the member's deviations, but each uses its own design thickness.
    AddDirection(member.vecYPoints, member.stResultY.nDesignThickness, nLower, nUpper);
    // A member counts only when at least one of its two lists has points.
    m_nMembers += member.vecXPoints.empty() && member.vecYPoints.empty() ? 0 : 1;
}

St_CoverDistribution CCoverSample::Describe() const
{
    St_CoverDistribution result;
    const std::size_t n = m_vecThickness.size();
    result.nPoints = n;
    // An empty sample leaves every other field at zero.
    if (n == 0)
        return result;
    const auto [minIt, maxIt] = std::minmax_element(m_vecThickness.begin(), m_vecThickness.end());
    result.nMin = *minIt;
    result.nMax = *maxIt;
    const double fSum = std::accumulate(m_vecThickness.begin(), m_vecThickness.end(), 0.0);
    result.fMean = fSum / static_cast<double>(n);
    // With a single point the n - 1 divisor would be zero, so fStdDev stays 0.
    if (n > 1) {
        double fSquares = 0.0;
        for (int nThickness : m_vecThickness) {
            const double d = nThickness - result.fMean;
            fSquares += d * d;
        }
        result.fStdDev = std::sqrt(fSquares / static_cast<double>(n - 1));
    }
    // Quantile reorders its input and Describe is const, so it works on a copy.
    std::vector<int> sorted = m_vecThickness;
    result.fQuantile5 = Quantile(sorted, 0.05);
    result.fShareBelow = static_cast<double>(m_nBelow) * 100.0 / static_cast<double>(n);
    result.fShareAbove = static_cast<double>(m_nAbove) * 100.0 / static_cast<double>(n);
    return result;
}

CCoverSample DirectionCoverSample(const St_GJData& member, bool bX, const St_OptionInfo& options)
{
    CCoverSample sample;
    sample.AddDirection(bX ? member.vecXPoints : member.vecYPoints,
                        bX ? member.stResultX.nDesignThickness : member.stResultY.nDesignThickness,
                        GetLowerDeviation(member, options), GetUpperDeviation(member, options));
    return sample;
}

// Scans every member of the center, unlike DescribeClassCover, which takes an index list.
CCoverSample ClassCoverSample(const CGJDataCenterRC& center, EMemberClass eClass)
{
    CCoverSample sample;
    for (const St_GJData& member : center.vecGJData)
        if (MemberClassOf(member.nGJType) == eClass)
            sample.AddMember(member, center.stOptionInfo);
    return sample;
}

St_CoverDistribution DescribeDirectionCover(const St_GJData& member, bool bX, const St_OptionInfo& options)
{
    return DirectionCoverSample(member, bX, options).Describe();
}

std::array<St_CoverDistribution, kMemberClassCount> DescribeClassCover(const CGJDataCenterRC& center)
{
    return DescribeClassCover(center, AllMemberIndices(center));
}

std::array<St_CoverDistribution, kMemberClassCount> DescribeClassCover(const CGJDataCenterRC& center,
                                                                        const std::vector<std::int32_t>& vecGJIndex)
{
    std::array<CCoverSample, kMemberClassCount> samples;
    for (const std::int32_t nGJIndex : vecGJIndex) {
        // Negative or too large indices are skipped rather than read.
        if (nGJIndex < 0 || static_cast<std::size_t>(nGJIndex) >= center.vecGJData.size())
            continue;
        const St_GJData& member = center.vecGJData[static_cast<std::size_t>(nGJIndex)];
        // The enum value of the class is the slot index, matching kMemberClassCount slots.
        samples[static_cast<std::size_t>(MemberClassOf(member.nGJType))].AddMember(member, center.stOptionInfo);
    }
    std::array<St_CoverDistribution, kMemberClassCount> result;
    for (std::size_t i = 0; i < kMemberClassCount; ++i)
        result[i] = samples[i].Describe();
    return result;
}

}  // namespace ferrolens
