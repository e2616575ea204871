#include "cli/AcceptCommand.h"

#include "analysis/CoverDistribution.h"
#include "analysis/LotAcceptance.h"
#include "analysis/LotPresentation.h"
#include "cli/JsonExport.h"
#include "cli/TextTable.h"

#include <string>

namespace ferrolens::cli {
namespace {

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
    CTextTable table({LotColumnText(ELotColumn::Class), LotColumnText(ELotColumn::Members),
                      LotColumnText(ELotColumn::Points), LotColumnText(ELotColumn::Inside),
                      LotColumnText(ELotColumn::PassRate), LotColumnText(ELotColumn::Beyond),
                      LotColumnText(ELotColumn::Verdict)},
                     {false, true, true, true, true, true, false});
    for (const St_LotClass& lot : lots) {
        table.AddRow({LotClassText(lot.eClass), std::to_string(lot.nMembers), std::to_string(lot.nPoints),
                      std::to_string(lot.nInside), LotPassRateText(lot), std::to_string(lot.BeyondCount()),
                      LotVerdictText(lot.eVerdict)});
    }
    table.Print(out);
    out << LotRuleText() << '\n';
    for (const St_LotClass& lot : lots) {
        if (lot.eVerdict == ELotVerdict::Resample)
            out << LotResampleText(lot) << " Both samples together: accept FIRST... SECOND...\n";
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
