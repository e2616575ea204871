/*
 * Serialises an evaluated data center as one JSON document by nesting CJsonObject scopes. Each
 * object's braces come from its lifetime and its commas from Key, while arrays are written by hand
 * with a comma before every element but the first. A member carries its texts and codes, both
 * direction results, the window and the per-direction rates and verdicts computed at export time,
 * its lines with their points, and the names of its merged lines. Float values go through
 * WriteJsonNumber, and every text goes through DisplayText and then WriteJsonString.
 */
#include "cli/JsonExport.h"

#include "evaluation/Evaluation.h"
#include "text/TextCodec.h"

#include <charconv>
#include <cmath>

namespace ferrolens::cli {
namespace {

// Stored raw text is turned into display text before escaping, so every string in the output is in
// display form.
void WriteText(std::ostream& out, std::string_view raw)
{
    WriteJsonString(out, DisplayText(raw));
}

void WriteBool(std::ostream& out, bool value)
{
    out << (value ? "true" : "false");
}

// The values are written comma-separated in stored order as a bare array; an empty TimeValues
// gives [].
void WriteTimeValues(std::ostream& out, const TimeValues& values)
{
    out.put('[');
    for (std::size_t i = 0; i < values.size(); ++i)
        out << (i ? "," : "") << values[i];
    out.put(']');
}

// Float fields go through WriteJsonNumber, so a NaN stored in a result becomes null; integer
// fields are streamed directly.
void WriteResult(std::ostream& out, const St_GJResult& result)
{
    CJsonObject object(out);
    object.Key("nDesignThickness") << result.nDesignThickness;
    object.Key("nDesignDiameter") << result.nDesignDiameter;
    object.Key("nRecordDots") << result.nRecordDots;
    object.Key("nQualifiedDots") << result.nQualifiedDots;
    object.Key("nMaxThickness") << result.nMaxThickness;
    object.Key("nMinThickness") << result.nMinThickness;
    WriteJsonNumber(object.Key("fAvgThickness"), result.fAvgThickness);
    WriteJsonNumber(object.Key("fStdThickness"), result.fStdThickness);
    object.Key("nMaxDiameter") << result.nMaxDiameter;
    object.Key("nMinDiameter") << result.nMinDiameter;
    object.Key("nTotalDiameter") << result.nTotalDiameter;
    object.Key("nDiameterNum") << result.nDiameterNum;
    object.Key("nRebarNum") << result.nRebarNum;
    WriteJsonNumber(object.Key("fAvgSpace"), result.fAvgSpace);
    object.Key("nDesignSpace") << result.nDesignSpace;
    WriteText(object.Key("strNC"), result.strNC);
}

void WritePoint(std::ostream& out, const St_PointData& dot)
{
    CJsonObject object(out);
    object.Key("nThickness") << dot.nThickness;
    object.Key("nPosition") << dot.nPosition;
    object.Key("nDiameter") << dot.nDiameter;
    object.Key("nDeviation") << dot.nDeviation;
    object.Key("nSpace") << dot.nSpace;
    object.Key("nSignal") << dot.nSignal;
}

void WriteLine(std::ostream& out, const St_LineData& line)
{
    CJsonObject object(out);
    WriteText(object.Key("strLineName"), line.strLineName);
    object.Key("nPointNum") << line.nPointNum;
    // Only the count of wave points is written, while vecPoints is written in full below.
    object.Key("nWavePoints") << line.vecWavePoints.size();
    // Key returns the same stream as `out`, so the array opens right after the key and is filled
    // through `out`.
    object.Key("vecPoints").put('[');
    for (std::size_t i = 0; i < line.vecPoints.size(); ++i) {
        if (i)
            out.put(',');
        WritePoint(out, line.vecPoints[i]);
    }
    // The array closes before `object` leaves scope, so the line's closing brace follows it.
    out.put(']');
}

void WriteMember(std::ostream& out, const St_GJData& member, const St_OptionInfo& options)
{
    CJsonObject object(out);
    WriteText(object.Key("strGJNum"), member.strGJNum);
    WriteText(object.Key("strGJName"), member.strGJName);
    WriteText(object.Key("strBuildingNum"), member.strBuildingNum);
    WriteText(object.Key("strUnitNum"), member.strUnitNum);
    WriteText(object.Key("strPosition"), member.strPosition);
    WriteText(object.Key("strTestDate"), member.strTestDate);
    WriteText(object.Key("strPourDate"), member.strPourDate);
    object.Key("nFloor") << member.nFloor;
    object.Key("nStrength") << member.nStrength;
    object.Key("nGJType") << member.nGJType;
    object.Key("nDetectType") << member.nDetectType;
    object.Key("nPathDevice") << member.nPathDevice;
    WriteTimeValues(object.Key("nTestTime"), member.nTestTime);
    WriteTimeValues(object.Key("nPourTime"), member.nPourTime);
    WriteResult(object.Key("stResultX"), member.stResultX);
    WriteResult(object.Key("stResultY"), member.stResultY);
    // The bounds, rates and verdicts are computed here from the member and the options; they are
    // not stored fields of the member.
    object.Key("nLowerDeviation") << GetLowerDeviation(member, options);
    object.Key("nUpperDeviation") << GetUpperDeviation(member, options);
    // These dot counts feed both the rate and the verdict of each direction, and they are also
    // written as nXPoints and nYPoints.
    const std::size_t nX = member.vecXPoints.size();
    const std::size_t nY = member.vecYPoints.size();
    WriteJsonNumber(object.Key("fQualifiedRateX"), CalcQualifiedRate(member.stResultX, nX));
    WriteJsonNumber(object.Key("fQualifiedRateY"), CalcQualifiedRate(member.stResultY, nY));
    WriteBool(object.Key("bQualifiedX"), IsDirectionQualified(member.stResultX, nX));
    WriteBool(object.Key("bQualifiedY"), IsDirectionQualified(member.stResultY, nY));
    object.Key("vecLines").put('[');
    for (std::size_t i = 0; i < member.vecLines.size(); ++i) {
        if (i)
            out.put(',');
        WriteLine(out, member.vecLines[i]);
    }
    out.put(']');
    object.Key("nXPoints") << nX;
    object.Key("nYPoints") << nY;
    object.Key("vecMergedLines").put('[');
    for (std::size_t i = 0; i < member.vecMergedLines.size(); ++i) {
        if (i)
            out.put(',');
        // Merged lines are listed by name only, as an array of strings.
        WriteText(out, member.vecMergedLines[i].strLineName);
    }
    out.put(']');
}

}  // namespace

void WriteDataCenterJson(std::ostream& out, const CGJDataCenterRC& center)
{
    {
        CJsonObject root(out);
        root.Key("members").put('[');
        for (std::size_t i = 0; i < center.vecGJData.size(); ++i) {
            if (i)
                out.put(',');
            WriteMember(out, center.vecGJData[i], center.stOptionInfo);
        }
        out.put(']');
    }
    out.put('\n');
}

namespace {

template <typename T>
void WriteShortestNumber(std::ostream& out, T value)
{
    // A value read from a file may be NaN or infinite, which JSON cannot carry.
    if (!std::isfinite(value)) {
        out << "null";
        return;
    }
    // to_chars with no format or precision picks the shortest text that reads back as the same
    // value, so 0.1f is written as 0.1 rather than 0.100000001. Thirty-two bytes are enough for
    // that form of any finite float or double.
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.write(buffer, end - buffer);
}

}  // namespace

void WriteJsonString(std::ostream& out, std::string_view utf8)
{
    out.put('"');
    for (const char c : utf8) {
        // The byte is taken unsigned so that bytes of multi-byte UTF-8 sequences, which are 0x80
        // and above, are not below 0x20 and pass through unchanged.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"': out << "\\\""; break;
        case '\\': out << "\\\\"; break;
        case '\n': out << "\\n"; break;
        case '\r': out << "\\r"; break;
        case '\t': out << "\\t"; break;
        case '\b': out << "\\b"; break;
        case '\f': out << "\\f"; break;
        default:
            if (u < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                out << "\\u00" << kHex[u >> 4] << kHex[u & 0x0F];
            } else {
                out.put(c);
            }
        }
    }
    out.put('"');
}

// Each overload instantiates the template with its own type, so a float is written in float's
// shortest form rather than being widened to double first.
void WriteJsonNumber(std::ostream& out, float value) { WriteShortestNumber(out, value); }
void WriteJsonNumber(std::ostream& out, double value) { WriteShortestNumber(out, value); }

}  // namespace ferrolens::cli
