/*
 * Tests the bitmap export from choosing members to writing files. BitmapFolderFor names the
 * folder, MembersForBitmaps picks members by range and type flags, and BitmapFileName and
 * BitmapFileNames make distinct safe names. DrawMemberDiagram and DrawStatisticsBlock lay out each
 * drawing, and ExportBitmaps ties these together with callbacks for replacing files and for
 * progress. Drawings are checked as the command log of a recording surface, so every expected
 * coordinate follows from its fixed text metrics. Member and ExportCenter build evaluated data,
 * and the ExportBitmapsTest fixture records each callback and answers from its own fields.
 */
#include "common/Utf8Path.h"
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "output/BitmapExport.h"
#include "output/MemberBitmap.h"
#include "output/StatisticsBlock.h"
#include "support/RblBuilder.h"
#include "support/MemberBuilders.h"
#include "support/RecordingSurface.h"
#include "support/ScratchFolder.h"
#include "text/TextCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

// The recording surface measures every code point as 6 units and every text as 12 units high
// (or, with scaled widths, 6 units at 10 points in proportion to the font size).
namespace ferrolens {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::CRecordingRasterFactory;
using test::CRecordingSurface;
using test::Dot;
using test::Line;
using test::CScratchFolder;
using test::EntryNames;
using test::NumbersIn;
using test::QuotedText;

// Every exported bitmap must have exactly this size, whatever the member draws, so a short or
// partly written file shows up as a size mismatch.
constexpr std::uintmax_t kBitmapFileSize = 1170054;

// A member as the reader leaves it (name in its 26-byte field), with a few dots of its type.
St_GJData Member(std::string_view name, int nDetectType = DETECT_ORDINARY, std::string strNumber = "1")
{
    St_GJData member;
    // The name is converted to GB18030 and padded to the 26-byte field, so name trimming runs too.
    // Both directions get design thickness 60, and only a grid member also gets a Y01 line.
    member.strGJName = test::RblText(Utf8ToGb18030(name), 26);
    member.strGJNum = std::move(strNumber);
    member.nDetectType = static_cast<std::int16_t>(nDetectType);
    member.stResultX.nDesignThickness = 60;
    member.stResultY.nDesignThickness = 60;
    const std::vector<St_PointData> dots = {Dot(55, 0, 300), Dot(60, 100, 900), Dot(66, 200, 2000)};
    member.vecLines.push_back(Line("X01", dots));
    if (nDetectType == DETECT_GRID)
        member.vecLines.push_back(Line("Y01", dots));
    return member;
}

CGJDataCenterRC ExportCenter(std::vector<St_GJData> members)
{
    CGJDataCenterRC center = test::MakeTestCenter();
    DefaultOptionSettings(center);
    // The data file A1.rbl makes the export folder Rebar-A1. The evaluation fills the results that
    // the diagram and statistics show.
    center.strFilePath = "/data/jobs/A1.rbl";
    center.vecGJData = std::move(members);
    EvaluateDataCenter(center);
    return center;
}

// --- where the files go -------------------------------------------------------------------

TEST(BitmapExport, FolderIsRebarAndTheBaseNameUpToTheFirstRbl)
{
    struct St_Case {
        const char* dataFile;
        const char* folder;
    };
    // The base name is cut at the first ".rbl" of the file name, in any letter case and even when
    // more follows: "x.rbl.rbl" gives x, "a.rblx" gives a, "A1.RBL" gives A1. Only the last path
    // part counts, so "jobs.rbl" as a folder changes nothing. A name without ".rbl" is kept whole,
    // "A1.dat" included.
    const St_Case cases[] = {
        {"D:/jobs/A1.rbl", "Rebar-A1"},
        {"/home/site/jobs/Floor 2.rbl", "Rebar-Floor 2"},
        {"D:/jobs/A1", "Rebar-A1"},
        {"D:/jobs/A1.dat", "Rebar-A1.dat"},
        {"x.rbl.rbl", "Rebar-x"},
        {"D:/jobs/A1.RBL", "Rebar-A1"},
        {"D:/jobs.rbl/B2.rbl", "Rebar-B2"},
        {"D:/jobs/a.rblx", "Rebar-a"},
        {"D:/jobs/梁.rbl", "Rebar-梁"},
    };
    const fs::path chosen = "/tmp/img";
    for (const St_Case& c : cases)
        EXPECT_EQ(BitmapFolderFor(chosen, c.dataFile), chosen / c.folder) << c.dataFile;
}

TEST(BitmapExport, MembersChosenByRangeAndTypeFlags)
{
    CGJDataCenterRC center = test::MakeTestCenter();
    // Six members: grid twice at indexes 1 and 3, and an unknown type 7 at index 5.
    for (const int nType : std::initializer_list<int>{DETECT_ORDINARY, DETECT_GRID, DETECT_PROFILE, DETECT_GRID, DETECT_WAVEFORM, 7}) {
        St_GJData member;
        member.nDetectType = static_cast<std::int16_t>(nType);
        center.vecGJData.push_back(member);
    }
    struct St_Case {
        const char* name;
        bool bCur, bAll, bOrdinary, bProfile, bGrid, bWave;
        int nCurGJ;
        std::vector<int> members;
    };
    // The current member is taken whatever its type and the type flags, but only when nCurGJ lies
    // within 0 to 5. "All" filters by the type flags and never takes type 7. Both or neither range
    // flag chooses nothing.
    const St_Case cases[] = {
        {"current, types unticked", true, false, false, false, false, false, 2, {2}},
        {"current of an unknown type", true, false, true, true, true, true, 5, {5}},
        {"current, none selected", true, false, true, true, true, true, -1, {}},
        {"current past the end", true, false, true, true, true, true, 6, {}},
        {"all, every type", false, true, true, true, true, true, 2, {0, 1, 2, 3, 4}},
        {"all, grid only", false, true, false, false, true, false, 2, {1, 3}},
        {"all, ordinary and wave", false, true, true, false, false, true, 2, {0, 4}},
        {"all, no type", false, true, false, false, false, false, 2, {}},
        {"both range flags", true, true, true, true, true, true, 2, {}},
        {"neither range flag", false, false, true, true, true, true, 2, {}},
    };
    for (const St_Case& c : cases) {
        center.bBmpCurGJ = c.bCur;
        center.bBmpAllGJ = c.bAll;
        center.bBmpOrdinary = c.bOrdinary;
        center.bBmpProfile = c.bProfile;
        center.bBmpGrid = c.bGrid;
        center.bBmpWave = c.bWave;
        center.nCurGJ = c.nCurGJ;
        EXPECT_EQ(MembersForBitmaps(center), c.members) << c.name;
    }
}

TEST(BitmapExport, FileNameIsTheMemberNameMadeSafe)
{
    struct St_Case {
        std::string name;  // raw field bytes
        std::string number;
        std::string file;
    };
    const St_Case cases[] = {
        {test::RblText("M1", 26), "1", "M1.bmp"},
        {"AB\0CD"s, "1", "AB.bmp"},
        {"a/b", "1", "a_b.bmp"},
        {"a\\b", "1", "a_b.bmp"},
        {"C:x", "1", "C_x.bmp"},
        {"*?\"<>|", "1", "______.bmp"},
        {".", "1", "_.bmp"},
        {"..", "1", "_.bmp"},
        {"...", "1", "_.bmp"},
        {"..a", "1", "..a.bmp"},
        {"../up", "1", ".._up.bmp"},
        {test::RblText("", 26), "12AB", "12AB.bmp"},
        {"", "", "_.bmp"},
        {Utf8ToGb18030("梁-3"), "1", "梁-3.bmp"},
    };
    for (const St_Case& c : cases) {
        St_GJData member;
        member.strGJName = c.name;
        member.strGJNum = c.number;
        // Hex in the failure text, since the names hold NUL and GB18030 bytes.
        EXPECT_EQ(BitmapFileName(member), c.file) << test::HexBytes(c.name);
    }
}

// --- the diagram --------------------------------------------------------------------------

// Title 12 high: the statistics rows start at y0 = 27 and are 12 apart; the frame starts
// five rows down, at 87.
TEST(MemberDiagram, TitleFrameAndChartRectangle)
{
    // B1 is ordinary and draws "Dots" with the frame down to 350; W1 is a waveform member,
    // "Ranging", down to 290.
    CGJDataCenterRC center = ExportCenter({Member("B1"), Member("W1", DETECT_WAVEFORM)});
    for (const auto& [nIndex, nBottom, title] : {std::tuple{0, 350, "Dots"}, std::tuple{1, 290, "Ranging"}}) {
        SCOPED_TRACE(title);
        CRecordingSurface surface;
        DrawMemberDiagram(surface, center, center.vecGJData[static_cast<std::size_t>(nIndex)]);
        const std::vector<std::string>& log = surface.Log();
        ASSERT_GE(log.size(), 9u);
        EXPECT_EQ(log[0], "fill-rect 0,0,650,450 255,255,255");
        // Font entries give the name, then the size in tenths of a point, so the title is Arial at
        // 20 points.
        EXPECT_EQ(log[1], "font Arial 200 0");
        EXPECT_EQ(log[2], "text-box center 20,10,510,350 \"Measurement Diagram\"");
        const std::string bottom = std::to_string(nBottom);
        // The frame is one move and four lines, clockwise from the top-left corner 60,87 and back
        // to it.
        const std::vector<std::string> frame = {"move 60,87", "line 60,87 -> 530,87",
                                                "line 530,87 -> 530," + bottom, "line 530," + bottom + " -> 60," + bottom,
                                                "line 60," + bottom + " -> 60,87"};
        const auto start = std::find(log.begin(), log.end(), frame[0]);
        ASSERT_NE(start, log.end()) << surface.Dump();
        EXPECT_EQ(std::vector<std::string>(start, start + 5), frame);
        EXPECT_EQ(surface.PenAt(static_cast<std::size_t>(start - log.begin()) + 1), St_Pen{}) << "the surface's own pen";
        // The chart's axis title ends at the frame's right edge, one line above the labels.
        const int nWidth = 6 * static_cast<int>(std::string_view(title).size());
        EXPECT_TRUE(surface.Contains("text-box left " + std::to_string(530 - nWidth) + ",57,530," + bottom + " \"" +
                                     title + "\""))
            << surface.Dump();
        EXPECT_TRUE(surface.Contains("text-at 20,27 \"Member Name: " + std::string(title == std::string("Dots") ? "B1" : "W1") + "\""));
    }
}

TEST(MemberDiagram, BandOfTheMemberTypeAndNameFallback)
{
    // 53 is inside the beam window (-7 ... +10) and below the slab window (-5 ... +8).
    St_GJData beam = Member("");
    // With an empty name the diagram shows the number, 00B7, for both members.
    beam.strGJNum = "00B7";
    beam.nGJType = GJ_SITE_BEAM;
    beam.vecLines = {Line("X01", {Dot(53, 0), Dot(60, 100)})};
    // The slab is a copy, so only the member type differs between the two drawings.
    St_GJData slab = beam;
    slab.nGJType = GJ_SITE_SLAB;
    CGJDataCenterRC center = ExportCenter({beam, slab});
    const auto firstFill = [&](const St_GJData& member) {
        CRecordingSurface surface;
        DrawMemberDiagram(surface, center, member);
        EXPECT_TRUE(surface.Contains("text-at 20,27 \"Member Name: 00B7\"")) << surface.Dump();
        const std::vector<std::string> marks = surface.LinesStartingWith("ellipse");
        // Keeps only the colour part from "fill" on. No ellipse gives an empty string, which fails
        // both checks.
        return marks.empty() ? std::string() : marks.front().substr(marks.front().find("fill"));
    };
    // The first mark is the dot of 53, so the two fills differ only because the member type moves
    // the band.
    EXPECT_EQ(firstFill(center.vecGJData[0]), "fill 112,57,223");
    EXPECT_EQ(firstFill(center.vecGJData[1]), "fill 205,12,46");
}

// --- the statistics block -----------------------------------------------------------------

void SetFigures(St_GJResult& result, int nDesign, int nMax, int nMin, float fAvg, float fStd, int nRecorded,
                int nQualified)
{
    result.nDesignThickness = static_cast<std::int16_t>(nDesign);
    result.nMaxThickness = static_cast<std::int16_t>(nMax);
    result.nMinThickness = static_cast<std::int16_t>(nMin);
    result.fAvgThickness = fAvg;
    result.fStdThickness = fStd;
    result.nRecordDots = static_cast<std::int16_t>(nRecorded);
    result.nQualifiedDots = static_cast<std::int16_t>(nQualified);
}

// A member with made-up figures: X 7 dots, 6 qualified; Y 5 dots, all qualified.
St_GJData FiguresMember(int nDetectType, bool bX, bool bY, std::string_view name = "B1")
{
    // The point lists are sized to the recorded counts, 7 and 5. The Total Dots figure follows a
    // list's size: the grid case in the next test lists 3 Y points with none recorded and shows 3.
    St_GJData member;
    member.strGJName = std::string(name);
    member.nDetectType = static_cast<std::int16_t>(nDetectType);
    if (bX) {
        SetFigures(member.stResultX, 60, 70, 55, 61.5f, 4.25f, 7, 6);
        member.vecXPoints.resize(7);
    }
    if (bY) {
        SetFigures(member.stResultY, 50, 58, 45, 51.25f, 3.5f, 5, 5);
        member.vecYPoints.resize(5);
    }
    return member;
}

// The statistics lines of a diagram: the texts placed at a point above the frame (y 87).
std::vector<std::string> StatisticsLines(const CRecordingSurface& surface)
{
    // In a text-at line the first number is x and the second is y. Rows above the frame at y 87
    // belong to the statistics.
    std::vector<std::string> lines;
    for (const std::string& line : surface.LinesStartingWith("text-at"))
        if (NumbersIn(line)[1] < 87)
            lines.push_back(line);
    return lines;
}

std::vector<std::string> DiagramStatistics(const St_GJData& member, CRecordingSurface& surface)
{
    // An empty center: the member drawn need not belong to it.
    CGJDataCenterRC center = ExportCenter({});
    DrawMemberDiagram(surface, center, member);
    return StatisticsLines(surface);
}

TEST(StatisticsBlock, OneRecordedDirectionInThreeRows)
{
    // Rows at y 27, 39 and 51 are twelve apart, and cells run left to right, row by row. The rate
    // is qualified over recorded dots, 6 / 7 = 85.71%, to two decimals.
    CRecordingSurface surface;
    // The standard deviation (37 code points, 222 units) pushes the third column from 332 to
    // 176 + 222 + 12 = 410.
    EXPECT_EQ(DiagramStatistics(FiguresMember(DETECT_ORDINARY, true, false), surface),
              (std::vector<std::string>{
                  "text-at 20,27 \"Member Name: B1\"", "text-at 176,27 \"Maximum Thickness: 70\"",
                  "text-at 410,27 \"Minimum Thickness: 55\"", "text-at 20,39 \"Average Thickness: 61.50\"",
                  "text-at 176,39 \"Standard deviation of thickness: 4.25\"", "text-at 410,39 \"Design Thickness: 60\"",
                  "text-at 20,51 \"Total Dots: 7\"", "text-at 176,51 \"Qualified Dots: 6\"",
                  "text-at 410,51 \"Qualified Rate: 85.71%\""}));
    // Every first-column text is drawn at 10 points when nothing needs shrinking.
    for (const std::size_t i : surface.IndexesStartingWith("text-at 20,"))
        EXPECT_EQ(surface.FontAt(i), (St_Font{"Arial", 100, 0}));

    // A profile member with only Y figures shows them alone, without the X/Y slash.
    CRecordingSurface ySurface;
    std::vector<std::string> texts;
    for (const std::string& line : DiagramStatistics(FiguresMember(DETECT_PROFILE, false, true), ySurface))
        texts.push_back(QuotedText(line));
    EXPECT_EQ(texts, (std::vector<std::string>{"Member Name: B1", "Maximum Thickness: 58", "Minimum Thickness: 45",
                                               "Average Thickness: 51.25", "Standard deviation of thickness: 3.50",
                                               "Design Thickness: 50", "Total Dots: 5", "Qualified Dots: 5",
                                               "Qualified Rate: 100.00%"}));
}

TEST(StatisticsBlock, BothDirectionsShownOnceAsXOverY)
{
    struct St_Case {
        const char* name;
        St_GJData member;
        std::vector<std::string> texts;
    };
    // Y gets design 50 and 2 qualified but 0 recorded. Total Dots therefore shows the 3 listed
    // points, the other Y figures stay 0, and the rate with no recorded dots is 0.00%.
    St_GJData gridWithoutY = FiguresMember(DETECT_GRID, true, false);
    gridWithoutY.vecYPoints.resize(3);  // dots listed but none recorded: the rate is 0
    gridWithoutY.stResultY.nQualifiedDots = 2;
    gridWithoutY.stResultY.nDesignThickness = 50;
    // A grid member always shows both directions, with zeros where nothing was recorded; an
    // ordinary member with neither shows only its name line.
    const St_Case cases[] = {
        {"ordinary with both", FiguresMember(DETECT_ORDINARY, true, true),
         {"Member Name: B1", "Maximum Thickness: 70/58", "Minimum Thickness: 55/45", "Average Thickness: 61.50/51.25",
          "Standard deviation of thickness: 4.25/3.50", "Design Thickness: 60/50", "Total Dots: 7/5",
          "Qualified Dots: 6/5", "Qualified Rate: 85.71%/100.00%"}},
        {"grid without Y dots recorded", gridWithoutY,
         {"Member Name: B1", "Maximum Thickness: 70/0", "Minimum Thickness: 55/0", "Average Thickness: 61.50/0.00",
          "Standard deviation of thickness: 4.25/0.00", "Design Thickness: 60/50", "Total Dots: 7/3",
          "Qualified Dots: 6/2", "Qualified Rate: 85.71%/0.00%"}},
        {"grid with nothing recorded", FiguresMember(DETECT_GRID, false, false),
         {"Member Name: B1", "Maximum Thickness: 0/0", "Minimum Thickness: 0/0", "Average Thickness: 0.00/0.00",
          "Standard deviation of thickness: 0.00/0.00", "Design Thickness: 0/0", "Total Dots: 0/0",
          "Qualified Dots: 0/0", "Qualified Rate: 0.00%/0.00%"}},
        {"ordinary with nothing recorded", FiguresMember(DETECT_ORDINARY, false, false), {"Member Name: B1"}},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.name);
        CRecordingSurface surface;
        // Widths scale with the font here, so the overlap check below uses the size each text was
        // drawn at.
        surface.ScaleWidthsWithFont();
        const std::vector<std::string> lines = DiagramStatistics(c.member, surface);
        std::vector<std::string> texts;
        for (const std::string& line : lines)
            texts.push_back(QuotedText(line));
        EXPECT_EQ(texts, c.texts);
        // Each place holds one text, and no text runs into its right neighbour.
        for (std::size_t i = 0; i < lines.size(); ++i) {
            for (std::size_t j = 0; j < lines.size(); ++j) {
                const std::vector<int> a = NumbersIn(lines[i]);
                const std::vector<int> b = NumbersIn(lines[j]);
                if (i == j || a[1] != b[1] || a[0] > b[0])
                    continue;
                // The size comes from the first log entry equal to this line.
                const int nFont = surface.FontAt(surface.IndexesStartingWith(lines[i]).front()).nTenthsOfPoint;
                EXPECT_LE(a[0] + surface.TextWidth(QuotedText(lines[i]), nFont), b[0]) << lines[i] << " / " << lines[j];
            }
        }
    }
}

