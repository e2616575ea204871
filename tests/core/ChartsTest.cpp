/*
 * Checks the member charts by drawing them onto a CRecordingSurface and reading back its text log
 * of moves, lines, ellipses, filled rectangles, text boxes and pen and font changes. The builders
 * put together St_GJData members with lines, point lists and result blocks as the evaluation
 * would. The parsing helpers turn log lines back into segments, marks, tick positions and label
 * texts. The ChartsTest fixture hands each test a surface with the caller's pen, font and text
 * colour selected and an empty log. Its centre stores the thickness range 50 ... 80, which a chart
 * may widen and write back, so a test that needs the original range builds a fresh Center.
 * ChartFamilyTest runs the same checks for the Bitmap, Print and Window targets, whose sizes,
 * titles and label rounding differ.
 */
#include "charts/ChartDots.h"
#include "charts/ChartStyle.h"
#include "charts/Charts.h"
#include "model/GJCodes.h"
#include "model/WaveLevels.h"
#include "support/RblBuilder.h"
#include "support/RecordingSurface.h"
#include "text/PlainInteger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <vector>

// The recording surface measures every code point as 6 units and every text as 12 units high,
// so the boxes below follow from the texts: a label "12" is 12 wide, "104" is 18.
namespace ferrolens {
namespace {

using test::CRecordingSurface;
using test::NumbersIn;
using test::QuotedText;

// Many expected coordinates follow from this rect's left edge of 60 and top of 100.
constexpr St_Rect kRect{60, 100, 660, 400};  // 600 x 300
// The caller's pen, font and text colour: marks are outlined with this pen, and every chart must
// leave all three selected when it returns.
constexpr St_Pen kCallerPen{EPenStyle::Solid, 1, {0, 0, 0}};
constexpr St_Font kCallerFont{"Courier New", 120, 0};
constexpr St_Color kCallerTextColor{1, 2, 3};

// Thickness and position go into the int16_t fields of St_PointData; nSignal is used only by the
// waveform charts.
St_PointData Dot(int nThickness, int nPosition = 0, int nSignal = 0)
{
    St_PointData dot;
    dot.nThickness = static_cast<std::int16_t>(nThickness);
    dot.nPosition = static_cast<std::int16_t>(nPosition);
    dot.nSignal = nSignal;
    return dot;
}

// Positions run 0, 100, 200, …, one per thickness, so Dots({55, 58}) gives 55 at 0 mm and 58 at
// 100 mm.
std::vector<St_PointData> Dots(std::initializer_list<int> thicknesses)
{
    std::vector<St_PointData> dots;
    int nPosition = 0;
    for (const int nThickness : thicknesses) {
        dots.push_back(Dot(nThickness, nPosition));
        nPosition += 100;
    }
    return dots;
}

St_LineData Line(std::string name, std::vector<St_PointData> dots)
{
    St_LineData line;
    line.strLineName = std::move(name);
    // nPointNum is kept equal to the number of points the line holds.
    line.nPointNum = static_cast<std::int16_t>(dots.size());
    line.vecPoints = std::move(dots);
    return line;
}

// A Waveform line as the reader builds it: every sample in vecPoints, the samples with a
// thickness (the bars) in vecWavePoints.
St_LineData WaveLine(std::string name, std::vector<St_PointData> samples)
{
    St_LineData line = Line(std::move(name), std::move(samples));
    // Only samples with a positive thickness become bars; a sample of thickness 0 contributes its
    // signal alone.
    for (const St_PointData& sample : line.vecPoints)
        if (sample.nThickness > 0)
            line.vecWavePoints.push_back(sample);
    return line;
}

// Records the design value, the dot count and the thinnest and thickest dot; for an empty list the
// minimum and maximum stay as they were.
void SetResult(St_GJResult& result, int nDesign, const std::vector<St_PointData>& dots)
{
    result.nDesignThickness = static_cast<std::int16_t>(nDesign);
    result.nRecordDots = static_cast<std::int16_t>(dots.size());
    if (dots.empty())
        return;
    // minmax_element compares thickness only; among equal values it returns the first as the
    // minimum and the last as the maximum.
    const auto [low, high] = std::minmax_element(dots.begin(), dots.end(), [](const auto& a, const auto& b) {
        return a.nThickness < b.nThickness;
    });
    result.nMinThickness = low->nThickness;
    result.nMaxThickness = high->nThickness;
}

// One line of dots in direction 'X' or 'Y', with the lists and results the evaluation builds.
St_GJData DotsMember(int nDetectType, std::vector<St_PointData> dots, int nDesign, char cDirection = 'X')
{
    // The same line goes into both vecLines and vecMergedLines. Only the chosen direction gets its
    // point list and result block, and the other direction's block stays as constructed; several
    // tests rely on this to catch a chart that reads the wrong block.
    St_GJData member;
    member.nDetectType = static_cast<std::int16_t>(nDetectType);
    const St_LineData line = Line(cDirection == 'X' ? "X01" : "Y01", dots);
    member.vecLines = {line};
    member.vecMergedLines = {line};
    (cDirection == 'X' ? member.vecXPoints : member.vecYPoints) = dots;
    SetResult(cDirection == 'X' ? member.stResultX : member.stResultY, nDesign, dots);
    return member;
}

St_GJData GridMember(std::vector<St_LineData> lines, int nDesignX = 60, int nDesignY = 60)
{
    // Sets only the lines and both design values; the point lists and merged lines stay empty, so
    // the grid tests show that the grid chart works from vecLines.
    St_GJData member;
    member.nDetectType = DETECT_GRID;
    member.vecLines = std::move(lines);
    member.stResultX.nDesignThickness = static_cast<std::int16_t>(nDesignX);
    member.stResultY.nDesignThickness = static_cast<std::int16_t>(nDesignY);
    return member;
}

St_GJData WaveMember(std::vector<St_LineData> lines)
{
    St_GJData member;
    member.nDetectType = DETECT_WAVEFORM;
    member.vecLines = std::move(lines);
    // Bars are collected line by line, in line order, into vecXPoints; a single merged "X01" line
    // holding all of them is added only when there is at least one line.
    for (const St_LineData& line : member.vecLines)
        for (const St_PointData& bar : line.vecWavePoints)
            member.vecXPoints.push_back(bar);
    if (!member.vecLines.empty()) {
        St_LineData merged = Line("X01", member.vecXPoints);
        member.vecMergedLines = {merged};
    }
    return member;
}

CGJDataCenterRC Center(std::string strYMax = "80", std::string strYMin = "50")
{
    // The stored range is kept as text ("80", "50"), just as the charts read it and write it back.
    CGJDataCenterRC center = test::MakeTestCenter();
    center.stOptionInfo.strYMaxThickness = std::move(strYMax);
    center.stOptionInfo.strYMinThickness = std::move(strYMin);
    return center;
}

struct St_Segment {
    int x0, y0, x1, y1;
    St_Pen pen;
};

std::vector<St_Segment> Segments(const CRecordingSurface& surface)
{
    std::vector<St_Segment> segments;
    // For each "line " entry, the first four numbers are its two end points, and PenAt gives the
    // pen in effect at that log index.
    for (const std::size_t i : surface.IndexesStartingWith("line ")) {
        const std::vector<int> n = NumbersIn(surface.Log()[i]);
        segments.push_back({n[0], n[1], n[2], n[3], surface.PenAt(i)});
    }
    return segments;
}

std::vector<St_Segment> SegmentsWithPen(const CRecordingSurface& surface, const St_Pen& pen)
{
    std::vector<St_Segment> segments = Segments(surface);
    // Keeps only the segments drawn with exactly this pen: style, width and colour must all match.
    std::erase_if(segments, [&](const St_Segment& s) { return !(s.pen == pen); });
    return segments;
}

struct St_Mark {
    int x, y, nRadius;
    St_Color fill;
    St_Pen outline;
};

std::vector<St_Mark> Marks(const CRecordingSurface& surface)
{
    std::vector<St_Mark> marks;
    // The ellipse's bounding box gives the mark's centre and radius, and numbers 4 to 6 are its
    // fill colour: "ellipse 55,145,65,155 fill 112,57,223" is a mark at (60, 150) with radius 5.
    for (const std::size_t i : surface.IndexesStartingWith("ellipse ")) {
        const std::vector<int> n = NumbersIn(surface.Log()[i]);
        marks.push_back({(n[0] + n[2]) / 2, (n[1] + n[3]) / 2, (n[2] - n[0]) / 2,
                         St_Color{static_cast<std::uint8_t>(n[4]), static_cast<std::uint8_t>(n[5]),
                                  static_cast<std::uint8_t>(n[6])},
                         surface.PenAt(i)});
    }
    return marks;
}

// The texts of the log lines that start with `prefix` ("text-box right", "text-at").
std::vector<std::string> TextsOf(const CRecordingSurface& surface, std::string_view prefix)
{
    std::vector<std::string> texts;
    for (const std::string& line : surface.LinesStartingWith(prefix))
        texts.push_back(QuotedText(line));
    return texts;
}

// Major ticks of the top axis: from (x, top) up to (x, top - 5).
std::vector<int> TopTicks(const CRecordingSurface& surface, const St_Rect& rect)
{
    std::vector<int> xs;
    // Major ticks are 5 units long; the 3-unit minor ticks, which end at top - 3, are left out.
    for (const St_Segment& s : Segments(surface))
        if (s.x0 == s.x1 && s.y0 == rect.top && s.y1 == rect.top - 5)
            xs.push_back(s.x0);
    return xs;
}

// Labels of the top axis: centred on their tick, one text line and 6 units above the top edge.
std::vector<std::string> TopLabels(const CRecordingSurface& surface, const St_Rect& rect)
{
    std::vector<std::string> labels;
    // Top axis labels start 12 + 6 units above the top edge, which is y 82 for kRect; other
    // centred texts at other heights are skipped.
    for (const std::string& line : surface.LinesStartingWith("text-box center"))
        if (NumbersIn(line)[1] == rect.top - CRecordingSurface::kTextHeight - 6)
            labels.push_back(QuotedText(line));
    return labels;
}

// The y of each horizontal line drawn in `color` across the chart.
std::vector<int> BandLines(const CRecordingSurface& surface, St_Color color)
{
    std::vector<int> ys;
    // Only horizontal lines that run exactly from kRect.left to kRect.right count, so the band
    // lines of a chart on another rect are not found.
    for (const St_Segment& s : Segments(surface))
        if (s.pen.color == color && s.y0 == s.y1 && s.x0 == kRect.left && s.x1 == kRect.right)
            ys.push_back(s.y0);
    return ys;
}

std::vector<std::string> Numbers(std::initializer_list<int> values)
{
    std::vector<std::string> texts;
    for (const int value : values)
        texts.push_back(std::to_string(value));
    return texts;
}

// A surface as a caller hands it over: its pen, font and text colour selected, nothing logged.
class ChartsTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    // The log is cleared after the selections, so the first entries a test sees are the chart's
    // own, while the surface's current pen, font and text colour are still the caller's.
    void Reset(const St_Pen& pen = kCallerPen)
    {
        surface = CRecordingSurface();
        surface.SelectPen(pen);
        surface.SelectFont(kCallerFont);
        surface.SetTextColor(kCallerTextColor);
        surface.ClearLog();
    }

