#pragma once

#include "model/PointData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ferrolens {

// One survey line or profile of a member.
struct St_LineData {
    std::string strLineName;               // 4 raw bytes when read from a file ("X01\0")
    std::int16_t nPointNum = 0;            // dots the instrument declared
    std::string strLineText;               // 10 raw bytes, all detection types but Waveform
    std::int16_t nWaveValue = 0;           // Waveform line header value, kept
    std::string strWaveText;               // 8 raw bytes of a Waveform line header, kept
    std::vector<St_PointData> vecWavePoints;  // Waveform: the samples with nThickness > 0
    std::vector<St_PointData> vecPoints;      // dots in order; Waveform: every sample

    friend bool operator==(const St_LineData&, const St_LineData&) = default;
};

// Direction of a line: case-sensitive substring tests, both may hold.
bool IsXLine(const St_LineData& line);
bool IsYLine(const St_LineData& line);

}  // namespace ferrolens
