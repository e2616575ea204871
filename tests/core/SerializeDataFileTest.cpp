/*
 * Tests SerializeDataFile, which loads a data file into a CGJDataCenterRC when its flag is false
 * and saves the center over the file when it is true. It returns an St_IoResult that carries a
 * status, the path, a detail text and, for refused members, the member index. Files are built with
 * the CRblFile helpers in a CScratchFolder, written to disk, then loaded or overwritten. The tests
 * check a normal load, a cut file that still loads with a warning, and paths that cannot be
 * opened. They also check saves that replace the file without leaving a temporary file and keep
 * its permissions, a save refused by an invalid member number that leaves the old bytes, and saves
 * whose target cannot be created.
 */
#include "datafile/SerializeDataFile.h"
#include "support/RblBuilder.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

namespace ferrolens {
namespace {

using namespace ferrolens::test;
namespace fs = std::filesystem;

// The first member gets number bytes 1 to 6, and the load test expects them back as "123456". The
// second member is a waveform member with a single sample, so the file has one member of each
// kind.
std::string TwoMemberFile()
{
    CRblFile file;
    file.AddMember().Header().numberBytes = {1, 2, 3, 4, 5, 6};
    file.Member(0).XHeader(2, "first").Dot(31).Dot(32);
    St_RblMemberHeader waveform;
    waveform.numberBytes = {0x23, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    waveform.nDetectTypeByte = 0x03;
    file.AddMember(waveform).WaveHeader(4, 1).Samples({{{20, 'A', 0xFF, 0x01}}});
    return file.Bytes();
}

// Only the member number is set. The save tests use this to reach the number check, where "OK1"
// passes and the eight-character "TOOLONG7" is refused.
CGJDataCenterRC CenterWithNumbers(std::vector<std::string> numbers)
{
    CGJDataCenterRC center = MakeTestCenter();
    for (std::string& number : numbers) {
        St_GJData member;
        member.strGJNum = std::move(number);
        center.vecGJData.push_back(std::move(member));
    }
    return center;
}

TEST(SerializeDataFile, ReadsAFileIntoTheCenter)
{
    CScratchFolder folder;
    const fs::path path = folder / "job.rbl";
    WriteFileBytes(path, TwoMemberFile());
    CGJDataCenterRC center = MakeTestCenter();

    // false selects loading, so the file is read into the center rather than written.
    const St_IoResult result = SerializeDataFile(path, false, center);

    EXPECT_TRUE(result.IsOk()) << result.Message();
    ASSERT_EQ(center.vecGJData.size(), 2u);
    EXPECT_EQ(center.vecGJData[0].strGJNum, "123456");
    EXPECT_EQ(center.vecGJData[1].strGJNum, "Z");
    EXPECT_EQ(center.vecGJData[1].vecLines.at(0).vecPoints.at(0).nSignal, 510);
}

TEST(SerializeDataFile, CutFileIsReadWithAWarningThatNamesThePath)
{
    CScratchFolder folder;
    const fs::path path = folder / "cut.rbl";
    // The cut leaves a size that is not a whole number of blocks. The load still returns both
    // members, and the status is a warning that names the path.
    WriteFileBytes(path, TwoMemberFile().substr(0, 4096 + 16384 + 300));
    CGJDataCenterRC center = MakeTestCenter();

    const St_IoResult result = SerializeDataFile(path, false, center);

    EXPECT_EQ(result.eStatus, EIoStatus::SizeNotWholeBlocks);
    EXPECT_TRUE(result.IsWarning());
    EXPECT_EQ(result.strPath, path.string());
    EXPECT_EQ(center.vecGJData.size(), 2u);
}

TEST(SerializeDataFile, MissingFileOrAFolderCannotBeOpened)
{
    CScratchFolder folder;
    // A missing file and a folder path both must fail as CannotOpen, name the path in the message,
    // and add no members.
    const fs::path paths[] = {folder / "missing.rbl", folder.Path()};
    for (const fs::path& path : paths) {
        SCOPED_TRACE(path.string());
        CGJDataCenterRC center = MakeTestCenter();
        const St_IoResult result = SerializeDataFile(path, false, center);
        EXPECT_EQ(result.eStatus, EIoStatus::CannotOpen);
        EXPECT_TRUE(result.IsFailure());
        EXPECT_NE(result.Message().find(path.string()), std::string::npos) << result.Message();
        EXPECT_TRUE(center.vecGJData.empty());
    }
}

TEST(SerializeDataFile, SaveReplacesTheFileAndLeavesNoTemporaryFile)
{
    CScratchFolder folder;
    const fs::path path = folder / "job.rbl";
    WriteFileBytes(path, TwoMemberFile());
    CGJDataCenterRC center = MakeTestCenter();
    ASSERT_TRUE(SerializeDataFile(path, false, center).IsOk());
    // The thickness changes to 45, so the saved bytes differ from the loaded file and the reload
    // below can tell an old file from a new one.
    center.vecGJData.at(0).vecLines.at(0).vecPoints.at(0).nThickness = 45;
#ifndef _WIN32
    // These permissions are set before the save so the check after it shows that the replacing
    // file took them over.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif

    const St_IoResult result = SerializeDataFile(path, true, center);

    EXPECT_TRUE(result.IsOk()) << result.Message();
    // Only job.rbl remains in the folder, so any temporary file used during the save must be gone
    // when it returns.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"job.rbl"});
    // The saved file must be exactly what WriteRbl makes from the same center.
    EXPECT_EQ(ReadFileBytes(path), WriteRbl(center));
#ifndef _WIN32
    // The saved file keeps the permissions of the file it replaced.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
#endif
    // A fresh center loaded from the saved file must see the changed thickness.
    CGJDataCenterRC back = MakeTestCenter();
    ASSERT_TRUE(SerializeDataFile(path, false, back).IsOk());
    EXPECT_EQ(back.vecGJData.at(0).vecLines.at(0).vecPoints.at(0).nThickness, 45);
}

TEST(SerializeDataFile, RefusedSaveLeavesTheOldFileByteForByte)
{
    CScratchFolder folder;
    const fs::path path = folder / "job.rbl";
    const std::string old = TwoMemberFile();
    WriteFileBytes(path, old);
    // The second member's number is refused, so nMember in the result is 1, counting from zero.
    CGJDataCenterRC center = CenterWithNumbers({"OK1", "TOOLONG7"});

    const St_IoResult result = SerializeDataFile(path, true, center);

    EXPECT_EQ(result.eStatus, EIoStatus::InvalidMemberNumber);
    EXPECT_NE(result.Message().find(path.string()), std::string::npos) << result.Message();
    EXPECT_EQ(result.nMember, 1);
    // A refused save must leave the old file byte for byte and create no other file.
    EXPECT_TRUE(ReadFileBytes(path) == old);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"job.rbl"});
}

TEST(SerializeDataFile, SaveOverAFolderFails)
{
    CScratchFolder folder;
    const fs::path target = folder / "job.rbl";
    // The target path is an existing folder. The save must fail as CannotCreateFile and leave that
    // folder in place and empty.
    fs::create_directory(target);
    CGJDataCenterRC center = CenterWithNumbers({"1"});

    const St_IoResult result = SerializeDataFile(target, true, center);

    EXPECT_EQ(result.eStatus, EIoStatus::CannotCreateFile);
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_TRUE(fs::is_empty(target));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"job.rbl"});
}

