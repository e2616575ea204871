/*
 * Draws the graph window's thickness diagram onto a recording surface that logs every call as a
 * line of text, then searches that log for fills, fonts, texts, frame lines and ellipses. Member
 * builds each member and Evaluated runs it through the evaluation, so the direction summaries and
 * the center's options are filled in before DrawWindowDiagram reads them. The chart rectangle that
 * DrawWindowDiagram returns anchors the later checks. CScreenHeightSurface swaps in larger text
 * heights, so the layout can be seen to follow measured heights rather than fixed ones.
 * StatisticsLines tells the statistics rows apart from the chart's own labels by their height on
 * the surface.
 */
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "output/WindowDiagram.h"
#include "support/RblBuilder.h"
#include "support/MemberBuilders.h"
#include "support/RecordingSurface.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// The graph window's diagram on a 1000 x 700 client area: frame (30, 30, 970, 650), column
// width 940 / 3 = 313.
namespace ferrolens {
namespace {

using test::CRecordingSurface;
using test::Dot;
using test::Line;
using test::NumbersIn;
using test::QuotedText;

// WindowFrameOf takes 30 from the left, top and right and 50 from the bottom, so 1000 x 700 gives
// the frame (30, 30, 970, 650) used by most cases.
constexpr int kClientWidth = 1000;
constexpr int kClientHeight = 700;

// A recording surface whose texts are as high as a window's: 33 units in the 20-point title
// font, 16 in the 10-point font.
class CScreenHeightSurface : public CRecordingSurface {
public:
    // Only the height is replaced and the recording surface's width is kept, so any shift in drawn
    // positions comes from the heights alone.
    St_Size TextExtent(std::string_view text) override
    {
        St_Size size = CRecordingSurface::TextExtent(text);
        // The check is on tenths of a point: the 20-point title font (200) gets 33, and the
        // 10-point statistics font (100) or anything smaller gets 16.
        size.cy = CurrentFont().nTenthsOfPoint >= 200 ? 33 : 16;
        return size;
    }
};

// A member as the reader leaves it (name in its 26-byte field, design and recorded dots in
// its direction summaries), design 60 both ways.
St_GJData Member(std::string_view name, int nDetectType, int nGJType = GJ_SITE_SLAB)
{
    // The name passes through GB18030 and a zero-filled 26-byte field, so the diagram has to
    // decode it as it would a read member; the type defaults to a cast-in-place slab.
    St_GJData member;
    member.strGJName = test::RblText(Utf8ToGb18030(name), 26);
    member.strGJNum = "1";
    member.nDetectType = static_cast<std::int16_t>(nDetectType);
    member.nGJType = static_cast<std::int16_t>(nGJType);
    member.stResultX.nDesignThickness = 60;
    member.stResultY.nDesignThickness = 60;
    // Three dots at 55, 60 and 66 on a design of 60 are shared by both direction lines; the
    // recorded-dot counts below are set to match the number of dots placed.
    const std::vector<St_PointData> dots = {Dot(55, 0, 300), Dot(60, 100, 900), Dot(66, 200, 2000)};
    member.vecLines.push_back(Line("X01", dots));
    member.stResultX.nRecordDots = 3;
    // Only a grid member gets a Y line and a Y count, so the other detection types show a single
    // direction.
    if (nDetectType == DETECT_GRID) {
        member.vecLines.push_back(Line("Y01", dots));
        member.stResultY.nRecordDots = 3;
    }
    return member;
}

CGJDataCenterRC Evaluated(std::vector<St_GJData> members)
{
    // The default options are applied before the members are moved in and evaluated, and the
    // evaluated center is returned by value.
    CGJDataCenterRC center = test::MakeTestCenter();
    DefaultOptionSettings(center);
    center.vecGJData = std::move(members);
    EvaluateDataCenter(center);
    return center;
}

// The statistics rows: texts placed at a point above the chart frame.
std::vector<std::string> StatisticsLines(const CRecordingSurface& surface, int nFrameTop)
{
    // Every text placed at a point is logged as "text-at x,y ...", so NumbersIn(line)[1] is its y.
    // Rows above the frame top are the statistics, while axis labels such as the ordinary chart's
    // title at y 655 lie below the top and drop out.
    std::vector<std::string> lines;
    for (const std::string& line : surface.LinesStartingWith("text-at"))
        if (NumbersIn(line)[1] < nFrameTop)
            lines.push_back(line);
    return lines;
}

TEST(WindowDiagram, FrameOfTheClientArea)
{
    // Right and bottom are width - 30 and height - 50, with no clamping: a 0 x 0 client gives the
    // inverted frame (30, 30, -30, -50).
    EXPECT_EQ(WindowFrameOf(1000, 700), (St_Rect{30, 30, 970, 650}));
    EXPECT_EQ(WindowFrameOf(0, 0), (St_Rect{30, 30, -30, -50}));
}

TEST(WindowDiagram, TitleFrameAndChartRectangleFollowTheTextHeights)
{
    // B1 and W1 are evaluated together, so one center serves all four cases, and c.nMember picks
    // which member is drawn.
    CGJDataCenterRC center = Evaluated({Member("B1", DETECT_ORDINARY), Member("W1", DETECT_WAVEFORM)});
    struct St_Case {
        const char* name;
        bool bScreenHeights;
        std::size_t nMember;
        int y0;  // title height + 15
        St_Rect chart;
    };
    // Rows of 12 put the frame at 27 + 5 * 12 = 87; a 33-unit title and rows of 16 at
    // 48 + 5 * 16 = 128. A waveform chart leaves 60 units below for its depths and spacings.
    const St_Case cases[] = {
        {"ordinary, recording heights", false, 0, 27, {60, 87, 950, 650}},
        {"waveform, recording heights", false, 1, 27, {60, 87, 950, 590}},
        {"ordinary, screen heights", true, 0, 48, {60, 128, 950, 650}},
        {"waveform, screen heights", true, 1, 48, {60, 128, 950, 590}},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScreenHeightSurface screen;
        CRecordingSurface plain;
        // Both surfaces are built on each pass and one is chosen by reference, so the same checks
        // run with recording heights and with screen-like heights.
        CRecordingSurface& surface = c.bScreenHeights ? screen : plain;
        const St_Pen callerPen{EPenStyle::Solid, 1, {1, 2, 3}};
        const St_Font callerFont{"Courier New", 120, 0};
        // A caller's pen and font are selected and then the log is cleared, so log[0] is the
        // diagram's first call and the end of the case can check that both were put back.
        surface.SelectPen(callerPen);
        surface.SelectFont(callerFont);
        surface.ClearLog();
        const St_GJData& member = center.vecGJData[c.nMember];

        EXPECT_EQ(DrawWindowDiagram(surface, center, member, kClientWidth, kClientHeight), c.chart);

        const std::vector<std::string>& log = surface.Log();
        ASSERT_GE(log.size(), 3u);
        // The diagram first fills the whole client area white, then selects 20-point Arial and
        // centres the title in the box from (20, 10) to the frame's right and bottom.
        EXPECT_EQ(log[0], "fill-rect 0,0,1000,700 255,255,255");
        EXPECT_EQ(log[1], "font Arial 200 0");
        EXPECT_EQ(log[2], "text-box center 20,10,950,650 \"" + WindowTitleOf(member) + "\"");
        const St_Rect& r = c.chart;
        // The outline is a move to the top-left corner followed by four lines clockwise. It is
        // built from the returned rectangle, so it also checks the value that DrawWindowDiagram
        // returned.
        const std::vector<std::string> outline = {
            "move " + std::to_string(r.left) + "," + std::to_string(r.top),
            "line " + std::to_string(r.left) + "," + std::to_string(r.top) + " -> " + std::to_string(r.right) + "," + std::to_string(r.top),
            "line " + std::to_string(r.right) + "," + std::to_string(r.top) + " -> " + std::to_string(r.right) + "," + std::to_string(r.bottom),
            "line " + std::to_string(r.right) + "," + std::to_string(r.bottom) + " -> " + std::to_string(r.left) + "," + std::to_string(r.bottom),
            "line " + std::to_string(r.left) + "," + std::to_string(r.bottom) + " -> " + std::to_string(r.left) + "," + std::to_string(r.top)};
        const auto start = std::find(log.begin(), log.end(), outline[0]);
        ASSERT_NE(start, log.end()) << surface.Dump();
        EXPECT_EQ(std::vector<std::string>(start, start + 5), outline);
        // The pen in effect for the first outline line is still the one the caller selected.
        EXPECT_EQ(surface.PenAt(static_cast<std::size_t>(start - log.begin()) + 1), callerPen) << "the surface's own pen";

        // Name and statistics in the 10-point font, rows y0, y0 + h, y0 + 2h; the columns start
        // at 20, C + 20 and 2C + 20.
        const int h = c.bScreenHeights ? 16 : 12;
        const std::vector<std::string> rows = StatisticsLines(surface, r.top);
        ASSERT_EQ(rows.size(), 9u) << surface.Dump();
        EXPECT_EQ(rows[0], "text-at 20," + std::to_string(c.y0) + " \"Member Name: " +
                               std::string(c.nMember == 0 ? "B1" : "W1") + "\"");
        // The columns start at 20, 313 + 20 = 333 and 626 + 20 = 646 for a column width of 313.
        const int columns[] = {20, 333, 646};
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const std::vector<int> at = NumbersIn(rows[i]);
            EXPECT_EQ(at[0], columns[i % 3]) << rows[i];
            // The nine texts run in reading order: index i is in column i % 3 and row i / 3, so
            // rows[4] sits at (333, y0 + h).
            EXPECT_EQ(at[1], c.y0 + static_cast<int>(i / 3) * h) << rows[i];
            EXPECT_EQ(surface.FontAt(surface.IndexesStartingWith(rows[i]).front()), (St_Font{"Arial", 100, 0}));
        }
        // After drawing, the caller's pen and font are current again.
        EXPECT_EQ(surface.CurrentPen(), callerPen);
        EXPECT_EQ(surface.CurrentFont(), callerFont);
    }
}

TEST(WindowDiagram, ChartsAreTheWindowFamilyAndTheWaveTitleSitsOnTheFrame)
{
    CGJDataCenterRC center = Evaluated({Member("B1", DETECT_ORDINARY), Member("P1", DETECT_PROFILE),
                                        Member("G1", DETECT_GRID), Member("W1", DETECT_WAVEFORM)});
    // Each call draws one member on a fresh surface and returns it, so the four charts never share
    // a log.
    const auto draw = [&](std::size_t i) {
        CRecordingSurface surface;
        DrawWindowDiagram(surface, center, center.vecGJData[i], kClientWidth, kClientHeight);
        return surface;
    };
    // The ordinary chart writes its axis title upward at (24, 655), just below the frame's bottom
    // of 650.
    EXPECT_TRUE(draw(0).Contains("text-at 24,655 up \"Thickness(mm)\""));
    // The profile and grid titles are each drawn once, left-aligned in boxes that start at 848 and
    // 824 and run to the frame's right and bottom.
    EXPECT_EQ(draw(1).CountStartingWith("text-box left 848,57,950,650 \"Test Distance(mm)\""), 1u);
    EXPECT_EQ(draw(2).CountStartingWith("text-box left 824,57,950,650 \"X-direction position \""), 1u);
    // Chart (60, 87, 950, 590): the last tick at 60 + 10 * 89 = 950; the title of 17 code
    // points (102 units) centred on it would end at 1011, past the window's edge (1000); it is
    // moved left to end 2 units inside the window's right margin, at 998.
    const CRecordingSurface wave = draw(3);
    // The box from 886 to 1008 has its centre at 947, so the 102-unit title centred there spans
    // 896 to 998.
    EXPECT_TRUE(wave.Contains("text-box center 886,69,1008,650 \"Test Distance(mm)\"")) << wave.Dump();
    // 4 + 51 + 24 + 2 = 81 lines in all, with the three bars taking eight lines each.
    EXPECT_EQ(wave.CountStartingWith("line "), 4u + 51u + 3u * (1u + 7u) + 2u) << "frame, axis, bars with 7 dashes, spacings";
}

TEST(WindowDiagram, AllowedWindowIsThatOfTheMemberType)
{
    // 53 is inside the beam window (-7 ... +10) and below the slab window (-5 ... +8); 69 is
    // inside the beam window and above the slab window.
    St_GJData beam = Member("L1", DETECT_ORDINARY, GJ_SITE_BEAM);
    // Only the dots change here: the design of 60 and the recorded count of 3 still come from
    // Member.
    beam.vecLines = {Line("X01", {Dot(53, 0), Dot(60, 100), Dot(69, 200)})};
    // The slab is a copy that differs only in its type, so any change in the colours comes from
    // the type's window.
    St_GJData slab = beam;
    slab.nGJType = GJ_SITE_SLAB;
    CGJDataCenterRC center = Evaluated({beam, slab});
    // The fill colour of each ellipse, the text after "fill ", is collected in drawing order.
    const auto fills = [&](std::size_t i) {
        CRecordingSurface surface;
        const St_GJData& member = center.vecGJData[i];
        const St_Rect chart = DrawWindowDiagram(surface, center, member, kClientWidth, kClientHeight);
        std::vector<std::string> colors;
        for (const std::string& line : surface.LinesStartingWith("ellipse"))
            colors.push_back(line.substr(line.find("fill ") + 5));
        // The located marks use the same window: their deviations classify the same way.
        EXPECT_EQ(LocateWindowDots(center, member, chart).size(), colors.size());
        return colors;
    };
    // On the beam, all three dots share one colour. On the slab, 53 and 69 each get a colour of
    // their own, on either side of the inside colour that 60 keeps.
    EXPECT_EQ(fills(0), (std::vector<std::string>{"112,57,223", "112,57,223", "112,57,223"}));
    EXPECT_EQ(fills(1), (std::vector<std::string>{"205,12,46", "112,57,223", "240,235,40"}));
}

TEST(WindowDiagram, TitleNamesDetectionAndMemberType)
{
    struct St_Case {
        int nDetectType;
        int nGJType;
        const char* title;
    };
    // The last case uses codes outside the known ones: both words come out empty, and only the
    // spaces of the pattern remain.
    const St_Case cases[] = {
        {DETECT_ORDINARY, GJ_SITE_BEAM, " ordinary rebar of cast-in-place beam  diagram "},
        {DETECT_PROFILE, GJ_PRE_SLAB, " profile  rebar of precast slab  diagram "},
        {DETECT_GRID, GJ_PRE_WALL, " grid rebar of precast wall  diagram "},
        {DETECT_WAVEFORM, GJ_OTHERS, " wave rebar of others  diagram "},
        {DETECT_ORDINARY, GJ_SITE_SLAB, " ordinary rebar of cast-in-place slab  diagram "},
        {7, 12, "  rebar of   diagram "},
    };
    for (const St_Case& c : cases) {
        St_GJData member;
        member.nDetectType = static_cast<std::int16_t>(c.nDetectType);
        member.nGJType = static_cast<std::int16_t>(c.nGJType);
        EXPECT_EQ(WindowTitleOf(member), c.title);
    }
}

TEST(WindowDiagram, StatisticsShowBothDirectionsOnceWithTheWindowWords)
{
    // X: 54 below and 69 above the slab window (60 - 5 ... 60 + 8); Y: two dots, or none.
    St_GJData both = Member("B2", DETECT_ORDINARY);
    // X has mean (54 + 60 + 69) / 3 = 61. Its deviations -7, -1 and 8 square to a sum of 114, and
    // 114 / 3 = 38 has root 6.16, so the deviation is taken over n. Y's 58 and 61 give 59.50 and
    // 1.50.
    both.vecLines = {Line("X01", {Dot(54, 0), Dot(60, 100), Dot(69, 200)}), Line("Y01", {Dot(58, 0), Dot(61, 100)})};
    // The Y count is set to match the two Y dots.
    both.stResultY.nRecordDots = 2;
    St_GJData gridWithoutY = Member("G2", DETECT_GRID);
    // The grid keeps only its X line, so every Y figure prints as 0, while the design thickness
    // still reads 60/60.
    gridWithoutY.vecLines = {Line("X01", {Dot(54, 0), Dot(60, 100), Dot(69, 200)})};
    CGJDataCenterRC center = Evaluated({both, gridWithoutY});
    struct St_Case {
        std::size_t nMember;
        std::vector<std::string> texts;
        std::vector<int> columns;
    };
    const St_Case cases[] = {
        {0,
         {"Member Name: B2", "Maximum Thickness: 69/61", "Minimum Thickness: 54/58", "Average Thickness: 61.00/59.50",
          "Standard deviation of thickness: 6.16/1.50", "Design Thickness: 60/60", "Total Dots: 3/2",
          "Qualified  Dots: 1/2", "Qualified Rate: 33.33%/100.00%"},
         {20, 333, 666}},
        {1,
         {"Member Name: G2", "Maximum Thickness: 69/0", "Minimum Thickness: 54/0", "Average Thickness: 61.00/0.00",
          "Standard deviation of thickness: 6.16/0.00", "Design Thickness: 60/60", "Total Dots: 3/0",
          "Qualified  Dots: 1/0", "Qualified Rate: 33.33%/0.00%"},
         {20, 333, 666}},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.nMember);
        CRecordingSurface surface;
        // On this surface widths follow the selected font, and with them the third column starts
        // at 666 rather than at the 646 of the unscaled surface.
        surface.ScaleWidthsWithFont();
        const St_Rect chart =
            DrawWindowDiagram(surface, center, center.vecGJData[c.nMember], kClientWidth, kClientHeight);
        const std::vector<std::string> lines = StatisticsLines(surface, chart.top);
        std::vector<std::string> texts;
        for (const std::string& line : lines)
            texts.push_back(QuotedText(line));
        EXPECT_EQ(texts, c.texts);
        ASSERT_EQ(lines.size(), 9u);
        // Only the first row's x positions are compared with the expected columns.
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(NumbersIn(lines[i])[0], c.columns[i]);
    }
}

