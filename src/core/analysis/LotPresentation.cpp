/*
 * Turns lot acceptance results into display text and colours. It supplies translated column
 * headers, class and verdict names, a fixed two-decimal pass rate, the rule text, resample
 * instructions with the member count, and one background colour per verdict.
 */
#include "analysis/LotPresentation.h"

#include "text/NumberFormat.h"
#include "text/UiText.h"

namespace ferrolens {

std::string LotColumnText(ELotColumn eColumn)
{
    switch (eColumn) {
    case ELotColumn::Class: return UiText("LotAcceptance", "Class");
    case ELotColumn::Members: return UiText("LotAcceptance", "Members");
    case ELotColumn::Points: return UiText("LotAcceptance", "Points");
    case ELotColumn::Inside: return UiText("LotAcceptance", "Inside");
    case ELotColumn::PassRate: return UiText("LotAcceptance", "Pass rate");
    case ELotColumn::Beyond: return UiText("LotAcceptance", "Beyond 1.5x");
    case ELotColumn::Verdict: return UiText("LotAcceptance", "Verdict");
    }
    // Values outside the enumerators get an empty header.
    return {};
}

std::string LotClassText(EMemberClass eClass)
{
    // MemberClassName supplies the untranslated key, and UiTextOf translates it in the same
    // context.
    return UiTextOf("LotAcceptance", MemberClassName(eClass));
}

std::string LotVerdictText(ELotVerdict eVerdict)
{
    return UiTextOf("LotAcceptance", LotVerdictName(eVerdict));
}

std::string LotPassRateText(const St_LotClass& lot)
{
    if (lot.nPoints == 0)
        return "-";
    // Integer hundredths truncate rather than round; 45 inside of 47 gives 450000 / 47 = 9574,
    // shown as 95.74%.
    const std::size_t nHundredths = lot.nInside * 10000 / lot.nPoints;
    return FormatPrintf("%zu.%02zu%%", nHundredths / 100, nHundredths % 100);
}

std::string LotRuleText()
{
    return UiText("LotAcceptance",
                  "Accepted: at least 90 % of the points inside the allowed deviation and none beyond 1.5 times it; "
                  "Resample with as many members again: 80 % to below 90 % and none beyond; otherwise Rejected.");
}

std::string LotResampleText(const St_LotClass& lot)
{
    const std::string strClass = LotClassText(lot.eClass);
    // A separate singular text is used for a single member, so the plural one always has a count
    // of 2 or more.
    if (lot.nMembersToAdd == 1)
        return UiFormat(UiText("LotAcceptance",
                               "%1: add 1 more member to the sample and judge the lot again by opening the first "
                               "and the second sample's files together; their combined pass rate must reach 90 %."),
                        {strClass});
    return UiFormat(UiText("LotAcceptance",
                           "%1: add %2 more members to the sample and judge the lot again by opening the first "
                           "and the second sample's files together; their combined pass rate must reach 90 %."),
                    {strClass, std::to_string(lot.nMembersToAdd)});
}

St_Color LotVerdictColor(ELotVerdict eVerdict)
{
    switch (eVerdict) {
    case ELotVerdict::Accepted: return {0xb9, 0xe4, 0xb4};
    case ELotVerdict::Resample: return {0xff, 0xd8, 0x8a};
    case ELotVerdict::Rejected: return {0xf2, 0xa7, 0xa7};
    case ELotVerdict::NoPoints: break;
    }
    // NoPoints and any value outside the enumerators share this fallback colour.
    return {0xd9, 0xd9, 0xd9};
}

}  // namespace ferrolens
