/*
 * Tests a spreadsheet engine that opens an .xlsx template, edits cell values, number formats,
 * fonts and merged blocks, copies and pastes ranges, and saves the result. Most tests save through
 * CSavedWorkbook, which serialises the workbook once and opens the same bytes twice. One copy is a
 * raw package whose XML parts are queried with XPath. The other is a workbook that reads cell
 * texts and formats back through the engine. The ExcelEngine fixture loads the shared template
 * before each test. Other tests build their own workbook, application or altered template with
 * TemplateWith.
 */
#include "ExcelTemplateFixture.h"

#include "reports/ExcelApplication.h"
#include "reports/OfficeError.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace ferrolens {
namespace {

using test::CScratchFolder;
using test::ExcelTemplateBytes;

// A saved workbook read back as XML, the way another program would see it.
class CSavedWorkbook {
public:
    // Saves the book to bytes and opens them both as a package and as a workbook, so XML checks
    // and engine read-back see identical content. EXPECT is used rather than ASSERT, so a failed
    // save is recorded while construction still finishes.
    explicit CSavedWorkbook(CExcelWorkbook& book)
    {
        std::string bytes;
        const St_IoResult saved = book.SaveBytes(bytes);
        EXPECT_TRUE(saved.IsOk()) << saved.Message();
        EXPECT_TRUE(m_package.OpenBytes(bytes, "saved").IsOk());
        EXPECT_TRUE(m_reopened.OpenBytes(bytes, "saved").IsOk());
    }
    const COoxmlPackage& Package() const { return m_package; }
    CExcelWorkbook& Reopened() { return m_reopened; }
    // Returns a fresh document on each call. A part that cannot be read gives an empty document
    // after a recorded failure.
    pugi::xml_document Xml(const char* szPart) const
    {
        pugi::xml_document doc;
        EXPECT_TRUE(m_package.ReadXml(szPart, doc).IsOk());
        return doc;
    }
    // Returns a null node when no cell carries that reference, which tests use with EXPECT_FALSE
    // to prove a cell element was removed or never written.
    pugi::xml_node Cell(const pugi::xml_document& sheet, const std::string& strRef) const
    {
        return sheet.select_node(("//c[@r='" + strRef + "']").c_str()).node();
    }
    // The formatted style record of a cell.
    pugi::xml_node Format(const pugi::xml_document& styles, pugi::xml_node cell) const
    {
        // The s attribute is a 0-based index into cellXfs, while XPath positions start at 1. For
        // example, s="1" selects xf[2], and a cell with no s reads as 0 and selects xf[1].
        const int nIndex = cell.attribute("s").as_int() + 1;
        return styles.select_node(("//cellXfs/xf[" + std::to_string(nIndex) + "]").c_str()).node();
    }

private:
    COoxmlPackage m_package;
    CExcelWorkbook m_reopened;
};

// Collects refs in document order, so comparing the vector also checks the order of the mergeCell
// elements.
std::vector<std::string> MergeRefs(const pugi::xml_document& sheet)
{
    std::vector<std::string> refs;
    for (pugi::xpath_node merge : sheet.select_nodes("//mergeCell"))
        refs.emplace_back(merge.node().attribute("ref").value());
    return refs;
}

class ExcelEngine : public ::testing::Test {
protected:
    // ASSERT inside SetUp ends the test before its body runs if the template does not open.
    void SetUp() override { ASSERT_TRUE(m_book.OpenBytes(ExcelTemplateBytes(), "ExcelE.xlsx").IsOk()); }
    CExcelWorkbook m_book;
};

// Sheet names are matched case-sensitively and positions start at 1. With two sheets, "sheet1", 0
// and 3 all fail.
TEST_F(ExcelEngine, FindsSheetsByNameAndPositionAndRejectsOthers)
{
    CExcelWorksheets& sheets = m_book.Worksheets();
    ASSERT_EQ(sheets.Count(), 2);
    EXPECT_EQ(&sheets.Item("Sheet1"), &sheets.Item(1));
    EXPECT_EQ(sheets.Item(2).Name(), "Data");

    // Runs the call and returns the COfficeError message, or "no error" so that the find below
    // misses and the expectation fails. Other exception types pass straight through.
    auto ErrorText = [](const auto& call) -> std::string {
        try {
            call();
        } catch (const COfficeError& error) {
            return error.what();
        }
        return "no error";
    };
    EXPECT_NE(ErrorText([&] { sheets.Item("sheet1"); }).find("no sheet named \"sheet1\""), std::string::npos);
    EXPECT_NE(ErrorText([&] { sheets.Item(0); }).find("no sheet 0"), std::string::npos);
    EXPECT_NE(ErrorText([&] { sheets.Item(3); }).find("no sheet 3"), std::string::npos);
    CExcelWorksheet& sheet = sheets.Item(1);
    EXPECT_NE(ErrorText([&] { sheet.Range("A0"); }).find("Range(\"A0\")"), std::string::npos);
    EXPECT_NE(ErrorText([&] { sheet.Range("A1", "M"); }).find("Range(\"A1\", \"M\")"), std::string::npos);
    // XFD1048576 is the last cell of a sheet, so item (2, 1) counted from it lies one row below
    // the sheet's end.
    EXPECT_NE(ErrorText([&] { sheet.Range("XFD1048576").SetItem(2, 1, "x"); }).find("outside the sheet"),
              std::string::npos);
    // No Copy has happened yet on this workbook, so Paste has no block to place.
    EXPECT_NE(ErrorText([&] { sheet.Paste(sheet.Range("A31")); }).find("nothing has been copied"), std::string::npos);
    // An area is given as row, column pairs: M is column 13, so A31:M60 becomes {31,1} to {60,13}.
    EXPECT_EQ(sheet.Range("A31", "M60").Area(), (St_CellArea{{31, 1}, {60, 13}}));
}

TEST_F(ExcelEngine, ItemStoresNumbersPercentagesAndTextsFromTheBlockCorner)
{
    CExcelWorksheet& sheet = m_book.Worksheets().Item("Sheet1");
    // SetItem takes a row and a column counted from 1 at the block's top-left corner, not absolute
    // sheet coordinates.
    CExcelRange block = sheet.Range("A13", "M18");
    const char* texts[] = {"12", "27.13", "-3", "95.0%", "\xCE\xA6" "10@200", "--", "Inspection", " 12", ""};
    // Nine items from A13 to I13. The tenth entry, the empty text, is not written here.
    for (int i = 0; i < 9; ++i)
        block.SetItem(1, i + 1, texts[i]);
    // Row 6, column 13 of a block whose corner is A13 is M18.
    block.SetItem(6, 13, "Page 2/2");  // M18: the far corner
    sheet.Range("B2").SetItem(1, 1, "");  // clears the template's number
    sheet.Range("L3").SetItem(1, 1, "12");  // a text cell keeps the text

    CSavedWorkbook saved(m_book);
    const auto xml = saved.Xml("xl/worksheets/sheet1.xml");
    const auto styles = saved.Xml("xl/styles.xml");
    struct St_Expect {
        const char* szRef;
        const char* szType;  // t attribute, "" for a number or no value
        const char* szValue; // <v>, or the inline text
        const char* szShown;
    };
    // Shared-text indices grow in the order of first use. The template's "Inspection" is 0, then
    // E13 is 1, F13 is 2, H13 is 3, M18 is 4 and L3 is 5. "95.0%" is stored as the number 0.95,
    // and " 12" stays text because of its leading space.
    const St_Expect expected[] = {
        {"A13", "", "12", "12"},
        {"B13", "", "27.13", "27.13"},
        {"C13", "", "-3", "-3"},
        {"D13", "", "0.95", "0.95"},
        {"E13", "s", "1", "\xCE\xA6" "10@200"},
        {"F13", "s", "2", "--"},
        {"G13", "s", "0", "Inspection"},  // the template's entry is shared
        {"H13", "s", "3", " 12"},
        {"I13", "", "", ""},
        {"M18", "s", "4", "Page 2/2"},
        {"B2", "", "", ""},
        {"L3", "s", "5", "12"},
    };
    CExcelWorksheet& reread = saved.Reopened().Worksheets().Item(1);
    for (const St_Expect& e : expected) {
        SCOPED_TRACE(e.szRef);
        const pugi::xml_node cell = saved.Cell(xml, e.szRef);
        ASSERT_TRUE(cell);
        EXPECT_STREQ(cell.attribute("t").value(), e.szType);
        EXPECT_STREQ(cell.child("v").text().get(), e.szValue);
        // Reads the shown text back through the reopened workbook, so the check covers both
        // writing and reading.
        EXPECT_EQ(reread.CellText(*ParseCellReference(e.szRef)), e.szShown);
    }
    // The percentage shows as written: one decimal.
    const int nPercentFormat = saved.Format(styles, saved.Cell(xml, "D13")).attribute("numFmtId").as_int();
    // Custom number formats in SpreadsheetML use ids from 164 up, so a new "0.0%" format must be
    // added rather than a built-in one reused.
    EXPECT_GE(nPercentFormat, 164);
    EXPECT_STREQ(styles.select_node(("//numFmt[@numFmtId='" + std::to_string(nPercentFormat) + "']").c_str())
                     .node()
                     .attribute("formatCode")
                     .value(),
                 "0.0%");
    // The new cells sit in column order between the template's A13 and M13, which keep format 1.
    std::string order;
    for (pugi::xml_node cell : xml.select_node("//row[@r='13']").node().children("c"))
        order += std::string(cell.attribute("r").value()) + " ";
    // I13 was written with the empty text and keeps an element with no value and no type, placed
    // in column order before the template's M13.
    EXPECT_EQ(order, "A13 B13 C13 D13 E13 F13 G13 H13 I13 M13 ");
    EXPECT_STREQ(saved.Cell(xml, "A13").attribute("s").value(), "1");
    const auto strings = saved.Xml("xl/sharedStrings.xml");
    // The fourth si is index 3, " 12". Its leading space survives only when it is marked
    // xml:space="preserve".
    EXPECT_STREQ(strings.select_node("//si[4]/t").node().attribute("xml:space").value(), "preserve");
    // Six unique texts match the indices 0 to 5 listed above.
    EXPECT_STREQ(strings.child("sst").attribute("uniqueCount").value(), "6");
}

TEST(ExcelEngineInline, TextsGoInlineWithoutSharedTexts)
{
    CExcelWorkbook book;
    // Passing false gives the template without a shared-text part, so new texts must be stored
    // inline.
    ASSERT_TRUE(book.OpenBytes(ExcelTemplateBytes(false), "inline").IsOk());
    book.Worksheets().Item(2).Range("C5").SetItem(1, 1, " Slab 1 ");
    CSavedWorkbook saved(book);
    EXPECT_FALSE(saved.Package().HasPart("xl/sharedStrings.xml"));
    const auto xml = saved.Xml("xl/worksheets/sheet2.xml");
    const pugi::xml_node cell = saved.Cell(xml, "C5");
    EXPECT_STREQ(cell.attribute("t").value(), "inlineStr");
    EXPECT_STREQ(cell.child("is").child("t").text().get(), " Slab 1 ");
    // Writing the value leaves the template's format 1 on C5 unchanged.
    EXPECT_STREQ(cell.attribute("s").value(), "1");
    EXPECT_EQ(saved.Reopened().Worksheets().Item(2).CellText({5, 3}), " Slab 1 ");
}

TEST_F(ExcelEngine, NumberFormatTextKeepsTextsAndTheRestOfTheFormat)
{
    CExcelWorksheet& sheet = m_book.Worksheets().Item(2);
    // "@" is the text number format, which is built-in id 49. Values written after it stay text,
    // so "007" keeps its zeros.
    sheet.Range("C5").SetNumberFormatLocal("@");
    sheet.Range("C5").SetItem(1, 1, "007");
    // Wrap text is set before the text format, and both must end up in the same xf record.
    sheet.Range("M5").SetWrapText(true);
    sheet.Range("M5").SetNumberFormatLocal("@");
    sheet.Range("M5").SetItem(1, 1, "+12           0");
    // B5 has no text format, so "007" is parsed as the number 7.
    sheet.Range("B5").SetItem(1, 1, "007");  // not a text cell: a number

    CSavedWorkbook saved(m_book);
    const auto xml = saved.Xml("xl/worksheets/sheet2.xml");
    const auto styles = saved.Xml("xl/styles.xml");
    const pugi::xml_node c5 = saved.Cell(xml, "C5");
    EXPECT_STREQ(c5.attribute("t").value(), "s");
    EXPECT_EQ(saved.Reopened().Worksheets().Item(2).CellText({5, 3}), "007");
    const pugi::xml_node c5Format = saved.Format(styles, c5);
    EXPECT_STREQ(c5Format.attribute("numFmtId").value(), "49");
    // Only the number format changes; the new xf keeps the base format's borderId.
    EXPECT_STREQ(c5Format.attribute("borderId").value(), "1");  // the template's border stays
    const pugi::xml_node m5Format = saved.Format(styles, saved.Cell(xml, "M5"));
    EXPECT_STREQ(m5Format.attribute("numFmtId").value(), "49");
    EXPECT_STREQ(m5Format.child("alignment").attribute("wrapText").value(), "1");
    EXPECT_EQ(saved.Reopened().Worksheets().Item(2).CellText({5, 13}), "+12           0");
    EXPECT_STREQ(saved.Cell(xml, "B5").child("v").text().get(), "7");
}

TEST_F(ExcelEngine, BoldAndItalicShareTheFormatsTheyCreate)
{
    CExcelWorksheet& sheet = m_book.Worksheets().Item(1);
    // Each cell gets bold and then italic. The bold step makes an intermediate format that H13 can
    // reuse later.
    for (const char* szRef : {"E13", "G13", "A13"}) {
        sheet.Range(szRef).SetItem(1, 1, "9");
        sheet.Range(szRef).Font().SetBold(true);
        sheet.Range(szRef).Font().SetItalic(true);
    }
    sheet.Range("H13").Font().SetBold(true);

    CSavedWorkbook saved(m_book);
    const auto xml = saved.Xml("xl/worksheets/sheet1.xml");
    const auto styles = saved.Xml("xl/styles.xml");
    const pugi::xml_node e13 = saved.Cell(xml, "E13");
    EXPECT_STREQ(e13.attribute("s").value(), saved.Cell(xml, "G13").attribute("s").value());
    // A13's base format has a border, so its bold-italic variant is a separate xf from that of E13
    // and G13.
    EXPECT_STRNE(e13.attribute("s").value(), saved.Cell(xml, "A13").attribute("s").value());  // A13 has a border
    EXPECT_STREQ(saved.Format(styles, saved.Cell(xml, "A13")).attribute("borderId").value(), "1");

    CExcelStyles& reread = saved.Reopened().Styles();
    for (const char* szRef : {"E13", "G13", "A13"}) {
        const int nFormat = saved.Cell(xml, szRef).attribute("s").as_int();
        EXPECT_TRUE(reread.IsBold(nFormat) && reread.IsItalic(nFormat)) << szRef;
    }
    const int nBoldOnly = saved.Cell(xml, "H13").attribute("s").as_int();
    EXPECT_TRUE(reread.IsBold(nBoldOnly));
    EXPECT_FALSE(reread.IsItalic(nBoldOnly));
    // Plain, bold, bold italic; formats: three of the template, then bold and bold italic
    // of format 0 and of format 1.
    EXPECT_EQ(styles.select_nodes("//fonts/font").size(), 3u);
    EXPECT_STREQ(styles.select_node("//fonts").node().attribute("count").value(), "3");
    // Seven xfs are the template's three plus bold and bold italic for each of two base formats.
    // H13's bold-only format therefore reuses one already made, and no eighth is added.
    EXPECT_EQ(styles.select_nodes("//cellXfs/xf").size(), 7u);
    EXPECT_STREQ(styles.select_node("//cellXfs").node().attribute("count").value(), "7");
    // b before i, as the schema orders a font's children.
    EXPECT_STREQ(styles.select_node("//fonts/font[3]").node().first_child().name(), "b");
    EXPECT_STREQ(styles.select_node("//fonts/font[3]").node().first_child().next_sibling().name(), "i");
}

TEST_F(ExcelEngine, PastedPagesRepeatValuesFormatsMergesAndRowHeights)
{
    CExcelWorksheet& sheet = m_book.Worksheets().Item("Sheet1");
    // B35 falls inside the first pasted page, A31:M60, and must be cleared because the copied
    // block has no cell at B5.
    sheet.Range("B35").SetItem(1, 1, "old");  // lies under the second page: must go
    sheet.Range("A1", "M30").Select();
    // Copy takes a snapshot. The change to A1 on the next line must not reach the pasted pages.
    sheet.Range("A1", "M30").Copy();
    sheet.Range("A1").SetItem(1, 1, "changed after the copy");
    for (int k = 1; k <= 2; ++k) {
        // k = 1 gives A31:M60 and k = 2 gives A61:M90, each a 30-row page directly below the one
        // before.
        CExcelRange page = sheet.Range("A" + std::to_string(30 * k + 1), "M" + std::to_string(30 * k + 30));
        page.Select();
        sheet.Paste(page);
    }
    sheet.Range("L33").SetItem(1, 1, "Page 2/3");

    CSavedWorkbook saved(m_book);
    const auto xml = saved.Xml("xl/worksheets/sheet1.xml");
    EXPECT_EQ(MergeRefs(xml),
              (std::vector<std::string>{"A1:M1", "D4:F4", "A31:M31", "D34:F34", "A61:M61", "D64:F64"}));
    EXPECT_STREQ(xml.select_node("//mergeCells").node().attribute("count").value(), "6");
    // The dimension grows to cover the last pasted row, 90.
    EXPECT_STREQ(xml.select_node("//dimension").node().attribute("ref").value(), "A1:M90");
    CExcelWorksheet& reread = saved.Reopened().Worksheets().Item(1);
    for (int nBase : {0, 30, 60}) {
        SCOPED_TRACE(nBase);
        EXPECT_EQ(reread.RowHeight(nBase + 1), 30.0);
        EXPECT_EQ(reread.RowHeight(nBase + 13), 20.0);
        // Row 2 has no height of its own in the template, and the paste must not invent one.
        EXPECT_EQ(reread.RowHeight(nBase + 2), std::nullopt);
        EXPECT_EQ(reread.CellText({nBase + 2, 2}), "5");
        EXPECT_EQ(reread.CellFormat({nBase + 30, 13}), 1);
        EXPECT_EQ(reread.CellFormat({nBase + 4, 5}), 1);
        // L3 is a text cell in the template, and its format is carried to L33 and L63.
        EXPECT_TRUE(saved.Reopened().Styles().IsTextFormat(reread.CellFormat({nBase + 3, 12})));
    }
    EXPECT_EQ(reread.CellText({31, 1}), "Inspection");  // the block as copied, not as changed after
    EXPECT_EQ(reread.CellText({61, 1}), "Inspection");
    EXPECT_EQ(reread.CellText({1, 1}), "changed after the copy");
    EXPECT_EQ(reread.CellText({35, 2}), "");
    EXPECT_FALSE(saved.Cell(xml, "B35"));
    // "Page 2/3" stays text because L33 took L3's text format in the paste.
    EXPECT_EQ(reread.CellText({33, 12}), "Page 2/3");  // a text cell of the copy
    // Rows stay in order and each row's cells in column order.
    int nLastRow = 0;
    for (pugi::xml_node row : xml.select_node("//sheetData").node().children("row")) {
        EXPECT_GT(row.attribute("r").as_int(), nLastRow);
        nLastRow = row.attribute("r").as_int();
        // Saved rows carry no spans attribute.
        EXPECT_FALSE(row.attribute("spans"));
        int nLastCol = 0;
        for (pugi::xml_node cell : row.children("c")) {
            const int nCol = ParseCellReference(cell.attribute("r").value())->nCol;
            EXPECT_GT(nCol, nLastCol) << cell.attribute("r").value();
            nLastCol = nCol;
        }
    }
}

TEST_F(ExcelEngine, ModelRowPastedBelowReplacesOverlappingMerges)
{
    // The copied row is A2:M2 and the target starts at C4, so D4:F4 overlaps the pasted cells.
    CExcelWorksheet& sheet = m_book.Worksheets().Item(1);
    // D4:F4 lies across the destination of a one-row block copied from row 2.
    sheet.Range("A2", "M2").Copy();
    // The destination is 13 columns wide, the same width as the source.
    sheet.Paste(sheet.Range("C4", "O4"));
    CSavedWorkbook saved(m_book);
    const auto xml = saved.Xml("xl/worksheets/sheet1.xml");
    EXPECT_EQ(MergeRefs(xml), (std::vector<std::string>{"A1:M1"}));
    // D4 receives B2's value, because the block is shifted two columns right and two rows down.
    EXPECT_EQ(saved.Reopened().Worksheets().Item(1).CellText({4, 4}), "5");
    // E4 corresponds to C2, which has no cell, so the template's E4 element is removed and not
    // kept.
    EXPECT_FALSE(saved.Cell(xml, "E4"));
}

TEST_F(ExcelEngine, SavingKeepsUntouchedPartsByteForByte)
{
    COoxmlPackage original;
    ASSERT_TRUE(original.OpenBytes(ExcelTemplateBytes(), "template").IsOk());
    m_book.Worksheets().Item(1).Range("A1").SetItem(1, 1, "1");

    CScratchFolder folder;
    const auto path = folder / "Report.xlsx";
    // A file already exists at the target, so SaveAs must overwrite it.
    test::WriteFileBytes(path, "an older report");
    const St_IoResult result = m_book.SaveAs(path);
    ASSERT_TRUE(result.IsOk()) << result.Message();
    COoxmlPackage saved;
    ASSERT_TRUE(saved.OpenFile(path).IsOk());
    // The saved package must keep the same part names, and every part except the edited sheet must
    // be byte-identical to the template.
    EXPECT_EQ(saved.PartNames(), original.PartNames());
    for (const std::string& strPart : original.PartNames()) {
        if (strPart == "xl/worksheets/sheet1.xml")
            EXPECT_NE(saved.PartBytes(strPart), original.PartBytes(strPart));
        else
            EXPECT_EQ(saved.PartBytes(strPart), original.PartBytes(strPart)) << strPart;
    }

    // A failed save is reported through the result rather than thrown, and the message names the
    // missing folder.
    const St_IoResult failed = m_book.SaveAs(folder / "no-such-folder" / "Report.xlsx");
    EXPECT_TRUE(failed.IsFailure());
    EXPECT_NE(failed.Message().find("no-such-folder"), std::string::npos) << failed.Message();
}

TEST(ExcelWorkbooks, AddRaisesTheReasonForAMissingOrDamagedTemplate)
{
    CScratchFolder folder;
    test::WriteFileBytes(folder / "ExcelE.xlsx", ExcelTemplateBytes());
    // The first 300 bytes of the template cut the package short, so it cannot be opened.
    test::WriteFileBytes(folder / "Damaged.xlsx", ExcelTemplateBytes().substr(0, 300));
    COoxmlPackage noStyles;
    ASSERT_TRUE(noStyles.OpenBytes(ExcelTemplateBytes(), "t").IsOk());
    // An empty relationship list removes the workbook's link to its styles part.
    noStyles.WritePart("xl/_rels/workbook.xml.rels",
                       R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"/>)");
    ASSERT_TRUE(noStyles.SaveFile(folder / "NoStyles.xlsx").IsOk());

    CExcelWorkbooks books;
    // Only this valid template is added, so the count stays 1 after the three failures below.
    EXPECT_EQ(books.Add(folder / "ExcelE.xlsx").Worksheets().Count(), 2);
    struct St_Case {
        const char* szFile;
        const char* szReason;
    };
    const St_Case cases[] = {
        {"Missing.xlsx", "no such file"},
        {"Damaged.xlsx", "not an Office Open XML package"},
        {"NoStyles.xlsx", "not a workbook: it has no cell formats"},
    };
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.szFile);
        try {
            books.Add(folder / c.szFile);
            // Reached only if Add returns normally instead of throwing.
            ADD_FAILURE() << "no error";
        } catch (const COfficeError& error) {
            const std::string text = error.what();
            // Each message must name the file as well as give the reason.
            EXPECT_NE(text.find(c.szFile), std::string::npos) << text;
            EXPECT_NE(text.find(c.szReason), std::string::npos) << text;
        }
    }
    EXPECT_EQ(books.Count(), 1);
}

