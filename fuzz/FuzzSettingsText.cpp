// Any bytes opened as the settings file, in whatever encoding and line ends: decoding loses
// nothing, an unchanged document writes back byte for byte, and a saved key reads back from
// a file that keeps its encoding, its line ends and its other keys.

#include "FuzzCheck.h"

#include "settings/IniDocument.h"
#include "settings/SettingsFileText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

using namespace ferrolens;

namespace {

struct St_Target {
    std::string_view section;
    std::string_view key;
};

const std::array<St_Target, 4> kTargets{{
    {"Options", "strSiteBUpDev"},
    {"printset", "STRHEADER"},
    {"ProjectInfo", "strProjectName"},
    {"Fuzz Section", "strFuzzValue"},
}};

// Values a dialog may save: numbers, padded and quoted texts, Chinese beyond the first 65536
// code points.
const std::array<std::string_view, 5> kValues{{"-3", "  Project:  ", "\"Bridge 7\"", "滨江大桥 𝄞", ""}};

std::set<std::string> LineEndsIn(std::string_view text)
{
    std::set<std::string> ends;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\r\n")
            ends.insert(std::string(text.substr(i++, 2)));
        else if (text[i] == '\r' || text[i] == '\n')
            ends.insert(std::string(1, text[i]));
    }
    return ends;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const St_SettingsText text = DecodeSettingsText(std::string(bytes));
    FUZZ_CHECK(EncodeSettingsText(text) == bytes, "decoding loses nothing");
    FUZZ_CHECK((text.nBadOffset < 0) == text.strBadReason.empty(), "a bad place comes with its reason");
    FUZZ_CHECK(text.nBadOffset < static_cast<std::int64_t>(size), "a bad place lies inside the file");
    FUZZ_CHECK(text.eEncoding != ESettingsEncoding::Bytes || text.strText == bytes, "UTF-8 is kept as it is");

    CIniDocument document = CIniDocument::Parse(text.strText);
    FUZZ_CHECK(document.ToText() == text.strText, "an unchanged document writes back byte for byte");

    if (size == 0)
        return 0;
    const std::uint8_t selector = data[size - 1];
    const St_Target& target = kTargets[selector % kTargets.size()];
    const std::string value(kValues[(selector / kTargets.size()) % kValues.size()]);
    std::array<std::optional<std::string>, kTargets.size()> before;
    for (std::size_t i = 0; i < kTargets.size(); ++i)
        before[i] = document.GetValue(kTargets[i].section, kTargets[i].key);

    document.SetValue(target.section, target.key, value);
    St_SettingsText saved = text;
    saved.strText = document.ToText();
    const St_SettingsText reread = DecodeSettingsText(EncodeSettingsText(saved));
    FUZZ_CHECK(reread.eEncoding == text.eEncoding, "a save keeps the encoding");
    FUZZ_CHECK(reread.strText == saved.strText, "the saved text reads back as written");

    // New lines take a line end the file already had (CRLF in a file without any).
    std::set<std::string> ends = LineEndsIn(text.strText);
    if (ends.empty())
        ends.insert("\r\n");
    for (const std::string& end : LineEndsIn(reread.strText))
        FUZZ_CHECK(ends.count(end) == 1, "a save adds no other line end");

    const CIniDocument reparsed = CIniDocument::Parse(reread.strText);
    for (std::size_t i = 0; i < kTargets.size(); ++i) {
        const std::optional<std::string> now = reparsed.GetValue(kTargets[i].section, kTargets[i].key);
        if (&kTargets[i] == &target)
            FUZZ_CHECK(now == value, "a saved key reads back");
        else
            FUZZ_CHECK(now == before[i], "a save leaves the other keys alone");
    }
    return 0;
}
