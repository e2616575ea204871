/*
 * Exercises COfficeBridge, which writes a Word or Excel report from a template as soon as it
 * opens, lets the caller fill it through a selection or worksheet, and stores it again on close.
 * Each test gets a scratch folder with fresh copies of both templates. It also gets a
 * CScriptedOfficePrompts object that answers the bridge's replace and save questions and records
 * what was shown or asked. Calls go in order: open, set the selection or worksheet, write, close.
 * Failures either throw COfficeError naming the file or return false after a prompt, and an
 * existing output is left as it was.
 */
#include "reports/OccupiedFile.h"
#include "reports/OfficeBridge.h"
#include "reports/OfficeError.h"
#include "reports/ExcelWorkbook.h"
#include "reports/ExcelWorksheet.h"
#include "reports/WordDocument.h"
#include "reports/WordSelection.h"
#include "ExcelTemplateFixture.h"
#include "WordTemplateFixture.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedOfficePrompts.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace ferrolens {
namespace {

using test::CScratchFolder;
using test::CScriptedOfficePrompts;
using test::ReadFileBytes;
using test::WriteFileBytes;

class OfficeBridgeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The templates are rewritten for every test, so a test that damages or replaces files
        // cannot affect the next one.
        WriteFileBytes(m_folder / "Word.docx", test::WordTemplateBytes());
        WriteFileBytes(m_folder / "Book.xlsx", test::ExcelTemplateBytes());
    }

    CScratchFolder m_folder;
    CScriptedOfficePrompts m_prompts;
    // m_prompts is declared before m_office, and members are built in declaration order, so the
    // prompts exist when the bridge is constructed from them.
    COfficeBridge m_office{m_prompts};
};

TEST_F(OfficeBridgeTest, WordReportIsStoredAtOnceAndAgainCompleteOnClose)
{
    const auto output = m_folder / "out.docx";
    ASSERT_TRUE(m_office.OpenWordReport(m_folder / "Word.docx", output));
    ASSERT_TRUE(std::filesystem::exists(output));
    // The bytes written at open are kept so the comparison after close shows that closing stored
    // the typed text again.
    const std::string strOpened = ReadFileBytes(output);
    m_office.SetWordSelection(m_office.WordDocument().Selection());
    m_office.WordSelection().TypeText("Filled");
    m_office.CloseWordReport();

    CWordDocument reopened;
    ASSERT_TRUE(reopened.OpenFile(output).IsOk());
    EXPECT_NE(ReadFileBytes(output), strOpened);
    EXPECT_EQ(m_office.ReportPath(), output);
    // Closing releases the selection, so a later access throws instead of reaching a closed
    // document.
    EXPECT_THROW(m_office.WordSelection(), COfficeError);  // released
    EXPECT_TRUE(m_prompts.vecShown.empty());
}

TEST_F(OfficeBridgeTest, MissingOrDamagedTemplateRaisesNamingItAndWritesNothing)
{
    WriteFileBytes(m_folder / "Damaged.xlsx", "not a zip");
    // The inner try checks that the message names the missing template, then rethrows so
    // EXPECT_THROW still sees the COfficeError.
    EXPECT_THROW(
        {
            try {
                m_office.OpenWordReport(m_folder / "Missing.docx", m_folder / "out.docx");
            } catch (const COfficeError& error) {
                EXPECT_NE(std::string(error.what()).find("Missing.docx"), std::string::npos) << error.what();
                throw;
            }
        },
        COfficeError);
    EXPECT_THROW(m_office.OpenExcelReport(m_folder / "Damaged.xlsx", m_folder / "out.xlsx"), COfficeError);
    // Neither failed open may leave an output file behind.
    EXPECT_FALSE(std::filesystem::exists(m_folder / "out.docx"));
    EXPECT_FALSE(std::filesystem::exists(m_folder / "out.xlsx"));
}

