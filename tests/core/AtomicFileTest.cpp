/*
 * Checks that CAtomicFile and WriteFileAtomically replace a file only as a whole. Bytes go to a
 * temporary file, named after a fixed pattern and placed in the folder of the file finally
 * replaced, and reach the target only through Commit. Nothing is left behind when the file is
 * abandoned or a write fails. The cases cover abandon and commit, name-length limits,
 * write-protected targets, symbolic and circular links, a full disk and the order of fsync calls.
 * The last test shares g_watchedTarget and g_syncCalls with the fsync replacement: syncs are
 * recorded only while g_watchedTarget holds a path.
 */
#include "common/AtomicFile.h"
#include "support/ScratchFolder.h"
#include "support/SmallDisk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#ifndef _WIN32
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ferrolens {
namespace {

using namespace ferrolens::test;
namespace fs = std::filesystem;

// Matches the whole name, so a name that merely contains the pattern, for instance with a further
// suffix, does not count as ours; the eight hex digits must be lowercase.
bool IsOurTempName(const std::string& name)
{
    static const std::regex pattern(R"(\.ferrolens-[0-9a-f]{8}\.tmp)");
    return std::regex_match(name, pattern);
}

// The entries of a folder that are temporary files of ours.
std::vector<std::string> TempNames(const fs::path& folder)
{
    std::vector<std::string> names = EntryNames(folder);
    names.erase(std::remove_if(names.begin(), names.end(), [](const std::string& name) { return !IsOurTempName(name); }),
                names.end());
    return names;
}

bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The leftover name fits the temporary-file pattern, so it is taken out of the count, and the open
// file must add exactly one name of its own. Abandoning and committing must both end with only the
// leftover and the target in the folder. So the file's own temporary file is removed or renamed by
// the time the object goes out of scope, and names it did not make stay.
TEST(AtomicFile, TemporaryFileIsOursSitsBesideTheTargetAndLeavesOlderOnesAlone)
{
    CScratchFolder folder;
    const fs::path target = folder / "job.rbl";
    WriteFileBytes(target, "old");
    // Left by a program that was killed: not ours to remove.
    const std::string older = ".ferrolens-0badf00d.tmp";
    WriteFileBytes(folder / older, "left over");

    // Abandon runs first: the target must still read "old" afterwards, which a commit in the first
    // pass would already have overwritten.
    for (const bool bCommit : {false, true}) {
        SCOPED_TRACE(bCommit ? "committed" : "abandoned");
        {
            CAtomicFile file(target);
            ASSERT_TRUE(file.Open().IsOk());
            file.Stream() << "new";
            std::vector<std::string> temps = TempNames(folder.Path());
            std::erase(temps, older);
            EXPECT_EQ(temps.size(), 1u);
            if (bCommit) {
                EXPECT_TRUE(file.Commit().IsOk());
            }
        }
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{older, "job.rbl"}));
        EXPECT_EQ(ReadFileBytes(target), bCommit ? "new" : "old");
    }
    EXPECT_EQ(ReadFileBytes(folder / older), "left over");
}

#ifndef _WIN32
// The cases lie below, at and one past the longest name the folder's file system allows; with a
// limit of 255 the names are 241, 255 and 256 characters long. Names at the limit must still work,
// and the temporary file's name follows the fixed pattern.
TEST(AtomicFile, NamesUpToTheFolderLimitCanBeWritten)
{
    CScratchFolder folder;
    const long nNameMax = ::pathconf(folder.Path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(nNameMax, 20);
    const std::size_t nLimit = static_cast<std::size_t>(nNameMax);
    struct St_Case {
        std::size_t nLength;
        bool bWritten;
    };
    for (const St_Case& c : {St_Case{nLimit - 14, true}, St_Case{nLimit, true}, St_Case{nLimit + 1, false}}) {
        SCOPED_TRACE(c.nLength);
        // c.nLength - 4 letters plus the four characters of ".rbl" make a name of exactly
        // c.nLength characters.
        const fs::path target = folder / (std::string(c.nLength - 4, 'n') + ".rbl");
        // A new file, then one replaced.
        for (const char* bytes : {"first", "second"}) {
            const St_IoResult result = WriteFileAtomically(target, bytes);
            EXPECT_EQ(result.IsOk(), c.bWritten) << result.Message();
            if (c.bWritten) {
                EXPECT_EQ(ReadFileBytes(target), bytes);
            } else {
                // A name past the limit is reported as CannotReplaceFile with "too long" in the
                // detail, for the first write too, when no file exists yet.
                EXPECT_EQ(result.eStatus, EIoStatus::CannotReplaceFile);
                EXPECT_TRUE(Contains(result.strDetail, "too long")) << result.Message();
            }
        }
        EXPECT_TRUE(TempNames(folder.Path()).empty());
    }
}

// The modes are read-only for everyone, owner read and execute without write, and no permission at
// all. No case is skipped for root, so the refusal is expected for every user.
TEST(AtomicFile, WriteProtectedFilesAreRefusedForEveryUser)
{
    for (const fs::perms mode : {fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read,
                                 fs::perms::owner_read | fs::perms::owner_exec, fs::perms::none}) {
        SCOPED_TRACE(static_cast<int>(mode));
        CScratchFolder folder;
        const fs::path target = folder / "job.rbl";
        WriteFileBytes(target, "old");
        fs::permissions(target, mode);

        const St_IoResult result = WriteFileAtomically(target, "new");

        EXPECT_EQ(result.eStatus, EIoStatus::CannotReplaceFile);
        EXPECT_TRUE(Contains(result.Message(), target.string())) << result.Message();
        EXPECT_TRUE(Contains(result.strDetail, "read-only")) << result.Message();
        // Gives the owner read permission back so that the mode-none case can still be read for
        // the check below.
        fs::permissions(target, fs::perms::owner_read);
        EXPECT_EQ(ReadFileBytes(target), "old");
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"job.rbl"});
    }
}