TEST(ExcelApplication, EndingTheCopyModeForgetsTheCopiedBlock)
{
    CScratchFolder folder;
    test::WriteFileBytes(folder / "ExcelE.xlsx", ExcelTemplateBytes());
    CExcelApplication application;
    application.SetVisible(true);
    CExcelWorksheet& sheet = application.Workbooks().Add(folder / "ExcelE.xlsx").Worksheets().Item(1);
    sheet.Range("A1", "M30").Copy();
    // Mode 1 keeps the copied block, so the next paste succeeds.
    application.SetCutCopyMode(1);
    sheet.Paste(sheet.Range("A31", "M60"));
    // Mode 0 drops the copied block, so a later paste throws and A61 stays empty.
    application.SetCutCopyMode(0);
    EXPECT_THROW(sheet.Paste(sheet.Range("A61", "M90")), COfficeError);
    EXPECT_EQ(sheet.CellText({31, 1}), "Inspection");
    EXPECT_EQ(sheet.CellText({61, 1}), "");
}


// The fixture's template with one part replaced.
std::string TemplateWith(const char* szPart, const std::string& strXml, bool bSharedStrings = true)
{
    // Re-saves the whole template with one part overwritten. Failures are recorded as
    // expectations, and the returned bytes are then not usable.
    COoxmlPackage package;
    EXPECT_TRUE(package.OpenBytes(ExcelTemplateBytes(bSharedStrings), "template").IsOk());
    package.WritePart(szPart, strXml);
    std::string bytes;
    EXPECT_TRUE(package.SaveBytes(bytes).IsOk());
    return bytes;
}

