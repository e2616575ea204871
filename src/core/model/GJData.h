#pragma once

#include "model/GJResult.h"
#include "model/LineData.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ferrolens {

using TimeValues = std::array<std::int32_t, 8>;

// One member (slab, beam, column, wall ...). Texts read from the data file keep their
// full field width, trailing zero bytes included.
struct St_GJData {
    std::string strGJNum;        // up to 6 base-36 digits
    std::string strGJName;       // 26 raw bytes (GBK allowed)
    std::string strBuildingNum;  // 16 raw bytes
    std::string strUnitNum;      // 16 raw bytes
    std::string strPosition;     // 16 raw bytes
    std::string strTestDate;     // built from nTestTime, "14-03-05 09:07:30"
    std::string strPourDate;     // built from nPourTime
    std::int16_t nFloor = 0;
    std::int16_t nStrength = 0;
    std::int16_t nGJType = 0;
    std::int16_t nDetectType = 0;
    std::int16_t nPathDevice = 0;
    std::string strFileText9;
    std::string strFileText16;
    std::string strFileText64;
    TimeValues nTestTime{};
    TimeValues nPourTime{};
    std::string strGJType;       // display texts chosen in the control panel; not stored in files
    std::string strDetectType;
    std::string strStrength;
    std::string strPathDevice;
    St_GJResult stResultX;
    St_GJResult stResultY;
    std::vector<St_LineData> vecLines;
    std::vector<St_PointData> vecXPoints;      // built by the evaluation
    std::vector<St_PointData> vecYPoints;      // built by the evaluation
    std::vector<St_LineData> vecMergedLines;   // "X01" and/or "Y01" carrying the lists above

    friend bool operator==(const St_GJData&, const St_GJData&) = default;
};

// The member as shown and printed (UTF-8): its name, or its number when it has no name.
std::string MemberDisplayName(const St_GJData& member);

// Dots of a direction: the entries of vecXPoints (bX) or vecYPoints.
int DirectionDotCount(const St_GJData& member, bool bX);

// "%s-%s-%s %s:%s:%s" of the first six values, each at least two digits.
std::string FormatTimeText(const TimeValues& values);

}  // namespace ferrolens
