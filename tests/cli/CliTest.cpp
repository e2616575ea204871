/*
 * Checks the CLI verbs as a user runs them: exit codes (0 done, 1 failure, 2 usage), damaged and
 * cut-off inputs, samples and JSON against files in the source tree, and how settings choose the
 * deviation window. It also covers what save, csv, bitmaps, print and info produce. Each test runs
 * in the fixture's fresh folder, so relative outputs land there and a settings file applies only
 * when the test writes one. PdfPages reads just enough of a PDF to count its pages and size its
 * first sheet.
 */
#include "cli/CliFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <unistd.h>

using namespace ferrolens::test;

namespace {

TEST_F(CliTest, UsageErrorsExitWithTwo)
{
    // All five exit 2: no verb, an unknown verb, a verb without input, csv without -o, and an
    // unknown job name. --help is no error.
    for (const char* arguments : {"", "frobnicate", "info", "csv " FERROLENS_SOURCE_DIR "/samples/demo-job.rbl",
                                  "sample --job nonsense -o x.rbl"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Cli(arguments).nExit, 2);
    }
    EXPECT_EQ(Cli("--help").nExit, 0);
}

TEST_F(CliTest, UnreadableInputsFailWithAMessageNamingTheFile)
{
    // A folder named like a data file cannot be read as one. Both cases exit 1 with nothing on
    // stdout.
    fs::create_directories(m_dir / "folder.rbl");
    for (const char* name : {"missing.rbl", "folder.rbl"}) {
        SCOPED_TRACE(name);
        const CliRun run = Cli(std::string("json ") + name);
        EXPECT_EQ(run.nExit, 1);
        EXPECT_NE(run.err.find(name), std::string::npos) << run.err;
        EXPECT_TRUE(run.out.empty());
    }
}

TEST_F(CliTest, FileShorterThanItsHeaderHasNoMembersAndAWarning)
{
    // 100 bytes is less than the 4096-byte header implied by the size check in
    // SaveWritesWhatReadsBackTheSame, so the file yields no members yet still exits 0.
    WriteFile(m_dir / "short.rbl", std::string(100, 'x'));
    const CliRun run = Cli("json short.rbl");
    EXPECT_EQ(run.nExit, 0);
    EXPECT_NE(run.err.find("warning: short.rbl: not a data file"), std::string::npos) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["members"].size(), 0u);
}

TEST_F(CliTest, CutOffFileIsReadAsFarAsItGoesWithAWarning)
{
    const std::string bytes = ReadFile(kSamples / "floor-2-site-members.rbl");
    // Keeps the 4096-byte header, one whole 16384-byte member and 1000 bytes of the next: 21480
    // bytes in all.
    WriteFile(m_dir / "cut.rbl", bytes.substr(0, 4096 + 16384 + 1000));
    const CliRun run = Cli("json cut.rbl");
    ASSERT_EQ(run.nExit, 0) << run.err;
    EXPECT_NE(run.err.find("warning"), std::string::npos);
    EXPECT_NE(run.err.find("cut.rbl"), std::string::npos);
    const auto json = nlohmann::json::parse(run.out);
    // The partial second member still counts, and its name must match the same member read from
    // the whole file.
    ASSERT_EQ(json["members"].size(), 2u);
    // The first member is whole; the second keeps the header and dots that made it into the file.
    EXPECT_EQ(json["members"][1]["strGJName"], nlohmann::json::parse(Cli("json " + Quoted(kSamples / "floor-2-site-members.rbl")).out)["members"][1]["strGJName"]);
}

TEST_F(CliTest, SamplesAreWhatTheGeneratorMakes)
{
    const std::pair<const char*, const char*> jobs[] = {
        {"demo", "demo-job.rbl"}, {"floor", "floor-2-site-members.rbl"}, {"precast", "precast-yard.rbl"}};
    for (const auto& [job, file] : jobs) {
        SCOPED_TRACE(job);
        ASSERT_EQ(Cli(std::string("sample --job ") + job + " -o out.rbl").nExit, 0);
        EXPECT_TRUE(ReadFile(m_dir / "out.rbl") == ReadFile(kSamples / file))
            << "samples/ differs from the generator; rerun scripts/make-samples.sh if the change was meant";
    }
}