    CRecordingSurface surface;
    // A fresh centre for each test, because drawing can widen its stored range.
    CGJDataCenterRC center = Center();
};

// --- dots chart ---------------------------------------------------------------------------

TEST_F(ChartsTest, DotAxisPutsSevenDotsEightyFiveUnitsApart)
{
    const St_GJData member = DotsMember(DETECT_ORDINARY, Dots({60, 61, 62, 63, 64, 65, 66}), 60);
    DrawOrdinaryChart(surface, -5, 8, ChartTarget::Bitmap, center, member, kRect);

    // 600 / 7 truncates to 85, so the seven ticks lie 85 apart from 60. The eighth, closing tick
    // is at 655, not at the right edge 660.
    EXPECT_EQ(TopTicks(surface, kRect), (std::vector<int>{60, 145, 230, 315, 400, 485, 570, 655}));
    std::vector<std::string> expectedLabels;
    for (int i = 0; i < 7; ++i) {
        const int x = 60 + 85 * i;
        // A one-digit label is 6 wide, so its box runs from x - 3 to x + 3; the box reaches down
        // to the rect's bottom edge at 400.
        expectedLabels.push_back("text-box center " + std::to_string(x - 3) + ",82," + std::to_string(x + 3) +
                                 ",400 \"" + std::to_string(i + 1) + "\"");
    }
    EXPECT_EQ(surface.LinesStartingWith("text-box center"), expectedLabels);
    // "Dots" is 4 code points, 24 wide, right-aligned at 660 and one text line (12) above the
    // label row at 82.
    EXPECT_TRUE(surface.Contains("text-box left 636,70,660,400 \"Dots\"")) << surface.Dump();

    // Marks sit on the ticks; each is joined to the previous one by a thin blue line, and is
    // outlined with the caller's pen, not the joining pen.
    const std::vector<St_Mark> marks = Marks(surface);
    ASSERT_EQ(marks.size(), 7u);
    const St_Pen joinPen{EPenStyle::Solid, 1, chart_colors::kJoinLine};
    const std::vector<St_Segment> joins = SegmentsWithPen(surface, joinPen);
    ASSERT_EQ(joins.size(), 6u);
    for (std::size_t k = 0; k < marks.size(); ++k) {
        EXPECT_EQ(marks[k].x, 60 + 85 * static_cast<int>(k));
        EXPECT_EQ(marks[k].outline, kCallerPen) << "mark " << k;
        if (k >= 1) {
            const St_Segment& join = joins[k - 1];
            // Each joining line runs from the current mark back to the previous one, so its end
            // points are listed in that order.
            EXPECT_EQ((std::vector<int>{join.x0, join.y0, join.x1, join.y1}),
                      (std::vector<int>{marks[k].x, marks[k].y, marks[k - 1].x, marks[k - 1].y}));
        }
    }
}

TEST_F(ChartsTest, ThicknessAxisKeepsAStoredRangeThatCoversDataAndBand)
{
    // Data 55 ... 70, band 55 ... 68: the stored 50 ... 80 already covers both.
    const St_GJData member = DotsMember(DETECT_ORDINARY, Dots({55, 58, 62, 66, 70}), 60);
    DrawOrdinaryChart(surface, -5, 8, ChartTarget::Bitmap, center, member, kRect);

    // The stored range is left as it was because it already covers both the data and the band.
    EXPECT_EQ(center.stOptionInfo.strYMaxThickness, "80");
    EXPECT_EQ(center.stOptionInfo.strYMinThickness, "50");

    // Ten labels from yMin in steps of 3, right-aligned 6 units left of the axis; 80 is not written.
    std::vector<std::string> expectedLabels;
    // The step is (80 - 50) / 10 = 3 mm over 300 / 10 = 30 units. Each box ends 6 units left of
    // the axis (54) and starts 6 units above its tick, so the first one starts at y 94.
    for (int i = 0; i < 10; ++i)
        expectedLabels.push_back("text-box right 42," + std::to_string(94 + 30 * i) + ",54,400 \"" +
                                 std::to_string(50 + 3 * i) + "\"");
    EXPECT_EQ(surface.LinesStartingWith("text-box right"), expectedLabels);

    std::vector<int> majorYs, minorYs;
    for (const St_Segment& s : Segments(surface)) {
        // Major ticks reach 5 units left of the axis, to x 55, and minor ticks 3 units, to x 57.
        if (s.x0 == 60 && s.y0 == s.y1 && s.x1 == 55)
            majorYs.push_back(s.y0);
        if (s.x0 == 60 && s.y0 == s.y1 && s.x1 == 57)
            minorYs.push_back(s.y0);
    }
    // Eleven major ticks, the bottom edge included. Between each pair there are four minor ticks 6
    // units apart, and the minor positions skip the major ones: 106, 112, 118, 124, then 136.
    EXPECT_EQ(majorYs, (std::vector<int>{100, 130, 160, 190, 220, 250, 280, 310, 340, 370, 400}));
    ASSERT_EQ(minorYs.size(), 40u);
    EXPECT_EQ((std::vector<int>(minorYs.begin(), minorYs.begin() + 5)), (std::vector<int>{106, 112, 118, 124, 136}));
    EXPECT_TRUE(surface.Contains("text-at 24,405 up \"Thickness (mm)\"")) << surface.Dump();

    // 10 units per millimetre from 50 at the top.
    const std::vector<St_Mark> marks = Marks(surface);
    ASSERT_EQ(marks.size(), 5u);
    // y = 100 + (t - 50) * 10, so 55 mm gives 150 and 70 mm gives 300. The design value 60 gives
    // the line at 200, and the limits 55 and 68 give 150 and 280.
    EXPECT_EQ(marks[0].y, 150);
    EXPECT_EQ(marks[4].y, 300);
    EXPECT_TRUE(surface.Contains("ellipse 55,145,65,155 fill 112,57,223"));
    // The box starts at the mark's x, ends 15 and 3 units above its centre, and is 5 units wider
    // than the two digits (12): 60, 135, 77, 147.
    EXPECT_TRUE(surface.Contains("text-box left 60,135,77,147 \"55\"")) << "value label above and right of the mark";

    EXPECT_EQ(BandLines(surface, chart_colors::kDesignLine), (std::vector<int>{200}));
    EXPECT_EQ(BandLines(surface, chart_colors::kLimitLine), (std::vector<int>{150, 280}));
}

TEST_F(ChartsTest, ThicknessAxisWidensTheStoredRangeAndLaterMembersKeepIt)
{
    const auto rightLabels = [this] { return TextsOf(surface, "text-box right"); };
    // The step is (95 - 50) / 10 = 4.5, and each label is the truncated value: 54.5 shows as 54,
    // 63.5 as 63, and 90.5 as 90.
    const std::vector<std::string> wideLabels = Numbers({50, 54, 59, 63, 68, 72, 77, 81, 86, 90});

    DrawOrdinaryChart(surface, -5, 8, ChartTarget::Bitmap, center,
                      DotsMember(DETECT_ORDINARY, Dots({55, 95, 62}), 60), kRect);
    // The thickest dot, 95, lies past the stored 80, so the maximum is widened to 95 and written
    // back; the minimum 50 already covers 55.
    EXPECT_EQ(center.stOptionInfo.strYMaxThickness, "95");
    EXPECT_EQ(center.stOptionInfo.strYMinThickness, "50");
    EXPECT_EQ(rightLabels(), wideLabels);
    EXPECT_EQ(Marks(surface)[1].y, 400) << "95 is the bottom edge";

    // A later member within 55 ... 70 is drawn on the widened axis.
    Reset();
    DrawProfileChart(surface, -5, 8, ChartTarget::Bitmap, center, DotsMember(DETECT_PROFILE, Dots({55, 70}), 60),
                     kRect);
    // A later chart reads the widened "95" and does not narrow it, even though its own dots fit in
    // 50 ... 80.
    EXPECT_EQ(center.stOptionInfo.strYMaxThickness, "95");
    EXPECT_EQ(rightLabels(), wideLabels);

    // The band widens the range as well as the data: 35 ... 90 for 60 (-25, +30).
    CGJDataCenterRC fresh = Center();
    Reset();
    DrawOrdinaryChart(surface, -25, 30, ChartTarget::Bitmap, fresh, DotsMember(DETECT_ORDINARY, Dots({55, 70}), 60),
                      kRect);
    // With design 60 and deviations -25 and +30 the band spans 35 ... 90, which reaches past the
    // stored range at both ends.
    EXPECT_EQ(fresh.stOptionInfo.strYMaxThickness, "90");
    EXPECT_EQ(fresh.stOptionInfo.strYMinThickness, "35");
    EXPECT_EQ(rightLabels().front(), "35");

    // A stored minimum below the data stays.
    CGJDataCenterRC low = Center("80", "45");
    Reset();
    DrawOrdinaryChart(surface, -5, 8, ChartTarget::Bitmap, low, DotsMember(DETECT_ORDINARY, Dots({55, 70}), 60), kRect);
    // A stored minimum that already lies below both the data and the band is kept as it is.
    EXPECT_EQ(low.stOptionInfo.strYMinThickness, "45");
    EXPECT_EQ(rightLabels().front(), "45");
}

TEST_F(ChartsTest, FittedThicknessAxisSpansTheMemberAndStoresNothing)
{
    struct St_Case {
        const char* name;
        std::vector<St_PointData> dots;
        int nDesign, nLower, nUpper;
        std::vector<std::string> labels;
    };
    // Dots and window, one millimetre (a twentieth of the span at least) more at each end,
    // then the smallest round step whose ten steps cover that; the rest is shared between the
    // ends, never reaching below 0 for positive thicknesses.
    const St_Case cases[] = {
        {"covers 15 ... 30, window 15 ... 28", Dots({15, 18, 22, 26, 30}), 20, -5, 8,
         Numbers({12, 14, 16, 18, 20, 22, 24, 26, 28, 30})},
        {"covers 20 ... 45, window 28 ... 45", Dots({20, 33, 45}), 35, -7, 10,
         Numbers({12, 16, 20, 24, 28, 32, 36, 40, 44, 48})},
        {"one value and no window", Dots({60, 60}), 60, 0, 0, Numbers({55, 56, 57, 58, 59, 60, 61, 62, 63, 64})},
        {"window reaching below 0", Dots({3, 4}), 5, -10, 3, Numbers({-8, -6, -4, -2, 0, 2, 4, 6, 8, 10})},
        {"covers 100 ... 2000", Dots({100, 2000}), 1000, -5, 8,
         Numbers({0, 400, 800, 1200, 1600, 2000, 2400, 2800, 3200, 3600})},
    };
    St_ChartOptions fit;
    fit.bFitThickness = true;
    for (const St_Case& c : cases) {
        for (const int nDetectType : {DETECT_ORDINARY, DETECT_PROFILE}) {
            SCOPED_TRACE(std::string(c.name) + (nDetectType == DETECT_ORDINARY ? ", dots" : ", profile"));
            Reset();
            CGJDataCenterRC chartCenter = Center();
            DrawMemberChart(surface, c.nLower, c.nUpper, ChartTarget::Window, chartCenter,
                            DotsMember(nDetectType, c.dots, c.nDesign), kRect, fit);
            EXPECT_EQ(TextsOf(surface, "text-box right"), c.labels);
            // A fitted axis reads the stored range but never writes it back.
            EXPECT_EQ(chartCenter.stOptionInfo.strYMaxThickness, "80");
            EXPECT_EQ(chartCenter.stOptionInfo.strYMinThickness, "50");
            const std::vector<St_Mark> marks = Marks(surface);
            ASSERT_EQ(marks.size(), c.dots.size());
            // Marks must lie strictly inside, since the margin keeps every dot off both edges.
            for (const St_Mark& mark : marks)
                EXPECT_TRUE(mark.y > kRect.top && mark.y < kRect.bottom) << mark.y;
        }
    }
    // Without the option the same member widens the stored range as before.
    DrawOrdinaryChart(surface, -5, 8, ChartTarget::Window, center, DotsMember(DETECT_ORDINARY, cases[0].dots, 20), kRect);
    // The same dots without bFitThickness widen the stored minimum down to 15.
    EXPECT_EQ(center.stOptionInfo.strYMinThickness, "15");
}

// The mark colours of every chart that classifies thicknesses: both band limits are inside.
TEST_F(ChartsTest, BandLimitsThemselvesAreViolet)
{
    // With band 55 ... 68, 54 is below it, 55 and 68 are inside it, and 69 is above it.
    const std::vector<St_PointData> dots = Dots({54, 55, 60, 68, 69});
    const std::vector<St_Color> expected = {chart_colors::kBelowBand, chart_colors::kWithinBand,
                                            chart_colors::kWithinBand, chart_colors::kWithinBand,
                                            chart_colors::kAboveBand};
    struct St_Case {
        const char* name;
        std::function<void(ChartSurface&, CGJDataCenterRC&)> draw;
    };
    // The grid classifies each direction by its own design value: the other one is 0 here, so
    // a mix-up colours every mark yellow.
    const std::vector<St_Case> cases = {
        {"dots",
         [&](ChartSurface& s, CGJDataCenterRC& c) {
             DrawOrdinaryChart(s, -5, 8, ChartTarget::Bitmap, c, DotsMember(DETECT_ORDINARY, dots, 60), kRect);
         }},
        {"profile",
         [&](ChartSurface& s, CGJDataCenterRC& c) {
             DrawProfileChart(s, -5, 8, ChartTarget::Bitmap, c, DotsMember(DETECT_PROFILE, dots, 60), kRect);
         }},
        {"grid X",
         [&](ChartSurface& s, CGJDataCenterRC&) {
             // The unused direction's design value is 0, so a chart that read the wrong block
             // would see every dot as above the band.
             DrawGridChart(s, -5, 8, ChartTarget::Bitmap, GridMember({Line("X01", dots)}, 60, 0), kRect);
         }},
        {"grid Y",
         [&](ChartSurface& s, CGJDataCenterRC&) {
             DrawGridChart(s, -5, 8, ChartTarget::Bitmap, GridMember({Line("Y01", dots)}, 0, 60), kRect);
         }},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        CGJDataCenterRC chartCenter = Center();
        c.draw(surface, chartCenter);
        std::vector<St_Color> fills;
        for (const St_Mark& mark : Marks(surface))
            fills.push_back(mark.fill);
        EXPECT_EQ(fills, expected);
    }
}

// --- profile chart ------------------------------------------------------------------------

TEST_F(ChartsTest, ProfileAxisLabelsUseTheTruncatedStepAndPointsTheExactScale)
{
    // M = 947: label step (947 + 100) / 10 = 104, major spacing 60, minor 12; points at
    // 600 / 1047 units per mm.
    std::vector<St_PointData> dots = {Dot(60, 0), Dot(62, 500), Dot(64, 947)};
    DrawProfileChart(surface, -5, 8, ChartTarget::Bitmap, center, DotsMember(DETECT_PROFILE, dots, 60), kRect);

    // Eleven major ticks 60 apart, the closing one at 660.
    EXPECT_EQ(TopTicks(surface, kRect), (std::vector<int>{60, 120, 180, 240, 300, 360, 420, 480, 540, 600, 660}));
    std::vector<int> minorXs;
    for (const St_Segment& s : Segments(surface))
        if (s.x0 == s.x1 && s.y0 == 100 && s.y1 == 97)
            minorXs.push_back(s.x0);
    ASSERT_EQ(minorXs.size(), 40u);
    // Minor ticks are 3 units long, 12 apart, and skip the major positions, so 120 is missing.
    EXPECT_EQ((std::vector<int>(minorXs.begin(), minorXs.begin() + 5)), (std::vector<int>{72, 84, 96, 108, 132}));

    std::vector<std::string> expectedLabels;
    for (int k = 0; k < 10; ++k) {
        const std::string label = std::to_string(104 * k);
        // Each label is centred on its tick, 3 units either side per digit.
        const int nHalf = 3 * static_cast<int>(label.size());
        const int x = 60 + 60 * k;
        expectedLabels.push_back("text-box center " + std::to_string(x - nHalf) + ",82," + std::to_string(x + nHalf) +
                                 ",400 \"" + label + "\"");
    }
    EXPECT_EQ(surface.LinesStartingWith("text-box center"), expectedLabels);
    // Six code points, 36 units, ending at the right edge one line above the labels.
    EXPECT_TRUE(surface.Contains("text-box left 624,70,660,400 \"测距（mm）\"")) << surface.Dump();

    const std::vector<St_Mark> marks = Marks(surface);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].x, 60);
    EXPECT_EQ(marks[1].x, 346);  // (int)(500 * 600 / 1047) + 60
    EXPECT_EQ(marks[2].x, 602);  // two units right of the "936" tick
}