TEST(WindowDiagram, NarrowWindowShrinksTheStatisticsToFitTheFrame)
{
    // 600 wide: frame right 570, columns 20, 200, 400; the two-direction rows do not fit in
    // 10 points and are drawn smaller, every row ending inside the frame.
    St_GJData grid = Member("A long member name here", DETECT_GRID);
    CGJDataCenterRC center = Evaluated({grid});
    CRecordingSurface surface;
    surface.ScaleWidthsWithFont();
    // The client is 600 x 500, so the frame's right edge is 600 - 30 = 570.
    const St_Rect chart = DrawWindowDiagram(surface, center, center.vecGJData[0], 600, 500);
    const std::vector<std::string> lines = StatisticsLines(surface, chart.top);
    ASSERT_EQ(lines.size(), 9u);
    for (const std::string& line : lines) {
        // Each row's font, read at the index of its log line, must be under 10 points, and its x
        // plus its width in that font must not pass 570.
        const int nFont = surface.FontAt(surface.IndexesStartingWith(line).front()).nTenthsOfPoint;
        EXPECT_LT(nFont, 100) << line;
        EXPECT_LE(NumbersIn(line)[0] + surface.TextWidth(QuotedText(line), nFont), 570) << line;
    }
}

TEST(WindowDiagram, ChartWidensTheRealCentersStoredRange)
{
    St_GJData thick = Member("T1", DETECT_ORDINARY);
    thick.vecLines = {Line("X01", {Dot(60, 0), Dot(95, 100)})};
    CGJDataCenterRC center = Evaluated({thick});
    // The stored range is set to 50 to 80 after the evaluation, so the dot at 95 lies above it.
    center.stOptionInfo.strYMaxThickness = "80";
    center.stOptionInfo.strYMinThickness = "50";
    // The member is passed as a copy, while the center itself is passed and is the object checked
    // afterwards.
    const St_GJData copy = center.vecGJData[0];
    CRecordingSurface surface;
    DrawWindowDiagram(surface, center, copy, kClientWidth, kClientHeight);
    // Drawing raises the stored maximum to the highest dot, 95, and leaves the minimum at 50,
    // since 60 is above it.
    EXPECT_EQ(center.stOptionInfo.strYMaxThickness, "95");
    EXPECT_EQ(center.stOptionInfo.strYMinThickness, "50");
}

}  // namespace
}  // namespace ferrolens
