/*
 * Builds the text pieces that report formats type into documents: dates, project and instrument
 * lines, member names and places, and the figures of one member direction. The direction helpers
 * pick the X or Y result and dot list by the letter passed, and any letter other than "Y" selects
 * X. DirectionRowTexts and PagedResultsRow both read through DirectionResult and DirectionDots.
 * The first takes its rate from CalcQualifiedRate, while the paged rows compute their own rate in
 * double precision with one decimal. MemberDirections gives the letters a caller iterates, so rows
 * come only for directions that hold dots.
 */
#include "reports/ReportTexts.h"

#include "evaluation/Evaluation.h"
#include "model/GJDataCenterRC.h"
#include "reports/ReportRows.h"
#include "text/NumberFormat.h"
#include "text/TextCodec.h"

#include <ctime>

namespace ferrolens {

const std::array<std::string_view, 3> kRuleParagraphs{
    "According to the requirements of Appendix E of the “Code for acceptance of constructional quality of concrete "
    "structures”(GB50204-2002), protection course thickness of rainforcement for a certain number of beam and plate "
    "members was tested.",
    "During the inspection of the protection course thickness of rainforcement, the allowable deviation of the "
    "thickness of the reinforced layer with longitudinal force is +10 mm and -7 mm for the beam member; The plate "
    "member is +8mm, -5mm.",
    "Protection course thickness of rainforcement for beam and plate members should be tested separately. When the "
    "pass point rate of all protection course thickness of rainforcement inspection is 90 % and above, the test "
    "result  should be qualified.",
};

std::string TodayText()
{
    // localtime_r is the POSIX reentrant form and fills the caller's own struct; tm_year counts
    // from 1900 and tm_mon from zero, hence the offsets, and %d writes no leading zeros.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return FormatPrintf("%d-%d-%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

std::string FirstTestDateText(const CGJDataCenterRC& center)
{
    const std::string strDates = GetTestDateText(center);
    // find gives npos when there is no "、", and substr(0, npos) keeps the whole text, so a single
    // date or an empty text comes back unchanged.
    return strDates.substr(0, strDates.find("、"));
}

std::string CommissionDateText(const St_ProjectInfo& info)
{
    const std::string& date = info.strWeiTuoDate;
    // Bytes 0-3 are the year, 4-5 the month and the last two the day; with only four characters
    // the month is empty and the "day" repeats the year's last two digits, and a shorter text
    // yields itself as the day.
    const std::string strYear = date.substr(0, 4);
    const std::string strMonth = date.size() > 4 ? date.substr(4, 2) : std::string();
    const std::string strDay = date.size() >= 2 ? date.substr(date.size() - 2) : date;
    return strYear + "-" + strMonth + "-" + strDay;
}

std::string InstrumentLine(const St_ProjectInfo& info)
{
    return info.strInstrumentType + "(Number:" + info.strInstrumentId + " Certificate:" + info.strMountGuardCardID + ")";
}

std::string ProjectParagraph(const CGJDataCenterRC& center)
{
    const St_ProjectInfo& info = center.stProjectInfo;
    // Only the first member's strength is shown; the empty check keeps front() off an empty
    // vector.
    const std::string strStrength = center.vecGJData.empty() ? std::string() : center.vecGJData.front().strStrength;
    return "Project Information: Constructed by " + info.strShiGongUnit + ", Located at " + info.strProjectAddress +
           ", Designed by " + info.strDesignUnit + ", Structure Type - " + info.strStructType +
           ", Concrete Strength - " + strStrength + ".  " + info.strWeiTuoUnit + " commissioned " + info.strJianCeUnit +
           " to test the thickness of the protective layer of the reinforced steel inside the concrete member.";
}

std::string MemberNameText(const St_GJData& member)
{
    const std::string strName = DisplayText(member.strGJName);
    // The member number stands in when the shown name is empty.
    return strName.empty() ? DisplayText(member.strGJNum) : strName;
}

std::string MemberInformationText(const St_GJData& member, std::string_view strDirection)
{
    return MemberNameText(member) + " " + member.strGJType + " " + std::string(strDirection);
}

std::string MemberPlaceText(const St_GJData& member, bool bWithNumber)
{
    // The type follows the floor number without a blank, so floor 3 and type "Beam" give "Level
    // 3Beam".
    std::string text = "Building " + DisplayText(member.strBuildingNum) + ", Entrance " + DisplayText(member.strUnitNum) +
                       ", Level " + std::to_string(member.nFloor) + member.strGJType;
    if (bWithNumber)
        text += DisplayText(member.strGJNum);
    return text;
}

const St_GJResult& DirectionResult(const St_GJData& member, std::string_view strDirection)
{
    // Any text other than "Y", including an empty one, selects the X result.
    return strDirection == "Y" ? member.stResultY : member.stResultX;
}

std::size_t DirectionDots(const St_GJData& member, std::string_view strDirection)
{
    return (strDirection == "Y" ? member.vecYPoints : member.vecXPoints).size();
}

St_DirectionRowTexts DirectionRowTexts(const St_GJData& member, std::string_view strDirection)
{
    const St_GJResult& result = DirectionResult(member, strDirection);
    const std::size_t nDots = DirectionDots(member, strDirection);
    // The rate's scale is percent, which is why it is compared with 90 below; 90.0 itself counts
    // as qualified.
    const float fRate = CalcQualifiedRate(result, nDots);
    return {
        std::to_string(result.nDesignThickness),
        std::to_string(result.nMinThickness),
        std::to_string(result.nMaxThickness),
        FormatPrintf("%.2f", static_cast<double>(result.fAvgThickness)),
        std::to_string(result.nQualifiedDots),
        std::to_string(nDots),
        FormatPrintf("%.2f%%", static_cast<double>(fRate)),
        fRate >= 90.0f ? "Qualified" : "Unqualified",
    };
}

std::string PagedRateText(const St_GJResult& result, std::size_t nDots)
{
    // Zero dots gives 0.0 rather than a division by zero; 9 qualified of 10 dots gives 9 / 10 *
    // 100 = "90.0%".
    const double dRate =
        nDots == 0 ? 0.0 : static_cast<double>(result.nQualifiedDots) / static_cast<double>(nDots) * 100.0;
    return FormatPrintf("%.1f%%", dRate);
}

PagedRowTexts PagedResultsRow(const St_GJData& member, std::string_view strDirection, int nSequence)
{
    const St_GJResult& result = DirectionResult(member, strDirection);
    const std::size_t nDots = DirectionDots(member, strDirection);
    // The order of these nine texts is the column order the paged formats fill, so reordering here
    // moves columns.
    return {FormatPrintf("%d", nSequence),
            MemberPlaceText(member, true),
            std::string(strDirection),
            FormatPrintf("Φ%d@%d", result.nDesignDiameter, result.nDesignSpace),
            FormatPrintf("%d", result.nDesignThickness),
            FormatPrintf("%.2f", static_cast<double>(result.fAvgThickness)),
            FormatPrintf("%zu", nDots),
            FormatPrintf("%.1f", static_cast<double>(result.fAvgSpace)),
            PagedRateText(result, nDots)};
}

std::vector<std::string_view> MemberDirections(const St_GJData& member)
{
    std::vector<std::string_view> directions;
    // X is pushed before Y so that callers emit a member's X row first.
    if (!member.vecXPoints.empty())
        directions.push_back("X");
    if (!member.vecYPoints.empty())
        directions.push_back("Y");
    return directions;
}

}  // namespace ferrolens