// A cell as another program reads it: its attributes in any order, then its children.
std::string CellSummary(pugi::xml_node cell)
{
    // Sorting the attributes makes the summary independent of their order. Children are printed
    // raw, without indentation, so markup is compared exactly. Example: "cm=1 r=B5 s=1
    // |<v>12</v>".
    std::vector<std::string> attributes;
    for (pugi::xml_attribute attribute : cell.attributes())
        attributes.push_back(std::string(attribute.name()) + "=" + attribute.value());
    std::sort(attributes.begin(), attributes.end());
    std::ostringstream text;
    for (const std::string& attribute : attributes)
        text << attribute << " ";
    text << "|";
    for (pugi::xml_node child : cell.children())
        child.print(text, "", pugi::format_raw);
    return text.str();
}

TEST(ExcelEngineForms, CellsOfOtherFormsAreKeptAndCanBeRewritten)
{
    // Forms the engine does not write itself: a formula, rich text, a kept blank that needs no
    // keeping, a format written with a leading zero, a truth value, a text index left out. The
    // cells are out of column order and the row has a format of its own ("@").
    const std::string strSheet = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><dimension ref="B5:G5"/><sheetData>
<row r="5" spans="2:7" ht="18" customHeight="1" customFormat="1" s="2">
<c r="B5" s="1" t="str" cm="1"><f>A1&amp;"x"</f><v>7 &lt; 8</v></c>
<c r="C5" s="1" t="inlineStr"><is><r><t xml:space="preserve">Rich </t></r><r><rPr><b/></rPr><t>text</t></r></is></c>
<c r="E5" s="01"><v>3</v></c>
<c r="D5" t="inlineStr"><is><t xml:space="preserve">plain</t></is></c>
<c r="F5" t="b"><v>1</v></c>
<c r="G5" t="s"/>
</row></sheetData></worksheet>)";
    CExcelWorkbook book;
    ASSERT_TRUE(book.OpenBytes(TemplateWith("xl/worksheets/sheet2.xml", strSheet), "forms").IsOk());
    CExcelWorksheet& sheet = book.Worksheets().Item(2);
    sheet.Range("B5", "G5").Copy();
    // The six-cell block lands at B9:G9. Only B9, C9 and E9 are checked in detail below.
    sheet.Paste(sheet.Range("B9"));
    // B5 loses its formula and its t="str" when written with a number, while cm stays.
    sheet.Range("B5").SetItem(1, 1, "12");  // the formula and its type go, the other attribute stays
    sheet.Range("E5").Font().SetBold(true);
    // H5 has no cell yet, so it takes the row's format 2, and "007" stays text.
    sheet.Range("H5").SetItem(1, 1, "007");  // a new cell takes the row's text format

    CSavedWorkbook saved(book);
    const auto xml = saved.Xml("xl/worksheets/sheet2.xml");
    const std::string strKept = R"(<is><r><t xml:space="preserve">Rich </t></r><r><rPr><b/></rPr><t>text</t></r></is>)";
    // E9 shows s=1 although E5 was written as "01", so the copied cell stores the plain number.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"B5", "cm=1 r=B5 s=1 |<v>12</v>"},
        {"C5", "r=C5 s=1 t=inlineStr |" + strKept},
        {"D5", R"(r=D5 t=inlineStr |<is><t xml:space="preserve">plain</t></is>)"},
        {"F5", "r=F5 t=b |<v>1</v>"},
        {"G5", "r=G5 t=s |"},
        {"B9", "cm=1 r=B9 s=1 t=str |<v>7 &lt; 8</v>"},  // a copy keeps the value, not the formula
        {"C9", "r=C9 s=1 t=inlineStr |" + strKept},
        {"E9", "r=E9 s=1 |<v>3</v>"},
    };
    for (const auto& [strRef, strSummary] : expected)
        EXPECT_EQ(CellSummary(saved.Cell(xml, strRef)), strSummary) << strRef;
    std::string order;
    for (pugi::xml_node cell : xml.select_node("//row[@r='5']").node().children("c"))
        order += std::string(cell.attribute("r").value()) + " ";
    // E5 came before D5 in the source, but the saved row is in column order and includes the new
    // H5.
    EXPECT_EQ(order, "B5 C5 D5 E5 F5 G5 H5 ");
    EXPECT_FALSE(xml.select_node("//row[@r='5']").node().attribute("spans"));
    // The pasted row 9 carries the source row's customFormat flag.
    EXPECT_STREQ(xml.select_node("//row[@r='9']").node().attribute("customFormat").value(), "1");

    CExcelWorksheet& reread = saved.Reopened().Worksheets().Item(2);
    const std::vector<std::pair<const char*, const char*>> texts{
        {"B5", "12"}, {"C5", "Rich text"}, {"D5", "plain"}, {"F5", "1"}, {"G5", ""},
        {"H5", "007"}, {"B9", "7 < 8"}, {"C9", "Rich text"}, {"E9", "3"},
    };
    for (const auto& [szRef, szText] : texts)
        EXPECT_EQ(reread.CellText(*ParseCellReference(szRef)), szText) << szRef;
    const pugi::xml_node e5 = saved.Cell(xml, "E5");
    // Making E5 bold replaces its "01" format with one s attribute, so only r and s remain.
    EXPECT_EQ(std::distance(e5.attributes_begin(), e5.attributes_end()), 2);  // r and one s
    EXPECT_TRUE(saved.Reopened().Styles().IsBold(e5.attribute("s").as_int()));
    EXPECT_EQ(reread.CellFormat({5, 8}), 2);
}