// --- grid chart ---------------------------------------------------------------------------

TEST_F(ChartsTest, GridWithOnlyYLinesScalesTheXAxisLikeYAndDrawsNoVerticalBars)
{
    const St_GJData member =
        GridMember({Line("Y01", {Dot(58, 100), Dot(60, 400), Dot(62, 900)}), Line("Y02", {Dot(61, 200)})});
    DrawGridChart(surface, -5, 8, ChartTarget::Bitmap, member, kRect);

    // MY = 900: both axes step by (900 + 100) / 10.
    const std::vector<std::string> labels = Numbers({0, 100, 200, 300, 400, 500, 600, 700, 800, 900});
    // Both axes show the same ten labels, because only Y lines exist and the X axis is scaled like
    // Y.
    EXPECT_EQ(TextsOf(surface, "text-box center"), labels);
    EXPECT_EQ(TextsOf(surface, "text-box right"), labels);
    // "0" is 6 wide and "100" is 18 wide, and both boxes end at 54. Their top of 94 is 6 units
    // above the tick.
    EXPECT_TRUE(surface.Contains("text-box right 48,94,54,106 \"0\"")) << surface.Dump();
    EXPECT_TRUE(surface.Contains("text-box right 36,124,54,136 \"100\""));
    EXPECT_TRUE(surface.Contains("text-box left 576,70,660,400 \"X Position(mm)\""));
    EXPECT_TRUE(surface.Contains("text-at 21,410 up \"Y Position(mm)\""));

    // Y lines are drawn as horizontal bars 2 units wide across the whole chart.
    const St_Pen barPen{EPenStyle::Solid, 2, chart_colors::kGridBar};
    std::vector<std::string> bars;
    for (const St_Segment& s : SegmentsWithPen(surface, barPen))
        bars.push_back(std::to_string(s.x0) + "," + std::to_string(s.y0) + " -> " + std::to_string(s.x1) + "," +
                       std::to_string(s.y1));
    // y = (int)(position * 300 / 1000) + 100, across the whole chart; nothing vertical.
    EXPECT_EQ(bars, (std::vector<std::string>{"60,130 -> 660,130", "60,220 -> 660,220", "60,370 -> 660,370",
                                              "60,160 -> 660,160"}));
    const std::vector<St_Mark> marks = Marks(surface);
    ASSERT_EQ(marks.size(), 4u);
    // With no X lines, every mark sits on the left edge and is outlined with the bar pen, not the
    // caller's pen.
    for (const St_Mark& mark : marks) {
        EXPECT_EQ(mark.x, 60);
        EXPECT_EQ(mark.outline, barPen);
    }
    // A Y dot's label box starts 3 right of and 2 below the mark, is 5 wider than its text, and
    // ends 15 below the mark: 63, 132, 77, 145. An X dot's box is 3 wider than its text and ends
    // 17 below.
    EXPECT_TRUE(surface.Contains("text-box left 63,132,77,145 \"58\""));
}

