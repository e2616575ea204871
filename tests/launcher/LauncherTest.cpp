// The launcher run as the start script runs it: in a folder holding "Config.txt" and two
// stand-in editions, small scripts that record that they were started.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

void WriteFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The file appears whole (it is moved into place) within the time, or the test fails.
std::optional<std::string> WaitForFile(const fs::path& path, std::chrono::milliseconds timeout = 10s)
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < end) {
        if (fs::exists(path))
            return ReadFile(path);
        std::this_thread::sleep_for(20ms);
    }
    return std::nullopt;
}

struct St_LauncherRun {
    int nExit = -1;
    std::string err;
    std::chrono::milliseconds elapsed{};
};

class LauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() /
                ("ferrolens-launcher-test-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // A stand-in edition: records its name, working folder, session leadership and arguments
    // in "started.txt", then runs `then`.
    void AddEdition(const std::string& folder, const std::string& name, const std::string& then = {})
    {
        fs::create_directories(m_dir / folder);
        const fs::path program = m_dir / folder / name;
        WriteFile(program, "#!/bin/sh\n"
                           "session=$(cut -d' ' -f6 /proc/$$/stat)\n"
                           "{ echo " + name + "; pwd; [ \"$session\" = $$ ] && echo leader || echo member;"
                           " printf '%s|' \"$@\"; echo; } > started.tmp && mv started.tmp started.txt\n" +
                               then);
        fs::permissions(program, fs::perms::owner_all);
    }
    void AddBothEditions()
    {
        AddEdition("E", "Ferrolens_E");
        AddEdition("C", "Ferrolens_C");
    }

    St_LauncherRun Launch(const std::string& arguments = {})
    {
        const fs::path err = m_dir / "launcher-stderr.txt";
        const std::string command = "cd '" + m_dir.string() + "' && '" + std::string(FERROLENS_LAUNCHER) + "' " +
                                    arguments + " 2>'" + err.string() + "'";
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        St_LauncherRun run;
        run.elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
        run.nExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = ReadFile(err);
        fs::remove(err);
        return run;
    }

    // The first line "started.txt" holds: the name of the edition that ran.
    std::string StartedEdition()
    {
        const std::optional<std::string> record = WaitForFile(m_dir / "started.txt");
        return record ? record->substr(0, record->find('\n')) : std::string("(none started)");
    }

    fs::path m_dir;
};

struct St_FlagCase {
    const char* szName;
    std::optional<std::string> config;  // nothing: no "Config.txt"
    const char* szEdition;
};

const St_FlagCase kFlagCases[] = {
    {"one", std::string("\x01", 1), "Ferrolens_E"},
    {"zero", std::string("\x00", 1), "Ferrolens_C"},
    {"two", std::string("\x02", 1), "Ferrolens_C"},
    {"ff", std::string("\xFF", 1), "Ferrolens_C"},
    {"one_then_more", std::string("\x01\x00\x00 English", 11), "Ferrolens_E"},
    {"zero_then_one", std::string("\x00\x01", 2), "Ferrolens_C"},
    {"ascii_one", std::string("1"), "Ferrolens_C"},  // the byte 1, not the digit
    {"empty", std::string(), "Ferrolens_E"},
    {"missing", std::nullopt, "Ferrolens_E"},
};

// The launcher lives in the build folder, the editions and "Config.txt" in its working folder:
// it looks there, not beside itself.
TEST_F(LauncherTest, TheFirstByteOfConfigChoosesTheEdition)
{
    for (const St_FlagCase& flagCase : kFlagCases) {
        SCOPED_TRACE(flagCase.szName);
        fs::remove(m_dir / "Config.txt");
        fs::remove(m_dir / "started.txt");
        AddBothEditions();
        if (flagCase.config)
            WriteFile(m_dir / "Config.txt", *flagCase.config);

        const St_LauncherRun run = Launch();
        EXPECT_EQ(run.nExit, 0) << run.err;
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(StartedEdition(), flagCase.szEdition);
        // The launcher only reads the file.
        if (flagCase.config)
            EXPECT_EQ(ReadFile(m_dir / "Config.txt"), *flagCase.config);
        else
            EXPECT_FALSE(fs::exists(m_dir / "Config.txt"));
    }
}

TEST_F(LauncherTest, AnUnreadableConfigStartsTheEnglishEdition)
{
    AddBothEditions();
    fs::create_directory(m_dir / "Config.txt");
    const St_LauncherRun run = Launch();
    EXPECT_EQ(run.nExit, 0) << run.err;
    EXPECT_EQ(StartedEdition(), "Ferrolens_E");
}

// The edition runs in the launcher's working folder, in a session of its own, with the
// launcher's arguments; the launcher does not wait for it, and its end does not end the edition.
TEST_F(LauncherTest, TheEditionRunsOnDetachedInTheWorkingFolderWithTheArguments)
{
    AddEdition("C", "Ferrolens_C",
               "i=0; while [ ! -e release ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\n"
               "touch ended.tmp && mv ended.tmp ended.txt\n");
    WriteFile(m_dir / "Config.txt", std::string("\x00", 1));

    const St_LauncherRun run = Launch("'/data/a job.rbl' second.rbl");
    EXPECT_EQ(run.nExit, 0) << run.err;
    const std::optional<std::string> record = WaitForFile(m_dir / "started.txt");
    ASSERT_TRUE(record);
    EXPECT_EQ(*record, "Ferrolens_C\n" + fs::canonical(m_dir).string() + "\nleader\n/data/a job.rbl|second.rbl|\n");
    // Still running (waiting for "release") after the launcher has ended.
    EXPECT_FALSE(fs::exists(m_dir / "ended.txt"));
    EXPECT_LT(run.elapsed, 3000ms);

    WriteFile(m_dir / "release", "");
    EXPECT_TRUE(WaitForFile(m_dir / "ended.txt"));
}

TEST_F(LauncherTest, AMissingEditionIsReportedWithAFailingStatus)
{
    AddEdition("E", "Ferrolens_E");
    WriteFile(m_dir / "Config.txt", std::string("\x00", 1));
    St_LauncherRun run = Launch();
    EXPECT_NE(run.nExit, 0);
    EXPECT_NE(run.err.find("cannot start C/Ferrolens_C in " + m_dir.string()), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;

    // Present but not executable.
    AddEdition("C", "Ferrolens_C");
    fs::permissions(m_dir / "C" / "Ferrolens_C", fs::perms::owner_read | fs::perms::owner_write);
    run = Launch();
    EXPECT_NE(run.nExit, 0);
    EXPECT_NE(run.err.find("cannot start C/Ferrolens_C"), std::string::npos) << run.err;

    std::this_thread::sleep_for(200ms);
    EXPECT_FALSE(fs::exists(m_dir / "started.txt"));
}

}  // namespace
