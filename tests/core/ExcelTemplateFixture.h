#pragma once

#include <string>

namespace ferrolens::test {

// A small two-sheet workbook, packed from readable XML:
// "Sheet1" is a 30-row page A1:M30: A1 "Inspection" (a shared text, format 1: thin border) merged
// over A1:M1, B2 the number 5, D4:F4 merged, L3 formatted "@", row 1 30 pt high, row 13 20 pt;
// "Data" has a model row 5 (B5:M5, format 1, 18 pt). It also carries a part the engine never
// reads (docProps/app.xml) and a binary part with zero bytes.
// bSharedStrings false leaves out the shared texts, so texts go inline.
std::string ExcelTemplateBytes(bool bSharedStrings = true);

// The bytes of the two parts the engine never reads.
extern const std::string kUntouchedAppXml;
extern const std::string kUntouchedImage;

}  // namespace ferrolens::test
