#pragma once

#include "model/GJDataCenterRC.h"

#include <cstddef>

namespace ferrolens {

// The cover-thickness evaluation. A Waveform member's dots are the wave samples of its
// lines (vecWavePoints); every other member's dots are vecPoints.

// Drops the empty dots (thickness, diameter and position all <= 0) at the end of each line,
// keeping at least the first dot; leaves Waveform members alone.
void TrimTailPoints(St_GJData& member);

// Sets every dot's deviation from the design thickness of its line's direction and its
// spacing to the previous dot of the line.
void CalcDeviation(St_GJData& member);

// CalcDeviation, then the number of dots inside the member type's window per direction.
void CalcQualifiedDots(const CGJDataCenterRC& center, St_GJData& member);

// Rebuilds vecXPoints, vecYPoints and vecMergedLines of one member.
void BuildDirectionPoints(CGJDataCenterRC& center, int nGJIndex);

// Thickness, diameter and spacing figures of every member and surveyed direction.
void CalcStatistics(CGJDataCenterRC& center);
// The same for one member; a member's figures depend on nothing outside it.
void CalcStatistics(St_GJData& member);

// The allowed deviation window of the member's type; 0 for a code outside the table.
int GetLowerDeviation(const St_GJData& member, const St_OptionInfo& options);
int GetUpperDeviation(const St_GJData& member, const St_OptionInfo& options);

// Qualified dots of a direction in percent of its N dots (0 when N is 0), and whether
// that is at least 90 %.
float CalcQualifiedRate(const St_GJResult& result, std::size_t nDots);
bool IsDirectionQualified(const St_GJResult& result, std::size_t nDots);

// Everything a data center is shown with: per member trim, deviations, qualified dots,
// direction lists and statistics. The results are those of the order used when a data center
// is shown (the statistics of all members last); members do not depend on each other.
void EvaluateDataCenter(CGJDataCenterRC& center);

}  // namespace ferrolens
