// The settings file as editors other than ours leave it.
#include "cli/CliFixture.h"
#include "support/Utf16Bytes.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <utility>

using namespace ferrolens::test;

namespace {

// Each of the four files differs only in encoding and line ending, and each must select the -2 to
// 3 window. Named RCCONFIG.ini, it is picked up from the working folder without --settings.
TEST_F(CliTest, SettingsFileInAnyLineEndOrEncodingChoosesTheWindow)
{
    const std::string sample = Quoted(kSamples / "demo-job.rbl");
    // Utf16Bytes gets false for the little-endian case and true for the big-endian one, matching
    // their labels.
    const std::pair<const char*, std::string> files[] = {
        {"UTF-8, CR", "[Options]\rstrSiteBUpDev=-2\rstrSiteBDownDev=3\r"},
        {"UTF-8 with BOM", "\xEF\xBB\xBF[Options]\r\nstrSiteBUpDev=-2\r\nstrSiteBDownDev=3\r\n"},
        {"UTF-16LE", Utf16Bytes(u"\uFEFF[Options]\r\nstrSiteBUpDev=-2\r\nstrSiteBDownDev=3\r\n", false)},
        {"UTF-16BE, CR", Utf16Bytes(u"\uFEFF[Options]\rstrSiteBUpDev=-2\rstrSiteBDownDev=3\r", true)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        WriteFile(m_dir / "RCCONFIG.ini", bytes);
        const CliRun run = Cli("json " + sample);
        ASSERT_EQ(run.nExit, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const auto json = nlohmann::json::parse(run.out);
        EXPECT_EQ(json["members"][0]["nLowerDeviation"], -2);
        EXPECT_EQ(json["members"][0]["nUpperDeviation"], 3);
        EXPECT_GT(json["members"][0]["fQualifiedRateX"].get<float>(), 0.0f);
        // The file is only read.
        EXPECT_EQ(ReadFile(m_dir / "RCCONFIG.ini"), bytes);
    }
}

TEST_F(CliTest, SettingsFileThatIsNotTextIsUsedWithAWarningNamingIt)
{
    const std::string sample = Quoted(kSamples / "demo-job.rbl");
    // What can be read is used.
    WriteFile(m_dir / "odd.ini", std::string("[Options]\r\nstrSiteBUpDev=-2\r\nstrSiteBDownDev=3\r\n\0\0", 50));
    // The count of 50 keeps the two NULs after the 48 text bytes, so the warning points at byte
    // 48, the first NUL. The lines before it still apply.
    CliRun run = Cli("--settings odd.ini json " + sample);
    ASSERT_EQ(run.nExit, 0) << run.err;
    EXPECT_NE(run.err.find("warning: settings file odd.ini: not UTF-8 or UTF-16 text at byte 48"), std::string::npos)
        << run.err;
    auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["members"][0]["nLowerDeviation"], -2);
    EXPECT_EQ(json["members"][0]["nUpperDeviation"], 3);

    // UTF-16 saved without a byte order mark reads as empty: the warning says why.
    WriteFile(m_dir / "RCCONFIG.ini", Utf16Bytes(u"[Options]\r\nstrSiteBUpDev=-2\r\nstrSiteBDownDev=3\r\n", false));
    // Without a byte order mark, the little-endian text starts with '[' and then a zero byte,
    // hence "byte 1". Both verbs warn.
    for (const char* verb : {"json", "info"}) {
        SCOPED_TRACE(verb);
        run = Cli(std::string(verb) + " " + sample);
        ASSERT_EQ(run.nExit, 0) << run.err;
        EXPECT_NE(run.err.find("RCCONFIG.ini: not UTF-8 or UTF-16 text at byte 1"), std::string::npos) << run.err;
    }
    // Read as empty, the file gives a 0 to 0 window, the same as a named file that does not exist.
    json = nlohmann::json::parse(Cli("json " + sample).out);
    EXPECT_EQ(json["members"][0]["nLowerDeviation"], 0);
    EXPECT_EQ(json["members"][0]["nUpperDeviation"], 0);
}

}  // namespace