TEST(ExcelEngineForms, TextsWithMarkupReadBackAsWritten)
{
    const std::vector<std::string> texts{
        "a<b", "x & y", "1 > 0", "\"q\" 'a'", " lead", "trail\t", "tab\there", "line\nbreak",
        std::string("\x01\x1f" "controls"), "\xCE\xA6" "10@200", "&amp; as written", "]]>",
    };
    // The same texts are checked once through shared texts and once stored inline.
    for (const bool bSharedStrings : {true, false}) {
        SCOPED_TRACE(bSharedStrings ? "shared texts" : "inline texts");
        CExcelWorkbook book;
        ASSERT_TRUE(book.OpenBytes(ExcelTemplateBytes(bSharedStrings), "texts").IsOk());
        // SetItem(i + 1, 1) from D7 writes down column D, rows 7 to 18.
        CExcelRange column = book.Worksheets().Item(2).Range("D7");
        for (std::size_t i = 0; i < texts.size(); ++i)
            column.SetItem(static_cast<int>(i) + 1, 1, texts[i]);

        CSavedWorkbook saved(book);
        CExcelWorksheet& reread = saved.Reopened().Worksheets().Item(2);
        for (std::size_t i = 0; i < texts.size(); ++i)
            EXPECT_EQ(reread.CellText({7 + static_cast<int>(i), 4}), texts[i]) << i;
    }
}