TEST_F(ChartsTest, GridSortsLinesByNameAndPlacesBarsOnTheirScale)
{
    // "XY9" counts as an X line only; "Z1" belongs to neither direction and is not drawn.
    const St_GJData member = GridMember({Line("X01", {Dot(60, 0), Dot(61, 300)}), Line("XY9", {Dot(62, 600)}),
                                         Line("Y01", {Dot(63, 150)}), Line("Z1", {Dot(64, 50)})});
    DrawGridChart(surface, -5, 8, ChartTarget::Bitmap, member, kRect);

    const St_Pen barPen{EPenStyle::Solid, 2, chart_colors::kGridBar};
    std::vector<std::string> bars;
    for (const St_Segment& s : SegmentsWithPen(surface, barPen))
        bars.push_back(std::to_string(s.x0) + "," + std::to_string(s.y0) + " -> " + std::to_string(s.x1) + "," +
                       std::to_string(s.y1));
    // MX = 600: x = (int)(position * 600 / 700) + 60; MY = 150: y = (int)(150 * 300 / 250) + 100.
    EXPECT_EQ(bars, (std::vector<std::string>{"60,100 -> 60,400", "317,100 -> 317,400", "574,100 -> 574,400",
                                              "60,280 -> 660,280"}));
    // Label steps are 700 / 10 = 70 along the top and 250 / 10 = 25 down the side, each taken from
    // the largest position plus 100.
    EXPECT_EQ(TextsOf(surface, "text-box center"), Numbers({0, 70, 140, 210, 280, 350, 420, 490, 560, 630}));
    EXPECT_EQ(TextsOf(surface, "text-box right"), Numbers({0, 25, 50, 75, 100, 125, 150, 175, 200, 225}));
    // The X dot 61 at (317, 100) uses the X box: 320, 102, 332, 117.
    EXPECT_TRUE(surface.Contains("text-box left 320,102,332,117 \"61\"")) << surface.Dump();
    EXPECT_EQ(Marks(surface).size(), 4u);
    EXPECT_TRUE(surface.Contains("ellipse 312,95,322,105 fill 112,57,223"));
    EXPECT_TRUE(surface.Contains("ellipse 55,275,65,285 fill 112,57,223"));
}

// --- waveform chart -----------------------------------------------------------------------

TEST(FindWaveLevelTest, PositionOfTheFirstLevelNotBelowTheValue)
{
    const std::vector<std::int32_t> levels = DefaultWaveLevels();
    // The test relies only on how FindWaveLevel searches the table, not on what its entries stand
    // for.
    ASSERT_EQ(levels.size(), 148u);
    struct St_Case {
        std::int32_t nValue;
        int nLevel;
    };
    // The answer is the 1-based position of the first level not below the value. A value below the
    // first level gives 1, and a value above every level gives 0.
    const St_Case cases[] = {
        {-5, 1},     {0, 1},     {1, 1},       {2, 2},       {3, 2},      {4, 3},       {393, 31},
        {653, 38},   {654, 40},  {700, 40},    {735, 40},    {736, 41},   {1000, 46},   {52576, 147},
        {52577, 148}, {586304, 148}, {586305, 0}, {600000, 0},
    };
    for (const St_Case& c : cases)
        EXPECT_EQ(FindWaveLevel(levels, c.nValue), c.nLevel) << "value " << c.nValue;

    // The out-of-sequence 39th level (393) can never be the answer.
    for (std::int32_t nValue = 0; nValue <= 2000; ++nValue)
        ASSERT_NE(FindWaveLevel(levels, nValue), 39) << "value " << nValue;

    // An empty table gives 0. With one level, a value equal to it gives 1 and a larger value gives
    // 0.
    EXPECT_EQ(FindWaveLevel({}, 5), 0);
    EXPECT_EQ(FindWaveLevel({10}, 10), 1);
    EXPECT_EQ(FindWaveLevel({10}, 11), 0);
}

// One line, a 500 x 150 chart: 2 units per mm up to the last signalled sample (250 mm) and
// one unit per level.
constexpr St_Rect kWaveRect{60, 100, 560, 250};

St_GJData SmallWaveMember()
{
    // Samples at 0, 50, 100, 150 and 250 mm. Only those at 100 and 250 mm have a thickness and
    // become bars; the signals give levels 40, 46, 0 and 3 by the cases above.
    return WaveMember({WaveLine("X01", {Dot(0, 0, 0), Dot(0, 50, 700), Dot(30, 100, 1000), Dot(0, 150, 600000),
                                        Dot(40, 250, 5)})});
}

std::vector<std::string> Dashes(int x, int nCount)
{
    std::vector<std::string> lines;
    for (int k = 0; k < nCount; ++k) {
        const std::string top = std::to_string(x) + "," + std::to_string(252 + 5 * k);
        lines.push_back("move " + top);
        lines.push_back("line " + top + " -> " + std::to_string(x) + "," + std::to_string(255 + 5 * k));
    }
    return lines;
}

