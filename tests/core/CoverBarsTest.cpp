#include "charts/CoverBars.h"
#include "model/GJCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ferrolens {
namespace {

St_LineData Line(const char* name, std::vector<int> thicknesses)
{
    St_LineData line;
    line.strLineName = name;
    int nPosition = 0;
    for (const int nThickness : thicknesses)
        line.vecPoints.push_back({.nThickness = static_cast<std::int16_t>(nThickness),
                                  .nPosition = static_cast<std::int16_t>(nPosition += 100)});
    return line;
}

TEST(CoverBarsTest, BarsAreNamedAsTheGridNamesTheirDotsXFirst)
{
    St_GJData member;
    member.nDetectType = DETECT_GRID;
    member.stResultX.nDesignThickness = 25;
    member.stResultY.nDesignThickness = 30;
    // A line named with both letters counts as an X line; a line of neither direction is no bar.
    member.vecLines = {Line("Y01", {31}), Line("X01", {25, 40}), Line("XY1", {20}), Line("Z01", {1}), Line("X02", {26})};
    const std::vector<St_CoverBar> bars = CollectCoverBars(member, -5, 8);

    std::vector<std::string> names;
    for (const St_CoverBar& bar : bars)
        names.push_back(std::string(1, bar.cDirection) + ":" + bar.strName);
    EXPECT_EQ(names, (std::vector<std::string>{"X:X01-1", "X:X01-2", "X:XY1-1", "X:X02-1", "Y:Y01-1"}));
    // Each direction is judged against its own design: 40 lies above 20..33 and beyond 37 (1.5 x 8);
    // 31 lies within Y's 25..38.
    EXPECT_EQ(bars[1].eBand, chart_parts::EBand::Above);
    EXPECT_EQ(bars[1].eBeyond, EBeyondWindow::Above);
    EXPECT_EQ(bars[4].nLow, 25);
    EXPECT_EQ(bars[4].eBand, chart_parts::EBand::Within);

    member.nDetectType = DETECT_ORDINARY;
    EXPECT_TRUE(CollectCoverBars(member, -5, 8).empty());
}

}  // namespace
}  // namespace ferrolens
