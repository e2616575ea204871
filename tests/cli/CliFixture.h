/*
 * Gives each CLI test its own temporary folder and runs the built tool through the shell there,
 * capturing exit code, stdout and stderr as raw bytes. SetUp makes the folder before any Cli call,
 * and TearDown deletes it with everything the tool wrote. The capture files live in that same
 * folder, so folder listings in tests include them.
 */
#pragma once

// Runs ferrolens-cli as a user runs it, in a fresh folder per test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace ferrolens::test {

namespace fs = std::filesystem;

inline const fs::path kSource = FERROLENS_SOURCE_DIR;
inline const fs::path kSamples = kSource / "samples";

inline std::string ReadFile(const fs::path& path)
{
    // Binary mode keeps "\r" and NUL bytes as they are; a file that cannot be opened reads as an
    // empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline void WriteFile(const fs::path& path, std::string_view bytes)
{
    // Binary mode writes the bytes exactly as given, embedded NULs included, replacing any earlier
    // content.
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct CliRun {
    // Stays -1 when the process did not exit normally, for instance when a signal ended it.
    int nExit = -1;
    std::string out;
    std::string err;
};

// Each test works in a fresh folder, so no "RCCONFIG.ini" lying around changes the result.
class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id plus a random number keeps test processes running side by side out of
        // each other's folders.
        m_dir = fs::temp_directory_path() / ("ferrolens-cli-test-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(std::random_device{}()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    CliRun Cli(const std::string& arguments)
    {
        const fs::path out = m_dir / "stdout.txt";
        const fs::path err = m_dir / "stderr.txt";
        // cd first, so relative paths and RCCONFIG.ini resolve in the test folder. Arguments are
        // spliced unquoted, so callers quote paths with Quoted.
        const std::string command = "cd '" + m_dir.string() + "' && '" + std::string(FERROLENS_CLI) + "' " +
                                    arguments + " >'" + out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        CliRun run;
        run.nExit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = ReadFile(out);
        run.err = ReadFile(err);
        return run;
    }

    static std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

    fs::path m_dir;
};

}  // namespace ferrolens::test
