/*
 * Converts between GB18030 and UTF-8 with iconv. Pure ASCII passes through untouched, and each
 * byte that cannot be converted is replaced instead of making the conversion fail.
 */
#include "text/TextCodec.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <stdexcept>

namespace ferrolens {
namespace {

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Converts with iconv, putting `replacement` for each byte that cannot be converted.
std::string Convert(const char* to, const char* from, std::string_view input, std::string_view replacement)
{
    iconv_t cd = iconv_open(to, from);
    // A converter that cannot be opened throws instead of returning partial text.
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    std::string output;
    output.resize(input.size() * 4 + 8);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    while (inLeft > 0) {
        // A call that does not fail has consumed all the input, so the loop ends.
        if (iconv(cd, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1))
            break;
        // The output is full: double it and re-aim the pointers, because resize may move the
        // buffer.
        if (errno == E2BIG) {
            const std::size_t used = static_cast<std::size_t>(out - output.data());
            output.resize(output.size() * 2);
            out = output.data() + used;
            outLeft = output.size() - used;
            continue;
        }
        // EILSEQ or EINVAL (cut-off sequence at the end): skip one byte.
        const std::size_t used = static_cast<std::size_t>(out - output.data());
        output.resize(std::max(output.size(), used + replacement.size() + inLeft * 4 + 8));
        out = output.data() + used;
        std::copy(replacement.begin(), replacement.end(), out);
        out += replacement.size();
        outLeft = output.size() - used - replacement.size();
        ++in;
        --inLeft;
        // Resets the converter's shift state before going on past the skipped byte.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    output.resize(static_cast<std::size_t>(out - output.data()));
    iconv_close(cd);
    return output;
}

}  // namespace

// The bytes before the first NUL, or all of them when there is none.
std::string_view DisplayBytes(std::string_view raw)
{
    const auto zero = raw.find('\0');
    return zero == std::string_view::npos ? raw : raw.substr(0, zero);
}

std::string Gb18030ToUtf8(std::string_view gb)
{
    // ASCII reads the same in GB18030 and UTF-8, so no converter is opened.
    if (IsAscii(gb))
        return std::string(gb);
    return Convert("UTF-8", "GB18030", gb, "\xEF\xBF\xBD");
}

std::string Utf8ToGb18030(std::string_view utf8)
{
    if (IsAscii(utf8))
        return std::string(utf8);
    return Convert("GB18030", "UTF-8", utf8, "?");
}

std::string DisplayText(std::string_view raw)
{
    return Gb18030ToUtf8(DisplayBytes(raw));
}

}  // namespace ferrolens
