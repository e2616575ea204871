/*
 * Looks up the lower and upper ends of a member's allowed thickness deviation from the option
 * strings, chosen by the member's type code.
 */
#include "evaluation/Evaluation.h"

#include "model/GJCodes.h"
#include "text/PlainInteger.h"

#include <array>
#include <string>

namespace ferrolens {
namespace {

struct WindowKeys {
    std::string St_OptionInfo::*lower;  // the "Up" key holds the lowest allowed deviation
    std::string St_OptionInfo::*upper;  // the "Down" key the highest
};

using O = St_OptionInfo;
// Indexed by nGJType, so the entries follow the order of the type codes. Each entry pairs the two
// option keys of one member type.
constexpr std::array<WindowKeys, kGJTypeCount> kWindowKeys{{
    {&O::strSiteBUpDev, &O::strSiteBDownDev},
    {&O::strSiteLUpDev, &O::strSiteLDownDev},
    {&O::strSiteZUpDev, &O::strSiteZDownDev},
    {&O::strSiteQUpDev, &O::strSiteQDownDev},
    {&O::strPreBUpDev, &O::strPreBDownDev},
    {&O::strPreLUpDev, &O::strPreLDownDev},
    {&O::strPreZUpDev, &O::strPreZDownDev},
    {&O::strPreQBUpDev, &O::strPreQBDownDev},
    {&O::strOtherUp, &O::strOtherDown},
}};

// end is a pointer to a WindowKeys field and picks lower or upper. A type code outside the table
// gives 0 for both ends. Otherwise the chosen option text is converted with PlainToInt.
int WindowEnd(const St_GJData& member, const St_OptionInfo& options, std::string St_OptionInfo::*WindowKeys::*end)
{
    if (member.nGJType < 0 || member.nGJType >= kGJTypeCount)
        return 0;
    return PlainToInt(options.*(kWindowKeys[static_cast<std::size_t>(member.nGJType)].*end));
}

}  // namespace

int GetLowerDeviation(const St_GJData& member, const St_OptionInfo& options)
{
    return WindowEnd(member, options, &WindowKeys::lower);
}

int GetUpperDeviation(const St_GJData& member, const St_OptionInfo& options)
{
    return WindowEnd(member, options, &WindowKeys::upper);
}

}  // namespace ferrolens
