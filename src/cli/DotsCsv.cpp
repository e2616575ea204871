/*
 * Writes the per-dot CSV. It prints a header, then one row for each dot of each line of each
 * member, and each row repeats the member's number and texts and the line's name before the dot's
 * values. The member's deviation bounds are computed once per member, and each dot's deviation is
 * classed against them. Every text column passes through CsvField.
 */
#include "cli/DotsCsv.h"

#include "evaluation/Evaluation.h"
#include "model/GJCodes.h"
#include "text/TextCodec.h"

namespace ferrolens::cli {

std::string CsvField(std::string_view text)
{
    // Text with no comma, quote, CR or LF is returned unchanged. Otherwise it is wrapped in quotes
    // and each quote is doubled, so a"b becomes "a""b".
    if (text.find_first_of(",\"\r\n") == std::string_view::npos)
        return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void WriteDotsCsv(std::ostream& out, const CGJDataCenterRC& center)
{
    out << "member,number,name,line,line_name,dot,thickness,deviation,diameter,position,spacing,window\n";
    for (std::size_t i = 0; i < center.vecGJData.size(); ++i) {
        const St_GJData& member = center.vecGJData[i];
        const int nLower = GetLowerDeviation(member, center.stOptionInfo);
        const int nUpper = GetUpperDeviation(member, center.stOptionInfo);
        const std::string memberFields = std::to_string(i + 1) + "," + CsvField(DisplayText(member.strGJNum)) + "," +
                                         CsvField(DisplayText(member.strGJName));
        // Members of type DETECT_WAVEFORM take their dots from vecWavePoints; all other members
        // take them from vecPoints.
        const bool bWaveform = member.nDetectType == DETECT_WAVEFORM;
        for (std::size_t l = 0; l < member.vecLines.size(); ++l) {
            const St_LineData& line = member.vecLines[l];
            const auto& dots = bWaveform ? line.vecWavePoints : line.vecPoints;
            const std::string lineFields = std::to_string(l + 1) + "," + CsvField(DisplayText(line.strLineName));
            for (std::size_t d = 0; d < dots.size(); ++d) {
                const St_PointData& dot = dots[d];
                // A deviation equal to either bound counts as inside. With bounds -5 and 10, the
                // values -5 and 10 are inside, -6 is below and 11 is above.
                const char* window = dot.nDeviation < nLower ? "below" : dot.nDeviation > nUpper ? "above" : "inside";
                out << memberFields << ',' << lineFields << ',' << d + 1 << ',' << dot.nThickness << ','
                    << dot.nDeviation << ',' << dot.nDiameter << ',' << dot.nPosition << ',' << dot.nSpace << ','
                    << window << '\n';
            }
        }
    }
}

}  // namespace ferrolens::cli