TEST(SerializeDataFile, SaveIntoAMissingFolderFailsWithAMessage)
{
    CScratchFolder folder;
    // The parent folder does not exist. The save must fail with a detail text, and it must not
    // create the parent, as the empty scratch folder shows.
    const fs::path target = folder / "no such folder" / "job.rbl";
    CGJDataCenterRC center = CenterWithNumbers({"1"});

    const St_IoResult result = SerializeDataFile(target, true, center);

    EXPECT_EQ(result.eStatus, EIoStatus::CannotCreateFile);
    EXPECT_TRUE(result.IsFailure());
    EXPECT_FALSE(result.strDetail.empty());
    EXPECT_NE(result.Message().find(target.string()), std::string::npos) << result.Message();
    EXPECT_TRUE(folder.Names().empty());
}

#ifndef _WIN32
TEST(SerializeDataFile, SaveIntoAnUnwritableFolderFailsAndLeavesNothingBehind)
{
    CScratchFolder folder;
    const fs::path sub = folder / "locked";
    fs::create_directory(sub);
    const fs::path target = sub / "job.rbl";
    WriteFileBytes(target, "old bytes");
    // With read and execute rights only, nothing new can be created in the folder, and the old
    // file inside must stay as it was.
    fs::permissions(sub, fs::perms::owner_read | fs::perms::owner_exec);
    // A user who can still write here would not see the save refused. Rights are restored before
    // skipping so the scratch folder can still be removed.
    if (::access(sub.c_str(), W_OK) == 0) {
        fs::permissions(sub, fs::perms::owner_all);
        GTEST_SKIP() << "this user may write into a read-only folder (root), so the folder cannot refuse the save";
    }
    CGJDataCenterRC center = CenterWithNumbers({"1"});

    const St_IoResult result = SerializeDataFile(target, true, center);

    // Full rights are restored right after the save so the folder can be listed below and removed
    // afterwards, whatever the checks find.
    fs::permissions(sub, fs::perms::owner_all);
    EXPECT_EQ(result.eStatus, EIoStatus::CannotCreateFile);
    EXPECT_FALSE(result.strDetail.empty()) << result.Message();
    EXPECT_EQ(ReadFileBytes(target), "old bytes");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(sub))
        names.push_back(entry.path().filename().string());
    // Only the old file is listed, so a failed save leaves no temporary file in the folder.
    EXPECT_EQ(names, std::vector<std::string>{"job.rbl"});
}
#endif

}  // namespace
}  // namespace ferrolens
