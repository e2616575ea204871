/*
 * Types the member summary and the acceptance rule at the cursor, taking the counts from the
 * center and the texts from kRuleParagraphs.
 */
#include "reports/WordReportParagraphs.h"

#include "model/GJDataCenterRC.h"
#include "reports/ReportRows.h"
#include "reports/ReportTexts.h"
#include "reports/WordReportCursor.h"
#include "text/NumberFormat.h"

#include <string>

namespace ferrolens {

namespace {

std::string DirectionSummary(const CGJDataCenterRC& center, char cDirection)
{
    const int nMembers = CountDirectionMembers(center, cDirection);
    // An empty string types nothing, but TypeMemberSummary still types the paragraph break before
    // it, which leaves an empty paragraph. With 3 X members of which 2 are qualified, the text
    // reads "...for X direction is 3 and the number of qualified members is 2;  ".
    if (nMembers < 1)
        return {};
    return FormatPrintf("The total number of members for %c direction is %d and the number of qualified members is %d;  ",
                        cDirection, nMembers, CountQualifiedMembers(center, cDirection));
}

}  // namespace

void TypeMemberSummary(CWordReportCursor& cursor, const CGJDataCenterRC& center)
{
    cursor.Type(FormatPrintf("The thickness of the protective layer of %d members was tested, including: ",
                             static_cast<int>(center.vecGJData.size())));
    cursor.Paragraph();
    cursor.Type(DirectionSummary(center, 'X'));
    cursor.Paragraph();
    cursor.Type(DirectionSummary(center, 'Y'));
}

void TypeRuleParagraphs(CWordReportCursor& cursor)
{
    for (std::size_t nIndex = 0; nIndex < kRuleParagraphs.size(); ++nIndex) {
        if (nIndex > 0)
            cursor.Paragraph();
        cursor.Type(kRuleParagraphs[nIndex]);
    }
}

}  // namespace ferrolens