TEST_F(ChartsTest, WaveformColumnsBarsDepthsAndSpacing)
{
    DrawWaveChart(surface, ChartTarget::Bitmap, center, SmallWaveMember(), kWaveRect);

    // At 2 units per mm, label 225 is centred at 60 + 450 = 510, in a box 501 ... 519 for three
    // digits.
    EXPECT_EQ(TextsOf(surface, "text-box center").front(), "0");
    EXPECT_TRUE(surface.Contains("text-box center 501,82,519,250 \"225\"")) << surface.Dump();
    // "Ranging" is 7 code points, 42 wide, right-aligned at 560.
    EXPECT_TRUE(surface.Contains("text-box left 518,70,560,250 \"Ranging\""));

    const std::vector<std::string>& log = surface.Log();
    // The check starts at the first column pen, so the axes and labels drawn before it are left
    // out.
    const auto first = std::find(log.begin(), log.end(), "pen solid 2 0,0,205");
    ASSERT_NE(first, log.end()) << surface.Dump();
    // A column rises from the bottom edge 250 by its level, so level 40 reaches 210 and level 46
    // reaches 204. It spans from its sample's x to the next sample's x, so 50 mm is 160 and 100 mm
    // is 260.
    std::vector<std::string> expected = {
        "pen solid 2 0,0,205",
        // 50 mm, level 40, no thickness: an edge line and a column to the next sample.
        "move 160,210", "line 160,210 -> 160,250", "fill-rect 160,210,260,250 0,0,205",
        // 100 mm, level 46, a bar: no edge line.
        "fill-rect 260,204,360,250 0,0,205",
        // 150 mm: a signal above every level gives level 0, an empty column.
        "move 360,250", "line 360,250 -> 360,250", "fill-rect 360,250,560,250 0,0,205",
        // 250 mm, level 3: last sample, nothing to its right.
        "pen solid 1 0,0,0",
        // bar 1 at 100 mm, depth 30
        "pen solid 3 34,139,34", "move 260,204", "line 260,204 -> 260,250", "pen solid 1 0,0,0",
        "pen dash 1 0,0,0"};
    const auto append = [&](const std::vector<std::string>& lines) { expected.insert(expected.end(), lines.begin(), lines.end()); };
    append(Dashes(260, 12));
    // Depth label "30" is 12 wide and centred on the bar at 260, in a box 253 ... 267 starting 2
    // units below the chart.
    append({"pen solid 1 0,0,0", "text-box center 253,252,267,266 \"30\"",
            // bar 2 at 250 mm, depth 40, 150 mm from bar 1
            "pen solid 3 34,139,34", "move 560,247", "line 560,247 -> 560,250", "pen solid 1 0,0,0",
            "pen dash 1 0,0,0"});
    append(Dashes(560, 12));
    // The spacing line at y 300 joins the two bars, and its label "150" (250 - 100 mm) sits in the
    // 14 units above it. The final entry selects the caller's font again.
    append({"pen solid 1 0,0,0", "pen solid 1 34,139,34", "move 260,300", "line 260,300 -> 560,300",
            "pen solid 1 0,0,0", "text-box center 260,286,560,300 \"150\"", "text-box center 553,252,567,266 \"40\"",
            "font Courier New 120 0"});
    EXPECT_EQ(std::vector<std::string>(first, log.end()), expected);
}

TEST_F(ChartsTest, WaveformBarsComeFromTheFirstLineOrTheChosenOne)
{
    // The second line reaches 400 mm; the chart is scaled to the first (200 mm), whose bars
    // alone are drawn, so every bar and spacing lies inside the chart.
    St_GJData member = WaveMember({WaveLine("X01", {Dot(0, 0, 100), Dot(30, 50, 100), Dot(0, 100, 100),
                                                    Dot(35, 150, 100), Dot(0, 200, 100)}),
                                   WaveLine("X02", {Dot(0, 0, 100), Dot(41, 100, 100), Dot(42, 350, 100),
                                                    Dot(0, 400, 100)})});
    // The merged line holds the bars of both lines, four in all, but the chart draws only the
    // first line's bars.
    ASSERT_EQ(member.vecMergedLines.front().vecPoints.size(), 4u);
    DrawWaveChart(surface, ChartTarget::Bitmap, center, member, kWaveRect);

    std::vector<int> barXs;
    for (const St_Segment& s : SegmentsWithPen(surface, {EPenStyle::Solid, 3, chart_colors::kWaveBar}))
        barXs.push_back(s.x0);
    EXPECT_EQ(barXs, (std::vector<int>{185, 435}));  // 50 and 150 mm at 2.5 units per mm
    const std::vector<St_Segment> spacing = SegmentsWithPen(surface, {EPenStyle::Solid, 1, chart_colors::kWaveBar});
    ASSERT_EQ(spacing.size(), 1u);
    EXPECT_EQ((std::vector<int>{spacing[0].x0, spacing[0].x1}), (std::vector<int>{185, 435}));
    EXPECT_TRUE(surface.Contains("text-box center 185,286,435,300 \"100\"")) << surface.Dump();
    for (const std::string& line : surface.LinesStartingWith("line ")) {
        const std::vector<int> n = NumbersIn(line);
        EXPECT_TRUE(n[0] >= kWaveRect.left && n[2] <= kWaveRect.right) << line;
    }

    // The second line chosen: its signal scales the chart (400 mm, 1.25 units per mm) and
    // its own bars are drawn.
    Reset();
    St_ChartOptions second;
    second.nLineIndex = 1;
    // The window target takes the frame rect as a further argument; nLineIndex 1 picks the second
    // line, which sets the scale to 500 / 400 units per mm.
    DrawWaveChart(surface, ChartTarget::Window, center, member, kWaveRect, kWaveRect, second);
    barXs.clear();
    for (const St_Segment& s : SegmentsWithPen(surface, {EPenStyle::Solid, 3, chart_colors::kWaveBar}))
        barXs.push_back(s.x0);
    // 100 mm gives 60 + 125 = 185, and 350 mm gives 60 + 437.5, which truncates to 497.
    EXPECT_EQ(barXs, (std::vector<int>{185, 497}));
    // The window target puts the spacing line at y 280, so its label box runs from 266 to 280.
    EXPECT_TRUE(surface.Contains("text-box center 185,266,497,280 \"250\"")) << surface.Dump();
}

// --- the families -------------------------------------------------------------------------

struct St_FamilyCase {
    ChartTarget eTarget;
    const char* name;
    // Only the window draws a member whose vecLines is empty, from its point lists.
    bool bDrawsMemberWithoutLines;
    int nMarkRadius;
    int nBandLineWidth;
    const char* thicknessTitle;
    const char* profileTitle;
    std::vector<std::string> profileLabels;  // thicknesses -5 ... 8 on a 13 mm axis
    const char* gridXTitle;
    const char* gridYTitle;
    // Bitmap and Print draw the grid's ticks with a thin black pen; the window draws them with the
    // caller's pen.
    bool bGridBlackAxisPen;
    const char* waveTitleBox;  // the title's log line on kWaveRect in the frame (30, 30, 600, 300)
    int nDashes;
    int nSpacingLineY;
    // Fill rectangles in 255,255,205 that the window puts behind the wave's value labels and
    // spacing label; the other targets draw none.
    std::vector<std::string> labelBackgrounds;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const St_FamilyCase& c, std::ostream* os)
{
    *os << c.name;
}

const std::vector<std::string> kTruncateThenAdd = Numbers({-5, -4, -3, -2, 0, 1, 2, 4, 5, 6});
// The same labels where the sum is truncated toward zero: -5 + 1.3 = -3.7 gives -3, and -1.1 gives
// -1.
const std::vector<std::string> kAddThenTruncate = Numbers({-5, -3, -2, -1, 0, 1, 2, 4, 5, 6});

const St_FamilyCase kFamilies[] = {
    {ChartTarget::Bitmap, "Bitmap", false, 5, 1, "Thickness (mm)", "测距（mm）", kTruncateThenAdd,
     "X Position(mm)", "Y Position(mm)", true, "text-box left 518,70,560,250 \"Ranging\"", 12, 300, {}},
    {ChartTarget::Print, "Print", false, 30, 3, "Thickness (mm)", "测距（mm）", kTruncateThenAdd,
     "X Position(mm)", "Y Position(mm)", true, "text-box left 518,70,560,250 \"Ranging\"", 20, 340, {}},
    {ChartTarget::Window, "Window", true, 5, 1, "Thickness(mm)", "Test Distance(mm)", kAddThenTruncate,
     "X-direction position ", "Y-direction position ", false,
     "text-box center 506,82,648,300 \"Test Distance(mm)\"", 7, 280,
     {"fill-rect 254,250,266,262 255,255,205", "fill-rect 260,266,560,280 255,255,205",
      "fill-rect 554,250,566,262 255,255,205"}},
};

class ChartFamilyTest : public ::testing::TestWithParam<St_FamilyCase> {
protected:
    void SetUp() override
    {
        // Unlike ChartsTest, no text colour is selected here.
        surface.SelectPen(kCallerPen);
        surface.SelectFont(kCallerFont);
        surface.ClearLog();
    }
    CRecordingSurface surface;
    CGJDataCenterRC center = Center();
};

TEST_P(ChartFamilyTest, MarksBandLinesAndThicknessTitle)
{
    const St_FamilyCase& c = GetParam();
    // All three dots fit the 55 ... 70 stored range, so the band yields one design line and two
    // limit lines, drawn in the family's width.
    DrawOrdinaryChart(surface, -5, 8, c.eTarget, center, DotsMember(DETECT_ORDINARY, Dots({55, 60, 70}), 60), kRect);
    for (const St_Mark& mark : Marks(surface))
        EXPECT_EQ(mark.nRadius, c.nMarkRadius);
    for (const St_Color color : {chart_colors::kDesignLine, chart_colors::kLimitLine}) {
        const auto lines = SegmentsWithPen(surface, {EPenStyle::Solid, c.nBandLineWidth, color});
        EXPECT_EQ(lines.size(), color == chart_colors::kDesignLine ? 1u : 2u);
    }
    EXPECT_EQ(TextsOf(surface, "text-at"), (std::vector<std::string>{c.thicknessTitle}));
    EXPECT_TRUE(surface.Contains("text-at 24,405 up \"" + std::string(c.thicknessTitle) + "\""));
}

