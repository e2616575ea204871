#include "common/AtomicFile.h"
#include "common/TempFileCleanup.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>

namespace ferrolens {
namespace {

using namespace ferrolens::test;
namespace fs = std::filesystem;

const std::string kOlder = ".ferrolens-0badf00d.tmp";

// In a child process: the cleanup installed (after `prepare`), a file half written, then
// `nSignal` raised. Returns the child's wait status.
template <typename Prepare>
int SignalDuringWrite(const fs::path& target, int nSignal, Prepare prepare)
{
    const pid_t child = ::fork();
    if (child == 0) {
        prepare();
        InstallTempFileCleanup();
        CAtomicFile file(target);
        if (!file.Open().IsOk())
            ::_exit(10);
        file.Stream() << "half of the new";
        file.Stream().flush();
        ::raise(nSignal);
        // Still here when the signal is ignored: the write goes on to its end.
        file.Stream() << " bytes";
        ::_exit(file.Commit().IsOk() ? 0 : 11);
    }
    int nStatus = 0;
    ::waitpid(child, &nStatus, 0);
    return nStatus;
}

TEST(TempFileCleanup, SignalsThatEndTheProgramRemoveItsTemporaryFile)
{
    for (const int nSignal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(nSignal);
        CScratchFolder folder;
        const fs::path target = folder / "job.rbl";
        WriteFileBytes(target, "old");
        WriteFileBytes(folder / kOlder, "left over by a killed program");

        const int nStatus = SignalDuringWrite(target, nSignal, [] {});

        // Ended by the signal itself, as a caller (a shell) expects to see.
        ASSERT_TRUE(WIFSIGNALED(nStatus)) << "status " << nStatus;
        EXPECT_EQ(WTERMSIG(nStatus), nSignal);
        EXPECT_EQ(ReadFileBytes(target), "old");
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{kOlder, "job.rbl"}));
    }
}

TEST(TempFileCleanup, IgnoredSignalStaysIgnored)
{
    CScratchFolder folder;
    const fs::path target = folder / "job.rbl";
    WriteFileBytes(target, "old");

    // As under nohup: a hang-up must not end the save.
    const int nStatus = SignalDuringWrite(target, SIGHUP, [] { ::signal(SIGHUP, SIG_IGN); });

    ASSERT_TRUE(WIFEXITED(nStatus)) << "status " << nStatus;
    EXPECT_EQ(WEXITSTATUS(nStatus), 0);
    EXPECT_EQ(ReadFileBytes(target), "half of the new bytes");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"job.rbl"});
}

}  // namespace
}  // namespace ferrolens
#endif