// The layout positions are lower bounds. With short texts and a right limit of 2000, the columns
// start exactly there: 20, 300, and then 600 for one direction or 620 for two.
TEST(StatisticsBlock, ColumnsStartAtTheLayoutPositionsAtTheLeast)
{
    St_StatisticsLayout layout;
    layout.nColumn2 = 300;
    layout.nColumn3OneDirection = 600;
    layout.nColumn3TwoDirections = 620;
    layout.nRightLimit = 2000;
    for (const bool bBoth : {false, true}) {
        CRecordingSurface surface;
        // A caller font unlike the block's, so that its return can be seen.
        const St_Font callerFont{"Courier New", 120, 0};
        surface.SelectFont(callerFont);
        DrawStatisticsBlock(surface, FiguresMember(DETECT_ORDINARY, true, bBoth), "Member Name: B1", 100, 20, layout);
        std::vector<int> columns;
        for (const std::string& line : surface.LinesStartingWith("text-at"))
            if (NumbersIn(line)[1] == 100)
                columns.push_back(NumbersIn(line)[0]);
        EXPECT_EQ(columns, (std::vector<int>{20, 300, bBoth ? 620 : 600}));
        EXPECT_EQ(surface.CurrentFont(), callerFont) << "the block puts the caller's font back";
    }
}

