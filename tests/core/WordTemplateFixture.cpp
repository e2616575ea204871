/*
 * Builds a small word-processing package in memory from literal XML parts and returns its saved
 * bytes for tests. The content-types part gives each part its type. The root relations point a
 * reader to word/document.xml, and the document's relations link the styles part, the header and
 * the image, all by paths relative to word/. The body covers bookmarks, run and paragraph marks, a
 * page break, a section break and a table. The styles and image contents are exported constants,
 * so other tests can compare a rewritten package's parts with them byte for byte.
 */
#include "WordTemplateFixture.h"

#include "reports/OoxmlPackage.h"

#include <gtest/gtest.h>

namespace ferrolens::test {

namespace {

// Defaults assign types by extension (rels, xml, png), and the overrides give the main document,
// styles and header their specific types; each part written below falls under one of these
// entries.
constexpr const char* kContentTypes = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>
<Default Extension="png" ContentType="image/png"/>
<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>
<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>
</Types>)";

// rId1 is the single entry point, so a reader reaches word/document.xml only through this
// relation.
constexpr const char* kRootRelations = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>
</Relationships>)";

// Targets resolve against word/, so styles.xml means word/styles.xml, matching the paths written
// below; rId2 is the id the section break's headerReference uses.
constexpr const char* kDocumentRelations = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>
<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/>
<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/image1.png"/>
</Relationships>)";

constexpr const char* kHeader = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:hdr xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main"><w:p><w:r><w:t>Test report</w:t></w:r></w:p></w:hdr>)";

// Sizes are in half points (24 is 12 pt) and page measures in twips. The sectPr inside a
// paragraph's pPr ends section 1 as portrait 11906 x 16838. The body's final sectPr sets section 2
// as landscape 16838 x 11906 with 1440-twip (one inch) margins.
constexpr const char* kDocument = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<w:body>
<w:p><w:pPr><w:jc w:val="left"/></w:pPr><w:bookmarkStart w:id="0" w:name="Number"/><w:r><w:rPr><w:b/><w:sz w:val="24"/></w:rPr><w:t xml:space="preserve">Report No.: </w:t></w:r><w:bookmarkEnd w:id="0"/></w:p>
<w:p><w:pPr><w:rPr><w:sz w:val="22"/></w:rPr></w:pPr><w:r><w:t xml:space="preserve">Project: </w:t></w:r></w:p>
<w:p><w:r><w:t>AB</w:t></w:r><w:r><w:br w:type="page"/><w:t>CD</w:t></w:r></w:p>
<w:p><w:pPr><w:sectPr><w:headerReference w:type="default" r:id="rId2"/><w:type w:val="nextPage"/><w:pgSz w:w="11906" w:h="16838"/></w:sectPr></w:pPr></w:p>
<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/></w:tblPr><w:tblGrid><w:gridCol w:w="2000"/><w:gridCol w:w="2000"/></w:tblGrid>
<w:tr><w:tc><w:p><w:r><w:t>a1</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>b1</w:t></w:r></w:p></w:tc></w:tr>
<w:tr><w:tc><w:p><w:r><w:t>a2</w:t></w:r></w:p><w:p><w:r><w:t>a2x</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>b2</w:t></w:r></w:p></w:tc></w:tr>
</w:tbl>
<w:p><w:r><w:t>End</w:t></w:r></w:p>
<w:sectPr><w:pgSz w:w="16838" w:h="11906" w:orient="landscape"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440"/></w:sectPr>
</w:body>
</w:document>)";

}  // namespace

// Written with CRLF line ends and padding spaces inside the root element, so a byte-for-byte
// comparison against this constant shows whether the part came through unchanged.
const std::string kWordUntouchedStyles =
    "<?xml version=\"1.0\"?>\r\n<w:styles xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
    "  <w:docDefaults/>  </w:styles>\r\n";
// The explicit length of 16 keeps the embedded zero bytes, which the null-terminated constructor
// would cut off at the first zero.
const std::string kWordUntouchedImage = std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);

std::string WordTemplateBytes()
{
    // Each part path must agree with the content-type overrides and relation targets above, or a
    // reader cannot resolve the part.
    COoxmlPackage package;
    package.WritePart("[Content_Types].xml", kContentTypes);
    package.WritePart("_rels/.rels", kRootRelations);
    package.WritePart("word/document.xml", kDocument);
    package.WritePart("word/_rels/document.xml.rels", kDocumentRelations);
    package.WritePart("word/styles.xml", kWordUntouchedStyles);
    package.WritePart("word/header1.xml", kHeader);
    package.WritePart("word/media/image1.png", kWordUntouchedImage);
    std::string bytes;
    // SaveBytes fills bytes and reports failure through its result rather than throwing.
    const St_IoResult result = package.SaveBytes(bytes);
    // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions returning
    // void; on failure the test is marked failed, the message is streamed, and whatever is in
    // bytes is still returned.
    EXPECT_TRUE(result.IsOk()) << result.Message();
    return bytes;
}

}  // namespace ferrolens::test