TEST_F(CliTest, JsonOfASampleMatchesTheGoldenFile)
{
    const CliRun run = Cli("json " + Quoted(kSamples / "floor-2-site-members.rbl"));
    ASSERT_EQ(run.nExit, 0) << run.err;
    // Compared byte for byte. The fresh folder holds no RCCONFIG.ini, so the built-in defaults
    // apply, as when the golden file is regenerated.
    EXPECT_TRUE(run.out == ReadFile(kSource / "tests/golden/floor-2-site-members.json"))
        << "regenerate deliberately: ferrolens-cli json samples/floor-2-site-members.rbl > "
           "tests/golden/floor-2-site-members.json (from a folder without RCCONFIG.ini)";
}

TEST_F(CliTest, JsonCarriesEveryFieldOfTheSchemaInOrder)
{
    const CliRun run = Cli("json " + Quoted(kSamples / "demo-job.rbl"));
    ASSERT_EQ(run.nExit, 0) << run.err;
    // ordered_json keeps keys in document order, so the comparisons below check order as well as
    // names.
    const auto json = nlohmann::ordered_json::parse(run.out);
    const auto& member = json["members"][0];
    std::vector<std::string> keys;
    for (const auto& item : member.items())
        keys.push_back(item.key());
    const std::vector<std::string> expected = {
        "strGJNum", "strGJName", "strBuildingNum", "strUnitNum", "strPosition", "strTestDate", "strPourDate",
        "nFloor", "nStrength", "nGJType", "nDetectType", "nPathDevice", "nTestTime", "nPourTime", "stResultX",
        "stResultY", "nLowerDeviation", "nUpperDeviation", "fQualifiedRateX", "fQualifiedRateY", "bQualifiedX",
        "bQualifiedY", "vecLines", "nXPoints", "nYPoints", "vecMergedLines"};
    EXPECT_EQ(keys, expected);
    // The JSON keeps the "/" in the name, which bitmap file names turn into "_".
    EXPECT_EQ(member["strGJName"], "三层楼板 B-C/2-3");
    std::vector<std::string> resultKeys;
    for (const auto& item : member["stResultX"].items())
        resultKeys.push_back(item.key());
    EXPECT_EQ(resultKeys, (std::vector<std::string>{"nDesignThickness", "nDesignDiameter", "nRecordDots",
                                                     "nQualifiedDots", "nMaxThickness", "nMinThickness",
                                                     "fAvgThickness", "fStdThickness", "nMaxDiameter",
                                                     "nMinDiameter", "nTotalDiameter", "nDiameterNum", "nRebarNum",
                                                     "fAvgSpace", "nDesignSpace", "strNC"}));
    std::vector<std::string> pointKeys;
    for (const auto& item : member["vecLines"][0]["vecPoints"][0].items())
        pointKeys.push_back(item.key());
    EXPECT_EQ(pointKeys, (std::vector<std::string>{"nThickness", "nPosition", "nDiameter", "nDeviation", "nSpace",
                                                    "nSignal"}));
}

