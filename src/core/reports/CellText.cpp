/*
 * Turns a cell's written text into an empty, number, percent or text value. A hand-written scanner
 * first checks that the whole text has the shape of a decimal, and only then does std::from_chars
 * read it, so forms that from_chars would also read, such as "inf", stay text. A trailing percent
 * sign is cut off and the rest is scanned the same way, with its count of decimals kept for the
 * format code.
 */
#include "reports/CellText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace ferrolens {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Sign, digits with at most one point (at least one digit), optional exponent.
// Returns the count of decimals after the point, or -1 when the text is not such a number.
int MatchDecimal(std::string_view text)
{
    // Trace: "-12.50e3" passes the sign, digits "12", the point and "50" (nDecimals 2), then "e3",
    // and returns 2. ".5" returns 1 and "12." returns 0.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t nDigits = 0;
    int nDecimals = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        ++nDigits;
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && IsDigit(text[i]); ++i, ++nDecimals)
            ++nDigits;
    }
    // A lone point or sign has no digit, so "." and "-." are not numbers.
    if (nDigits == 0)
        return -1;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        std::size_t nExponentDigits = 0;
        for (; i < text.size() && IsDigit(text[i]); ++i)
            ++nExponentDigits;
        // "1e" or "1e+" is rejected rather than read as 1.
        if (nExponentDigits == 0)
            return -1;
    }
    // Any character left over, such as the blank in "12 " or the comma in "1,234", makes the text
    // non-numeric.
    return i == text.size() ? nDecimals : -1;
}

bool ReadDouble(std::string_view text, double& fValue)
{
    // MatchDecimal accepts a leading '+', so it is dropped here before reading.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);  // from_chars takes no plus sign
    const auto [pEnd, error] = std::from_chars(text.data(), text.data() + text.size(), fValue);
    // A value that is out of range, such as "1e999", fails here, so that text stays text.
    return error == std::errc() && pEnd == text.data() + text.size() && std::isfinite(fValue);
}

}  // namespace

St_CellTextValue ClassifyCellText(std::string_view strText)
{
    St_CellTextValue value;
    if (strText.empty())
        return value;
    // "95%" fails MatchDecimal at the '%' and falls through to the percent branch below.
    if (MatchDecimal(strText) >= 0 && ReadDouble(strText, value.fNumber)) {
        value.eKind = ECellTextKind::Number;
        return value;
    }
    if (strText.back() == '%') {
        const std::string_view number = strText.substr(0, strText.size() - 1);
        const int nDecimals = MatchDecimal(number);
        if (nDecimals >= 0 && ReadDouble(number, value.fNumber)) {
            value.eKind = ECellTextKind::Percent;
            // "7.25%" becomes 0.0725 with nPercentDecimals 2, which PercentFormatCode turns into
            // "0.00%".
            value.fNumber /= 100.0;
            value.nPercentDecimals = nDecimals;
            return value;
        }
    }
    // Clears any number that a failed read left behind, so a Text value carries 0.
    value.fNumber = 0.0;
    value.eKind = ECellTextKind::Text;
    value.strText = std::string(strText);
    return value;
}

std::string FormatCellNumber(double fNumber)
{
    char buffer[32];
    const auto [pEnd, error] = std::to_chars(buffer, buffer + sizeof buffer, fNumber);
    // to_chars with no format or precision gives the shortest text that reads back as the same
    // double; "0" only answers a failed conversion.
    return error == std::errc() ? std::string(buffer, pEnd) : std::string("0");
}

std::string PercentFormatCode(int nDecimals)
{
    std::string code = "0";
    // PercentFormatCode(2) gives "0.00%"; 0 or a negative count gives "0%".
    if (nDecimals > 0)
        code += "." + std::string(static_cast<std::size_t>(nDecimals), '0');
    return code + "%";
}

}  // namespace ferrolens
