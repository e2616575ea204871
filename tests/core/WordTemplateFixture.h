#pragma once

#include <string>

namespace ferrolens::test {

// A small document, packed from readable XML. Its main text, in the order the cursor walks it:
//  0 "Report No.: "  (one run, 12 pt)
//  1 "Project: "     (no runs of its own text style; its mark is 11 pt)
//  2 "AB" page break "CD"   (page 2 begins after the break, at offset 3)
//  3 ""              (ends section 1; section 2 starts a new page, page 3)
//  a 2 x 2 table: 4 "a1", 5 "b1", 6 end of row 1, 7 "a2" and 8 "a2x" (two paragraphs in one
//                 cell), 9 "b2", 10 end of row 2
// 11 "End"
// It also carries a style part, a header and an image that the engine never reads.
std::string WordTemplateBytes();

extern const std::string kWordUntouchedStyles;
extern const std::string kWordUntouchedImage;

}  // namespace ferrolens::test
