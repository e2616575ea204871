/*
 * Builds a large job deterministically and writes it as a data file for the benchmarks. Each
 * member comes from its own seeded sequence, so its content depends only on its index, not on how
 * many members are built. Members alternate between Ordinary and Grid layouts, and each line's
 * dots get thickness, position and diameter from that sequence. MakeLargeDataCenter gathers the
 * members into a center made with the shared default settings, and WriteLargeDataFile serializes
 * that center to a path.
 */
#include "LargeDataFile.h"

#include "datafile/SerializeDataFile.h"
#include "model/GJCodes.h"
#include "settings/SettingsIo.h"
#include "settings/SettingsStore.h"

#include <cstdint>
#include <string>

namespace ferrolens::bench {
namespace {

// A fixed linear congruential sequence: the file must not change between runs or machines.
class CSequence {
public:
    explicit CSequence(std::uint32_t nSeed) : m_nState(nSeed) {}
    int Next(int nLow, int nHigh)
    {
        // The state is uint32_t, so the step wraps modulo 2^32 and is defined for every state.
        m_nState = m_nState * 1664525u + 1013904223u;
        // The low 8 bits are dropped because they repeat with short periods in this kind of
        // generator; the result lies in [nLow, nHigh] inclusive, e.g. Next(0, 60) takes the
        // remainder modulo 61.
        return nLow + static_cast<int>((m_nState >> 8) % static_cast<std::uint32_t>(nHigh - nLow + 1));
    }

private:
    std::uint32_t m_nState;
};

St_LineData MakeLine(const char (&name)[4], int nDots, int nDesign, CSequence& random)
{
    St_LineData line;
    // Copying 4 chars from a "X01" literal includes its terminating null, giving a four-byte name
    // field.
    line.strLineName.assign(name, 4);
    line.nPointNum = static_cast<std::int16_t>(nDots);
    line.strLineText.assign(10, '\0');
    line.vecPoints.reserve(static_cast<std::size_t>(nDots));
    // The first dot starts between 0 and 60 and each next one moves on by 120 to 230, so positions
    // always increase along the line.
    int nPosition = random.Next(0, 60);
    for (int i = 0; i < nDots; ++i) {
        St_PointData dot;
        dot.nThickness = static_cast<std::int16_t>(nDesign + random.Next(-9, 12));
        dot.nPosition = static_cast<std::int16_t>(nPosition);
        // The condition draws first: about one dot in ten gets diameter 0, the others an even
        // diameter from 10 to 28.
        dot.nDiameter = static_cast<std::int16_t>(random.Next(0, 9) == 0 ? 0 : 2 * random.Next(5, 14));
        line.vecPoints.push_back(dot);
        nPosition += random.Next(120, 230);
    }
    return line;
}

St_GJData MakeMember(std::size_t nIndex)
{
    // Seeding from the index alone makes a member the same no matter how many members are built.
    CSequence random(static_cast<std::uint32_t>(nIndex) * 2654435761u + 17u);
    St_GJData member;
    // 100000 plus a remainder below 900000 always gives six digits, e.g. index 5 gives 100005.
    member.strGJNum = std::to_string(100000 + nIndex % 900000).substr(0, 6);
    member.strGJName = "Member " + std::to_string(nIndex + 1);
    // Text fields are padded with nulls to fixed widths, here 26 characters.
    member.strGJName.resize(26, '\0');
    member.strBuildingNum = std::string("B7").append(14, '\0');
    member.strUnitNum = std::string("U") + std::to_string(nIndex % 12 + 1);
    member.strUnitNum.resize(16, '\0');
    member.strPosition = std::string("Axis ") + std::to_string(nIndex % 40 + 1);
    member.strPosition.resize(16, '\0');
    member.nTestTime = {24, 5, static_cast<std::int32_t>(nIndex % 28 + 1), 9, static_cast<std::int32_t>(nIndex % 60), 0, 0, 0};
    member.nPourTime = {24, 3, 2, 8, 0, 0, 0, 0};
    member.nFloor = static_cast<std::int16_t>(nIndex % 30 + 1);
    member.nStrength = 30;
    member.nGJType = static_cast<std::int16_t>(nIndex % kGJTypeCount);
    member.nPathDevice = 1;
    member.strFileText9.assign(9, '\0');
    member.strFileText16.assign(16, '\0');
    member.strFileText64.assign(64, '\0');
    member.stResultX.nDesignThickness = static_cast<std::int16_t>(20 + nIndex % 4 * 5);
    member.stResultX.nDesignDiameter = 12;
    member.stResultX.nDesignSpace = 150;
    member.stResultY.nDesignThickness = static_cast<std::int16_t>(25 + nIndex % 3 * 5);
    member.stResultY.nDesignDiameter = 14;
    member.stResultY.nDesignSpace = 200;
    member.stResultX.strNC.assign(10, '\0');
    member.stResultY.strNC.assign(10, '\0');

    // Ordinary: 8 lines of 124 dots; Grid: 10 lines of 99 dots; 1000 records either way.
    const bool bGrid = nIndex % 2 == 1;
    member.nDetectType = static_cast<std::int16_t>(bGrid ? DETECT_GRID : DETECT_ORDINARY);
    const int nLines = bGrid ? 10 : 8;
    const int nDots = bGrid ? 99 : 124;
    for (int i = 0; i < nLines; ++i) {
        // Grid puts X on the first five lines and Y on the last five; Ordinary alternates X and Y,
        // four lines each.
        const bool bX = bGrid ? i < nLines / 2 : i % 2 == 0;
        member.vecLines.push_back(bX ? MakeLine("X01", nDots, member.stResultX.nDesignThickness, random)
                                     : MakeLine("Y01", nDots, member.stResultY.nDesignThickness, random));
    }
    // Half the lines belong to each direction: 4 × 124 = 496 records for Ordinary, 5 × 99 = 495
    // for Grid.
    member.stResultX.nRecordDots = static_cast<std::int16_t>(nLines / 2 * nDots);
    member.stResultY.nRecordDots = static_cast<std::int16_t>(nLines / 2 * nDots);
    return member;
}

}  // namespace

const CSettingsStore& DefaultSettingsStore()
{
    // Filled once on first use and kept until exit; every center that MakeLargeDataCenter builds
    // is made with this store.
    static const CMemorySettings settings = [] {
        CMemorySettings store;
        WriteDefaultSettings(store);
        return store;
    }();
    return settings;
}

CGJDataCenterRC MakeLargeDataCenter(std::size_t nMembers)
{
    CGJDataCenterRC center(DefaultSettingsStore());
    center.vecGJData.reserve(nMembers);
    for (std::size_t i = 0; i < nMembers; ++i)
        center.vecGJData.push_back(MakeMember(i));
    return center;
}

St_IoResult WriteLargeDataFile(const std::filesystem::path& path, std::size_t nMembers)
{
    CGJDataCenterRC center = MakeLargeDataCenter(nMembers);
    // true selects writing; the read benchmarks pass false to read a file into a center.
    return SerializeDataFile(path, true, center);
}

}  // namespace ferrolens::bench
