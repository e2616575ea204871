/*
 * Writes one CSV row per surveyed direction of each member, giving its point count, qualified
 * count and rate, verdict, and cover mean, minimum and maximum.
 */
#include "cli/DirectionSummaryCsv.h"

#include "analysis/CoverDistribution.h"
#include "cli/DotsCsv.h"
#include "cli/SurveyedDirections.h"
#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "text/NumberFormat.h"
#include "text/TextCodec.h"

#include <string>

namespace ferrolens::cli {

void WriteDirectionSummaryCsv(std::ostream& out, const CGJDataCenterRC& center)
{
    // Twelve columns, and every row below writes all twelve.
    out << "member,number,name,type,direction,points,inside,rate,verdict,mean,min,max\n";
    for (std::size_t i = 0; i < center.vecGJData.size(); ++i) {
        const St_GJData& member = center.vecGJData[i];
        // The first four fields are built once per member and repeated on each of its direction
        // rows. The member column is 1-based.
        const std::string memberFields = std::to_string(i + 1) + "," + CsvField(DisplayText(member.strGJNum)) + "," +
                                         CsvField(DisplayText(member.strGJName)) + "," +
                                         CsvField(CodeName(GetGJTypeName(member.nGJType), member.nGJType));
        for (const St_SurveyedDirection& direction : SurveyedDirections(member)) {
            const bool bX = direction.bX;
            const std::size_t nDots = direction.nDots;
            const St_GJResult& result = *direction.result;
            out << memberFields << ',' << direction.Name() << ',' << nDots << ',' << result.nQualifiedDots << ','
                << FormatTwoDecimals(CalcQualifiedRate(result, nDots)) << ',';
            if (nDots == 0) {
                // A direction without dots puts "no dots" in the verdict column and leaves the
                // three cover fields empty, so the row still has twelve columns.
                out << "no dots,,,\n";
                continue;
            }
            const St_CoverDistribution cover = DescribeDirectionCover(member, bX, center.stOptionInfo);
            // The mean is written with two decimals; the minimum and maximum are written as they
            // are.
            out << (IsDirectionQualified(result, nDots) ? "Qualified" : "Unqualified") << ','
                << FormatPrintf("%.2f", cover.fMean) << ',' << cover.nMin << ',' << cover.nMax << '\n';
        }
    }
}

}  // namespace ferrolens::cli
