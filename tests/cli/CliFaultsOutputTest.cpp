// Outputs under faults: a stdout that cannot take the output, large outputs written as a stream.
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

std::vector<std::string> EntriesOf(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class CliOutputTest : public CliTest {
protected:
    // Runs with stdout sent where `redirection` says ("1>/dev/full", "1>&-"), stderr kept.
    CliRun CliWithStdout(const std::string& arguments, const std::string& redirection)
    {
        const fs::path err = m_dir / "stderr.txt";
        const std::string command = "cd '" + m_dir.string() + "' && '" + std::string(FERROLENS_CLI) + "' " +
                                    arguments + " " + redirection + " 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        CliRun run;
        run.nExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = ReadFile(err);
        return run;
    }

    const std::string m_sample = Quoted(kSamples / "demo-job.rbl");
};

// --- stdout that cannot take the output -----------------------------------------------------

TEST_F(CliOutputTest, LostStandardOutputFailsEveryVerbThatWritesThere)
{
    struct St_Sink {
        const char* redirection;
        std::errc reason;
    };
    const St_Sink sinks[] = {{"1>/dev/full", std::errc::no_space_on_device},
                             {"1>&-", std::errc::bad_file_descriptor}};
    const std::string verbs[] = {"info " + m_sample, "json " + m_sample, "json " + m_sample + " -o -",
                                 "csv " + m_sample + " -o -", "bitmaps " + m_sample + " -o images --member 1",
                                 "--help"};
    for (const St_Sink& sink : sinks) {
        for (const std::string& verb : verbs) {
            SCOPED_TRACE(verb + " " + sink.redirection);
            const CliRun run = CliWithStdout(verb, sink.redirection);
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
    EXPECT_TRUE(save.err.empty()) << save.err;
}

// --- outputs streamed to their file -----------------------------------------------------------

TEST_F(CliOutputTest, OutputFilesHoldWhatStandardOutputGets)
{
    const std::string both = m_sample + " " + Quoted(kSamples / "floor-2-site-members.rbl");
    ASSERT_EQ(Cli("json " + both + " -o out.json").nExit, 0);
    ASSERT_EQ(Cli("csv " + both + " -o out.csv").nExit, 0);
    EXPECT_EQ(ReadFile(m_dir / "out.json"), Cli("json " + both).out);
    EXPECT_EQ(ReadFile(m_dir / "out.csv"), Cli("csv " + both + " -o -").out);
    EXPECT_EQ(EntriesOf(m_dir), (std::vector<std::string>{"out.csv", "out.json", "stderr.txt", "stdout.txt"}))
        << "no temporary file is left";

    // A file in the way of the output keeps its bytes when the output cannot replace it.
    fs::create_directories(m_dir / "taken.json");
    const CliRun run = Cli("json " + both + " -o taken.json");
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.err.find("taken.json"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::is_directory(m_dir / "taken.json"));
}

}  // namespace
