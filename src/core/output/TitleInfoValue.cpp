/*
 * Turns an item of the print settings' title list into the text of its value cell for one member
 * and project. A static table, built on first use, maps each item name to a function. Project
 * items read a St_ProjectInfo field, text items pass a member field through DisplayText, and
 * direction items format a St_GJResult field for X, Y or both. GetTitleInfoValue looks the item up
 * exactly, and TitleItemLabel translates the item in the same "TitleInfo" context the keys are
 * written in.
 */
#include "output/TitleInfoValue.h"

#include "evaluation/Evaluation.h"
#include "model/CodeTexts.h"
#include "model/GJCodes.h"
#include "text/NumberFormat.h"
#include "text/TextCodec.h"
#include "text/UiText.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace ferrolens {
namespace {

// Grid members show both directions as "X/Y"; every other member the X value when X has
// recorded dots, else the Y value.
bool IsGrid(const St_GJData& member) { return member.nDetectType == DETECT_GRID; }
// One recorded dot is enough to prefer X; a member with none in X falls back to Y even if Y has
// none either.
bool ShowsX(const St_GJData& member) { return member.stResultX.nRecordDots >= 1; }

// Reads the same field of both results through a member pointer and formats it as integers: a Grid
// member with 12 and 10 gives "12/10", any other member only the value ShowsX chooses.
template <typename T>
std::string DirectionInt(const St_GJData& member, T St_GJResult::*field)
{
    const int x = static_cast<int>(member.stResultX.*field);
    const int y = static_cast<int>(member.stResultY.*field);
    if (IsGrid(member))
        return FormatPrintf("%d/%d", x, y);
    return FormatPrintf("%d", ShowsX(member) ? x : y);
}

// Asks value for X with true and for Y with false, with two decimals: a Grid member with 25 and
// 22.5 gives "25.00/22.50".
std::string DirectionDecimal(const St_GJData& member, const std::function<double(bool bX)>& value)
{
    if (IsGrid(member))
        return FormatPrintf("%.2f/%.2f", value(true), value(false));
    return FormatPrintf("%.2f", value(ShowsX(member)));
}

float QualifiedRate(const St_GJData& member, bool bX)
{
    const St_GJResult& result = bX ? member.stResultX : member.stResultY;
    // The zero case is decided by the recorded-dot count, while the dot count passed to
    // CalcQualifiedRate comes from DirectionDotCount.
    return result.nRecordDots < 1 ? 0.0f : CalcQualifiedRate(result, DirectionDotCount(member, bX));
}

// A direction without dots shows 0 where the quotient would divide by zero.
double AverageDiameter(const St_GJData& member, bool bX)
{
    const int nDots = DirectionDotCount(member, bX);
    if (nDots == 0)
        return 0.0;
    const St_GJResult& result = bX ? member.stResultX : member.stResultY;
    // A total diameter of 250 over 10 dots gives 25.0, printed as "25.00".
    return static_cast<double>(result.nTotalDiameter) / static_cast<double>(nDots);
}

// Unlike the other values, this one carries its own translated label, and a Grid member's two
// rates share one percent sign: 95.5 and 100 give "95.50/100.00%".
std::string QualifiedRateText(const St_GJData& member)
{
    if (IsGrid(member))
        return UiText("Chart", "Qualified Rate: ") +
               FormatPrintf("%.2f/%.2f%%", static_cast<double>(QualifiedRate(member, true)),
                            static_cast<double>(QualifiedRate(member, false)));
    return UiText("Chart", "Qualified Rate: ") +
           FormatPrintf("%.2f%%", static_cast<double>(QualifiedRate(member, ShowsX(member))));
}

std::string TotalDotsText(const St_GJData& member)
{
    const int nX = DirectionDotCount(member, true);
    const int nY = DirectionDotCount(member, false);
    if (IsGrid(member))
        return FormatPrintf("%d/%d", nX, nY);
    // Non-Grid members choose by dot count rather than by ShowsX, and a member with no dots in
    // either direction prints nothing instead of 0.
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
    // A non-empty display text goes through ShownCodeText; otherwise the name is taken from the
    // numeric type code.
    return text.empty() ? std::string(GetGJTypeName(member.nGJType)) : ShownCodeText(text);
}

using ValueOf = std::function<std::string(const St_GJData&, const St_ProjectInfo&)>;

const std::unordered_map<std::string_view, ValueOf>& ValueTable()
{
    // The lambda runs once, on the first call, and every later call shares the result; a
    // function-local static is initialised a single time even when first reached from several
    // threads.
    static const std::unordered_map<std::string_view, ValueOf> table = [] {
        std::unordered_map<std::string_view, ValueOf> t;
        const auto project = [](std::string St_ProjectInfo::*field) {
            return ValueOf([field](const St_GJData&, const St_ProjectInfo& info) { return info.*field; });
        };
        const auto text = [](std::string St_GJData::*field) {
            return ValueOf([field](const St_GJData& m, const St_ProjectInfo&) { return DisplayText(m.*field); });
        };
        // Takes a pointer to a St_GJResult field of any type, which DirectionInt casts to int, so
        // one helper serves every integer statistic.
        const auto direction = [](auto St_GJResult::*field) {
            return ValueOf([field](const St_GJData& m, const St_ProjectInfo&) { return DirectionInt(m, field); });
        };
        const ValueOf empty = [](const St_GJData&, const St_ProjectInfo&) { return std::string(); };
        const ValueOf type = [](const St_GJData& m, const St_ProjectInfo&) { return MemberTypeText(m); };
        const ValueOf rate = [](const St_GJData& m, const St_ProjectInfo&) { return QualifiedRateText(m); };

        // The keys are the names the settings file stores; they are printed translated.
        t[UiTextNoop("TitleInfo", "Member Name")] = [](const St_GJData& m, const St_ProjectInfo&) {
            return MemberDisplayName(m);
        };
        t[UiTextNoop("TitleInfo", "Type")] = type;
        t[UiTextNoop("TitleInfo", "Detection Date")] = text(&St_GJData::strTestDate);
        t[UiTextNoop("TitleInfo", "Pouring Date")] = text(&St_GJData::strPourDate);
        t[UiTextNoop("TitleInfo", "Unit Number")] = text(&St_GJData::strUnitNum);
        t[UiTextNoop("TitleInfo", "Building Number")] = text(&St_GJData::strBuildingNum);
        // The bridge items have no member or project field behind them and always give an empty
        // string.
        t[UiTextNoop("TitleInfo", "Bridge Number")] = empty;
        t[UiTextNoop("TitleInfo", "Position")] = text(&St_GJData::strPosition);
        t[UiTextNoop("TitleInfo", "Floor")] = [](const St_GJData& m, const St_ProjectInfo&) {
            return FormatPrintf("%d", static_cast<int>(m.nFloor));
        };
        // The double space is part of this key and of "Qualified  Dots", so only that exact
        // spelling matches; the single-spaced spellings are mapped below to the same functions.
        t[UiTextNoop("TitleInfo", "Qualified  Rate")] = rate;
        t[UiTextNoop("TitleInfo", "Qualified  Dots")] = direction(&St_GJResult::nQualifiedDots);
        t[UiTextNoop("TitleInfo", "Total Dots")] = [](const St_GJData& m, const St_ProjectInfo&) {
            return TotalDotsText(m);
        };
        t[UiTextNoop("TitleInfo", "Total Diameter")] = direction(&St_GJResult::nDiameterNum);
        t[UiTextNoop("TitleInfo", "Sum Diameter")] = direction(&St_GJResult::nTotalDiameter);
        // Average diameter is computed per direction by AverageDiameter and formatted with two
        // decimals.
        t[UiTextNoop("TitleInfo", "Average Diameter")] = [](const St_GJData& m, const St_ProjectInfo&) {
            return DirectionDecimal(m, [&m](bool bX) { return AverageDiameter(m, bX); });
        };
        t[UiTextNoop("TitleInfo", "Minimum Diameter")] = direction(&St_GJResult::nMinDiameter);
        t[UiTextNoop("TitleInfo", "Maximum Diameter")] = direction(&St_GJResult::nMaxDiameter);
        t[UiTextNoop("TitleInfo", "Average Thickness")] = [](const St_GJData& m, const St_ProjectInfo&) {
            return DirectionDecimal(m, [&m](bool bX) {
                return static_cast<double>(bX ? m.stResultX.fAvgThickness : m.stResultY.fAvgThickness);
            });
        };
        t[UiTextNoop("TitleInfo", "Minimum Thickness")] = direction(&St_GJResult::nMinThickness);
        t[UiTextNoop("TitleInfo", "Maximum Thickness")] = direction(&St_GJResult::nMaxThickness);
        t[UiTextNoop("TitleInfo", "Design Thickness")] = direction(&St_GJResult::nDesignThickness);
        t[UiTextNoop("TitleInfo", "Design Diameter")] = direction(&St_GJResult::nDesignDiameter);
        t[UiTextNoop("TitleInfo", "Reinforcement Space")] = direction(&St_GJResult::nDesignSpace);
        t[UiTextNoop("TitleInfo", "Project Name")] = project(&St_ProjectInfo::strProjectName);
        t[UiTextNoop("TitleInfo", "Project Address")] = project(&St_ProjectInfo::strProjectAddress);
        t[UiTextNoop("TitleInfo", "Design Company")] = project(&St_ProjectInfo::strDesignUnit);
        t[UiTextNoop("TitleInfo", "Construction Company")] = project(&St_ProjectInfo::strShiGongUnit);
        t[UiTextNoop("TitleInfo", "Development Company")] = project(&St_ProjectInfo::strBuildUnit);
        t[UiTextNoop("TitleInfo", "Management Company")] = project(&St_ProjectInfo::strJianLiUnit);
        t[UiTextNoop("TitleInfo", "Supervision Company")] = project(&St_ProjectInfo::strJianDuUnit);
        t[UiTextNoop("TitleInfo", "Entrusting Company")] = project(&St_ProjectInfo::strWeiTuoUnit);
        t[UiTextNoop("TitleInfo", "Commission Date")] = project(&St_ProjectInfo::strWeiTuoDate);
        t[UiTextNoop("TitleInfo", "Report Number")] = project(&St_ProjectInfo::strReportId);
        t[UiTextNoop("TitleInfo", "Detection Company")] = project(&St_ProjectInfo::strJianCeUnit);
        t[UiTextNoop("TitleInfo", "Testing Qualification")] = project(&St_ProjectInfo::strUnitQualific);
        t[UiTextNoop("TitleInfo", "Contact")] = project(&St_ProjectInfo::strLinkman);
        t[UiTextNoop("TitleInfo", "Tel")] = project(&St_ProjectInfo::strLinkPhone);
        // The trailing space is part of the key as well; "Instrument Type" without it is mapped
        // below to the same function.
        t[UiTextNoop("TitleInfo", "Instrument Type ")] = project(&St_ProjectInfo::strInstrumentType);
        t[UiTextNoop("TitleInfo", "Instrument Number")] = project(&St_ProjectInfo::strInstrumentId);
        t[UiTextNoop("TitleInfo", "Verification Certificate")] = project(&St_ProjectInfo::strJianDingCardID);
        t[UiTextNoop("TitleInfo", "Detector")] = project(&St_ProjectInfo::strTester);
        t[UiTextNoop("TitleInfo", "Certificate Number")] = project(&St_ProjectInfo::strMountGuardCardID);

        // Items the print settings offer under other words than the labels above show the
        // same values.
        t[UiTextNoop("TitleInfo", "Designed Thickness")] = t["Design Thickness"];
        t[UiTextNoop("TitleInfo", "Qualified Rate")] = rate;
        // Each alias copies the function already stored under the earlier item, so both spellings
        // give the same value; these lines must run after the items they copy.
        t[UiTextNoop("TitleInfo", "Casting Date")] = t["Pouring Date"];
        t[UiTextNoop("TitleInfo", "Detection Position")] = t["Position"];
        t[UiTextNoop("TitleInfo", "Member Type")] = type;
        t[UiTextNoop("TitleInfo", "Tester")] = t["Detector"];
        t[UiTextNoop("TitleInfo", "Instrument Type")] = t["Instrument Type "];
        t[UiTextNoop("TitleInfo", "Qualified Dots")] = t["Qualified  Dots"];
        t[UiTextNoop("TitleInfo", "Bridge Name")] = empty;
        return t;
    }();
    return table;
}

}  // namespace

// Translates the stored item name in the "TitleInfo" context, the same one its table key is
// written under, so a label and its value belong to the same item.
std::string TitleItemLabel(std::string_view item)
{
    return UiTextOf("TitleInfo", item);
}

std::string GetTitleInfoValue(std::string_view item, const St_GJData& member, const St_ProjectInfo& project)
{
    const auto& table = ValueTable();
    const auto found = table.find(item);
    // An item with no entry gives an empty string rather than failing.
    return found == table.end() ? std::string() : found->second(member, project);
}

}  // namespace ferrolens
