// Any main part in a report template: a document body or a worksheet, put into an otherwise
// sound package. Opening may refuse it; once opened, the cursor moves, typing, tables, copy and
// paste, ranges and cell writes the report builders use must not crash, and what is saved must
// open again.

#include "FuzzCheck.h"

#include "reports/ExcelRange.h"
#include "reports/ExcelWorkbook.h"
#include "reports/ExcelWorksheet.h"
#include "reports/OfficeError.h"
#include "reports/OoxmlPackage.h"
#include "reports/WordDocument.h"
#include "reports/WordSelection.h"
#include "reports/WordTables.h"

#include <cstddef>
#include <cstdint>
#include <string>

using namespace ferrolens;

namespace {

// Only the rels and xml extensions get default content types, so every part, the fuzzed one
// included, is typed by its extension.
constexpr const char* kContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/></Types>)";

// Builds a package around the fuzzed bytes: for Word they become word/document.xml; for Excel they
// become the only worksheet of a one-sheet workbook that also has a minimal style sheet.
std::string Package(bool bWord, const std::string& mainPart)
{
    COoxmlPackage package;
    package.WritePart("[Content_Types].xml", kContentTypes);
    const std::string strRelations =
        std::string(R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)") +
        R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target=")" +
        (bWord ? "word/document.xml" : "xl/workbook.xml") + R"("/></Relationships>)";
    package.WritePart("_rels/.rels", strRelations);
    if (bWord) {
        package.WritePart("word/document.xml", mainPart);
    } else {
        package.WritePart("xl/workbook.xml",
                          R"(<?xml version="1.0" encoding="UTF-8"?><workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" )"
                          R"(xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheets>)"
                          R"(<sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets></workbook>)");
        package.WritePart("xl/_rels/workbook.xml.rels",
                          R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
                          R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>)"
                          R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
                          R"(</Relationships>)");
        package.WritePart("xl/styles.xml",
                          R"(<?xml version="1.0" encoding="UTF-8"?><styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
                          R"(<fonts count="1"><font><sz val="11"/><name val="Arial"/></font></fonts>)"
                          R"(<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
                          R"(<borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders>)"
                          R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
                          R"(<cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs>)"
                          R"(</styleSheet>)");
        package.WritePart("xl/worksheets/sheet1.xml", mainPart);
    }
    std::string bytes;
    // The fuzzed part is written as it stands, so any content must still give a savable package; a
    // failure here ends the run.
    FUZZ_CHECK(package.SaveBytes(bytes).IsOk(), "a package of any parts can be written");
    return bytes;
}

void FillDocument(CWordDocument& document)
{
    CWordSelection& selection = document.Selection();
    // Each call may be refused where the cursor stands; the next ones still run.
    const auto tryCall = [](auto call) {
        try {
            call();
        } catch (const COfficeError&) {
        }
    };
    tryCall([&] { selection.MoveDown(5, 3, 0); });
    tryCall([&] { selection.MoveRight(1, 7, 0); });
    tryCall([&] { selection.TypeText("Typed"); });
    tryCall([&] { selection.MoveRight(1, 4, 1); });
    tryCall([&] { selection.Font().SetSize(9.0F); });
    tryCall([&] { selection.MoveLeft(1, 11, 0); });
    tryCall([&] { selection.TypeParagraph(); });
    // If the table cannot be added, selecting its cell is skipped as well, because both steps
    // share one call.
    tryCall([&] { document.Tables().Add(selection, 2, 3, 1, 0).Cell(2, 2).Select(); });
    tryCall([&] { selection.MoveRight(1, 2, 0); });
    tryCall([&] { selection.TypeText("Cell"); });
    tryCall([&] { selection.GoTo(1, 2, 0, "2"); });
    tryCall([&] { selection.MoveUp(5, 1, 0); });
    tryCall([&] { selection.InsertBreak(3); });
    tryCall([&] { (void)selection.Information(1); });
    // Copy, move and paste share one call, so a refused copy skips the paste rather than pasting
    // stale content.
    tryCall([&] {
        selection.WholeStory();
        selection.Copy();
        selection.MoveRight(1, 1, 0);
        selection.TypeParagraph();
        selection.Paste(0);
    });
    (void)document.PageCount();
}

void FillWorkbook(CExcelWorkbook& workbook)
{
    CExcelWorksheet& sheet = workbook.Worksheets().Item(1);
    // One try covers every write, so the first refusal skips all the writes after it.
    try {
        // Both ranges are 13 columns by 30 rows, so the paste target matches the copied block in
        // size.
        CExcelRange page = sheet.Range("A1", "M30");
        page.Copy();
        sheet.Paste(sheet.Range("A31", "M60"));
        sheet.Range("D4", "F9").SetItem(2, 1, "27.13");
        sheet.Range("L3").SetItem(1, 1, "95.0%");
        // The text format is set before "007" is written, which exercises writing a leading-zero
        // value into a cell already formatted as text.
        sheet.Range("C5").SetNumberFormatLocal("@");
        sheet.Range("C5").SetItem(1, 1, "007");
        sheet.Range("M5").SetWrapText(true);
        sheet.Range("E6").Font().SetBold(true);
        sheet.Range("E6").Font().SetItalic(true);
    } catch (const COfficeError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte is needed to choose the format, so an empty input has nothing to test.
    if (size < 1)
        return 0;
    // The low bit of the first byte picks the format: 0x02 gives Word, 0x03 gives Excel.
    const bool bWord = (data[0] & 1) == 0;
    // The remaining bytes are the main part; a one-byte input gives an empty part.
    const std::string mainPart(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string bytes = Package(bWord, mainPart);
    std::string saved;
    if (bWord) {
        CWordDocument document;
        // A part the document refuses to open is an accepted outcome and ends the input without a
        // check.
        if (!document.OpenBytes(bytes, "fuzzed.docx").IsOk())
            return 0;
        FillDocument(document);
        FUZZ_CHECK(document.SaveBytes(saved).IsOk(), "an opened document can be saved");
        CWordDocument reopened;
        // Only opening is checked for the saved document; its content is not compared with the
        // edited one.
        FUZZ_CHECK(reopened.OpenBytes(saved, "saved.docx").IsOk(), "a saved document opens again");
    } else {
        CExcelWorkbook workbook;
        if (!workbook.OpenBytes(bytes, "fuzzed.xlsx").IsOk())
            return 0;
        FillWorkbook(workbook);
        FUZZ_CHECK(workbook.SaveBytes(saved).IsOk(), "an opened workbook can be saved");
        CExcelWorkbook reopened;
        // As with Word, only the reopening is checked, not the cell values.
        FUZZ_CHECK(reopened.OpenBytes(saved, "saved.xlsx").IsOk(), "a saved workbook opens again");
    }
    return 0;
}
