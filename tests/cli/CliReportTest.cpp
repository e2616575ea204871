/*
 * Exercises the report verb end to end. Each format in kReportFormats is written under its
 * extension and must open with the matching document class. An existing file is replaced only with
 * --force, and never while a lock file sits beside it. Missing or damaged templates must leave no
 * output behind.
 */
#include "CliFixture.h"

#include "reports/ExcelWorkbook.h"
#include "reports/ReportFormats.h"
#include "reports/WordDocument.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

namespace ferrolens::test {
namespace {

const std::string kDemo = "'" + (kSamples / "demo-job.rbl").string() + "'";

TEST_F(CliTest, ReportWritesEveryFormatWithItsExtension)
{
    for (const St_ReportFormat& format : kReportFormats) {
        const std::string name(format.strName);
        SCOPED_TRACE(name);
        const CliRun run = Cli("report " + kDemo + " --format " + name + " -o " + name);
        ASSERT_EQ(run.nExit, 0) << run.err;
        // -o gives only a stem, and the tool appends the format's extension from ReportExtension.
        const fs::path written = m_dir / (name + std::string(ReportExtension(format)));
        EXPECT_EQ(run.out, name + " report written to " + written.filename().string() + "\n");
        // Word formats are opened with CWordDocument; every other kind is opened as a workbook.
        if (format.eKind == EReportKind::Word) {
            CWordDocument document;
            EXPECT_TRUE(document.OpenFile(written).IsOk());
        } else {
            CExcelWorkbook workbook;
            EXPECT_TRUE(workbook.OpenFile(written).IsOk());
        }
    }
}

TEST_F(CliTest, ReportReplacesAnExistingFileOnlyWithForce)
{
    // Without --force an existing file is refused and keeps its "old" bytes.
    WriteFile(m_dir / "r.docx", "old");
    CliRun run = Cli("report " + kDemo + " --format Report4 -o r.docx");
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.err.find("already exists"), std::string::npos) << run.err;
    EXPECT_EQ(ReadFile(m_dir / "r.docx"), "old");

    // Held open by an office program: refused even with --force.
    WriteFile(m_dir / ".~lock.r.docx#", "lock");
    // The lock file beside r.docx makes even --force refuse; it is removed before the last run.
    run = Cli("report " + kDemo + " --format Report4 -o r.docx --force");
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.err.find("The file is occupied, please close the file first!"), std::string::npos) << run.err;
    fs::remove(m_dir / ".~lock.r.docx#");

    run = Cli("report " + kDemo + " --format Report4 -o r.docx --force");
    ASSERT_EQ(run.nExit, 0) << run.err;
    EXPECT_NE(ReadFile(m_dir / "r.docx"), "old");
}

TEST_F(CliTest, ReportFailuresLeaveNothingBehind)
{
    fs::create_directory(m_dir / "empty");
    // An empty templates folder has no template for the format, and the message names the missing
    // file.
    CliRun run = Cli("report " + kDemo + " --format ExcelE -o r --templates empty");
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.err.find("ExcelE.xlsx"), std::string::npos) << run.err;

    fs::create_directory(m_dir / "damaged");
    WriteFile(m_dir / "damaged" / "Report2.docx", "PK not really");
    run = Cli("report " + kDemo + " --format Report2 -o r --templates damaged");
    EXPECT_EQ(run.nExit, 1);
    EXPECT_NE(run.err.find("Report2.docx"), std::string::npos) << run.err;

    // After both failures, only the two template folders and the fixture's capture files remain,
    // so no partial report was left.
    EXPECT_EQ(EntryNames(m_dir), (std::vector<std::string>{"damaged", "empty", "stderr.txt", "stdout.txt"}));
    // An unrecognised format name is a usage error.
    EXPECT_EQ(Cli("report " + kDemo + " --format Report5 -o r").nExit, 2);
}

}  // namespace
}  // namespace ferrolens::test
