#include "cli/AcceptCommand.h"

#include "analysis/CoverDistribution.h"
#include "analysis/LotAcceptance.h"
#include "cli/JsonExport.h"
#include "cli/TextTable.h"
#include "text/NumberFormat.h"

#include <string>

namespace ferrolens::cli {
namespace {

// Cut, not rounded, to two decimals: 89.995 % must not read as the 90.00 % it failed to reach.
std::string RateText(std::size_t nInside, std::size_t nPoints)
{
    if (nPoints == 0)
        return "-";
    const std::size_t nHundredths = nInside * 10000 / nPoints;
    return FormatPrintf("%zu.%02zu%%", nHundredths / 100, nHundredths % 100);
}

void WriteDistribution(std::ostream& out, const St_CoverDistribution& cover)
{
    out << "{\"nPoints\":" << cover.nPoints;
    // Without points there is nothing to describe; zeros would read as a measured cover.
    const auto field = [&](const char* key, double value) {
        out << ",\"" << key << "\":";
        if (cover.nPoints == 0)
            out << "null";
        else
            WriteJsonNumber(out, value);
    };
    field("fMean", cover.fMean);
    field("fStdDev", cover.fStdDev);
    field("nMin", cover.nMin);
    field("nMax", cover.nMax);
    field("fQuantile5", cover.fQuantile5);
    field("fShareBelow", cover.fShareBelow);
    field("fShareAbove", cover.fShareAbove);
    out << '}';
}

}  // namespace

void PrintLotTable(std::ostream& out, const CGJDataCenterRC& center)
{
    const LotAcceptance lots = JudgeLotAcceptance(center);
    CTextTable table({"Class", "Members", "Points", "Inside", "Rate", "Beyond 1.5x", "Verdict"},
                     {false, true, true, true, true, true, false});
    for (const St_LotClass& lot : lots) {
        table.AddRow({std::string(MemberClassName(lot.eClass)), std::to_string(lot.nMembers),
                      std::to_string(lot.nPoints), std::to_string(lot.nInside), RateText(lot.nInside, lot.nPoints),
                      std::to_string(lot.BeyondCount()), std::string(LotVerdictName(lot.eVerdict))});
    }
    table.Print(out);
    out << "Accepted: at least 90 % of the points inside the window and none beyond 1.5 times it; "
           "Resample: 80 % to below 90 % and none beyond; otherwise Rejected.\n";
    for (const St_LotClass& lot : lots) {
        if (lot.eVerdict != ELotVerdict::Resample)
            continue;
        out << MemberClassName(lot.eClass) << ": add " << lot.nMembersToAdd << " more member"
            << (lot.nMembersToAdd == 1 ? "" : "s")
            << " to the sample and judge the lot again by opening the first and the second sample's files together "
               "(accept FIRST... SECOND...); their combined pass rate must reach 90 %.\n";
    }
}

void WriteLotJson(std::ostream& out, const CGJDataCenterRC& center)
{
    const LotAcceptance lots = JudgeLotAcceptance(center);
    const auto covers = DescribeClassCover(center);
    out << "{\"classes\":[";
    for (std::size_t i = 0; i < lots.size(); ++i) {
        const St_LotClass& lot = lots[i];
        if (i > 0)
            out << ',';
        out << "{\"strClass\":\"" << MemberClassName(lot.eClass) << "\",\"nMembers\":" << lot.nMembers
            << ",\"nPoints\":" << lot.nPoints << ",\"nInside\":" << lot.nInside << ",\"fPassRate\":";
        if (lot.nPoints == 0)
            out << "null";
        else
            WriteJsonNumber(out, lot.PassRate());
        out << ",\"nBeyondUpper\":" << lot.nBeyondUpper << ",\"nBeyondLower\":" << lot.nBeyondLower
            << ",\"nBeyond\":" << lot.BeyondCount() << ",\"strVerdict\":\"" << LotVerdictName(lot.eVerdict)
            << "\",\"nMembersToAdd\":" << lot.nMembersToAdd << ",\"stDistribution\":";
        WriteDistribution(out, covers[i]);
        out << '}';
    }
    out << "]}\n";
}

}  // namespace ferrolens::cli
