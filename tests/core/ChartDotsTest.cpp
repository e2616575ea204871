#include "charts/ChartDots.h"
#include "charts/Charts.h"
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "support/RblBuilder.h"
#include "support/MemberBuilders.h"
#include "support/RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The marks a chart draws are found again from the member alone, so the graph window can tell
// which dot lies under the mouse.
namespace ferrolens {
namespace {

using test::CRecordingSurface;
using test::Dot;
using test::Line;
using test::NumbersIn;
using test::QuotedText;

constexpr St_Rect kRect{60, 100, 660, 400};

// Design thickness 20 in both directions.
St_GJData Member(int nDetectType, std::vector<St_LineData> lines, int nGJType = GJ_SITE_SLAB)
{
    St_GJData member;
    member.nDetectType = static_cast<std::int16_t>(nDetectType);
    member.nGJType = static_cast<std::int16_t>(nGJType);
    member.stResultX.nDesignThickness = 20;
    member.stResultY.nDesignThickness = 20;
    member.vecLines = std::move(lines);
    return member;
}

struct St_Drawn {
    int x, y, nRadius;
};

// The value label a chart writes beside the mark of `dot` (the recording surface makes a
// digit 6 units wide and a text 12 high).
std::string LabelLine(const St_ChartDot& dot, bool bGrid)
{
    const std::string value = std::to_string(dot.point.nThickness);
    const int w = 6 * static_cast<int>(value.size());
    St_Rect box{dot.x, dot.y - 15, dot.x + w + 5, dot.y - 3};
    if (bGrid && dot.cDirection == 'X')
        box = {dot.x + 3, dot.y + 2, dot.x + 3 + w, dot.y + 17};
    else if (bGrid)
        box = {dot.x + 3, dot.y + 2, dot.x + 5 + w, dot.y + 15};
    return "text-box left " + std::to_string(box.left) + "," + std::to_string(box.top) + "," +
           std::to_string(box.right) + "," + std::to_string(box.bottom) + " \"" + value + "\"";
}

std::vector<St_Drawn> DrawnMarks(const CRecordingSurface& surface)
{
    std::vector<St_Drawn> marks;
    for (const std::string& line : surface.LinesStartingWith("ellipse ")) {
        const std::vector<int> n = NumbersIn(line);
        marks.push_back({(n[0] + n[2]) / 2, (n[1] + n[3]) / 2, (n[2] - n[0]) / 2});
    }
    return marks;
}

TEST(ChartDots, MarksLieWhereEveryChartDrawsThem)
{
    // The thicknesses leave the stored range 50 ... 80, so the first chart widens it while
    // drawing and the later ones keep it.
    const std::vector<St_PointData> xDots = {Dot(18, 0), Dot(25, 150), Dot(21, 300), Dot(95, 420), Dot(19, 600)};
    const std::vector<St_PointData> yDots = {Dot(22, 50), Dot(30, 250), Dot(12, 700)};
    St_GJData withoutLines = Member(DETECT_ORDINARY, {});
    std::vector<St_GJData> members = {
        Member(DETECT_ORDINARY, {Line("X01", xDots)}),
        Member(DETECT_ORDINARY, {Line("X01", xDots), Line("Y01", yDots)}, GJ_SITE_BEAM),
        Member(DETECT_PROFILE, {Line("X01", xDots), Line("X02", yDots)}),
        Member(DETECT_PROFILE, {Line("Y01", yDots)}, GJ_PRE_COLUMN),
        Member(DETECT_GRID, {Line("X01", xDots), Line("Y01", yDots), Line("XY", {Dot(40, 800)})}),
        Member(DETECT_GRID, {Line("Y01", yDots)}),
        Member(DETECT_GRID, {}),
        Member(DETECT_WAVEFORM, {Line("X01", xDots)}),
        withoutLines,
    };
    // The window's fitted thickness axis must place the located dots where it draws them too.
    St_ChartOptions fit;
    fit.bFitThickness = true;
    for (const auto& [eTarget, options] : {std::pair{ChartTarget::Bitmap, St_ChartOptions{}},
                                           std::pair{ChartTarget::Print, St_ChartOptions{}},
                                           std::pair{ChartTarget::Window, St_ChartOptions{}},
                                           std::pair{ChartTarget::Window, fit}}) {
        CGJDataCenterRC center = test::MakeTestCenter();
        DefaultOptionSettings(center);
        center.vecGJData = members;
        EvaluateDataCenter(center);
        // The list a chart walks without lines: only the window draws it.
        center.vecGJData.back().vecXPoints = xDots;
        for (std::size_t i = 0; i < center.vecGJData.size(); ++i) {
            SCOPED_TRACE("target " + std::to_string(static_cast<int>(eTarget)) + (options.bFitThickness ? " fitted" : "") +
                         ", member " + std::to_string(i));
            const St_GJData& member = center.vecGJData[i];
            const int nLower = GetLowerDeviation(member, center.stOptionInfo);
            const int nUpper = GetUpperDeviation(member, center.stOptionInfo);
            const std::string strYMax = center.stOptionInfo.strYMaxThickness;
            const std::vector<St_ChartDot> dots = LocateChartDots(center, member, nLower, nUpper, eTarget, kRect, options);
            EXPECT_EQ(center.stOptionInfo.strYMaxThickness, strYMax) << "locating leaves the stored range alone";

            CRecordingSurface surface;
            DrawMemberChart(surface, nLower, nUpper, eTarget, center, member, kRect, options);
            const std::vector<St_Drawn> marks = DrawnMarks(surface);
            ASSERT_EQ(dots.size(), marks.size()) << surface.Dump();
            for (std::size_t k = 0; k < marks.size(); ++k) {
                EXPECT_EQ(dots[k].x, marks[k].x) << k;
                EXPECT_EQ(dots[k].y, marks[k].y) << k;
                EXPECT_EQ(dots[k].nRadius, marks[k].nRadius) << k;
            }
            // Each value label drawn lies beside a located dot and is its value (a label that
            // would cover another one is left out).
            std::vector<std::string> expectedLabels;
            for (const St_ChartDot& dot : dots)
                expectedLabels.push_back(LabelLine(dot, member.nDetectType == DETECT_GRID));
            std::size_t nLabels = 0;
            for (const std::string& line : surface.LinesStartingWith("text-box left")) {
                if (QuotedText(line).find_first_not_of("0123456789") != std::string::npos)
                    continue;
                ++nLabels;
                EXPECT_NE(std::find(expectedLabels.begin(), expectedLabels.end(), line), expectedLabels.end()) << line;
            }
            EXPECT_EQ(nLabels == 0, dots.empty());
        }
    }
}

TEST(ChartDots, NumbersAndDirectionsFollowTheListsTheChartsWalk)
{
    CGJDataCenterRC center = test::MakeTestCenter();
    DefaultOptionSettings(center);
    center.vecGJData = {
        Member(DETECT_ORDINARY, {Line("X01", {Dot(20, 0), Dot(21, 100)}), Line("Y01", {Dot(30, 0), Dot(31, 100), Dot(32, 200)})}),
        Member(DETECT_GRID, {Line("X01", {Dot(20, 0), Dot(21, 100)}), Line("Y01", {Dot(30, 0), Dot(31, 100), Dot(32, 200)})}),
    };
    EvaluateDataCenter(center);
    const auto summary = [&](const St_GJData& member) {
        std::vector<std::string> items;
        for (const St_ChartDot& dot : LocateChartDots(center, member, -5, 8, ChartTarget::Window, kRect))
            items.push_back(std::string(1, dot.cDirection) + std::to_string(dot.nNumber) + ":" +
                            std::to_string(dot.point.nThickness) + "/" + std::to_string(dot.point.nDeviation));
        return items;
    };
    // The dots chart plots the Y dots when there are any; the deviations are the evaluation's.
    EXPECT_EQ(summary(center.vecGJData[0]), (std::vector<std::string>{"Y1:30/10", "Y2:31/11", "Y3:32/12"}));
    EXPECT_EQ(summary(center.vecGJData[1]),
              (std::vector<std::string>{"X1:20/0", "X2:21/1", "Y1:30/10", "Y2:31/11", "Y3:32/12"}));
}

TEST(ChartDots, DotsOfBothDirectionsAreJudgedByThePlottedOne)
{
    // Seven Y dots inside the Y window (design 20, slab window -5 ... +8); X is designed for
    // 30, whose window (25 ... 38) every Y dot is below. The charts plot the Y dots, so they
    // must take Y's design and range: all violet, all inside the chart.
    CGJDataCenterRC center = test::MakeTestCenter();
    DefaultOptionSettings(center);
    St_GJData member = Member(DETECT_ORDINARY, {Line("X01", {Dot(29, 0), Dot(31, 150), Dot(33, 300)}),
                                                Line("Y01", {Dot(18, 0), Dot(19, 100), Dot(20, 200), Dot(21, 300),
                                                             Dot(22, 400), Dot(23, 500), Dot(24, 600)})});
    member.stResultX.nDesignThickness = 30;
    center.vecGJData = {member, member};
    center.vecGJData[1].nDetectType = DETECT_PROFILE;
    EvaluateDataCenter(center);
    ASSERT_EQ(center.vecGJData[0].vecYPoints.size(), 7u);
    ASSERT_FLOAT_EQ(CalcQualifiedRate(center.vecGJData[0].stResultY, 7), 100.0f);

    for (const ChartTarget eTarget : {ChartTarget::Bitmap, ChartTarget::Print, ChartTarget::Window}) {
        for (const St_GJData& drawn : center.vecGJData) {
            SCOPED_TRACE("target " + std::to_string(static_cast<int>(eTarget)) + ", detection " +
                         std::to_string(drawn.nDetectType));
            CGJDataCenterRC chartCenter = center;
            const int nLower = GetLowerDeviation(drawn, chartCenter.stOptionInfo);
            const int nUpper = GetUpperDeviation(drawn, chartCenter.stOptionInfo);
            CRecordingSurface surface;
            DrawMemberChart(surface, nLower, nUpper, eTarget, chartCenter, drawn, kRect);
            const std::vector<std::string> ellipses = surface.LinesStartingWith("ellipse ");
            ASSERT_EQ(ellipses.size(), 7u) << surface.Dump();
            for (const std::string& line : ellipses)
                EXPECT_TRUE(line.ends_with("fill 112,57,223")) << line;
            for (const St_Drawn& mark : DrawnMarks(surface))
                EXPECT_TRUE(mark.y >= kRect.top && mark.y <= kRect.bottom) << mark.y;
            for (const St_ChartDot& dot : LocateChartDots(chartCenter, drawn, nLower, nUpper, eTarget, kRect))
                EXPECT_EQ(dot.cDirection, 'Y');
        }
    }
}

TEST(ChartDots, AChosenLineIsPlottedInItsDirectionAndJudgedByIt)
{
    // X designed for 20, Y for 30 (slab window -5 ... +8); the "XY" dot (26) is in both lists.
    // Each direction's dots are violet only against their own design, so a mixed-up result
    // block shows red or yellow marks.
    CGJDataCenterRC center = test::MakeTestCenter();
    DefaultOptionSettings(center);
    St_GJData member = Member(DETECT_ORDINARY, {Line("X01", {Dot(20, 0), Dot(21, 100)}),
                                                Line("Y01", {Dot(30, 0), Dot(31, 100), Dot(32, 200)}),
                                                Line("XY", {Dot(26, 300)}), Line("Z1", {Dot(90, 0)})});
    member.stResultY.nDesignThickness = 30;
    center.vecGJData = {member, member};
    center.vecGJData[1].nDetectType = DETECT_PROFILE;
    EvaluateDataCenter(center);
    struct St_Case {
        int nLineIndex;
        std::string expected;  // direction and numbers of the located dots
    };
    const St_Case cases[] = {
        {-1, "Y1 Y2 Y3 Y4"},       // the member: its Y dots
        {0, "X1 X2 X3"},           // an X line: every X dot of the member
        {1, "Y1 Y2 Y3 Y4"},        // a Y line
        {2, "X1 X2 X3"},           // named with both letters: X
        {3, "Y1 Y2 Y3 Y4"},        // named with neither: as for the member
        {4, "Y1 Y2 Y3 Y4"},        // no such line
    };
    for (const St_GJData& drawn : center.vecGJData) {
        for (const St_Case& c : cases) {
            SCOPED_TRACE("detection " + std::to_string(drawn.nDetectType) + ", line " + std::to_string(c.nLineIndex));
            St_ChartOptions options;
            options.nLineIndex = c.nLineIndex;
            const std::vector<St_ChartDot> dots =
                LocateChartDots(center, drawn, -5, 8, ChartTarget::Window, kRect, options);
            std::string located;
            for (const St_ChartDot& dot : dots)
                located += (located.empty() ? "" : " ") + std::string(1, dot.cDirection) + std::to_string(dot.nNumber);
            EXPECT_EQ(located, c.expected);

            CGJDataCenterRC chartCenter = center;
            CRecordingSurface surface;
            DrawMemberChart(surface, -5, 8, ChartTarget::Window, chartCenter, drawn, kRect, options);
            const std::vector<St_Drawn> marks = DrawnMarks(surface);
            ASSERT_EQ(marks.size(), dots.size());
            for (std::size_t k = 0; k < marks.size(); ++k)
                EXPECT_EQ(marks[k].y, dots[k].y) << k;
            for (const std::string& line : surface.LinesStartingWith("ellipse "))
                EXPECT_TRUE(line.ends_with("fill 112,57,223")) << line;
        }
    }
}

TEST(ChartDots, FindsTheMarkUnderAPoint)
{
    // Marks of radius 5; the second and third overlap, the third lies on top.
    const std::vector<St_ChartDot> dots = {
        {100, 100, 5, 'X', 1, {}},
        {200, 100, 5, 'X', 2, {}},
        {206, 100, 5, 'X', 3, {}},
    };
    struct St_Case {
        int x, y;
        int nExpected;  // number of the mark found, 0 for none
    };
    const St_Case cases[] = {
        {100, 100, 1}, {108, 100, 1}, {100, 92, 1},  {105, 105, 1},  // centre, edge plus slack, diagonal
        {109, 100, 0}, {107, 107, 0}, {150, 100, 0},                  // just past the reach
        {201, 100, 2}, {205, 100, 3}, {203, 100, 3},                  // nearest; a tie goes to the top one
        {-100, -100, 0},
    };
    for (const St_Case& c : cases) {
        const St_ChartDot* found = FindChartDotAt(dots, c.x, c.y, 3);
        EXPECT_EQ(found ? found->nNumber : 0, c.nExpected) << c.x << "," << c.y;
    }
    EXPECT_EQ(FindChartDotAt({}, 0, 0, 3), nullptr);
}

}  // namespace
}  // namespace ferrolens
