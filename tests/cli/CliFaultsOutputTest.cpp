// Outputs under faults: names that are not UTF-8, colliding bitmap names, folders that cannot
// be made, a stdout that cannot take the output, large outputs written as a stream.
#include "cli/CliFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

using namespace ferrolens::test;

namespace {

// "café" as a Latin-1 system writes it: not valid UTF-8, so any trip through a UTF-16 string
// would turn the 0xE9 into U+FFFD.
const std::string kCafe = "caf\xe9";

// Lists only the folder's own entries, without descending, and sorts them so a test can compare
// against a fixed vector whatever order the file system returns.
std::vector<std::string> EntriesOf(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Adds to the shared fixture a run whose stdout goes somewhere other than a capture file, for the
// tests that make stdout fail.
class CliOutputTest : public CliTest {
protected:
    // Runs with stdout sent where `redirection` says ("1>/dev/full", "1>&-"), stderr kept.
    CliRun CliWithStdout(const std::string& arguments, const std::string& redirection)
    {
        // Only stderr is captured, so run.out stays empty. The redirection follows the arguments
        // so the shell applies it to the tool itself; "1>&-" starts the tool with descriptor 1
        // already closed.
        const fs::path err = m_dir / "stderr.txt";
        const std::string command = "cd '" + m_dir.string() + "' && '" + std::string(FERROLENS_CLI) + "' " +
                                    arguments + " " + redirection + " 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        CliRun run;
        run.nExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = ReadFile(err);
        return run;
    }

    // The demo job's path, already quoted so it can be spliced into a command line.
    const std::string m_sample = Quoted(kSamples / "demo-job.rbl");
};

// --- names that are not UTF-8 -------------------------------------------------------------

TEST_F(CliOutputTest, NamesThatAreNotUtf8ReachTheFileSystemAsGiven)
{
    // Cli runs inside m_dir, so the relative name lands in the test folder. The single quotes make
    // the shell hand the name to the tool as one argument.
    ASSERT_EQ(Cli("sample -o '" + kCafe + ".rbl'").nExit, 0);
    ASSERT_TRUE(fs::is_regular_file(m_dir / (kCafe + ".rbl")));
    const std::string input = "'" + kCafe + ".rbl'";
    const CliRun info = Cli("info " + input);
    ASSERT_EQ(info.nExit, 0) << info.err;
    EXPECT_NE(info.out.find("Qualified"), std::string::npos);

    // Each expected output is a path relative to m_dir.
    struct St_Case {
        std::string arguments;
        std::string output;  // what must now exist in the working folder
    };
    // The bitmaps case makes a folder "Rebar-" plus the input's stem inside the -o folder, so that
    // inner name carries the odd byte too.
    const St_Case cases[] = {
        {"json " + input + " -o 'j" + kCafe + ".json'", "j" + kCafe + ".json"},
        {"csv " + input + " -o 'c" + kCafe + ".csv'", "c" + kCafe + ".csv"},
        {"save " + input + " -o 's" + kCafe + ".rbl'", "s" + kCafe + ".rbl"},
        {"bitmaps " + input + " -o 'b" + kCafe + "' --member 1", "b" + kCafe + "/Rebar-" + kCafe},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.output);
        const CliRun run = Cli(c.arguments);
        EXPECT_EQ(run.nExit, 0) << run.err;
        EXPECT_TRUE(fs::exists(m_dir / c.output));
    }
    // The saved copy must equal its source byte for byte, and the JSON written to a file must
    // equal what the same verb prints to stdout.
    EXPECT_EQ(ReadFile(m_dir / ("s" + kCafe + ".rbl")), ReadFile(m_dir / (kCafe + ".rbl")));
    EXPECT_EQ(ReadFile(m_dir / ("j" + kCafe + ".json")), Cli("json " + input).out);
    // Member 1's name holds a "/", which the file name carries as "_". Exactly that one bitmap
    // exists.
    EXPECT_EQ(EntriesOf(m_dir / ("b" + kCafe) / ("Rebar-" + kCafe)), (std::vector<std::string>{"三层楼板 B-C_2-3.bmp"}));
    // The summary names the folder by its bytes, and no name anywhere carries U+FFFD.
    const CliRun bitmaps = Cli("bitmaps " + input + " -o 'b" + kCafe + "' --member 1");
    // This second run writes into the folder the loop already filled; only its summary line is
    // checked.
    EXPECT_NE(bitmaps.out.find("written to b" + kCafe + "/Rebar-" + kCafe + "\n"), std::string::npos) << bitmaps.out;
    // Walks every entry under m_dir, subfolders and capture files included.
    for (const auto& entry : fs::recursive_directory_iterator(m_dir))
        EXPECT_EQ(entry.path().string().find("\xef\xbf\xbd"), std::string::npos) << entry.path();
}

// Had both odd bytes become one replacement character, both outputs would share a path and the
// second would overwrite the first. Writing different samples lets each content check catch that.
TEST_F(CliOutputTest, TwoNamesThatDifferInABadByteAreTwoFiles)
{
    const std::string first = "'" + kCafe + ".json'";
    // Differs from kCafe only in its last byte.
    const std::string second = "'caf\xe8.json'";
    ASSERT_EQ(Cli("json " + m_sample + " -o " + first).nExit, 0);
    ASSERT_EQ(Cli("json " + Quoted(kSamples / "precast-yard.rbl") + " -o " + second).nExit, 0);
    EXPECT_EQ(ReadFile(m_dir / (kCafe + ".json")), Cli("json " + m_sample).out);
    EXPECT_EQ(ReadFile(m_dir / "caf\xe8.json"), Cli("json " + Quoted(kSamples / "precast-yard.rbl")).out);
}

TEST_F(CliOutputTest, MessagesNameTheBytesAsGiven)
{
    struct St_Case {
        std::string arguments;
        std::string message;
    };
    // "plain" is a regular file, so no path beneath it can be created.
    WriteFile(m_dir / "plain", "a file");
    // The first case opens an input that does not exist; the other two try to create files under
    // the plain file.
    const St_Case cases[] = {
        {"info 'n" + kCafe + ".rbl'", "error: n" + kCafe + ".rbl: cannot open the file"},
        {"json " + m_sample + " -o 'plain/" + kCafe + ".json'", "error: plain/" + kCafe + ".json: cannot create the file"},
        {"save " + m_sample + " -o 'plain/" + kCafe + ".rbl'", "error: plain/" + kCafe + ".rbl: cannot create the file"},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CliRun run = Cli(c.arguments);
        // Failures exit 1, unlike the usage errors that exit 2.
        EXPECT_EQ(run.nExit, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// --- bitmaps --------------------------------------------------------------------------------

TEST_F(CliOutputTest, BitmapCountIsTheNumberOfFilesWhenNamesCollide)
{
    // The same file twice: 18 members, two of each name.
    const CliRun run = Cli("bitmaps " + m_sample + " " + m_sample + " -o images");
    // 18 files come from the 9 members read twice.
    ASSERT_EQ(run.nExit, 0) << run.err;
    const fs::path folder = m_dir / "images" / "Rebar-demo-job";
    const std::vector<std::string> names = EntriesOf(folder);
    EXPECT_EQ(names.size(), 18u);
    EXPECT_EQ(run.out, "18 bitmaps written to images/Rebar-demo-job\n");
    // The second file of a given name gets " (2)" before its extension, so the summary count
    // matches the files on disk.
    EXPECT_TRUE(std::find(names.begin(), names.end(), "三层楼板 B-C_2-3 (2).bmp") != names.end());
    for (const std::string& name : names)
        EXPECT_EQ(fs::file_size(folder / name), 1170054u) << name;
}

TEST_F(CliOutputTest, BitmapFolderThatCannotBeMadeSaysWhyWithItsPath)
{
    WriteFile(m_dir / "plain", "a file");
    // Creating plain/images/Rebar-demo-job fails because a component of the path is a file. The
    // expected text comes from std::make_error_code, so it matches this platform's message for
    // that error.
    const CliRun run = Cli("bitmaps " + m_sample + " -o plain/images");
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.err.find("error: plain/images/Rebar-demo-job: cannot create the folder: " +
                           std::make_error_code(std::errc::not_a_directory).message() + "\n"),
              std::string::npos)
        << run.err;
    // A failed run prints nothing to stdout.
    EXPECT_EQ(run.out, "");
}

// --- stdout that cannot take the output -----------------------------------------------------

TEST_F(CliOutputTest, LostStandardOutputFailsEveryVerbThatWritesThere)
{
    struct St_Sink {
        const char* redirection;
        std::errc reason;
    };
    // /dev/full opens but fails every write for lack of space; "1>&-" closes descriptor 1, so
    // writes fail with a bad descriptor.
    const St_Sink sinks[] = {{"1>/dev/full", std::errc::no_space_on_device},
                             {"1>&-", std::errc::bad_file_descriptor}};
    // Each verb here writes to stdout. JSON and CSV go there with no -o or with "-o -", bitmaps
    // prints a summary line, and --help prints its text.
    const std::string verbs[] = {"info " + m_sample, "json " + m_sample, "json " + m_sample + " -o -",
                                 "csv " + m_sample + " -o -", "bitmaps " + m_sample + " -o images --member 1",
                                 "--help"};
    for (const St_Sink& sink : sinks) {
        for (const std::string& verb : verbs) {
            SCOPED_TRACE(verb + " " + sink.redirection);
            const CliRun run = CliWithStdout(verb, sink.redirection);
            // Exit 1 is required even for --help, which otherwise exits 0.
            EXPECT_EQ(run.nExit, 1);
            EXPECT_NE(run.err.find("error: writing to standard output failed: " +
                                   std::make_error_code(sink.reason).message()),
                      std::string::npos)
                << run.err;
        }
    }
}

TEST_F(CliOutputTest, ClosedStandardOutputDoesNotHarmOutputsToFiles)
{
    // A closed descriptor 1 must not become the output file, nor fail a verb that writes
    // nothing to stdout.
    const CliRun json = CliWithStdout("json " + m_sample + " -o out.json", "1>&-");
    EXPECT_EQ(json.nExit, 0) << json.err;
    EXPECT_EQ(ReadFile(m_dir / "out.json"), Cli("json " + m_sample).out);
    const CliRun save = CliWithStdout("save " + m_sample + " -o out.rbl", "1>&-");
    EXPECT_EQ(save.nExit, 0) << save.err;
    EXPECT_EQ(ReadFile(m_dir / "out.rbl"), ReadFile(kSamples / "demo-job.rbl"));
    // save writes nothing to stdout, so it must not complain about it either.
    EXPECT_TRUE(save.err.empty()) << save.err;
}

// --- outputs streamed to their file -----------------------------------------------------------

TEST_F(CliOutputTest, OutputFilesHoldWhatStandardOutputGets)
{
    // Reading two samples at once gives a larger output.
    const std::string both = m_sample + " " + Quoted(kSamples / "floor-2-site-members.rbl");
    ASSERT_EQ(Cli("json " + both + " -o out.json").nExit, 0);
    // csv goes to stdout only with "-o -", since csv without -o is a usage error.
    ASSERT_EQ(Cli("csv " + both + " -o out.csv").nExit, 0);
    EXPECT_EQ(ReadFile(m_dir / "out.json"), Cli("json " + both).out);
    EXPECT_EQ(ReadFile(m_dir / "out.csv"), Cli("csv " + both + " -o -").out);
    // Cli leaves stdout.txt and stderr.txt in m_dir, so those two plus the outputs are all that
    // may remain.
    EXPECT_EQ(EntriesOf(m_dir), (std::vector<std::string>{"out.csv", "out.json", "stderr.txt", "stdout.txt"}))
        << "no temporary file is left";

    // A file in the way of the output keeps its bytes when the output cannot replace it.
    fs::create_directories(m_dir / "taken.json");
    // A folder named taken.json cannot be replaced by a file. The run exits 1, names the path, and
    // the folder survives.
    const CliRun run = Cli("json " + both + " -o taken.json");
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.err.find("taken.json"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_directory(m_dir / "taken.json"));
}

}  // namespace