TEST(AtomicFile, SymbolicLinksAreFollowedAndStayLinks)
{
    struct St_Case {
        const char* szName;
        std::vector<std::pair<std::string, std::string>> links;  // link -> what it names, in order made
        std::string strTarget;                                   // what is written to
        std::string strReplaced;                                 // the file that gets the bytes
    };
    // Each link's text is resolved from the link's own folder. In the chain, second.rbl names
    // data/first.rbl, whose text real.rbl is read within data, so the bytes land in data/real.rbl.
    const std::vector<St_Case> cases = {
        {"link beside the file", {{"link.rbl", "real.rbl"}}, "link.rbl", "real.rbl"},
        {"link into another folder", {{"link.rbl", "data/real.rbl"}}, "link.rbl", "data/real.rbl"},
        {"link out of a folder", {{"data/link.rbl", "../real.rbl"}}, "data/link.rbl", "real.rbl"},
        {"chain of links", {{"data/first.rbl", "real.rbl"}, {"second.rbl", "data/first.rbl"}}, "second.rbl",
         "data/real.rbl"},
        {"link to a file not yet made", {{"link.rbl", "data/new.rbl"}}, "link.rbl", "data/new.rbl"},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.szName);
        CScratchFolder folder;
        fs::create_directory(folder / "data");
        WriteFileBytes(folder / "real.rbl", "old");
        WriteFileBytes(folder / "data/real.rbl", "old");
        // Both candidate files get owner read and write, so the check after the commit shows that
        // the replaced file kept its mode.
        fs::permissions(folder / "real.rbl", fs::perms::owner_read | fs::perms::owner_write);
        fs::permissions(folder / "data/real.rbl", fs::perms::owner_read | fs::perms::owner_write);
        for (const auto& [link, named] : c.links)
            fs::create_symlink(named, folder / link);
        const fs::path replaced = folder / c.strReplaced;
        const bool bExisted = fs::exists(replaced);

        CAtomicFile file(folder / c.strTarget);
        ASSERT_TRUE(file.Open().IsOk());
        // Written beside the file replaced, so that the rename stays within its file system.
        EXPECT_EQ(TempNames(replaced.parent_path()).size(), 1u);
        file.Stream() << "new";
        const St_IoResult result = file.Commit();

        EXPECT_TRUE(result.IsOk()) << result.Message();
        EXPECT_EQ(ReadFileBytes(replaced), "new");
        if (bExisted) {
            EXPECT_EQ(fs::status(replaced).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        }
        // Each link keeps its place and its text, because the rename goes onto the file the chain
        // ends at, not onto the link.
        for (const auto& [link, named] : c.links) {
            EXPECT_TRUE(fs::is_symlink(folder / link)) << link;
            EXPECT_EQ(fs::read_symlink(folder / link), named);
        }
        EXPECT_TRUE(TempNames(folder.Path()).empty());
        EXPECT_TRUE(TempNames(folder / "data").empty());
    }
}

// a.rbl and b.rbl name each other, so resolving the target never reaches a file. The write must
// fail as CannotCreateFile, leave both links as they were and add no temporary file.
TEST(AtomicFile, LinkThatLeadsInACircleIsRefused)
{
    CScratchFolder folder;
    fs::create_symlink("b.rbl", folder / "a.rbl");
    fs::create_symlink("a.rbl", folder / "b.rbl");

    const St_IoResult result = WriteFileAtomically(folder / "a.rbl", "new");

    EXPECT_EQ(result.eStatus, EIoStatus::CannotCreateFile);
    EXPECT_TRUE(Contains(result.strDetail, "symbolic links")) << result.Message();
    EXPECT_TRUE(fs::is_symlink(folder / "a.rbl"));
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"a.rbl", "b.rbl"}));
}

