#pragma once

#include "model/LineData.h"

#include <string>
#include <vector>

namespace ferrolens::test {

St_PointData Dot(int nThickness, int nPosition = 0, int nSignal = 0);

// A line as the reader builds it: its dots in vecPoints, and those with a thickness (the
// bars of a Waveform line) also in vecWavePoints.
St_LineData Line(std::string name, std::vector<St_PointData> dots);

}  // namespace ferrolens::test