TEST(StatisticsBlock, LongNamePushesColumnsAndShrinksTheFontUntilTheRowsFit)
{
    // Widths follow the font: at 8.5 points the 39-character name line ends at 20 + 198, the
    // standard deviation at 230 + 214, the rate at 456 + 153 = 609; at 9 points the rate would
    // end at 642, past 640.
    CRecordingSurface surface;
    surface.ScaleWidthsWithFont();
    const std::vector<std::string> lines =
        DiagramStatistics(FiguresMember(DETECT_GRID, true, true, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), surface);
    ASSERT_EQ(lines.size(), 9u);
    // Nine cells fit in three rows, and the first three cells give the column starts.
    std::vector<int> columns;
    for (std::size_t c = 0; c < 3; ++c)
        columns.push_back(NumbersIn(lines[c])[0]);
    EXPECT_EQ(columns, (std::vector<int>{20, 230, 456}));
    for (const std::string& line : lines)
        EXPECT_EQ(surface.FontAt(surface.IndexesStartingWith(line).front()), (St_Font{"Arial", 85, 0})) << line;
    // Trials in half points from 10 down to 8.5, and no further.
    std::vector<int> sizes;
    // Font selections before the first Arial at 8 points are collected. Sorted and without
    // repeats, they must be 8.5 to 10 points in half steps plus the 20-point title.
    for (const std::string& line : surface.Log()) {
        if (line == "font Arial 80 0")
            break;
        if (line.starts_with("font "))
            sizes.push_back(NumbersIn(line)[0]);
    }
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    EXPECT_EQ(sizes, (std::vector<int>{85, 90, 95, 100, 200}));

    // When nothing fits, the block stops at 6 points.
    CRecordingSurface fixed;
    const std::vector<std::string> fixedLines =
        DiagramStatistics(FiguresMember(DETECT_GRID, true, true, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"), fixed);
    ASSERT_EQ(fixedLines.size(), 9u);
    for (const std::string& line : fixedLines)
        EXPECT_EQ(fixed.FontAt(fixed.IndexesStartingWith(line).front()).nTenthsOfPoint, 60) << line;
    for (const std::string& line : fixed.LinesStartingWith("font "))
        EXPECT_GE(NumbersIn(line)[0], 60) << line;
}

// --- writing the files --------------------------------------------------------------------

class ExportBitmapsTest : public ::testing::Test {
protected:
    // Runs ExportBitmaps into the scratch folder. confirmReplace records each path asked about and
    // answers bReplace. progress records each call and asks to go on while nStopAfter is negative
    // or nDone is still below it.
    St_BitmapExportReport Export(CGJDataCenterRC& center)
    {
        St_BitmapExportCallbacks callbacks;
        callbacks.confirmReplace = [this](const fs::path& path) {
            asked.push_back(path);
            return bReplace;
        };
        callbacks.progress = [this](int nDone, int nTotal) {
            progress.emplace_back(nDone, nTotal);
            return nStopAfter < 0 || nDone < nStopAfter;
        };
        return ExportBitmaps(center, scratch.Path(), rasters.Factory(), callbacks);
    }
    // Rebar-A1 follows from the data file A1.rbl that ExportCenter sets.
    fs::path Folder() const { return scratch.Path() / "Rebar-A1"; }

    CScratchFolder scratch;
    CRecordingRasterFactory rasters;
    std::vector<fs::path> asked;
    std::vector<std::pair<int, int>> progress;
    // The answer given to every replace question.
    bool bReplace = true;
    // -1 never stops; n answers No at the n-th progress call.
    int nStopAfter = -1;
};

TEST_F(ExportBitmapsTest, OneFileOfFixedSizePerMemberInTheRebarFolder)
{
    // Five members of four types, all chosen by the default options.
    CGJDataCenterRC center = ExportCenter({Member("M1"), Member("G1", DETECT_GRID), Member("P1", DETECT_PROFILE),
                                           Member("W1", DETECT_WAVEFORM), Member("梁一")});
    const St_BitmapExportReport report = Export(center);
    EXPECT_EQ(report.folder, Folder());
    EXPECT_TRUE(report.failures.empty());
    EXPECT_FALSE(report.bCancelled);
    ASSERT_EQ(report.written.size(), 5u);
    EXPECT_EQ(report.written[1], Folder() / "G1.bmp");
    EXPECT_EQ(report.written[4], Folder() / PathFromUtf8("梁一.bmp"));
    EXPECT_EQ(EntryNames(scratch.Path()), (std::vector<std::string>{"Rebar-A1"}));
    // No temporary file is left beside the bitmaps.
    EXPECT_EQ(EntryNames(Folder()), (std::vector<std::string>{"G1.bmp", "M1.bmp", "P1.bmp", "W1.bmp", "梁一.bmp"}));
    // Each file is whole: the fixed size, and the BM signature that starts a bitmap file.
    for (const fs::path& path : report.written) {
        EXPECT_EQ(fs::file_size(path), kBitmapFileSize) << path;
        std::ifstream file(path, std::ios::binary);
        char magic[2] = {};
        file.read(magic, 2);
        EXPECT_EQ(std::string(magic, 2), "BM");
    }
    // A new folder has nothing to replace, so no question is asked. Progress is called once per
    // member, from 1 of 5 to 5 of 5.
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
    // There is one raster log per member, in export order, so the fourth holds W1's name.
    ASSERT_EQ(rasters.Logs().size(), 5u);
    EXPECT_TRUE(std::find(rasters.Logs()[3].begin(), rasters.Logs()[3].end(),
                          "text-at 20,27 \"Member Name: W1\"") != rasters.Logs()[3].end());
}

TEST(BitmapExport, NamesTakenEarlierInTheExportGetANumber)
{
    struct St_Case {
        const char* name;
        std::vector<std::string> members;  // display names, in export order
        std::vector<std::string> files;
    };
    // A clash takes " (n)" from 2 upward, compared after the safe form, so A/B, A:B and A*B all
    // become A_B. A later "A (2)" finds that name taken and gets "A (2) (2)". Names equal but for
    // ASCII letter case clash, so B1 after b1 is numbered. "M1 (2)" with no clash keeps its name.
    const St_Case cases[] = {
        {"the same file read twice", {"M1", "M2", "M1", "M2"}, {"M1.bmp", "M2.bmp", "M1 (2).bmp", "M2 (2).bmp"}},
        {"names made the same by the safe form", {"A/B", "A:B", "A*B"}, {"A_B.bmp", "A_B (2).bmp", "A_B (3).bmp"}},
        {"a member named like a numbered copy", {"A", "A", "A (2)"}, {"A.bmp", "A (2).bmp", "A (2) (2).bmp"}},
        {"ASCII case only", {"b1", "B1", "梁", "梁"}, {"b1.bmp", "B1 (2).bmp", "梁.bmp", "梁 (2).bmp"}},
        {"distinct names keep theirs", {"M1", "M10", "M1 (2)"}, {"M1.bmp", "M10.bmp", "M1 (2).bmp"}},
    };
    for (const St_Case& c : cases) {
        CGJDataCenterRC center = test::MakeTestCenter();
        std::vector<int> members;
        for (const std::string& name : c.members) {
            St_GJData member;
            member.strGJName = Utf8ToGb18030(name);
            // Indexes of the new members, all of them exported in order.
            members.push_back(static_cast<int>(center.vecGJData.size()));
            center.vecGJData.push_back(member);
        }
        EXPECT_EQ(BitmapFileNames(center, members), c.files) << c.name;
    }
}

TEST_F(ExportBitmapsTest, MembersOfOneNameGetOneFileEach)
{
    CGJDataCenterRC center = ExportCenter({Member("M1"), Member("A/B"), Member("M1"), Member("A:B")});
    const St_BitmapExportReport report = Export(center);
    EXPECT_TRUE(asked.empty()) << "a file of this export is not offered for replacement";
    EXPECT_TRUE(report.failures.empty());
    EXPECT_EQ(report.written, (std::vector<fs::path>{Folder() / "M1.bmp", Folder() / "A_B.bmp",
                                                     Folder() / "M1 (2).bmp", Folder() / "A_B (2).bmp"}));
    EXPECT_EQ(EntryNames(Folder()), (std::vector<std::string>{"A_B (2).bmp", "A_B.bmp", "M1 (2).bmp", "M1.bmp"}));
    // Each file holds its own member's diagram.
    ASSERT_EQ(rasters.Logs().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        // Members 0 and 2 are both M1. Members 1 and 3 show A/B and A:B unchanged in the diagram,
        // though their files share the A_B stem.
        const std::string name = i % 2 == 0 ? "M1" : i == 1 ? "A/B" : "A:B";
        const auto& log = rasters.Logs()[i];
        EXPECT_TRUE(std::find(log.begin(), log.end(), "text-at 20,27 \"Member Name: " + name + "\"") != log.end())
            << i;
    }
}

TEST_F(ExportBitmapsTest, FileLeftFromAnEarlierExportIsAskedAboutAndNoEndsTheExport)
{
    // The first export makes M1.bmp, M1 (2).bmp and M3.bmp; M1 (2).bmp is then overwritten by
    // hand.
    CGJDataCenterRC center = ExportCenter({Member("M1"), Member("M1"), Member("M3")});
    ASSERT_EQ(Export(center).written.size(), 3u);
    ASSERT_TRUE(asked.empty());
    const std::string before = test::ReadFileBytes(Folder() / "M1.bmp");
    test::WriteFileBytes(Folder() / "M1 (2).bmp", "kept");

    // No at the first question, about M1.bmp, ends the whole export before anything is drawn or
    // written.
    bReplace = false;
    // A fresh factory, so the logs show only this export.
    rasters = CRecordingRasterFactory();
    const St_BitmapExportReport report = Export(center);
    EXPECT_EQ(asked, (std::vector<fs::path>{Folder() / "M1.bmp"}));
    EXPECT_TRUE(report.bCancelled);
    EXPECT_TRUE(report.written.empty());
    EXPECT_TRUE(rasters.Logs().empty()) << "nothing after the No is drawn";
    EXPECT_EQ(test::ReadFileBytes(Folder() / "M1.bmp"), before);
    EXPECT_EQ(test::ReadFileBytes(Folder() / "M1 (2).bmp"), "kept");

    // Yes replaces each file and goes on; the numbered copy is asked about like any other.
    asked.clear();
    bReplace = true;
    const St_BitmapExportReport again = Export(center);
    // With Yes every existing file is asked about in order. The hand-written M1 (2).bmp is
    // replaced by a full bitmap rather than numbered around, so no M1 (3) appears.
    EXPECT_EQ(asked, (std::vector<fs::path>{Folder() / "M1.bmp", Folder() / "M1 (2).bmp", Folder() / "M3.bmp"}));
    EXPECT_FALSE(again.bCancelled);
    EXPECT_EQ(again.written.size(), 3u);
    EXPECT_EQ(fs::file_size(Folder() / "M1 (2).bmp"), kBitmapFileSize);
    EXPECT_EQ(EntryNames(Folder()), (std::vector<std::string>{"M1 (2).bmp", "M1.bmp", "M3.bmp"}));
}

TEST_F(ExportBitmapsTest, FileThatCannotBeWrittenIsReportedAndTheExportGoesOn)
{
    CGJDataCenterRC center = ExportCenter({Member("M1"), Member("M2"), Member("M3")});
    // A folder named M2.bmp makes that one write fail.
    fs::create_directories(Folder() / "M2.bmp");  // a folder in the way
    const St_BitmapExportReport report = Export(center);
    EXPECT_EQ(report.written, (std::vector<fs::path>{Folder() / "M1.bmp", Folder() / "M3.bmp"}));
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_TRUE(report.failures[0].IsFailure());
    // nMember is the member's index, 1 for M2. Progress still counts all three members, and the
    // folder in the way is left as it was.
    EXPECT_EQ(report.failures[0].nMember, 1);
    EXPECT_EQ(report.failures[0].strPath, (Folder() / "M2.bmp").string());
    EXPECT_FALSE(report.bCancelled);
    EXPECT_EQ(progress.size(), 3u);
    EXPECT_TRUE(fs::is_directory(Folder() / "M2.bmp"));
    EXPECT_EQ(EntryNames(Folder()), (std::vector<std::string>{"M1.bmp", "M2.bmp", "M3.bmp"}));
}

// The failure names the folder and the system's reason for not making it, not what a later
// look at the missing folder says.
TEST_F(ExportBitmapsTest, FolderThatCannotBeMadeEndsTheExportWithItsReason)
{
    struct St_Case {
        const char* name;
        std::function<fs::path(const fs::path& chosen)> prepare;  // returns the chosen folder
        std::string reason;
    };
    // Each reason is the system's message from the failed folder creation. A file at the folder or
    // at a parent gives "not a directory". A dangling link gives "file exists", since making a
    // folder does not follow the link.
    const St_Case cases[] = {
        {"a file where the folder should be",
         [](const fs::path& chosen) {
             test::WriteFileBytes(chosen / "Rebar-A1", "a file");
             return chosen;
         },
         std::make_error_code(std::errc::not_a_directory).message()},
        {"a file where a parent folder should be",
         [](const fs::path& chosen) {
             test::WriteFileBytes(chosen / "plain", "a file");
             return chosen / "plain" / "sub";
         },
         std::make_error_code(std::errc::not_a_directory).message()},
        // A look at the link afterwards would say "No such file or directory".
        {"a link to nowhere where the folder should be",
         [](const fs::path& chosen) {
             fs::create_symlink(chosen / "gone", chosen / "Rebar-A1");
             return chosen;
         },
         std::make_error_code(std::errc::file_exists).message()},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScratchFolder place;
        const fs::path chosen = c.prepare(place.Path());
        CGJDataCenterRC center = ExportCenter({Member("M1")});
        rasters = CRecordingRasterFactory();
        // Default callbacks: the export is expected to run without them.
        const St_BitmapExportReport report = ExportBitmaps(center, chosen, rasters.Factory(), {});
        ASSERT_EQ(report.failures.size(), 1u);
        const St_IoResult& failure = report.failures[0];
        EXPECT_EQ(failure.eStatus, EIoStatus::CannotCreateFolder);
        EXPECT_EQ(failure.strPath, (chosen / "Rebar-A1").string());
        EXPECT_EQ(failure.strDetail, c.reason);
        EXPECT_EQ(failure.Message(), (chosen / "Rebar-A1").string() + ": cannot create the folder: " + c.reason);
        EXPECT_TRUE(report.written.empty());
        // Nothing is drawn once the folder cannot be made.
        EXPECT_TRUE(rasters.Logs().empty());
    }
}

TEST_F(ExportBitmapsTest, ReadOnlyFolderSaysPermissionDenied)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "a folder without write permission is still writable for root";
    // Takes write permission from the chosen folder, so Rebar-A1 cannot be made in it.
    fs::permissions(scratch.Path(), fs::perms::owner_write, fs::perm_options::remove);
    CGJDataCenterRC center = ExportCenter({Member("M1")});
    const St_BitmapExportReport report = Export(center);
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0].Message(), Folder().string() + ": cannot create the folder: " +
                                                std::make_error_code(std::errc::permission_denied).message());
}

