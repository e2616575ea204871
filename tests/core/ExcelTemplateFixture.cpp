/*
 * Builds a small xlsx template in memory and returns its bytes. Each part's XML is a fixed string
 * written into a COoxmlPackage and then saved. The workbook has two sheets and a style sheet with
 * three cell formats. The shared-string part, and the workbook relation that points to it, are
 * written only on request. The package also carries an app-properties part and a PNG image, whose
 * contents are kept in two named constants.
 */
#include "ExcelTemplateFixture.h"

#include "reports/OoxmlPackage.h"

#include <gtest/gtest.h>

namespace ferrolens::test {

namespace {

// Declares a content type by extension for rels, xml and png parts, and an override for each XML
// part the workbook uses.
constexpr const char* kContentTypes = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Default Extension="png" ContentType="image/png"/>
<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>
<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>
<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>
</Types>)";

// The package root links to the workbook and to the app-properties part.
constexpr const char* kRootRelations = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>
</Relationships>)";

// The sheets Sheet1 and Data reach their parts through rId1 and rId2 in kWorkbookRelations.
constexpr const char* kWorkbook = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/><sheet name="Data" sheetId="2" r:id="rId2"/></sheets>
</workbook>)";

// rId1 gives its target relative to xl/, while rId2 gives an absolute path from the package root,
// so a reader has to resolve both forms. ExcelTemplateBytes swaps %STRINGS% for the shared-string
// relation or for nothing.
constexpr const char* kWorkbookRelations = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/worksheets/sheet2.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
%STRINGS%</Relationships>)";

// Ends in a newline, like the other relation lines around the placeholder.
constexpr const char* kStringsRelation =
    R"(<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/>
)";

// Format 0 plain, 1 with a thin border, 2 text ("@").
constexpr const char* kStyles = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<fonts count="1"><font><sz val="11"/><name val="Arial"/></font></fonts>
<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>
<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border><border><left style="thin"/><right style="thin"/><top style="thin"/><bottom style="thin"/><diagonal/></border></borders>
<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>
<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/><xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0" applyBorder="1"/><xf numFmtId="49" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/></cellXfs>
<cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles>
</styleSheet>)";

// Holds the single string at index 0, which A1 of sheet 1 refers to with t="s".
constexpr const char* kSharedStrings = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1"><si><t>Inspection</t></si></sst>)";

// Row 1 has a custom height of 30 and the merge A1:M1. L3 uses text format 2, B2 holds the number
// 5, and row 13 has a custom height of 20. M30 puts the last row at 30, which matches the
// dimension A1:M30.
constexpr const char* kSheet1 = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<dimension ref="A1:M30"/>
<sheetData>
<row r="1" spans="1:13" ht="30" customHeight="1"><c r="A1" s="1" t="s"><v>0</v></c><c r="M1" s="1"/></row>
<row r="2"><c r="B2"><v>5</v></c></row>
<row r="3"><c r="L3" s="2"/></row>
<row r="4"><c r="D4" s="1"/><c r="E4" s="1"/><c r="F4" s="1"/></row>
<row r="13" ht="20" customHeight="1"><c r="A13" s="1"/><c r="M13" s="1"/></row>
<row r="30"><c r="M30" s="1"/></row>
</sheetData>
<mergeCells count="2"><mergeCell ref="A1:M1"/><mergeCell ref="D4:F4"/></mergeCells>
<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>
</worksheet>)";

// The second sheet has no dimension and no merged areas. Its only row is row 5, with a custom
// height of 18.
constexpr const char* kSheet2 = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<sheetData>
<row r="5" ht="18" customHeight="1"><c r="B5" s="1"/><c r="C5" s="1"/><c r="M5" s="1"/></row>
</sheetData>
<pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75" header="0.3" footer="0.3"/>
</worksheet>)";

}  // namespace

// CRLF line ends and padded spaces inside the element, so any reformatting of the part changes its
// bytes.
const std::string kUntouchedAppXml = "<?xml version=\"1.0\"?>\r\n<Properties>  kept as is  </Properties>\r\n";
// The length is given because the literal contains NUL bytes; building the string from the pointer
// alone would stop at the first one.
const std::string kUntouchedImage = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

// Returns the saved package bytes. With bSharedStrings set, it adds sharedStrings.xml and the rId4
// relation to it.
std::string ExcelTemplateBytes(bool bSharedStrings)
{
    std::string strRelations = kWorkbookRelations;
    // 9 is the length of "%STRINGS%". The template holds the placeholder exactly once, so find
    // always succeeds here.
    strRelations.replace(strRelations.find("%STRINGS%"), 9, bSharedStrings ? kStringsRelation : "");

    COoxmlPackage package;
    package.WritePart("[Content_Types].xml", kContentTypes);
    package.WritePart("_rels/.rels", kRootRelations);
    package.WritePart("docProps/app.xml", kUntouchedAppXml);
    package.WritePart("xl/workbook.xml", kWorkbook);
    package.WritePart("xl/_rels/workbook.xml.rels", strRelations);
    package.WritePart("xl/styles.xml", kStyles);
    // Written under the same flag as the relation, so the part exists exactly when rId4 points to
    // it.
    if (bSharedStrings)
        package.WritePart("xl/sharedStrings.xml", kSharedStrings);
    package.WritePart("xl/worksheets/sheet1.xml", kSheet1);
    package.WritePart("xl/worksheets/sheet2.xml", kSheet2);
    package.WritePart("xl/media/image1.png", kUntouchedImage);
    std::string bytes;
    const St_IoResult result = package.SaveBytes(bytes);
    // A failed save is reported as a test failure, but the bytes are still returned to the caller.
    EXPECT_TRUE(result.IsOk()) << result.Message();
    return bytes;
}

}  // namespace ferrolens::test