TEST_F(CliTest, SettingsChooseTheWindow)
{
    const std::string sample = Quoted(kSamples / "demo-job.rbl");
    // Built-in defaults: a cast-in-place slab allows -5 to +8.
    auto json = nlohmann::json::parse(Cli("json " + sample).out);
    EXPECT_EQ(json["members"][0]["nLowerDeviation"], -5);
    EXPECT_EQ(json["members"][0]["nUpperDeviation"], 8);

    // A named settings file that does not exist reads as empty: every window is 0 to 0.
    CliRun run = Cli("--settings nowhere.ini json " + sample);
    EXPECT_EQ(run.nExit, 0);
    EXPECT_NE(run.err.find("nowhere.ini"), std::string::npos);
    json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["members"][0]["nLowerDeviation"], 0);
    EXPECT_EQ(json["members"][0]["nUpperDeviation"], 0);
    // Reading a missing settings file must not create it.
    EXPECT_FALSE(fs::exists(m_dir / "nowhere.ini"));

    // The option may follow the verb, anywhere among its arguments, and each verb's help names it.
    WriteFile(m_dir / "tight.ini", "[Options]\nstrSiteBUpDev=-2\nstrSiteBDownDev=3\n");
    // The option works before the verb, right after it, or after the input.
    for (const std::string& args : {"json --settings tight.ini " + sample, "json " + sample + " --settings tight.ini",
                                    "--settings tight.ini json " + sample}) {
        SCOPED_TRACE(args);
        run = Cli(args);
        ASSERT_EQ(run.nExit, 0) << run.err;
        json = nlohmann::json::parse(run.out);
        EXPECT_EQ(json["members"][0]["nLowerDeviation"], -2);
        EXPECT_EQ(json["members"][0]["nUpperDeviation"], 3);
    }
    EXPECT_EQ(Cli("info --settings tight.ini " + sample).nExit, 0);
    EXPECT_EQ(Cli("csv --settings tight.ini " + sample + " -o dots.csv").nExit, 0);
    // Every verb's own help text must mention the option.
    for (const char* verb : {"info", "json", "csv", "save", "bitmaps", "print"}) {
        SCOPED_TRACE(verb);
        EXPECT_NE(Cli(std::string(verb) + " --help").out.find("--settings"), std::string::npos);
    }

    // "RCCONFIG.ini" in the working directory is used without being named.
    WriteFile(m_dir / "RCCONFIG.ini", "[Options]\nstrSiteBUpDev=-1\nstrSiteBDownDev = 2\n");
    // The second key has spaces around "=", and it must still be read as 2.
    json = nlohmann::json::parse(Cli("json " + sample).out);
    EXPECT_EQ(json["members"][0]["nLowerDeviation"], -1);
    EXPECT_EQ(json["members"][0]["nUpperDeviation"], 2);
    // A window narrower than the default -5 to 8 leaves some dots outside, so the X rate drops
    // below 100.
    EXPECT_LT(json["members"][0]["fQualifiedRateX"].get<float>(), 100.0f);
}

TEST_F(CliTest, SaveWritesWhatReadsBackTheSame)
{
    const std::string sample = Quoted(kSamples / "demo-job.rbl");
    ASSERT_EQ(Cli("save " + sample + " -o saved.rbl").nExit, 0);
    EXPECT_EQ(Cli("json saved.rbl").out, Cli("json " + sample).out);
    // Two files read into one data center: their members in order.
    ASSERT_EQ(Cli("save " + sample + " " + Quoted(kSamples / "precast-yard.rbl") + " -o both.rbl").nExit, 0);
    // Header 4096 bytes plus 16384 per member, with 9 demo and 5 precast members: 4096 + 16384 ×
    // 14 = 233472 bytes.
    EXPECT_EQ(fs::file_size(m_dir / "both.rbl"), 4096u + 16384u * (9 + 5));
}

TEST_F(CliTest, FailedSaveLeavesNothingBehind)
{
    // Missing intermediate folders are not created. The run exits 1, names the file, and "no"
    // never appears.
    const CliRun run = Cli("save " + Quoted(kSamples / "demo-job.rbl") + " -o no/such/folder/out.rbl");
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.err.find("out.rbl"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_dir / "no"));
}

TEST_F(CliTest, CsvHasOneRowPerDotWithItsWindow)
{
    const std::string sample = Quoted(kSamples / "demo-job.rbl");
    ASSERT_EQ(Cli("csv " + sample + " -o dots.csv").nExit, 0);
    std::istringstream csv(ReadFile(m_dir / "dots.csv"));
    std::string line;
    std::getline(csv, line);
    EXPECT_EQ(line, "member,number,name,line,line_name,dot,thickness,deviation,diameter,position,spacing,window");
    const auto json = nlohmann::json::parse(Cli("json " + sample).out);
    std::size_t nDots = 0;
    for (const auto& member : json["members"])
        nDots += member["nXPoints"].get<std::size_t>() + member["nYPoints"].get<std::size_t>();
    // The expected row count is the sum of nXPoints and nYPoints over every member.
    std::size_t nRows = 0;
    std::size_t nOutside = 0;
    while (std::getline(csv, line)) {
        ++nRows;
        // The window is the field after the last comma.
        const std::string window = line.substr(line.rfind(',') + 1);
        ASSERT_TRUE(window == "inside" || window == "below" || window == "above") << line;
        // The bool adds 0 or 1, counting the rows outside the window.
        nOutside += window != "inside";
    }
    // Every line of the demo job is an X or a Y line, so the rows are exactly the direction lists.
    EXPECT_EQ(nRows, nDots);
    EXPECT_GT(nOutside, 0u);
}