TEST_F(ExportBitmapsTest, ProgressAnsweringNoCancelsTheRest)
{
    CGJDataCenterRC center = ExportCenter({Member("M1"), Member("M2"), Member("M3")});
    // Progress answers No at 1 of 3, so only M1 is written and no further call is made.
    nStopAfter = 1;
    const St_BitmapExportReport report = Export(center);
    EXPECT_TRUE(report.bCancelled);
    EXPECT_EQ(report.written, (std::vector<fs::path>{Folder() / "M1.bmp"}));
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{1, 3}}));

    // No after the last member cancels nothing.
    CScratchFolder other;
    // A fresh folder holds no earlier files, so no replace question arises and the callbacks need
    // no confirmReplace.
    nStopAfter = 3;
    progress.clear();
    St_BitmapExportCallbacks callbacks;
    callbacks.progress = [this](int nDone, int nTotal) {
        progress.emplace_back(nDone, nTotal);
        // No at 3 of 3 comes when nothing is left to cancel.
        return nDone < nStopAfter;
    };
    const St_BitmapExportReport whole = ExportBitmaps(center, other.Path(), rasters.Factory(), callbacks);
    EXPECT_FALSE(whole.bCancelled);
    EXPECT_EQ(whole.written.size(), 3u);
}

TEST_F(ExportBitmapsTest, NothingChosenMakesNoFolder)
{
    CGJDataCenterRC center = ExportCenter({Member("M1")});
    // With both range flags set, MembersForBitmaps chooses nothing, and not even Rebar-A1 is made.
    center.bBmpCurGJ = true;  // both range flags
    const St_BitmapExportReport report = Export(center);
    EXPECT_TRUE(report.written.empty());
    EXPECT_TRUE(report.failures.empty());
    EXPECT_TRUE(EntryNames(scratch.Path()).empty());
}

