/*
 * Turns the lot acceptance judgment of a data center into output for the `accept` command: a text
 * table followed by the rule line and any resample notes, or a JSON document. Each entry point
 * calls JudgeLotAcceptance afresh. The JSON path pairs each judged class with the cover
 * distribution at the same position from DescribeClassCover. Figures that need points to mean
 * anything are written as null when a class or distribution has none.
 */
#include "cli/AcceptCommand.h"

#include "analysis/CoverDistribution.h"
#include "analysis/LotAcceptance.h"
#include "analysis/LotPresentation.h"
#include "cli/JsonExport.h"
#include "cli/TextTable.h"

#include <string>

namespace ferrolens::cli {
namespace {

// A JSON number, or null where there are no points to give it.
void WriteNumberOrNull(std::ostream& out, bool bHasPoints, double value)
{
    // When bHasPoints is false the value is ignored, so callers may pass whatever the empty record
    // holds; nMin and nMax arrive here widened to double.
    if (bHasPoints)
        WriteJsonNumber(out, value);
    else
        out << "null";
}

void WriteDistribution(std::ostream& out, const St_CoverDistribution& cover)
{
    CJsonObject object(out);
    object.Key("nPoints") << cover.nPoints;
    // Without points there is nothing to describe; zeros would read as a measured cover.
    const bool bHasPoints = cover.nPoints > 0;
    WriteNumberOrNull(object.Key("fMean"), bHasPoints, cover.fMean);
    WriteNumberOrNull(object.Key("fStdDev"), bHasPoints, cover.fStdDev);
    WriteNumberOrNull(object.Key("nMin"), bHasPoints, cover.nMin);
    WriteNumberOrNull(object.Key("nMax"), bHasPoints, cover.nMax);
    WriteNumberOrNull(object.Key("fQuantile5"), bHasPoints, cover.fQuantile5);
    WriteNumberOrNull(object.Key("fShareBelow"), bHasPoints, cover.fShareBelow);
    WriteNumberOrNull(object.Key("fShareAbove"), bHasPoints, cover.fShareAbove);
}

}  // namespace

void PrintLotTable(std::ostream& out, const CGJDataCenterRC& center)
{
    const LotAcceptance lots = JudgeLotAcceptance(center);
    // The second list holds one flag per column, in header order: false for the class and verdict
    // text columns, true for the five counts and rates.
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
    // A second pass after the table, so the resample notes appear below it, one for each class
    // whose verdict is Resample.
    for (const St_LotClass& lot : lots) {
        if (lot.eVerdict == ELotVerdict::Resample)
            out << LotResampleText(lot) << " Both samples together: accept FIRST... SECOND...\n";
    }
}

void WriteLotJson(std::ostream& out, const CGJDataCenterRC& center)
{
    const LotAcceptance lots = JudgeLotAcceptance(center);
    // covers is read with the same index as lots, so both lists must hold the classes in the same
    // order and number.
    const auto covers = DescribeClassCover(center);
    {
        // root lives in its own block so that it is finished before the closing newline is
        // written.
        CJsonObject root(out);
        std::ostream& classes = root.Key("classes");
        classes.put('[');
        for (std::size_t i = 0; i < lots.size(); ++i) {
            const St_LotClass& lot = lots[i];
            // Commas go only between class objects: one class gives [{...}] and none gives [].
            if (i > 0)
                classes.put(',');
            CJsonObject object(classes);
            WriteJsonString(object.Key("strClass"), MemberClassName(lot.eClass));
            object.Key("nMembers") << lot.nMembers;
            object.Key("nPoints") << lot.nPoints;
            object.Key("nInside") << lot.nInside;
            // With no points the pass rate is written as null, whatever PassRate returns.
            WriteNumberOrNull(object.Key("fPassRate"), lot.nPoints > 0, lot.PassRate());
            object.Key("nBeyondUpper") << lot.nBeyondUpper;
            object.Key("nBeyondLower") << lot.nBeyondLower;
            object.Key("nBeyond") << lot.BeyondCount();
            WriteJsonString(object.Key("strVerdict"), LotVerdictName(lot.eVerdict));
            object.Key("nMembersToAdd") << lot.nMembersToAdd;
            WriteDistribution(object.Key("stDistribution"), covers[i]);
        }
        classes.put(']');
    }
    out << '\n';
}

}  // namespace ferrolens::cli
