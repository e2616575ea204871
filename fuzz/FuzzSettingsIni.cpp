// Any text opened as the settings file: the three groups must read, save and read back
// unchanged, and setting one key must change that key only.

#include "FuzzCheck.h"

#include "settings/IniDocument.h"
#include "settings/SettingsIo.h"
#include "settings/SettingsStore.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace ferrolens;

namespace {

struct St_Groups {
    St_OptionInfo stOptions;
    St_PrintSetInfo stPrintSet;
    St_ProjectInfo stProject;

    friend bool operator==(const St_Groups&, const St_Groups&) = default;
};

St_Groups ReadGroups(const CIniDocument& document)
{
    return {ReadOptionInfo(document), ReadPrintSetInfo(document), ReadProjectInfo(document)};
}

// The keys the fuzzer may set, in spellings that differ in case from the file's, and
// where each lands in the groups (nowhere for a key of a section of its own).
struct St_Target {
    std::string_view section;
    std::string_view key;
    void (*apply)(St_Groups&, const std::string&);
};

const std::array<St_Target, 7> kTargets{{
    {"Options", "strSiteBUpDev", [](St_Groups& g, const std::string& v) { g.stOptions.strSiteBUpDev = v; }},
    {"OPTIONS", "strotherdown", [](St_Groups& g, const std::string& v) { g.stOptions.strOtherDown = v; }},
    {"PrintSet", "strHeader", [](St_Groups& g, const std::string& v) { g.stPrintSet.strHeader = v; }},
    {"printset", "STRTITLEINFO",
     [](St_Groups& g, const std::string& v) { g.stPrintSet.strTitleInfo = ParseTitleList(v); }},
    {" ProjectInfo ", "strProjectName", [](St_Groups& g, const std::string& v) { g.stProject.strProjectName = v; }},
    {"ProjectInfo", " strTester", [](St_Groups& g, const std::string& v) { g.stProject.strTester = v; }},
    {"Fuzz Section", "strFuzzValue", [](St_Groups&, const std::string&) {}},
}};

void CheckTitleList(const St_PrintSetInfo& info)
{
    for (const std::string& item : info.strTitleInfo)
        FUZZ_CHECK(!item.empty() && item.find('@') == std::string::npos, "title items are whole and non-empty");
}

// Saving the groups that were read and reading them again gives the same groups, unless a
// value holds a line break, which a save refuses.
void CheckGroupsRoundTrip(const St_Groups& groups)
{
    CMemorySettings store;
    St_IoResult result = WriteOptionInfo(groups.stOptions, store);
    if (result.IsOk())
        result = WritePrintSetInfo(groups.stPrintSet, store);
    if (result.IsOk())
        result = WriteProjectInfo(groups.stProject, store);
    if (!result.IsOk()) {
        FUZZ_CHECK(result.eStatus == EIoStatus::InvalidSettingValue, "a save fails only on a line break");
        return;
    }
    FUZZ_CHECK(ReadGroups(store.Document()) == groups, "saved groups read back as they were");
    const CIniDocument reparsed = CIniDocument::Parse(store.Document().ToText());
    FUZZ_CHECK(ReadGroups(reparsed) == groups, "saved groups survive the file text");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CIniDocument document = CIniDocument::Parse(std::string(text));

    const St_Groups before = ReadGroups(document);
    CheckTitleList(before.stPrintSet);
    CheckGroupsRoundTrip(before);

    // The last byte picks the key and the length of the value, taken from the bytes before it.
    if (size == 0)
        return 0;
    const std::uint8_t selector = data[size - 1];
    const St_Target& target = kTargets[selector % kTargets.size()];
    const std::size_t nLength = std::min<std::size_t>(size - 1, selector / kTargets.size());
    std::string value(text.substr(size - 1 - nLength, nLength));

    if (!CIniDocument::ValueFitsLine(value)) {
        CMemorySettings store;
        FUZZ_CHECK(store.WriteSetting(target.section, target.key, value).eStatus == EIoStatus::InvalidSettingValue,
                   "a value with a line break is refused");
        for (char& c : value)
            if (c == '\r' || c == '\n')
                c = ' ';
    }

    document.SetValue(target.section, target.key, value);
    FUZZ_CHECK(document.GetValue(target.section, target.key) == value, "a set value reads back at once");

    const CIniDocument reparsed = CIniDocument::Parse(document.ToText());
    FUZZ_CHECK(reparsed.GetValue(target.section, target.key) == value, "a set value reads back from the text");
    St_Groups expected = before;
    target.apply(expected, value);
    FUZZ_CHECK(ReadGroups(reparsed) == expected, "setting one key leaves the others alone");
    return 0;
}