TEST_P(ChartFamilyTest, MemberWithoutSurveyLines)
{
    const St_FamilyCase& c = GetParam();
    St_GJData member = DotsMember(DETECT_ORDINARY, Dots({55, 60, 70}), 60);
    // The point lists still hold the dots; only the lines are removed.
    member.vecLines.clear();
    DrawOrdinaryChart(surface, -5, 8, c.eTarget, center, member, kRect);
    member.nDetectType = DETECT_PROFILE;
    DrawProfileChart(surface, -5, 8, c.eTarget, center, member, kRect);
    if (c.bDrawsMemberWithoutLines) {
        // Three marks from each of the two charts.
        EXPECT_EQ(Marks(surface).size(), 6u) << "drawn from the point lists";
    } else {
        EXPECT_TRUE(surface.Log().empty()) << surface.Dump();
    }
}

TEST_P(ChartFamilyTest, ProfileTitleResultBlockAndLabelRounding)
{
    const St_FamilyCase& c = GetParam();
    // Y dots only: every family takes the Y block (design 60, band 55 ... 68) that judges them.
    St_GJData member = DotsMember(DETECT_PROFILE, Dots({55, 62, 70}), 60, 'Y');
    DrawProfileChart(surface, -5, 8, c.eTarget, center, member, kRect);
    // The title is right-aligned at 660 and is 6 code points wide for the Chinese title or 17 for
    // "Test Distance(mm)".
    EXPECT_TRUE(surface.Contains("text-box left " + std::to_string(660 - 6 * (c.profileTitle == std::string("测距（mm）") ? 6 : 17)) +
                                 ",70,660,400 \"" + c.profileTitle + "\""))
        << surface.Dump();
    EXPECT_EQ(BandLines(surface, chart_colors::kDesignLine), (std::vector<int>{200}));

    // An axis from -5 to 8 in steps of 1.3: the families round the labels differently; the dots
    // chart truncates before adding in every family.
    CGJDataCenterRC small = Center("0", "0");
    surface.ClearLog();
    DrawProfileChart(surface, -10, 3, c.eTarget, small, DotsMember(DETECT_PROFILE, Dots({0, 8}), 5), kRect);
    EXPECT_EQ(TextsOf(surface, "text-box right"), c.profileLabels);
    surface.ClearLog();
    DrawOrdinaryChart(surface, -10, 3, c.eTarget, small, DotsMember(DETECT_ORDINARY, Dots({0, 8}), 5), kRect);
    // The dots chart uses kTruncateThenAdd whatever the family.
    EXPECT_EQ(TextsOf(surface, "text-box right"), kTruncateThenAdd);
}

TEST_P(ChartFamilyTest, GridTitlesAndAxisPen)
{
    const St_FamilyCase& c = GetParam();
    // A dotted caller pen, so ticks drawn with the caller's pen can be told apart from black ones.
    const St_Pen callerPen{EPenStyle::Dot, 2, {9, 9, 9}};
    surface.SelectPen(callerPen);
    surface.ClearLog();
    DrawGridChart(surface, -5, 8, c.eTarget, GridMember({Line("X01", {Dot(60, 100)}), Line("Y01", {Dot(60, 100)})}),
                  kRect);
    EXPECT_EQ(TextsOf(surface, "text-box left").front(), c.gridXTitle);
    EXPECT_EQ(TextsOf(surface, "text-at"), (std::vector<std::string>{c.gridYTitle}));
    const St_Pen expectedAxisPen = c.bGridBlackAxisPen ? St_Pen{EPenStyle::Solid, 1, chart_colors::kBlack} : callerPen;
    const std::vector<St_Segment> segments = Segments(surface);
    for (const St_Segment& s : segments) {
        // Segments ending 5 or 3 units past the top or left edge are the major and minor ticks.
        const bool bTick = s.y1 == kRect.top - 5 || s.y1 == kRect.top - 3 || s.x1 == kRect.left - 5 || s.x1 == kRect.left - 3;
        if (bTick) {
            EXPECT_EQ(s.pen, expectedAxisPen) << s.x0 << "," << s.y0;
        }
    }
    // One X line and one Y line give exactly two bars.
    EXPECT_EQ(SegmentsWithPen(surface, {EPenStyle::Solid, 2, chart_colors::kGridBar}).size(), 2u);
}

TEST_P(ChartFamilyTest, WaveformTitleDashesSpacingAndBackgrounds)
{
    const St_FamilyCase& c = GetParam();
    // The final rect is the frame that the window target uses for its title.
    DrawWaveChart(surface, c.eTarget, center, SmallWaveMember(), kWaveRect, St_Rect{30, 30, 600, 300});
    EXPECT_TRUE(surface.Contains(c.waveTitleBox)) << surface.Dump();
    const std::vector<St_Segment> dashes = SegmentsWithPen(surface, {EPenStyle::Dash, 1, chart_colors::kBlack});
    ASSERT_EQ(dashes.size(), 2u * static_cast<std::size_t>(c.nDashes));
    EXPECT_EQ(dashes.back().y1, 255 + 5 * (c.nDashes - 1));
    const std::vector<St_Segment> spacing = SegmentsWithPen(surface, {EPenStyle::Solid, 1, chart_colors::kWaveBar});
    ASSERT_EQ(spacing.size(), 1u);
    EXPECT_EQ(spacing[0].y0, c.nSpacingLineY);
    // The spacing label sits in the 14 units above its line, between the two bars at 260 and 560.
    const std::string spacingBox = "260," + std::to_string(c.nSpacingLineY - 14) + ",560," + std::to_string(c.nSpacingLineY);
    EXPECT_TRUE(surface.Contains("text-box center " + spacingBox + " \"150\""));
    std::vector<std::string> backgrounds;
    for (const std::string& line : surface.LinesStartingWith("fill-rect"))
        if (line.ends_with("255,255,205"))
            backgrounds.push_back(line);
    EXPECT_EQ(backgrounds, c.labelBackgrounds);
}

// Names the instances Bitmap, Print and Window.
INSTANTIATE_TEST_SUITE_P(Families, ChartFamilyTest, ::testing::ValuesIn(kFamilies),
                         [](const auto& info) { return std::string(info.param.name); });

// --- crowded labels -------------------------------------------------------------------------

// Where the text of a "text-box" log line lies: the recording surface makes it 6 units per
// code point wide and 12 high, placed in its box by the alignment.
St_Rect InkOf(const CRecordingSurface& surface, const std::string& line)
{
    const std::vector<int> n = NumbersIn(line);
    // Text width is measured at 8 points (80 tenths), the charts' own font. A centred text starts
    // half the spare width in, and a right-aligned one ends at the box's right edge: "30" in 253
    // ... 267 starts at 254.
    const int w = surface.TextWidth(QuotedText(line), 80);
    int nLeft = n[0];
    if (line.starts_with("text-box center"))
        nLeft = n[0] + (n[2] - n[0] - w) / 2;
    else if (line.starts_with("text-box right"))
        nLeft = n[2] - w;
    return {nLeft, n[1], nLeft + w, n[1] + CRecordingSurface::kTextHeight};
}

