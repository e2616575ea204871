#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ferrolens {

class CGJDataCenterRC;
struct St_GJData;
struct St_GJResult;
struct St_ProjectInfo;

// Texts that several report formats type. Member texts are shown texts (UTF-8); the project
// information is taken as the settings hold it.

// Today as "%d-%d-%d": four-digit year, month and day without leading zeros, local time.
std::string TodayText();

// The first member's test date: GetTestDateText cut before its first "、".
std::string FirstTestDateText(const CGJDataCenterRC& center);

// strWeiTuoDate (eight digits, year month day) as "YYYY-MM-DD".
std::string CommissionDateText(const St_ProjectInfo& info);

// "%s(Number:%s Certificate:%s)" of the instrument type, its number and its certificate.
std::string InstrumentLine(const St_ProjectInfo& info);

constexpr std::string_view kCodeLine =
    "《Code for acceptance of constructional quality of concrete structures》（GB50204-2002）";

// The project information sentence; the strength is the first member's (empty without members).
std::string ProjectParagraph(const CGJDataCenterRC& center);

// The acceptance rule, three paragraphs.
extern const std::array<std::string_view, 3> kRuleParagraphs;

// The member's name, or its number when the name is empty.
std::string MemberNameText(const St_GJData& member);
// Name (or number), type and direction letter, separated by blanks.
std::string MemberInformationText(const St_GJData& member, std::string_view strDirection);
// "Building %s, Entrance %s, Level %d%s" with the type, and the member number when bWithNumber.
std::string MemberPlaceText(const St_GJData& member, bool bWithNumber);

// The result of one direction of a member and its dots, as "X" or "Y" says.
const St_GJResult& DirectionResult(const St_GJData& member, std::string_view strDirection);
std::size_t DirectionDots(const St_GJData& member, std::string_view strDirection);

// The figures of one member direction as the results tables show them.
struct St_DirectionRowTexts {
    std::string strDesignThickness;
    std::string strMinThickness;
    std::string strMaxThickness;
    std::string strAvgThickness;
    std::string strQualifiedDots;
    std::string strTotalDots;
    std::string strQualifiedRate;  // "%.2f%%", "0.00%" without dots
    std::string strResult;         // "Qualified" from 90 %, else "Unqualified"
};
St_DirectionRowTexts DirectionRowTexts(const St_GJData& member, std::string_view strDirection);

// The rate of the paged formats: "%.1f%%" of the qualified dots per dot of the direction's list,
// in double precision. A direction that recorded dots but lists none shows "0.0%".
std::string PagedRateText(const St_GJResult& result, std::size_t nDots);

// A results row of the paged formats (ExcelE, Report4), in the order they fill it: sequence
// number, member place, direction, bars "Φd@s", design thickness, average thickness ("%.2f"),
// dots, average spacing ("%.1f"), rate.
using PagedRowTexts = std::array<std::string, 9>;
PagedRowTexts PagedResultsRow(const St_GJData& member, std::string_view strDirection, int nSequence);

// The directions a member has dots in, X first.
std::vector<std::string_view> MemberDirections(const St_GJData& member);

}  // namespace ferrolens