// With 10 or 39 pages free, 40 pages of new bytes cannot fit. Either way the failure comes out of
// Commit as WriteFailed with the system's text for a full disk, and the 5000 old bytes stay. The
// free space returns exactly to what was left, so the temporary file's pages were given back.
TEST(AtomicFile, FullDiskFailsWithTheReasonAndKeepsTheOldFile)
{
    const std::string old(5000, 'o');
    const std::string bytes(40 * CSmallDisk::kPageBytes, 'n');
    struct St_Case {
        const char* szName;
        std::uint64_t nFreePages;
    };
    // Full early: a write fails on the way. Full at the very end: only the last bytes, written
    // out when the file is committed, find no room.
    for (const St_Case& c : {St_Case{"full early", 10}, St_Case{"full at the last page", 39}}) {
        SCOPED_TRACE(c.szName);
        CSmallDisk disk(512 * 1024);
        if (!disk.IsMounted())
            GTEST_SKIP() << disk.Problem();
        const fs::path target = disk / "job.rbl";
        WriteFileBytes(target, old);
        ASSERT_TRUE(disk.LeaveFreePages(c.nFreePages));

        CAtomicFile file(target);
        ASSERT_TRUE(file.Open().IsOk());
        // In small pieces, as the data file writer and the PDF writer write.
        for (std::size_t nAt = 0; nAt < bytes.size(); nAt += 1000)
            file.Stream().write(bytes.data() + nAt, static_cast<std::streamsize>(std::min<std::size_t>(1000, bytes.size() - nAt)));
        const St_IoResult result = file.Commit();

        EXPECT_EQ(result.eStatus, EIoStatus::WriteFailed);
        EXPECT_TRUE(Contains(result.Message(), target.string())) << result.Message();
        EXPECT_TRUE(Contains(result.Message(), "No space left on device")) << result.Message();
        EXPECT_TRUE(ReadFileBytes(target) == old);
        EXPECT_TRUE(TempNames(disk.Path()).empty());
        EXPECT_EQ(disk.FreeBytes(), c.nFreePages * CSmallDisk::kPageBytes);
    }
}

// What the disk looked like at each fsync() of the program: on a folder or on a file, and
// whether the target held the new bytes by then.
struct St_SyncCall {
    bool bFolder = false;
    bool bTargetNew = false;
};

// Set only by the sync-order test, and only around its one call; while empty, fsync records
// nothing.
std::optional<fs::path> g_watchedTarget;
std::vector<St_SyncCall> g_syncCalls;

}  // namespace
}  // namespace ferrolens

// Stands in for the C library's fsync() in this test program (the core is linked in
// statically), to see the order of syncs and rename.
extern "C" int fsync(int nFd)
{
    using namespace ferrolens;
    // RTLD_NEXT finds the next fsync after this one, the C library's, looked up once; if none is
    // found, the call fails with ENOSYS.
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (g_watchedTarget) {
        struct stat info = {};
        St_SyncCall call;
        call.bFolder = ::fstat(nFd, &info) == 0 && S_ISDIR(info.st_mode);
        // Reads the target at the moment of the sync: "old" before the rename, "new" after it.
        call.bTargetNew = test::ReadFileBytes(*g_watchedTarget) == "new";
        g_syncCalls.push_back(call);
    }
    return real ? real(nFd) : (errno = ENOSYS, -1);
}

namespace ferrolens {
namespace {

// Exactly two syncs are expected: first the temporary file while the target still reads old, then
// the folder once the target reads new. Syncing the file before the rename puts its bytes on disk
// first; syncing the folder after makes the rename itself lasting.
TEST(AtomicFile, FileIsSyncedBeforeTheRenameAndItsFolderAfter)
{
    CScratchFolder folder;
    const fs::path target = folder / "job.rbl";
    WriteFileBytes(target, "old");
    g_syncCalls.clear();
    // Watching starts after the setup write and stops before the checks, so only syncs inside
    // WriteFileAtomically are recorded.
    g_watchedTarget = target;

    const St_IoResult result = WriteFileAtomically(target, "new");

    g_watchedTarget.reset();
    EXPECT_TRUE(result.IsOk()) << result.Message();
    ASSERT_EQ(g_syncCalls.size(), 2u);
    EXPECT_FALSE(g_syncCalls[0].bFolder);
    EXPECT_FALSE(g_syncCalls[0].bTargetNew);
    EXPECT_TRUE(g_syncCalls[1].bFolder);
    EXPECT_TRUE(g_syncCalls[1].bTargetNew);
}
#endif

}  // namespace
}  // namespace ferrolens
