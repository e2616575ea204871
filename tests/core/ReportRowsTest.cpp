/*
 * Tests that turn a report center's members into report rows and texts. Each member with X data
 * gives an X row and each with Y data a Y row, always X before Y and in member order. The rows are
 * then cut into pages of six. Members are counted per direction and counted as qualified from a 90
 * % rate, test dates are merged into one text, and member and project texts are formatted.
 * CenterOf builds a center from direction strings, and PagesText renders pages compactly, so one
 * expected string per case checks both row order and page breaks.
 */
#include "reports/ReportRows.h"
#include "reports/ReportTexts.h"
#include "support/MemberBuilders.h"
#include "support/ReportCenters.h"

#include <gtest/gtest.h>

#include <regex>

namespace ferrolens {
namespace {

using test::ReportCenter;
using test::ReportMember;

// Every dot gets the same thickness. With the test centers, 25 falls inside the qualification
// window and 60 falls outside it, which is how the qualified-rate test picks its rates.
std::vector<int> Dots(int nCount, int nThickness = 25) { return std::vector<int>(static_cast<std::size_t>(nCount), nThickness); }

// Members with data in X, Y or both: "XY", "X", "Y" or "" per member.
CGJDataCenterRC CenterOf(const std::vector<std::string>& vecDirections)
{
    // Member i of the center comes from string i, so indexes in the expected page texts are
    // positions in the list.
    std::vector<St_GJData> members;
    for (const std::string& directions : vecDirections) {
        // A direction present in the string gets three dots. An absent one stays empty, so that
        // member gives no row in that direction.
        test::St_ReportMemberPlan plan;
        if (directions.find('X') != std::string::npos)
            plan.vecX = Dots(3);
        if (directions.find('Y') != std::string::npos)
            plan.vecY = Dots(3);
        members.push_back(ReportMember(plan));
    }
    return ReportCenter(std::move(members));
}

// Each page is shown in brackets and each row as its member index, its direction and a space. One
// page with member 0 in both directions reads "[0X 0Y ]", and no pages give an empty string.
std::string PagesText(const ReportPages& pages)
{
    std::string text;
    for (const auto& page : pages) {
        text += "[";
        for (const St_ReportRow& row : page)
            text += std::to_string(row.nGJIndex) + row.strDirection + " ";
        text += "]";
    }
    return text;
}

TEST(ReportRows, PaginationKeepsMemberOrderXBeforeYSixRowsAPage)
{
    struct Case {
        std::vector<std::string> members;
        int nRows;
        std::string strPages;
    };
    // Trace of the fourth case: members XY, XY, X, XY, XY give rows 0X 0Y 1X 1Y 2X 3X, which fill
    // page one, then 3Y 4X 4Y. That makes nine rows, and a member's two rows can be split across
    // pages.
    const Case cases[] = {
        {{}, 0, ""},
        {{"XY", "X", "Y"}, 4, "[0X 0Y 1X 2Y ]"},
        // Seven directions: the seventh opens page two.
        {{"XY", "XY", "XY", "X"}, 7, "[0X 0Y 1X 1Y 2X 2Y ][3X ]"},
        // The sixth row is member 2's X: its Y row opens the next page.
        {{"XY", "XY", "X", "XY", "XY"}, 9, "[0X 0Y 1X 1Y 2X 3X ][3Y 4X 4Y ]"},
        // A member without data gives no row; one with Y only a single Y row.
        {{"", "Y", ""}, 1, "[1Y ]"},
    };
    for (const Case& c : cases) {
        const CGJDataCenterRC center = CenterOf(c.members);
        SCOPED_TRACE(c.strPages);
        // The row count and the paging are checked on the same center, so they must agree on which
        // members give rows.
        EXPECT_EQ(CountDirectionRows(center), c.nRows);
        EXPECT_EQ(PagesText(PaginateDirectionRows(center)), c.strPages);
    }
    // Pages are the row count divided by six, rounded up: 0 rows give 0 pages, 6 give 1 and 7 give
    // 2.
    EXPECT_EQ(CountReportPages(0), 0);
    EXPECT_EQ(CountReportPages(6), 1);
    EXPECT_EQ(CountReportPages(7), 2);
}

TEST(ReportRows, DirectionMembersCountEachMemberOnceAndQualifiedFromNinetyPercent)
{
    // B1 has two X lines, ten dots in the first and two in the second. It must still count as one
    // X member.
    St_GJData twoXLines = ReportMember({.strName = "B1", .vecX = Dots(10)});
    twoXLines.vecLines.push_back(test::Line("X02", {test::Dot(25, 100), test::Dot(25, 200)}));
    // 9 of 10 inside the slab window (-5..+8): exactly 90 %.
    std::vector<int> ninety = Dots(9);
    // Nine dots of 25 and one of 60 make 9/10 = 90 %, the lowest rate that still qualifies.
    ninety.push_back(60);
    // Eight dots of 25 and two of 60 make 8/10 = 80 %, below the limit, so B2's Y direction is
    // unqualified.
    std::vector<int> eighty = Dots(8);
    eighty.insert(eighty.end(), {60, 60});
    const CGJDataCenterRC center = ReportCenter({
        twoXLines,
        ReportMember({.strName = "B2", .vecX = ninety, .vecY = eighty}),
        ReportMember({.strName = "B3", .vecY = Dots(4)}),
    });
    // X members are B1 and B2, and Y members are B2 and B3. B1's second X line does not add a
    // count.
    EXPECT_EQ(CountDirectionMembers(center, 'X'), 2);
    EXPECT_EQ(CountDirectionMembers(center, 'Y'), 2);
    // Qualified X is B1 and B2 (at exactly 90 %). Qualified Y is only B3, because B2's Y is at 80
    // %.
    EXPECT_EQ(CountQualifiedMembers(center, 'X'), 2);
    EXPECT_EQ(CountQualifiedMembers(center, 'Y'), 1);

    // Index 1 is B2. Its X rate is shown with two decimals and a percent sign, and its total
    // counts all ten dots.
    const St_DirectionRowTexts x = DirectionRowTexts(center.vecGJData[1], "X");
    EXPECT_EQ(x.strQualifiedRate, "90.00%");
    EXPECT_EQ(x.strResult, "Qualified");
    EXPECT_EQ(x.strTotalDots, "10");
    EXPECT_EQ(DirectionRowTexts(center.vecGJData[1], "Y").strResult, "Unqualified");
    // A direction without dots divides by nothing.
    EXPECT_EQ(DirectionRowTexts(center.vecGJData[2], "X").strQualifiedRate, "0.00%");
}

TEST(ReportRows, TestDatesAreDistinctInOrderWithTheCenturyOfThisYear)
{
    const CGJDataCenterRC center = ReportCenter({
        ReportMember({.strTestDate = "14-03-05 09:07:30"}),
        ReportMember({.strTestDate = "14-03-06 10:00:00"}),
        ReportMember({.strTestDate = "14-03-05 11:00:00"}),
    });
    // The first two characters of the year text, "20", are put before each two-digit year. The two
    // members tested on 14-03-05 give one entry, and the entries are joined with "、".
    EXPECT_EQ(GetTestDateText(center, "2026"), "2014-03-05、2014-03-06");
    // Only the text after the first two characters is compared, so the check leaves out the
    // century that FirstTestDateText puts in front.
    EXPECT_EQ(FirstTestDateText(center).substr(2), "14-03-05");
    // A center without members gives an empty date text.
    EXPECT_EQ(GetTestDateText(ReportCenter({}), "2026"), "");
    // Texts without separators do not read outside the text.
    EXPECT_EQ(GetTestDateText(ReportCenter({ReportMember({.strTestDate = "garbled"})}), "2026"), "20garbled--");
}

TEST(ReportTexts, MemberAndProjectTexts)
{
    // The member has an empty name, a number and X dots only, so the name text must fall back to
    // the number.
    const CGJDataCenterRC center = ReportCenter({ReportMember({.strName = "", .strNum = "A7", .nGJType = 1, .vecX = Dots(2)})});
    const St_GJData& member = center.vecGJData[0];
    EXPECT_EQ(MemberNameText(member), "A7");
    EXPECT_EQ(MemberInformationText(member, "X"), "A7 cast-in-place beam X");
    // Place, type text and number are run together with no separator when the flag is true.
    EXPECT_EQ(MemberPlaceText(member, true), "Building 3, Entrance 2, Level 5cast-in-place beamA7");
    EXPECT_EQ(CommissionDateText(center.stProjectInfo), "2014-03-01");
    // The instrument line puts type, id and certificate into one text of the form "type(Number:id
    // Certificate:card)".
    EXPECT_EQ(InstrumentLine(center.stProjectInfo), "InstrumentType(Number:InstrumentId Certificate:CardId)");
    EXPECT_NE(ProjectParagraph(center).find("Concrete Strength - C30.  WeiTuoUnit commissioned JianCeUnit"), std::string::npos);
    // Without members there is no strength to name.
    EXPECT_NE(ProjectParagraph(ReportCenter({})).find("Concrete Strength - .  "), std::string::npos);
    // Month and day without leading zeros.
    EXPECT_TRUE(std::regex_match(TodayText(), std::regex(R"(\d{4}-[1-9]\d?-[1-9]\d?)"))) << TodayText();
}

}  // namespace
}  // namespace ferrolens
