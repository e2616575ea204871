#include "output/TitleInfoValue.h"

#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "text/NumberFormat.h"
#include "text/TextCodec.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace ferrolens {
namespace {

// Grid members show both directions as "X/Y"; every other member the X value when X has
// recorded dots, else the Y value.
bool IsGrid(const St_GJData& member) { return member.nDetectType == DETECT_GRID; }
bool ShowsX(const St_GJData& member) { return member.stResultX.nRecordDots >= 1; }

template <typename T>
std::string DirectionInt(const St_GJData& member, T St_GJResult::*field)
{
    const int x = static_cast<int>(member.stResultX.*field);
    const int y = static_cast<int>(member.stResultY.*field);
    if (IsGrid(member))
        return FormatPrintf("%d/%d", x, y);
    return FormatPrintf("%d", ShowsX(member) ? x : y);
}

std::string DirectionDecimal(const St_GJData& member, const std::function<double(bool bX)>& value)
{
    if (IsGrid(member))
        return FormatPrintf("%.2f/%.2f", value(true), value(false));
    return FormatPrintf("%.2f", value(ShowsX(member)));
}

float QualifiedRate(const St_GJData& member, bool bX)
{
    const St_GJResult& result = bX ? member.stResultX : member.stResultY;
    return result.nRecordDots < 1 ? 0.0f : CalcQualifiedRate(result, DirectionDotCount(member, bX));
}

// A direction without dots shows 0 where the quotient would divide by zero.
double AverageDiameter(const St_GJData& member, bool bX)
{
    const int nDots = DirectionDotCount(member, bX);
    if (nDots == 0)
        return 0.0;
    const St_GJResult& result = bX ? member.stResultX : member.stResultY;
    return static_cast<double>(result.nTotalDiameter) / static_cast<double>(nDots);
}

std::string QualifiedRateText(const St_GJData& member)
{
    if (IsGrid(member))
        return FormatPrintf("Qualified Rate: %.2f/%.2f%%", static_cast<double>(QualifiedRate(member, true)),
                      static_cast<double>(QualifiedRate(member, false)));
    return FormatPrintf("Qualified Rate: %.2f%%", static_cast<double>(QualifiedRate(member, ShowsX(member))));
}

std::string TotalDotsText(const St_GJData& member)
{
    const int nX = DirectionDotCount(member, true);
    const int nY = DirectionDotCount(member, false);
    if (IsGrid(member))
        return FormatPrintf("%d/%d", nX, nY);
    if (nX != 0)
        return FormatPrintf("%d", nX);
    if (nY != 0)
        return FormatPrintf("%d", nY);
    return {};
}

std::string MemberTypeText(const St_GJData& member)
{
    // The type text is chosen in the control panel; a member never shown there prints the
    // name of its type code.
    const std::string text = DisplayText(member.strGJType);
    return text.empty() ? std::string(GetGJTypeName(member.nGJType)) : text;
}

using ValueOf = std::function<std::string(const St_GJData&, const St_ProjectInfo&)>;

const std::unordered_map<std::string_view, ValueOf>& ValueTable()
{
    static const std::unordered_map<std::string_view, ValueOf> table = [] {
        std::unordered_map<std::string_view, ValueOf> t;
        const auto project = [](std::string St_ProjectInfo::*field) {
            return ValueOf([field](const St_GJData&, const St_ProjectInfo& info) { return info.*field; });
        };
        const auto text = [](std::string St_GJData::*field) {
            return ValueOf([field](const St_GJData& m, const St_ProjectInfo&) { return DisplayText(m.*field); });
        };
        const auto direction = [](auto St_GJResult::*field) {
            return ValueOf([field](const St_GJData& m, const St_ProjectInfo&) { return DirectionInt(m, field); });
        };
        const ValueOf empty = [](const St_GJData&, const St_ProjectInfo&) { return std::string(); };
        const ValueOf type = [](const St_GJData& m, const St_ProjectInfo&) { return MemberTypeText(m); };
        const ValueOf rate = [](const St_GJData& m, const St_ProjectInfo&) { return QualifiedRateText(m); };

        t["Member Name"] = [](const St_GJData& m, const St_ProjectInfo&) { return MemberDisplayName(m); };
        t["Type"] = type;
        t["Detection Date"] = text(&St_GJData::strTestDate);
        t["Pouring Date"] = text(&St_GJData::strPourDate);
        t["Unit Number"] = text(&St_GJData::strUnitNum);
        t["Building Number"] = text(&St_GJData::strBuildingNum);
        t["Bridge Number"] = empty;
        t["Position"] = text(&St_GJData::strPosition);
        t["Floor"] = [](const St_GJData& m, const St_ProjectInfo&) { return FormatPrintf("%d", static_cast<int>(m.nFloor)); };
        t["Qualified  Rate"] = rate;
        t["Qualified  Dots"] = direction(&St_GJResult::nQualifiedDots);
        t["Total Dots"] = [](const St_GJData& m, const St_ProjectInfo&) { return TotalDotsText(m); };
        t["Total Diameter"] = direction(&St_GJResult::nDiameterNum);
        t["Sum Diameter"] = direction(&St_GJResult::nTotalDiameter);
        t["Average Diameter"] = [](const St_GJData& m, const St_ProjectInfo&) {
            return DirectionDecimal(m, [&m](bool bX) { return AverageDiameter(m, bX); });
        };
        t["Minimum Diameter"] = direction(&St_GJResult::nMinDiameter);
        t["Maximum Diameter"] = direction(&St_GJResult::nMaxDiameter);
        t["Average Thickness"] = [](const St_GJData& m, const St_ProjectInfo&) {
            return DirectionDecimal(m, [&m](bool bX) {
                return static_cast<double>(bX ? m.stResultX.fAvgThickness : m.stResultY.fAvgThickness);
            });
        };
        t["Minimum Thickness"] = direction(&St_GJResult::nMinThickness);
        t["Maximum Thickness"] = direction(&St_GJResult::nMaxThickness);
        t["Design Thickness"] = direction(&St_GJResult::nDesignThickness);
        t["Design Diameter"] = direction(&St_GJResult::nDesignDiameter);
        t["Reinforcement Space"] = direction(&St_GJResult::nDesignSpace);
        t["Project Name"] = project(&St_ProjectInfo::strProjectName);
        t["Project Address"] = project(&St_ProjectInfo::strProjectAddress);
        t["Design Company"] = project(&St_ProjectInfo::strDesignUnit);
        t["Construction Company"] = project(&St_ProjectInfo::strShiGongUnit);
        t["Development Company"] = project(&St_ProjectInfo::strBuildUnit);
        t["Management Company"] = project(&St_ProjectInfo::strJianLiUnit);
        t["Supervision Company"] = project(&St_ProjectInfo::strJianDuUnit);
        t["Entrusting Company"] = project(&St_ProjectInfo::strWeiTuoUnit);
        t["Commission Date"] = project(&St_ProjectInfo::strWeiTuoDate);
        t["Report Number"] = project(&St_ProjectInfo::strReportId);
        t["Detection Company"] = project(&St_ProjectInfo::strJianCeUnit);
        t["Testing Qualification"] = project(&St_ProjectInfo::strUnitQualific);
        t["Contact"] = project(&St_ProjectInfo::strLinkman);
        t["Tel"] = project(&St_ProjectInfo::strLinkPhone);
        t["Instrument Type "] = project(&St_ProjectInfo::strInstrumentType);
        t["Instrument Number"] = project(&St_ProjectInfo::strInstrumentId);
        t["Verification Certificate"] = project(&St_ProjectInfo::strJianDingCardID);
        t["Detector"] = project(&St_ProjectInfo::strTester);
        t["Certificate Number"] = project(&St_ProjectInfo::strMountGuardCardID);

        // Items the print settings offer under other words than the labels above show the
        // same values.
        t["Designed Thickness"] = t["Design Thickness"];
        t["Qualified Rate"] = rate;
        t["Casting Date"] = t["Pouring Date"];
        t["Detection Position"] = t["Position"];
        t["Member Type"] = type;
        t["Tester"] = t["Detector"];
        t["Instrument Type"] = t["Instrument Type "];
        t["Qualified Dots"] = t["Qualified  Dots"];
        t["Bridge Name"] = empty;
        return t;
    }();
    return table;
}

}  // namespace

std::string GetTitleInfoValue(std::string_view item, const St_GJData& member, const St_ProjectInfo& project)
{
    const auto& table = ValueTable();
    const auto found = table.find(item);
    return found == table.end() ? std::string() : found->second(member, project);
}

}  // namespace ferrolens
