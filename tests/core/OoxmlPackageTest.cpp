/*
 * Tests COoxmlPackage, which holds the parts of a zipped Office Open XML package in their stored
 * order and reads them as raw bytes or as pugixml documents. It also accepts rewritten or new
 * parts and saves the package to a file or to bytes. Saving must keep every untouched part byte
 * for byte and append new parts last. Each failure is an St_IoResult whose message gives the
 * reason and names the package, either from OpenBytes' second argument or from the file path, plus
 * the part where one applies.
 */
#include "ExcelTemplateFixture.h"

#include "reports/OoxmlPackage.h"
#include "support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace ferrolens {
namespace {

using test::CScratchFolder;
using test::ExcelTemplateBytes;

// Copies every part into a map keyed by name so two packages compare as a whole; the map sorts by
// name, so part order is checked separately through PartNames.
std::map<std::string, std::string> AllParts(const COoxmlPackage& package)
{
    std::map<std::string, std::string> parts;
    for (const std::string& strPart : package.PartNames())
        parts[strPart] = package.PartBytes(strPart);
    return parts;
}

TEST(OoxmlPackage, ListsReadsAndParsesParts)
{
    COoxmlPackage package;
    ASSERT_TRUE(package.OpenBytes(ExcelTemplateBytes(), "ExcelE.xlsx").IsOk());
    // PartNames keeps the stored order, in which the content-types part comes first.
    EXPECT_EQ(package.PartNames().front(), "[Content_Types].xml");
    EXPECT_TRUE(package.HasPart("xl/worksheets/sheet2.xml"));
    EXPECT_FALSE(package.HasPart("xl/worksheets/sheet3.xml"));
    EXPECT_EQ(package.PartBytes("xl/media/image1.png"), test::kUntouchedImage);

    pugi::xml_document doc;
    ASSERT_TRUE(package.ReadXml("xl/workbook.xml", doc).IsOk());
    // //sheet[2] selects the workbook's second sheet entry, which the template names "Data".
    EXPECT_STREQ(doc.select_node("//sheet[2]").node().attribute("name").value(), "Data");
}

TEST(OoxmlPackage, SaveKeepsEveryOtherPartByteForByte)
{
    // Both packages are opened from the same bytes: original stays as the reference, changed
    // receives the edits.
    COoxmlPackage original;
    ASSERT_TRUE(original.OpenBytes(ExcelTemplateBytes(), "template").IsOk());
    COoxmlPackage changed;
    ASSERT_TRUE(changed.OpenBytes(ExcelTemplateBytes(), "template").IsOk());

    pugi::xml_document doc;
    ASSERT_TRUE(changed.ReadXml("xl/worksheets/sheet2.xml", doc).IsOk());
    // Appends a <v>7</v> value to the existing B5 cell, so the rewritten sheet differs from the
    // template there.
    doc.select_node("//c[@r='B5']").node().append_child("v").text().set("7");
    changed.WriteXml("xl/worksheets/sheet2.xml", doc);
    // The explicit length of 3 keeps the embedded NUL byte, so this checks that binary parts
    // survive the round trip.
    changed.WritePart("xl/extra.bin", std::string("a\0b", 3));

    CScratchFolder folder;
    const auto path = folder / "out.xlsx";
    ASSERT_TRUE(changed.SaveFile(path).IsOk());
    COoxmlPackage reread;
    const St_IoResult result = reread.OpenFile(path);
    ASSERT_TRUE(result.IsOk()) << result.Message();

    std::vector<std::string> expectedNames = original.PartNames();
    expectedNames.push_back("xl/extra.bin");
    EXPECT_EQ(reread.PartNames(), expectedNames);  // order kept, the new part last
    // The rewritten sheet is dropped here, and below from the actual map together with the new
    // part, so the last comparison covers exactly the untouched parts.
    auto expected = AllParts(original);
    expected.erase("xl/worksheets/sheet2.xml");
    auto actual = AllParts(reread);
    EXPECT_EQ(actual.at("xl/extra.bin"), std::string("a\0b", 3));
    EXPECT_NE(actual.at("xl/worksheets/sheet2.xml").find("<v>7</v>"), std::string::npos);
    // A rewritten part keeps its declaration.
    EXPECT_EQ(actual.at("xl/worksheets/sheet2.xml").rfind(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)", 0),
              0u);
    actual.erase("xl/worksheets/sheet2.xml");
    actual.erase("xl/extra.bin");
    EXPECT_EQ(actual, expected);
}

TEST(OoxmlPackage, UnreadablePackagesAreFailuresThatNameTheFile)
{
    CScratchFolder folder;
    const std::string good = ExcelTemplateBytes();
    // A package built from a single workbook part and saved to bytes is a readable zip that has no
    // [Content_Types].xml.
    COoxmlPackage withoutTypes;
    withoutTypes.WritePart("xl/workbook.xml", "<workbook/>");
    std::string noTypes;
    ASSERT_TRUE(withoutTypes.SaveBytes(noTypes).IsOk());

    struct St_Case {
        const char* szName;
        std::string bytes;
        const char* szReason;
    };
    // A byte of the compressed styles changed: the zip opens, the part does not read back.
    std::string corrupted = good;
    const std::size_t nStyles = corrupted.find("xl/styles.xml");
    ASSERT_NE(nStyles, std::string::npos);
    // The offset steps over the 13 characters of "xl/styles.xml" and 20 bytes further; XOR with
    // 0x55 changes that byte whatever it held.
    corrupted[nStyles + 13 + 20] = static_cast<char>(corrupted[nStyles + 13 + 20] ^ 0x55);

    const St_Case cases[] = {
        {"empty", "", "not an Office Open XML package"},
        {"part damaged", corrupted, "damaged part xl/styles.xml"},
        {"text file", "just some text, not a zip", "not an Office Open XML package"},
        {"cut in half", good.substr(0, good.size() / 2), "not an Office Open XML package"},
        {"zip without content types", noTypes, "[Content_Types].xml is missing"},
    };
    // Every case is written to the same Report.xlsx, so each message must name that file as well
    // as its own reason.
    for (const St_Case& c : cases) {
        SCOPED_TRACE(c.szName);
        const auto path = folder / "Report.xlsx";
        test::WriteFileBytes(path, c.bytes);
        COoxmlPackage package;
        const St_IoResult result = package.OpenFile(path);
        EXPECT_TRUE(result.IsFailure());
        EXPECT_NE(result.Message().find("Report.xlsx"), std::string::npos) << result.Message();
        EXPECT_NE(result.Message().find(c.szReason), std::string::npos) << result.Message();
    }

    COoxmlPackage package;
    const St_IoResult missing = package.OpenFile(folder / "Missing.xlsx");
    // A missing file is told apart from an unreadable one by its status, CannotOpen.
    EXPECT_EQ(missing.eStatus, EIoStatus::CannotOpen);
    EXPECT_NE(missing.Message().find("Missing.xlsx"), std::string::npos);
}

TEST(OoxmlPackage, MalformedOrMissingXmlPartIsNamed)
{
    COoxmlPackage package;
    ASSERT_TRUE(package.OpenBytes(ExcelTemplateBytes(), "ExcelE.xlsx").IsOk());
    package.WritePart("xl/styles.xml", "<styleSheet><fonts></styleSheet>");
    pugi::xml_document doc;
    // WritePart replaced the styles part with unbalanced tags. The zip is still intact, so only
    // parsing fails, and the message names both the package and the part.
    const St_IoResult broken = package.ReadXml("xl/styles.xml", doc);
    EXPECT_TRUE(broken.IsFailure());
    EXPECT_NE(broken.Message().find("ExcelE.xlsx"), std::string::npos);
    EXPECT_NE(broken.Message().find("xl/styles.xml is not XML"), std::string::npos) << broken.Message();
    // A part that is not in the package fails with its own "is missing" reason, not a parse error.
    const St_IoResult missing = package.ReadXml("xl/nothing.xml", doc);
    EXPECT_NE(missing.Message().find("xl/nothing.xml is missing"), std::string::npos);
}

}  // namespace
}  // namespace ferrolens