bool Overlap(const St_Rect& a, const St_Rect& b)
{
    // Strict comparisons, so rectangles that only touch along an edge do not overlap.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::string RectText(const St_Rect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

TEST_F(ChartsTest, ValueLabelsOfCrowdedMembersNeverOverlap)
{
    // Dots a few units apart with thicknesses that differ by a millimetre or two.
    std::vector<St_PointData> close;
    // Thicknesses cycle through 20 ... 24 and dots lie 15 mm apart; the wave samples have
    // thicknesses 18 ... 21 every 12 mm and signal 800.
    for (int i = 0; i < 60; ++i)
        close.push_back(Dot(20 + (i * 7) % 5, 15 * i, 0));
    std::vector<St_PointData> wave;
    for (int i = 0; i < 100; ++i)
        wave.push_back(Dot(18 + i % 4, 12 * i, 800));
    struct St_Case {
        const char* name;
        St_GJData member;
        const char* labelPrefix;  // the log lines of its value labels
        int nLabelTop;            // value labels lie at or below this y
    };
    // nLabelTop allows for a dot on the top edge, whose label starts 15 units above it, in the
    // axis label row.
    const St_Case cases[] = {
        {"dots", DotsMember(DETECT_ORDINARY, close, 20), "text-box left", kRect.top - 20},
        {"profile", DotsMember(DETECT_PROFILE, close, 20), "text-box left", kRect.top - 20},
        // The thinnest dot sits on the top edge, its label in the row of the axis labels.
        {"dots on the top edge", DotsMember(DETECT_ORDINARY, Dots({8, 20, 21}), 15), "text-box left", kRect.top - 20},
        {"profile on the top edge", DotsMember(DETECT_PROFILE, Dots({8, 20, 21}), 15), "text-box left",
         kRect.top - 20},
        {"grid", GridMember({Line("X01", close), Line("Y01", close)}, 20, 20), "text-box left", kRect.top},
        {"wave", WaveMember({WaveLine("X01", wave)}), "text-box center", kWaveRect.bottom},
    };
    for (const ChartTarget eTarget : {ChartTarget::Bitmap, ChartTarget::Print, ChartTarget::Window}) {
        for (const St_Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", target " + std::to_string(static_cast<int>(eTarget)));
            Reset();
            CGJDataCenterRC chartCenter = Center();
            const St_Rect rect = c.member.nDetectType == DETECT_WAVEFORM ? kWaveRect : kRect;
            DrawMemberChart(surface, -5, 8, eTarget, chartCenter, c.member, rect);

            std::vector<St_Rect> inks;
            for (const std::string& line : surface.LinesStartingWith(c.labelPrefix)) {
                const std::string text = QuotedText(line);
                // Only digit-only texts at or below nLabelTop count as value labels, which leaves
                // out the titles and the axis labels above.
                if (NumbersIn(line)[1] >= c.nLabelTop && text.find_first_not_of("0123456789") == std::string::npos)
                    inks.push_back(InkOf(surface, line));
            }
            for (std::size_t i = 0; i < inks.size(); ++i)
                for (std::size_t j = i + 1; j < inks.size(); ++j)
                    EXPECT_FALSE(Overlap(inks[i], inks[j])) << RectText(inks[i]) << " and " << RectText(inks[j]);
            // Nor do they cover the labels of the top axis.
            for (const std::string& line : surface.LinesStartingWith("text-box center")) {
                // Centred texts at or below the top edge are the wave's own value labels, which
                // were already checked.
                if (NumbersIn(line)[1] >= rect.top)
                    continue;
                for (const St_Rect& ink : inks)
                    EXPECT_FALSE(Overlap(ink, InkOf(surface, line))) << RectText(ink) << " and " << line;
            }

            // Crowded indeed: some labels are left out, the first of each row or column is kept,
            // and every mark is still drawn where the tooltips find it.
            const std::size_t nMarks = c.member.nDetectType == DETECT_WAVEFORM ? wave.size() : Marks(surface).size();
            EXPECT_LT(inks.size(), nMarks);
            // The grid keeps at least the first label of both the X and the Y direction.
            EXPECT_GE(inks.size(), c.member.nDetectType == DETECT_GRID ? 2u : 1u);
            // LocateChartDots is checked for the dot-based charts only.
            if (c.member.nDetectType == DETECT_WAVEFORM)
                continue;
            const std::vector<St_ChartDot> dots = LocateChartDots(chartCenter, c.member, -5, 8, eTarget, rect);
            const std::vector<St_Mark> marks = Marks(surface);
            ASSERT_EQ(dots.size(), marks.size());
            for (std::size_t k = 0; k < marks.size(); ++k)
                EXPECT_TRUE(dots[k].x == marks[k].x && dots[k].y == marks[k].y) << k;
        }
    }
}

TEST_F(ChartsTest, GridAxisTitlesKeepClearOfTheTickLabels)
{
    // Positions up to 32767 mm: five-digit labels down the left edge.
    const St_GJData wide = GridMember({Line("X01", {Dot(20, 32767)}), Line("Y01", {Dot(20, 32767)})});
    const St_GJData narrow = GridMember({Line("X01", {Dot(20, 400)}), Line("Y01", {Dot(20, 400)})});
    for (const ChartTarget eTarget : {ChartTarget::Bitmap, ChartTarget::Print, ChartTarget::Window}) {
        for (const St_GJData* member : {&wide, &narrow}) {
            SCOPED_TRACE("target " + std::to_string(static_cast<int>(eTarget)) + (member == &wide ? ", wide" : ", narrow"));
            Reset();
            DrawGridChart(surface, -5, 8, eTarget, *member, kRect);
            std::vector<St_Rect> tickLabels;
            for (const std::string_view prefix : {"text-box right", "text-box center"})
                for (const std::string& line : surface.LinesStartingWith(prefix))
                    tickLabels.push_back(InkOf(surface, line));
            ASSERT_EQ(tickLabels.size(), 20u);

            // The upward title: one text height wide, running up from its point.
            const std::vector<std::string> upward = surface.LinesStartingWith("text-at");
            ASSERT_EQ(upward.size(), 1u);
            const std::vector<int> at = NumbersIn(upward[0]);
            // The upward title is one text height (12) across and runs up from its point by its
            // text width.
            const St_Rect left{at[0], at[1] - surface.TextWidth(QuotedText(upward[0]), 80), at[0] + 12, at[1]};
            // The top title: the left-aligned text that is not a number.
            std::vector<St_Rect> titles = {left};
            for (const std::string& line : surface.LinesStartingWith("text-box left"))
                if (QuotedText(line).find_first_of("0123456789") == std::string::npos)
                    titles.push_back(InkOf(surface, line));
            ASSERT_EQ(titles.size(), 2u);
            for (const St_Rect& title : titles)
                for (const St_Rect& label : tickLabels)
                    EXPECT_FALSE(Overlap(title, label)) << RectText(title) << " and " << RectText(label);
            // Short labels leave the left title where it always was.
            if (member == &narrow) {
                // 60 - 39 = 21, the x the grid title takes with short labels.
                EXPECT_EQ(at[0], kRect.left - 39);
            }
        }
    }
}

// --- what every chart leaves behind ---------------------------------------------------------

TEST_F(ChartsTest, EveryChartRestoresPenFontAndTextColour)
{
    // A dashed pen 4 wide, so the test can see whether the chart selected the caller's pen again
    // at the end.
    const St_Pen callerPen{EPenStyle::Dash, 4, {7, 8, 9}};
    const std::vector<St_GJData> members = {
        DotsMember(DETECT_ORDINARY, Dots({50, 60, 70, 80}), 60),
        DotsMember(DETECT_PROFILE, Dots({50, 60, 70, 80}), 60, 'Y'),
        GridMember({Line("X01", Dots({55, 65})), Line("Y01", Dots({58, 62}))}),
        SmallWaveMember(),
        DotsMember(DETECT_ORDINARY, {}, 60),
        DotsMember(DETECT_PROFILE, {}, 60),
        GridMember({}),
        WaveMember({}),
    };
    for (const ChartTarget eTarget : {ChartTarget::Bitmap, ChartTarget::Print, ChartTarget::Window}) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            SCOPED_TRACE("target " + std::to_string(static_cast<int>(eTarget)) + ", member " + std::to_string(i));
            Reset(callerPen);
            DrawMemberChart(surface, -5, 8, eTarget, center, members[i], kRect);
            EXPECT_EQ(surface.CurrentPen(), callerPen);
            EXPECT_EQ(surface.CurrentFont(), kCallerFont);
            EXPECT_EQ(surface.CurrentTextColor(), kCallerTextColor);
            // Every label and title is in the chart's own 8-point font.
            for (const std::size_t k : surface.IndexesStartingWith("text-"))
                EXPECT_EQ(surface.FontAt(k).nTenthsOfPoint, 80) << surface.Log()[k];
        }
    }
    Reset(callerPen);
    St_GJData unknown = members[0];
    // Detection type 7 matches no chart, and DrawMemberChart then logs nothing at all.
    unknown.nDetectType = 7;
    DrawMemberChart(surface, -5, 8, ChartTarget::Bitmap, center, unknown, kRect);
    EXPECT_TRUE(surface.Log().empty()) << "no chart for an unknown detection type";
}

// --- degenerate members -------------------------------------------------------------------

struct St_DegenerateCase {
    const char* name;
    St_GJData member;
    std::size_t nTopTicks;       // major ticks along the top, closing tick included
    std::size_t nTopLabels;
    std::size_t nThicknessLabels;  // labels down the left edge
    std::size_t nMarks;
    std::vector<std::string> titles;
    bool bBandLines;
};