TEST_F(ExcelEngine, CellsWrittenInAnyOrderAreSavedInOrder)
{
    CExcelWorksheet& sheet = m_book.Worksheets().Item(1);
    // Cells are written in scrambled order, including B2000 before B1999, and Z3 before A3 in the
    // same row.
    const std::vector<const char*> refs{"C50", "A50", "B10", "Z3", "A3", "B2000", "B1999"};
    for (const char* szRef : refs)
        sheet.Range(szRef).SetItem(1, 1, "1");

    CSavedWorkbook saved(m_book);
    const auto xml = saved.Xml("xl/worksheets/sheet1.xml");
    std::string order;
    for (pugi::xml_node row : xml.select_node("//sheetData").node().children("row")) {
        for (pugi::xml_node cell : row.children("c"))
            order += std::string(cell.attribute("r").value()) + " ";
    }
    // New cells are merged with the template's A1, M1, B2, L3, D4:F4, A13, M13 and M30 in row and
    // then column order.
    EXPECT_EQ(order, "A1 M1 B2 A3 L3 Z3 D4 E4 F4 B10 A13 M13 M30 A50 C50 B1999 B2000 ");
    // Z3 and B2000 widen the dimension in both directions to A1:Z2000.
    EXPECT_STREQ(xml.select_node("//dimension").node().attribute("ref").value(), "A1:Z2000");
}

}  // namespace
}  // namespace ferrolens
