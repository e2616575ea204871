#pragma once

#include <cstdint>
#include <string>

namespace ferrolens {

// Design values and evaluation summary of one member and direction.
struct St_GJResult {
    std::int16_t nDesignThickness = 0;
    std::int16_t nDesignDiameter = 0;
    std::int16_t nRecordDots = 0;
    std::int16_t nQualifiedDots = 0;
    std::int16_t nMaxThickness = 0;
    std::int16_t nMinThickness = 0;
    float fAvgThickness = 0.0f;
    float fStdThickness = 0.0f;
    std::int16_t nMaxDiameter = 0;
    std::int16_t nMinDiameter = 0;
    std::int32_t nTotalDiameter = 0;
    std::int16_t nDiameterNum = 0;
    std::int16_t nRebarNum = 0;
    float fAvgSpace = 0.0f;
    std::int16_t nDesignSpace = 0;
    std::string strNC;  // 10 raw bytes when read from a file

    // Floats compare by their stored bits: a value read from a file may be NaN and
    // must still equal itself after a save and a reload.
    friend bool operator==(const St_GJResult& a, const St_GJResult& b);
};

}  // namespace ferrolens