std::vector<St_DegenerateCase> DegenerateCases()
{
    const std::vector<std::string> dotsTitles = {"Dots", "Thickness (mm)"};
    const std::vector<std::string> profileTitles = {"测距（mm）", "Thickness (mm)"};
    const std::vector<std::string> gridTitles = {"X Position(mm)", "Y Position(mm)"};
    const std::vector<std::string> waveTitles = {"Ranging"};
    St_GJData noDots = DotsMember(DETECT_ORDINARY, {}, 60);
    St_GJData noProfileDots = DotsMember(DETECT_PROFILE, {}, 60);
    // Every thickness and the design are 0, so the range has no width. The three dots still give
    // four top ticks (with the closing one), three labels, three marks and band lines.
    St_GJData flat = DotsMember(DETECT_ORDINARY, Dots({0, 0, 0}), 0);
    St_GJData wideNoMerged = WaveMember({WaveLine("X01", {Dot(30, 0, 50), Dot(30, 100, 60)})});
    // Lines remain but the merged lines are cleared; the chart still draws its ten top labels.
    wideNoMerged.vecMergedLines.clear();
    return {
        {"dots without dots", noDots, 0, 0, 10, 0, dotsTitles, false},
        {"dots all at 0 mm", flat, 4, 3, 10, 3, dotsTitles, true},
        {"profile without dots", noProfileDots, 11, 10, 10, 0, profileTitles, false},
        {"profile ending at -200 mm", DotsMember(DETECT_PROFILE, {Dot(60, -300), Dot(62, -200)}, 60), 11, 0, 10, 0,
         profileTitles, false},
        {"profile ending at -100 mm", DotsMember(DETECT_PROFILE, {Dot(60, -100)}, 60), 11, 0, 10, 0, profileTitles,
         false},
        {"profile ending at -50 mm", DotsMember(DETECT_PROFILE, {Dot(60, -80), Dot(62, -50)}, 60), 11, 10, 10, 2,
         profileTitles, true},
        {"profile at 32767 mm", DotsMember(DETECT_PROFILE, {Dot(60, 100), Dot(62, 32767)}, 60), 11, 10, 10, 2,
         profileTitles, true},
        {"grid without lines", GridMember({}), 11, 10, 10, 0, gridTitles, false},
        {"grid with empty lines", GridMember({Line("X01", {}), Line("Y01", {})}), 11, 10, 10, 0, gridTitles, false},
        {"grid at 32767 mm", GridMember({Line("X01", {Dot(60, 32767)}), Line("Y01", {Dot(60, 32767)})}), 11, 10, 10,
         2, gridTitles, false},
        {"grid at negative positions", GridMember({Line("X01", {Dot(60, -50)}), Line("Y01", {Dot(60, -20)})}), 11, 10,
         10, 2, gridTitles, false},
        {"wave without lines", WaveMember({}), 11, 0, 0, 0, waveTitles, false},
        {"wave without signal", WaveMember({WaveLine("X01", {Dot(30, 0, 0), Dot(35, 100, 0)})}), 11, 0, 0, 0,
         waveTitles, false},
        {"wave signalled only at 0 mm", WaveMember({WaveLine("X01", {Dot(30, 0, 500), Dot(35, 100, 0)})}), 11, 0, 0,
         0, waveTitles, false},
        {"wave at 32767 mm", WaveMember({WaveLine("X01", {Dot(30, 0, 500), Dot(35, 32767, 600)})}), 11, 10, 0, 0,
         waveTitles, false},
        {"wave from -100 mm", WaveMember({WaveLine("X01", {Dot(30, -100, 500), Dot(35, 200, 600)})}), 11, 10, 0, 0,
         waveTitles, false},
        {"wave without merged lines", wideNoMerged, 11, 10, 0, 0, waveTitles, false},
    };
}

TEST_F(ChartsTest, DegenerateMembersDrawTheAxesOnly)
{
    for (const St_DegenerateCase& c : DegenerateCases()) {
        SCOPED_TRACE(c.name);
        Reset();
        CGJDataCenterRC chartCenter = Center();
        DrawMemberChart(surface, -5, 8, ChartTarget::Bitmap, chartCenter, c.member, kRect);
        EXPECT_EQ(TopTicks(surface, kRect).size(), c.nTopTicks);
        EXPECT_EQ(TopLabels(surface, kRect).size(), c.nTopLabels);
        EXPECT_EQ(surface.CountStartingWith("text-box right"), c.nThicknessLabels);
        EXPECT_EQ(Marks(surface).size(), c.nMarks);
        std::vector<std::string> titles = TextsOf(surface, "text-at");
        // Titles are the text-at entries plus the left-aligned texts without digits. Both lists
        // are sorted because the charts write them in different orders.
        for (const std::string& line : surface.LinesStartingWith("text-box left"))
            if (QuotedText(line).find_first_of("0123456789") == std::string::npos)
                titles.push_back(QuotedText(line));
        std::sort(titles.begin(), titles.end());
        std::vector<std::string> expectedTitles = c.titles;
        std::sort(expectedTitles.begin(), expectedTitles.end());
        EXPECT_EQ(titles, expectedTitles);
        EXPECT_EQ(!BandLines(surface, chart_colors::kDesignLine).empty(), c.bBandLines);
        // No runaway coordinate from a division by a tiny or empty range.
        for (const std::string& line : surface.Log())
            for (const int n : NumbersIn(line))
                ASSERT_LT(std::abs(n), 5000) << line;
    }
}

TEST_F(ChartsTest, MarksOfExtremePositionsStayOnTheChart)
{
    DrawProfileChart(surface, -5, 8, ChartTarget::Bitmap, center,
                     DotsMember(DETECT_PROFILE, {Dot(60, 0), Dot(62, 32767)}, 60), kRect);
    for (const St_Mark& mark : Marks(surface))
        EXPECT_TRUE(mark.x >= kRect.left && mark.x <= kRect.right) << mark.x;

    Reset();
    DrawGridChart(surface, -5, 8, ChartTarget::Bitmap,
                  GridMember({Line("X01", {Dot(60, 32767)}), Line("Y01", {Dot(60, 32767)})}), kRect);
    // The grid places 32767 mm at the far edge: x 598 + 60 for an X dot, and y 299 + 100 for a Y
    // dot.
    EXPECT_TRUE(surface.Contains("ellipse 653,95,663,105 fill 112,57,223")) << surface.Dump();  // 598 + 60
    EXPECT_TRUE(surface.Contains("ellipse 55,394,65,404 fill 112,57,223"));  // 299 + 100

    Reset();
    DrawWaveChart(surface, ChartTarget::Bitmap, center,
                  WaveMember({WaveLine("X01", {Dot(30, 0, 500), Dot(35, 32767, 600)})}), kWaveRect);
    std::vector<int> barXs;
    for (const St_Segment& s : SegmentsWithPen(surface, {EPenStyle::Solid, 3, chart_colors::kWaveBar}))
        barXs.push_back(s.x0);
    // Bars at 0 mm and 32767 mm land on the left and right edges, 60 and 560.
    EXPECT_EQ(barXs, (std::vector<int>{60, 560}));
    EXPECT_TRUE(surface.Contains("text-box center 60,286,560,300 \"32767\"")) << surface.Dump();
}

TEST_F(ChartsTest, SettingsAtTheLimitsOfIntStillClassifyAndPlaceMarks)
{
    // The deviations and the stored range come from the settings file, which may hold any
    // number: "99999999999" reads as the largest int. Band and axis then reach past int.
    const int nLower = PlainToInt("-99999999999");
    // Both deviations read as the largest int in magnitude, so 60 + nUpper cannot be held in an
    // int.
    const int nUpper = PlainToInt("99999999999");
    const St_GJData dots = DotsMember(DETECT_ORDINARY, Dots({55, 70}), 60);
    const St_GJData profile = DotsMember(DETECT_PROFILE, Dots({55, 70}), 60);
    const St_GJData grid = GridMember({Line("X01", Dots({55, 70})), Line("Y01", Dots({55}))});
    // The empty pair checks the same limits with nothing usable stored.
    for (const auto& [strMax, strMin] : {std::pair{"99999999999", "-99999999999"}, std::pair{"", ""}}) {
        SCOPED_TRACE(std::string(strMax) + " / " + strMin);
        for (const St_GJData* member : {&dots, &profile, &grid}) {
            Reset();
            CGJDataCenterRC extreme = Center(strMax, strMin);
            DrawMemberChart(surface, nLower, nUpper, ChartTarget::Bitmap, extreme, *member, kRect);
            const std::vector<St_Mark> marks = Marks(surface);
            ASSERT_FALSE(marks.empty());
            for (const St_Mark& mark : marks) {
                // Every dot lies inside a band that spans almost the whole int range.
                EXPECT_EQ(mark.fill, chart_colors::kWithinBand);
                EXPECT_TRUE(mark.y >= kRect.top && mark.y <= kRect.bottom) << mark.y;
            }
            if (member == &grid)
                continue;
            // The axis spans the whole band: labels from its low end upwards, in order.
            std::vector<long long> labels;
            for (const std::string& text : TextsOf(surface, "text-box right"))
                labels.push_back(std::stoll(text));
            ASSERT_EQ(labels.size(), 10u);
            // The lowest label is the smaller of the stored minimum and 60 + nLower, worked out in
            // long long.
            EXPECT_EQ(labels.front(), std::min<long long>(PlainToInt(strMin), 60LL + nLower));
            EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end()));
            // The widened maximum is written back as the full sum 60 + nUpper, beyond int.
            EXPECT_EQ(extreme.stOptionInfo.strYMaxThickness, std::to_string(60LL + nUpper));
        }
    }
}

TEST_F(ChartsTest, ThicknessRangeOfZeroWidthIsDrawnAsOneMillimetre)
{
    CGJDataCenterRC flat = Center("60", "60");
    DrawOrdinaryChart(surface, 0, 0, ChartTarget::Bitmap, flat, DotsMember(DETECT_ORDINARY, Dots({60, 60}), 60), kRect);
    // A range 60 ... 60 still gets ten labels, all "60", because it is drawn as one millimetre
    // with labels truncated.
    EXPECT_EQ(TextsOf(surface, "text-box right"), std::vector<std::string>(10, "60"));
    for (const St_Mark& mark : Marks(surface))
        EXPECT_EQ(mark.y, kRect.top);
    // The marks, the design line and both limit lines all lie on the top edge, since 60 is the top
    // of the axis.
    EXPECT_EQ(BandLines(surface, chart_colors::kDesignLine), (std::vector<int>{100}));
    EXPECT_EQ(BandLines(surface, chart_colors::kLimitLine), (std::vector<int>{100, 100}));
}

}  // namespace
}  // namespace ferrolens
