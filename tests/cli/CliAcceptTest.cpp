// `accept` and `csv --summary` on the bundled samples, checked against the members as `json`
// shows them.
#include "cli/CliFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace ferrolens::test;
using nlohmann::json;

namespace {

// The order matches the "classes" array of accept's output, indices 0 to 3.
const char* const kClasses[] = {"Beams", "Slabs", "Columns and walls", "Other"};

// Type codes 1 and 5 are beams, 0 and 4 slabs, 2, 3, 6 and 7 columns and walls.
std::size_t ClassIndex(int nGJType)
{
    switch (nGJType) {
    case 1: case 5: return 0;
    case 0: case 4: return 1;
    case 2: case 3: case 6: case 7: return 2;
    // Any other code, for example 8 or -1, counts as Other.
    default: return 3;
    }
}

struct St_Expected {
    std::size_t nMembers = 0;
    std::size_t nPoints = 0;
    std::size_t nInside = 0;
};

// The class figures as the per-member evaluation gives them (no sample names a line with both
// letters, so a member's qualified dots are its points inside the window).
std::array<St_Expected, 4> ExpectedFromMembers(const json& center)
{
    // Value-initialised, so every count starts at 0.
    std::array<St_Expected, 4> expected{};
    for (const json& member : center["members"]) {
        const std::size_t nPoints = member["nXPoints"].get<std::size_t>() + member["nYPoints"].get<std::size_t>();
        // Members with no points are skipped and do not count in nMembers.
        if (nPoints == 0)
            continue;
        // For example, a type 5 member with 3 X and 2 Y points adds one member and 5 points to
        // Beams.
        St_Expected& lot = expected[ClassIndex(member["nGJType"].get<int>())];
        ++lot.nMembers;
        lot.nPoints += nPoints;
        lot.nInside += member["stResultX"]["nQualifiedDots"].get<std::size_t>() +
                       member["stResultY"]["nQualifiedDots"].get<std::size_t>();
    }
    return expected;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newlines, and a final newline adds no empty line.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

TEST_F(CliTest, AcceptJsonAddsUpTheMembersOfEachClass)
{
    for (const char* name : {"demo-job.rbl", "floor-2-site-members.rbl", "precast-yard.rbl"}) {
        SCOPED_TRACE(name);
        const std::string file = Quoted(kSamples / name);
        // json shows the members of the same file, which the accept figures are checked against.
        const CliRun center = Cli("json " + file);
        const CliRun accept = Cli("accept --json " + file);
        ASSERT_EQ(accept.nExit, 0) << accept.err;
        const auto expected = ExpectedFromMembers(json::parse(center.out));
        const json classes = json::parse(accept.out)["classes"];
        // All four classes are present, even when one has no members.
        ASSERT_EQ(classes.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(kClasses[i]);
            const json& lot = classes[i];
            EXPECT_EQ(lot["strClass"], kClasses[i]);
            EXPECT_EQ(lot["nMembers"], expected[i].nMembers);
            EXPECT_EQ(lot["nPoints"], expected[i].nPoints);
            EXPECT_EQ(lot["nInside"], expected[i].nInside);
            // nBeyond must be the sum of the beyond-upper and beyond-lower counts.
            EXPECT_EQ(lot["nBeyond"], lot["nBeyondUpper"].get<int>() + lot["nBeyondLower"].get<int>());
            EXPECT_EQ(lot["stDistribution"]["nPoints"], expected[i].nPoints);
            // An empty class has the verdict "No points", and both its rate and its mean are null.
            if (expected[i].nPoints == 0) {
                EXPECT_EQ(lot["strVerdict"], "No points");
                EXPECT_TRUE(lot["fPassRate"].is_null());
                EXPECT_TRUE(lot["stDistribution"]["fMean"].is_null());
                continue;
            }
            // For example, 45 inside out of 50 points must give 90.0.
            EXPECT_NEAR(lot["fPassRate"].get<double>(), 100.0 * expected[i].nInside / expected[i].nPoints, 1e-9);
            const json& cover = lot["stDistribution"];
            // The figures must keep the order min ≤ 5 % quantile ≤ mean ≤ max.
            EXPECT_LE(cover["nMin"].get<double>(), cover["fQuantile5"].get<double>());
            EXPECT_LE(cover["fQuantile5"].get<double>(), cover["fMean"].get<double>());
            EXPECT_LE(cover["fMean"].get<double>(), cover["nMax"].get<double>());
        }
    }
}

TEST_F(CliTest, AcceptTableShowsEachVerdictAndWhatAResampleNeeds)
{
    // The demo job has a resampled, a rejected and an accepted class; floor 2 has no "other" member.
    const CliRun demo = Cli("accept " + Quoted(kSamples / "demo-job.rbl"));
    ASSERT_EQ(demo.nExit, 0) << demo.err;
    const std::vector<std::string> lines = Lines(demo.out);
    ASSERT_GE(lines.size(), 6u) << demo.out;
    EXPECT_NE(lines[0].find("Beyond 1.5x"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("Beams"), std::string::npos);
    EXPECT_NE(lines[1].find("Accepted"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("Rejected"), std::string::npos) << lines[2];
    EXPECT_NE(lines[4].find("Other"), std::string::npos);
    EXPECT_NE(lines[4].find("80.00%"), std::string::npos) << lines[4];
    EXPECT_NE(lines[4].find("Resample"), std::string::npos) << lines[4];
    // The resample advice names the class and how many members it lacks.
    EXPECT_NE(demo.out.find("Other: add 1 more member to the sample"), std::string::npos) << demo.out;
    EXPECT_NE(demo.out.find("combined pass rate must reach 90 %"), std::string::npos);

    const CliRun floor = Cli("accept " + Quoted(kSamples / "floor-2-site-members.rbl"));
    ASSERT_EQ(floor.nExit, 0) << floor.err;
    // Floor 2's Other row shows "No points", and no advice about adding members is printed.
    EXPECT_NE(Lines(floor.out)[4].find("No points"), std::string::npos) << floor.out;
    EXPECT_EQ(floor.out.find("more member"), std::string::npos);
}

TEST_F(CliTest, AcceptJudgesFilesOpenedTogetherAsOneLot)
{
    const std::string first = Quoted(kSamples / "floor-2-site-members.rbl");
    const std::string second = Quoted(kSamples / "precast-yard.rbl");
    const json a = json::parse(Cli("accept --json " + first).out)["classes"];
    const json b = json::parse(Cli("accept --json " + second).out)["classes"];
    // Both files given to one run are judged as a single lot.
    const CliRun both = Cli("accept --json " + first + " " + second);
    ASSERT_EQ(both.nExit, 0) << both.err;
    const json together = json::parse(both.out)["classes"];
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(kClasses[i]);
        for (const char* key : {"nMembers", "nPoints", "nInside", "nBeyond"})
            EXPECT_EQ(together[i][key].get<int>(), a[i][key].get<int>() + b[i][key].get<int>()) << key;
    }
}

TEST_F(CliTest, AcceptUsesTheWindowsOfTheSettingsFile)
{
    // A window wide enough for every "other" point turns the demo job's resample into acceptance.
    WriteFile(m_dir / "wide.ini", "[Options]\nstrOtherUp=-50\nstrOtherDown=50\n");
    const CliRun run = Cli("accept --json --settings wide.ini " + Quoted(kSamples / "demo-job.rbl"));
    ASSERT_EQ(run.nExit, 0) << run.err;
    const json other = json::parse(run.out)["classes"][3];
    EXPECT_EQ(other["nInside"], other["nPoints"]);
    EXPECT_EQ(other["strVerdict"], "Accepted");
    // Once every point is inside, no further members are asked for.
    EXPECT_EQ(other["nMembersToAdd"], 0);
}

TEST_F(CliTest, AcceptFailsOnUsageAndUnreadableFiles)
{
    // A usage error exits with 2, whether a file is missing or an option is unknown.
    EXPECT_EQ(Cli("accept").nExit, 2);
    EXPECT_EQ(Cli("accept --frobnicate " + Quoted(kSamples / "demo-job.rbl")).nExit, 2);
    const CliRun missing = Cli("accept missing.rbl");
    // An unreadable file exits with 1, names the file on stderr and prints nothing on stdout.
    EXPECT_EQ(missing.nExit, 1);
    EXPECT_NE(missing.err.find("missing.rbl"), std::string::npos) << missing.err;
    EXPECT_TRUE(missing.out.empty());
}

TEST_F(CliTest, CsvSummaryHasOneRowPerSurveyedDirectionAsJsonShowsIt)
{
    for (const char* name : {"demo-job.rbl", "floor-2-site-members.rbl", "precast-yard.rbl"}) {
        SCOPED_TRACE(name);
        const std::string file = Quoted(kSamples / name);
        const json center = json::parse(Cli("json " + file).out);
        const CliRun run = Cli("csv --summary " + file + " -o summary.csv");
        ASSERT_EQ(run.nExit, 0) << run.err;
        const std::vector<std::string> lines = Lines(ReadFile(m_dir / "summary.csv"));
        ASSERT_FALSE(lines.empty());
        // The summary has twelve columns, in this order.
        EXPECT_EQ(lines[0], "member,number,name,type,direction,points,inside,rate,verdict,mean,min,max");
        // Rows follow the header in member order, X before Y for each member.
        std::size_t nRow = 1;
        for (std::size_t m = 0; m < center["members"].size(); ++m) {
            const json& member = center["members"][m];
            for (const char* direction : {"X", "Y"}) {
                const std::size_t nPoints = member[std::string("n") + direction + "Points"].get<std::size_t>();
                if (nPoints == 0)
                    continue;  // no sample has a surveyed direction without dots
                SCOPED_TRACE(std::to_string(m + 1) + direction);
                ASSERT_LT(nRow, lines.size());
                const std::vector<std::string> fields = Fields(lines[nRow++]);
                // Each row must have exactly twelve fields.
                ASSERT_EQ(fields.size(), 12u) << lines[nRow - 1];
                const json& result = member[std::string("stResult") + direction];
                // Member numbers in the CSV start at 1.
                EXPECT_EQ(fields[0], std::to_string(m + 1));
                EXPECT_EQ(fields[4], direction);
                EXPECT_EQ(fields[5], std::to_string(nPoints));
                EXPECT_EQ(fields[6], std::to_string(result["nQualifiedDots"].get<int>()));
                EXPECT_EQ(fields[8], member[std::string("bQualified") + direction].get<bool>() ? "Qualified"
                                                                                               : "Unqualified");
                // Two decimals of the same mean, taken once in single and once in double precision.
                EXPECT_NEAR(std::stod(fields[9]), result["fAvgThickness"].get<double>(), 0.0051);
                EXPECT_EQ(fields[10], std::to_string(result["nMinThickness"].get<int>()));
                EXPECT_EQ(fields[11], std::to_string(result["nMaxThickness"].get<int>()));
            }
        }
        // There must be no rows beyond those of the surveyed directions.
        EXPECT_EQ(nRow, lines.size());
    }
}

}  // namespace