TEST_F(OfficeBridgeTest, OccupiedOutputIsRefusedWithTheMessageAndLeftAlone)
{
    const auto output = m_folder / "busy.docx";
    WriteFileBytes(output, "old");
    // A lock file named after the output marks it as occupied. Both openers then return false
    // rather than throw, show kFileOccupiedText once each, and keep "old".
    WriteFileBytes(m_folder / ".~lock.busy.docx#", "lock");
    EXPECT_FALSE(m_office.OpenWordReport(m_folder / "Word.docx", output));
    EXPECT_FALSE(m_office.OpenExcelReport(m_folder / "Book.xlsx", output));
    EXPECT_EQ(m_prompts.vecShown, (std::vector<std::string>(2, std::string(kFileOccupiedText))));
    EXPECT_EQ(ReadFileBytes(output), "old");
}

// A missing file and a free file are not occupied, a "~$" lock file beside the file makes it
// occupied, a directory of that name is not, and a file that cannot be written is.
TEST(OccupiedFile, LockFilesAndRefusedWritesCountOtherFailuresDoNot)
{
    CScratchFolder folder;
    const auto file = folder / "r.xlsx";
    EXPECT_FALSE(IsFileOccupied(file));  // missing
    WriteFileBytes(file, "x");
    EXPECT_FALSE(IsFileOccupied(file));
    WriteFileBytes(folder / "~$r.xlsx", "lock");
    EXPECT_TRUE(IsFileOccupied(file));
    std::filesystem::remove(folder / "~$r.xlsx");
    // A folder by that name cannot be opened either, but nobody holds it.
    std::filesystem::create_directory(folder / "dir.xlsx");
    EXPECT_FALSE(IsFileOccupied(folder / "dir.xlsx"));
    // Root ignores permission bits, so the read-only case is only checked for other users.
    if (::geteuid() != 0) {
        std::filesystem::permissions(file, std::filesystem::perms::owner_read);
        EXPECT_TRUE(IsFileOccupied(file));
    }
}

TEST_F(OfficeBridgeTest, ExistingWorkbookIsReplacedOnOkOnly)
{
    const auto output = m_folder / "out.xlsx";
    WriteFileBytes(output, "old");
    ASSERT_TRUE(m_office.OpenExcelReport(m_folder / "Book.xlsx", output));
    // An existing output raises exactly one replace question; with the prompts' default answer the
    // open proceeds and the stored workbook reads back.
    EXPECT_EQ(m_prompts.vecAsked, std::vector<std::string>{std::string(kReplaceWorkbookText)});
    m_office.CloseExcelReport();
    CExcelWorkbook reopened;
    EXPECT_TRUE(reopened.OpenFile(output).IsOk());
}

TEST_F(OfficeBridgeTest, CancelThenAnotherPathStoresThereCancelledDialogStoresNothing)
{
    const auto output = m_folder / "out.xlsx";
    WriteFileBytes(output, "old");
    // Refusing the replacement sends the bridge to the save dialog, whose scripted answer
    // redirects the report to other.xlsx.
    m_prompts.bReplace = false;
    m_prompts.chosenPath = m_folder / "other.xlsx";
    ASSERT_TRUE(m_office.OpenExcelReport(m_folder / "Book.xlsx", output));
    m_office.SetExcelWorksheet(m_office.ExcelWorksheets().Item(1));
    // Item (1, 1) of Range("B2") is its top-left cell, read back below as row 2, column 2.
    m_office.ExcelWorksheet().Range("B2").SetItem(1, 1, "42");
    m_office.CloseExcelReport();
    EXPECT_EQ(m_office.ReportPath(), m_folder / "other.xlsx");
    CExcelWorkbook other;
    ASSERT_TRUE(other.OpenFile(m_folder / "other.xlsx").IsOk());
    EXPECT_EQ(other.Worksheets().Item(1).CellText({2, 2}), "42");

    // Without a place to store it, nothing is built and the old file stays.
    m_prompts.chosenPath.reset();
    // The count of 2 is one save dialog per open, and the second, answered with no path, builds
    // nothing.
    EXPECT_FALSE(m_office.OpenExcelReport(m_folder / "Book.xlsx", output));
    EXPECT_EQ(m_prompts.nSaveDialogs, 2);
    EXPECT_EQ(ReadFileBytes(output), "old");
}

}  // namespace
}  // namespace ferrolens