TEST_F(CliTest, BitmapsGoIntoTheFolderNamedAfterTheDataFile)
{
    const std::string sample = Quoted(kSamples / "demo-job.rbl");
    // --types limits which members are drawn; three qualify, and every bitmap has the same size.
    const CliRun run = Cli("bitmaps " + sample + " -o images --types grid,wave");
    ASSERT_EQ(run.nExit, 0) << run.err;
    const fs::path folder = m_dir / "images" / "Rebar-demo-job";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
        EXPECT_EQ(entry.file_size(), 1170054u) << entry.path();
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Precast Wall PW-4.bmp", "Slab scan W-1.bmp", "预制梁 YL-2 扫描.bmp"}));

    // One member alone, whatever its type; its "/" cannot lead out of the folder.
    ASSERT_EQ(Cli("bitmaps " + sample + " -o one --member 1").nExit, 0);
    // --member 1 picks that member whatever its type, and its "/" becomes "_".
    EXPECT_TRUE(fs::exists(m_dir / "one" / "Rebar-demo-job" / "三层楼板 B-C_2-3.bmp"));
    EXPECT_EQ(std::distance(fs::directory_iterator(m_dir / "one" / "Rebar-demo-job"), fs::directory_iterator()), 1);

    // An unknown type name and a member number past the file's end are both usage errors.
    EXPECT_EQ(Cli("bitmaps " + sample + " -o x --types walls").nExit, 2);
    EXPECT_EQ(Cli("bitmaps " + sample + " -o x --member 99").nExit, 2);
}

// The pages of a PDF file and the size of its first one, in points.
struct St_PdfPages {
    int nPages = 0;
    double fWidth = 0;
    double fHeight = 0;
};

// Counts each "/Type /Page" that does not begin "/Type /Pages", the page-tree node; the
// 12-character compare covers that trailing 's'. Width and height come from the first "/MediaBox
// [" only when it reads "[0 0 w h", otherwise they stay 0.
St_PdfPages PdfPages(const std::string& pdf)
{
    St_PdfPages pages;
    // Restarting the search at at + 1 moves past each match, so every occurrence is seen once.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        pages.nPages += pdf.compare(at, 12, "/Type /Pages") != 0;
    const std::size_t box = pdf.find("/MediaBox [");
    if (box != std::string::npos)
        std::sscanf(pdf.c_str() + box, "/MediaBox [0 0 %lf %lf", &pages.fWidth, &pages.fHeight);
    return pages;
}

