#pragma once

#include "reports/WordTable.h"

namespace ferrolens {

class CWordDocument;
class CWordSelection;

// Document.Tables: makes tables in the main text.
class CWordTables {
public:
    explicit CWordTables(CWordDocument& document) : m_document(document) {}

    // A table of nRows by nColumns empty cells at the start of range; in the middle of a
    // paragraph the paragraph is ended there first. The columns share the text width of the
    // section evenly. nDefaultBehavior 1 draws single grid lines, 0 none; nAutoFit 0 keeps the
    // column widths fixed. The cursor stays in the paragraph after the table. Sizes below one,
    // other behaviours and a range at an end-of-row mark raise COfficeError.
    CWordTable Add(const CWordSelection& range, int nRows, int nColumns, int nDefaultBehavior = 0, int nAutoFit = 0);

private:
    CWordDocument& m_document;
};

}  // namespace ferrolens