TEST_F(ExportBitmapsTest, UnsafeNamesStayInsideTheFolder)
{
    // Each name maps inside Rebar-A1: ../up to .._up, .. to _, a/b to a_b, and an empty name to
    // the number 7.
    CGJDataCenterRC center = ExportCenter({Member("../up"), Member(".."), Member("a/b"), Member("", DETECT_ORDINARY, "7")});
    const St_BitmapExportReport report = Export(center);
    EXPECT_TRUE(report.failures.empty());
    EXPECT_EQ(EntryNames(scratch.Path()), (std::vector<std::string>{"Rebar-A1"}));
    EXPECT_EQ(EntryNames(Folder()), (std::vector<std::string>{".._up.bmp", "7.bmp", "_.bmp", "a_b.bmp"}));
}

TEST(WriteMemberBitmap, WholeFileOrNothing)
{
    // A written file has the full size. A write into a missing folder fails and leaves nothing
    // behind, not even the folder, so the scratch folder holds only M1.bmp.
    CScratchFolder scratch;
    CGJDataCenterRC center = ExportCenter({Member("M1")});
    CRecordingRasterFactory rasters;
    const fs::path path = scratch.Path() / "M1.bmp";
    ASSERT_TRUE(WriteMemberBitmap(path, center, center.vecGJData[0], rasters.Factory()).IsOk());
    EXPECT_EQ(fs::file_size(path), kBitmapFileSize);

    const St_IoResult missing =
        WriteMemberBitmap(scratch.Path() / "no such folder" / "M1.bmp", center, center.vecGJData[0], rasters.Factory());
    EXPECT_TRUE(missing.IsFailure());
    EXPECT_EQ(EntryNames(scratch.Path()), (std::vector<std::string>{"M1.bmp"}));
}

}  // namespace
}  // namespace ferrolens