TEST_F(CliTest, PrintWritesEveryPageAsPdfOnTheSettingsSheet)
{
    const std::string sample = Quoted(kSamples / "demo-job.rbl");
    CliRun run = Cli("print " + sample + " -o job.pdf");
    ASSERT_EQ(run.nExit, 0) << run.err;
    const std::string pdf = ReadFile(m_dir / "job.pdf");
    ASSERT_EQ(pdf.rfind("%PDF-", 0), 0u);
    const St_PdfPages portrait = PdfPages(pdf);
    // The summary's page count must equal the pages actually in the file.
    EXPECT_EQ(run.out, std::to_string(portrait.nPages) + " pages written to job.pdf\n");
    // The demo job's 9 members one per diagram page, then a table page and data pages.
    EXPECT_GE(portrait.nPages, 11);
    EXPECT_NEAR(portrait.fWidth, 595, 1);  // A4 upright
    EXPECT_NEAR(portrait.fHeight, 842, 1);

    // Landscape settings turn the sheet. Two diagrams a page and nothing else: 5 Ordinary
    // members on 3 pages, the Profile, the Grid and the two Waveform members on one each.
    const std::string wide = "[PrintSet]\nbAllGJ=true\nbNormalTest=true\nbProfileTest=true\n"
                             "bGridTest=true\nbFineTest=true\nbImage=true\nnGJNumPerPage=2\nnPageWidth=297\n"
                             "nPageHigh=210\nbHengXiang=true\nstrTitleFont=Arial\nnTitleFontSize=10\nstrTitleInfo=Member Name\n";
    // Named RCCONFIG.ini, it is read without --settings. The 297 by 210 sheet with bHengXiang=true
    // turns the page sideways.
    WriteFile(m_dir / "RCCONFIG.ini", wide);
    run = Cli("print " + sample + " -o wide.pdf");
    ASSERT_EQ(run.nExit, 0) << run.err;
    const St_PdfPages landscape = PdfPages(ReadFile(m_dir / "wide.pdf"));
    EXPECT_EQ(landscape.nPages, 6);
    EXPECT_NEAR(landscape.fWidth, 842, 1);
    EXPECT_NEAR(landscape.fHeight, 595, 1);
    // The lot acceptance page is one page more.
    WriteFile(m_dir / "RCCONFIG.ini", wide + "bAcceptance=true\n");
    // bAcceptance=true adds one page: 6 becomes 7.
    run = Cli("print " + sample + " -o accepted.pdf");
    ASSERT_EQ(run.nExit, 0) << run.err;
    EXPECT_EQ(PdfPages(ReadFile(m_dir / "accepted.pdf")).nPages, 7);

    // One member alone: its diagram, its table page and its data.
    fs::remove(m_dir / "RCCONFIG.ini");
    // With the settings removed, defaults apply again and one member prints three pages.
    run = Cli("print " + sample + " --member 2 -o one.pdf");
    ASSERT_EQ(run.nExit, 0) << run.err;
    EXPECT_EQ(PdfPages(ReadFile(m_dir / "one.pdf")).nPages, 3);
    // Member 0 is refused as a usage error, so members are counted from 1.
    EXPECT_EQ(Cli("print " + sample + " --member 0 -o x.pdf").nExit, 2);
}

TEST_F(CliTest, PrintFailuresLeaveNoFileBehind)
{
    const std::string sample = Quoted(kSamples / "demo-job.rbl");
    CliRun run = Cli("print " + sample + " -o no/such/folder/out.pdf");
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.err.find("out.pdf"), std::string::npos);

    // A sheet of no size cannot be laid out; an existing file stays as it was.
    WriteFile(m_dir / "old.pdf", "old");
    WriteFile(m_dir / "RCCONFIG.ini", "[PrintSet]\nbImage=true\nbAllGJ=true\nbNormalTest=true\nnPageWidth=0\nnPageHigh=297\n");
    run = Cli("print " + sample + " -o old.pdf");
    // A zero-width sheet fails before anything is written, so old.pdf keeps its bytes.
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.err.find("page size"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(m_dir / "old.pdf"), "old");

    // Settings that choose no page: refused, not written as a blank sheet.
    WriteFile(m_dir / "RCCONFIG.ini", "[PrintSet]\nnPageWidth=210\nnPageHigh=297\n");
    // Without bImage or any member selection, nothing is chosen, and the run fails instead of
    // writing an empty PDF.
    run = Cli("print " + sample + " -o old.pdf");
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.err.find("no pages"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(m_dir / "old.pdf"), "old");
}

TEST_F(CliTest, InfoListsEveryMember)
{
    // Both files are read into one list: 9 + 5 = 14 members. The output must name members and show
    // at least one Unqualified result.
    const CliRun run = Cli("info " + Quoted(kSamples / "demo-job.rbl") + " " + Quoted(kSamples / "precast-yard.rbl"));
    ASSERT_EQ(run.nExit, 0) << run.err;
    EXPECT_NE(run.out.find("14 members"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("预制梁 YL-2 扫描"), std::string::npos);
    EXPECT_NE(run.out.find("Unqualified"), std::string::npos);
}

}  // namespace
