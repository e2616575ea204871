// Outputs of the command-line tool when the disk, the permissions or a signal get in the way.
#include "cli/CliFixture.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace ferrolens::test;

namespace {

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// Our temporary files in a folder.
std::vector<std::string> TempNames(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // The names are matched by prefix and by a ".tmp" suffix; the length check keeps substr in
        // range.
        if (name.rfind(".ferrolens-", 0) == 0 && name.size() > 4 && name.substr(name.size() - 4) == ".tmp")
            names.push_back(name);
    }
    return names;
}

// The demo job read `nCopies` times: 9 members a copy.
std::string DemoJobTimes(int nCopies)
{
    std::string files;
    for (int i = 0; i < nCopies; ++i)
        files += "'" + (kSamples / "demo-job.rbl").string() + "' ";
    return files;
}

TEST_F(CliTest, OutputOnAFullDiskFailsWithTheReasonAndKeepsTheOldFile)
{
    struct St_Verb {
        const char* szVerb;
        const char* szName;
    };
    const std::string small = Quoted(kSamples / "precast-yard.rbl");
    // 12 copies of 9 members.
    const std::string large = DemoJobTimes(12);  // 108 members
    for (const St_Verb& verb : {St_Verb{"print", "job.pdf"}, St_Verb{"save", "job.rbl"}}) {
        SCOPED_TRACE(verb.szVerb);
        const std::string command = std::string(verb.szVerb) + " ";
        ASSERT_EQ(Cli(command + large + "-o " + verb.szName).nExit, 0);
        // The file size in disk pages, rounded up: a size of 2.5 pages gives 3.
        const std::uint64_t nPages = (fs::file_size(m_dir / verb.szName) + CSmallDisk::kPageBytes - 1) / CSmallDisk::kPageBytes;
        // Full early, or only the last page finds no room: the end of the file is written when
        // the file is finished, after every page of the printout has been drawn.
        for (const std::uint64_t nFree : {nPages / 4, nPages - 1}) {
            SCOPED_TRACE(nFree);
            // A 4 MiB disk; the test is skipped where it cannot be mounted.
            CSmallDisk disk(4 * 1024 * 1024);
            if (!disk.IsMounted())
                GTEST_SKIP() << disk.Problem();
            const fs::path target = disk / verb.szName;
            // A small job is written first, so there is an old file to compare against.
            ASSERT_EQ(Cli(command + small + " -o " + Quoted(target)).nExit, 0);
            const std::string old = ReadFile(target);
            ASSERT_TRUE(disk.LeaveFreePages(nFree));

            const CliRun run = Cli(command + large + "-o " + Quoted(target));

            EXPECT_EQ(run.nExit, 1);
            // The message must give the path, the operation and the system's reason.
            EXPECT_TRUE(Contains(run.err, target.string() + ": writing the file failed: No space left on device"))
                << run.err;
            EXPECT_TRUE(run.out.empty()) << run.out;
            EXPECT_TRUE(ReadFile(target) == old);
            // The failed write must leave no temporary file on the disk.
            EXPECT_TRUE(TempNames(disk.Path()).empty());
        }
    }
}

TEST_F(CliTest, WriteProtectedOutputsAreRefused)
{
    const std::string sample = Quoted(kSamples / "demo-job.rbl");
    // This is where the bitmaps verb writes member 1 of the demo job, so that file is made
    // read-only beforehand.
    const fs::path bitmap = m_dir / "images" / "Rebar-demo-job" / "三层楼板 B-C_2-3.bmp";
    fs::create_directories(bitmap.parent_path());
    struct St_Case {
        std::string strArguments;
        fs::path target;
    };
    const std::vector<St_Case> cases = {
        {"save " + sample + " -o job.rbl", m_dir / "job.rbl"},
        {"json " + sample + " -o job.json", m_dir / "job.json"},
        {"csv " + sample + " -o job.csv", m_dir / "job.csv"},
        {"print " + sample + " -o job.pdf", m_dir / "job.pdf"},
        {"bitmaps " + sample + " --member 1 -o images", bitmap},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.strArguments);
        WriteFile(c.target, "old");
        // Read permission only, for everyone.
        fs::permissions(c.target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

        const CliRun run = Cli(c.strArguments);

        EXPECT_EQ(run.nExit, 1);
        EXPECT_TRUE(Contains(run.err, c.target.filename().string() + ": cannot replace the file")) << run.err;
        EXPECT_TRUE(Contains(run.err, "the file is read-only")) << run.err;
        EXPECT_EQ(ReadFile(c.target), "old");
        // A refused replacement must leave no temporary file next to the target.
        EXPECT_TRUE(TempNames(c.target.parent_path()).empty());
    }
}

