#include "cli/DirectionSummaryCsv.h"

#include "analysis/CoverDistribution.h"
#include "cli/DotsCsv.h"
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "text/NumberFormat.h"
#include "text/TextCodec.h"

#include <algorithm>
#include <string>

namespace ferrolens::cli {

void WriteDirectionSummaryCsv(std::ostream& out, const CGJDataCenterRC& center)
{
    out << "member,number,name,type,direction,points,inside,rate,verdict,mean,min,max\n";
    for (std::size_t i = 0; i < center.vecGJData.size(); ++i) {
        const St_GJData& member = center.vecGJData[i];
        std::string type(GetGJTypeName(member.nGJType));
        while (!type.empty() && type.back() == ' ')
            type.pop_back();
        if (type.empty())
            type = "code " + std::to_string(member.nGJType);
        const std::string memberFields = std::to_string(i + 1) + "," + CsvField(DisplayText(member.strGJNum)) + "," +
                                         CsvField(DisplayText(member.strGJName)) + "," + CsvField(type);
        for (const bool bX : {true, false}) {
            const std::size_t nDots = bX ? member.vecXPoints.size() : member.vecYPoints.size();
            const bool bHasLines = std::any_of(member.vecLines.begin(), member.vecLines.end(),
                                               [&](const St_LineData& line) { return bX ? IsXLine(line) : IsYLine(line); });
            // As in `info`: a direction that was not surveyed has no row.
            if (nDots == 0 && !bHasLines)
                continue;
            const St_GJResult& result = bX ? member.stResultX : member.stResultY;
            out << memberFields << ',' << (bX ? 'X' : 'Y') << ',' << nDots << ',' << result.nQualifiedDots << ','
                << FormatTwoDecimals(CalcQualifiedRate(result, nDots)) << ',';
            if (nDots == 0) {
                out << "no dots,,,\n";
                continue;
            }
            const St_CoverDistribution cover = DescribeDirectionCover(member, bX, center.stOptionInfo);
            out << (IsDirectionQualified(result, nDots) ? "Qualified" : "Unqualified") << ','
                << FormatPrintf("%.2f", cover.fMean) << ',' << cover.nMin << ',' << cover.nMax << '\n';
        }
    }
}

}  // namespace ferrolens::cli