TEST_F(CliTest, SaveToASymbolicLinkReplacesTheFileItNames)
{
    const std::string sample = Quoted(kSamples / "demo-job.rbl");
    fs::create_directory(m_dir / "jobs");
    WriteFile(m_dir / "jobs" / "site.rbl", ReadFile(kSamples / "precast-yard.rbl"));
    // A relative link in the working folder pointing into jobs.
    fs::create_symlink("jobs/site.rbl", m_dir / "site.rbl");

    ASSERT_EQ(Cli("save " + sample + " -o site.rbl").nExit, 0);

    // The link itself stays, and the file it names gets the new content.
    EXPECT_TRUE(fs::is_symlink(m_dir / "site.rbl"));
    EXPECT_TRUE(ReadFile(m_dir / "jobs" / "site.rbl") == ReadFile(kSamples / "demo-job.rbl"));
}

TEST_F(CliTest, OutputNamesUpToTheFileNameLimitAreWritten)
{
    const std::string sample = Quoted(kSamples / "demo-job.rbl");
    for (const std::size_t nLength : {241u, 255u}) {
        SCOPED_TRACE(nLength);
        // For example, 255 gives 251 'j' characters followed by ".rbl".
        const std::string name = std::string(nLength - 4, 'j') + ".rbl";
        const CliRun run = Cli("save " + sample + " -o " + name);
        EXPECT_EQ(run.nExit, 0) << run.err;
        EXPECT_TRUE(ReadFile(m_dir / name) == ReadFile(kSamples / "demo-job.rbl"));
    }
}

TEST_F(CliTest, TerminatedPrintRemovesItsTemporaryFileOnly)
{
    const fs::path target = m_dir / "job.pdf";
    WriteFile(target, "old");
    // A temporary file of another run, which must survive this one.
    const std::string older = ".ferrolens-0badf00d.tmp";
    WriteFile(m_dir / older, "left over by a killed program");
    // A printout long enough (over a second) to be caught in the middle.
    std::vector<std::string> arguments = {FERROLENS_CLI, "print"};
    // 24 copies of the demo job, 216 members.
    for (int i = 0; i < 24; ++i)
        arguments.push_back((kSamples / "demo-job.rbl").string());
    arguments.insert(arguments.end(), {"-o", target.string()});
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const std::string output = (m_dir / "output.txt").string();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child sends both of its outputs to one file, to be shown if the test fails.
        const int nFd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(nFd, STDOUT_FILENO);
        ::dup2(nFd, STDERR_FILENO);
        ::signal(SIGTERM, SIG_DFL);
        if (::chdir(m_dir.c_str()) == 0)
            ::execv(FERROLENS_CLI, argv.data());
        ::_exit(127);
    }
    bool bSeen = false;
    for (int nWait = 0; nWait < 60000 && !bSeen; ++nWait) {
        // Two names means the print's own temporary file has appeared beside the older one;
        // polling waits about a minute at most.
        bSeen = TempNames(m_dir).size() == 2;
        if (!bSeen)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::kill(child, SIGTERM);
    int nStatus = 0;
    ::waitpid(child, &nStatus, 0);

    ASSERT_TRUE(bSeen) << "the print never made its temporary file: " << ReadFile(output);
    // The print must have been stopped by the signal, not have finished first.
    ASSERT_TRUE(WIFSIGNALED(nStatus)) << "the print ended before it was terminated: " << ReadFile(output);
    EXPECT_EQ(WTERMSIG(nStatus), SIGTERM);
    EXPECT_EQ(ReadFile(target), "old");
    // Only the print's own temporary file is removed; the older one remains.
    EXPECT_EQ(TempNames(m_dir), std::vector<std::string>{older});
}

}  // namespace
