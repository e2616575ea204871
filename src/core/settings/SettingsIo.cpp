/*
 * Maps the three settings groups onto keys of their sections, reading them from a store or a
 * parsed document and writing them through a store. Each section has one table that pairs a key
 * name with a member pointer, and that table fixes both the order keys are read in and the order
 * they are written in. Text groups copy texts straight across. The print group's variant member
 * pointers choose a text conversion by member type, in both directions.
 */
#include "settings/SettingsIo.h"

#include "text/PlainInteger.h"

#include <array>
#include <variant>

namespace ferrolens {
namespace {

// One key of a text-only group: its name in the section and the string member of Group that holds
// its value.
template <class Group>
struct TextKey {
    std::string_view name;
    std::string Group::*field;
};

// Entry order is the order the keys are written; the count of 22 gives one entry per member of
// St_OptionInfo.
constexpr std::array<TextKey<St_OptionInfo>, 22> kOptionKeys{{
    {"strSiteBUpDev", &St_OptionInfo::strSiteBUpDev},
    {"strSiteQUpDev", &St_OptionInfo::strSiteQUpDev},
    {"strSiteLUpDev", &St_OptionInfo::strSiteLUpDev},
    {"strSiteZUpDev", &St_OptionInfo::strSiteZUpDev},
    {"strPreBUpDev", &St_OptionInfo::strPreBUpDev},
    {"strPreQBUpDev", &St_OptionInfo::strPreQBUpDev},
    {"strPreLUpDev", &St_OptionInfo::strPreLUpDev},
    {"strPreZUpDev", &St_OptionInfo::strPreZUpDev},
    {"strPreHJUpDev", &St_OptionInfo::strPreHJUpDev},
    {"strOtherUp", &St_OptionInfo::strOtherUp},
    {"strSiteBDownDev", &St_OptionInfo::strSiteBDownDev},
    {"strSiteQDownDev", &St_OptionInfo::strSiteQDownDev},
    {"strSiteLDownDev", &St_OptionInfo::strSiteLDownDev},
    {"strSiteZDownDev", &St_OptionInfo::strSiteZDownDev},
    {"strPreBDownDev", &St_OptionInfo::strPreBDownDev},
    {"strPreQBDownDev", &St_OptionInfo::strPreQBDownDev},
    {"strPreLDownDev", &St_OptionInfo::strPreLDownDev},
    {"strPreZDownDev", &St_OptionInfo::strPreZDownDev},
    {"strPreHJDownDev", &St_OptionInfo::strPreHJDownDev},
    {"strOtherDown", &St_OptionInfo::strOtherDown},
    {"strYMaxThickness", &St_OptionInfo::strYMaxThickness},
    {"strYMinThickness", &St_OptionInfo::strYMinThickness},
}};

constexpr std::array<TextKey<St_ProjectInfo>, 21> kProjectKeys{{
    {"strProjectName", &St_ProjectInfo::strProjectName},
    {"strProjectAddress", &St_ProjectInfo::strProjectAddress},
    {"strDesignUnit", &St_ProjectInfo::strDesignUnit},
    {"strShiGongUnit", &St_ProjectInfo::strShiGongUnit},
    {"strBuildUnit", &St_ProjectInfo::strBuildUnit},
    {"strJianLiUnit", &St_ProjectInfo::strJianLiUnit},
    {"strJianDuUnit", &St_ProjectInfo::strJianDuUnit},
    {"strWeiTuoUnit", &St_ProjectInfo::strWeiTuoUnit},
    {"strWeiTuoDate", &St_ProjectInfo::strWeiTuoDate},
    {"strStructType", &St_ProjectInfo::strStructType},
    {"strReportId", &St_ProjectInfo::strReportId},
    {"strJianCeUnit", &St_ProjectInfo::strJianCeUnit},
    {"strUnitAddress", &St_ProjectInfo::strUnitAddress},
    {"strUnitQualific", &St_ProjectInfo::strUnitQualific},
    {"strLinkman", &St_ProjectInfo::strLinkman},
    {"strLinkPhone", &St_ProjectInfo::strLinkPhone},
    {"strInstrumentType", &St_ProjectInfo::strInstrumentType},
    {"strInstrumentId", &St_ProjectInfo::strInstrumentId},
    {"strJianDingCardID", &St_ProjectInfo::strJianDingCardID},
    {"strTester", &St_ProjectInfo::strTester},
    {"strMountGuardCardID", &St_ProjectInfo::strMountGuardCardID},
}};

using PrintField = std::variant<bool St_PrintSetInfo::*, int St_PrintSetInfo::*, std::string St_PrintSetInfo::*,
                                std::vector<std::string> St_PrintSetInfo::*>;
// The variant keeps the member's type, so reading and writing can choose the text conversion by
// type: bool, int, plain string or title list.
struct PrintKey {
    std::string_view name;
    PrintField field;
};

using P = St_PrintSetInfo;
// Keys added after the first release go last, so that rewriting an older file leaves its
// lines where they were and only appends the new ones.
const std::array<PrintKey, 42> kPrintKeys{{
    {"bAllGJ", &P::bAllGJ},
    {"bNormalTest", &P::bNormalTest},
    {"bGridTest", &P::bGridTest},
    {"bProfileTest", &P::bProfileTest},
    {"bFineTest", &P::bFineTest},
    {"bData", &P::bData},
    {"bTable", &P::bTable},
    {"bImage", &P::bImage},
    {"bOverMarker", &P::bOverMarker},
    {"nTopMargin", &P::nTopMargin},
    {"nBottomMargin", &P::nBottomMargin},
    {"nLeftMargin", &P::nLeftMargin},
    {"nRightMargin", &P::nRightMargin},
    {"nGutter", &P::nGutter},
    {"strGutterPos", &P::strGutterPos},
    {"strPageType", &P::strPageType},
    {"nPageHigh", &P::nPageHigh},
    {"nPageWidth", &P::nPageWidth},
    {"bHengXiang", &P::bHengXiang},
    {"strTextFontType", &P::strTextFontType},
    {"nTextFontSize", &P::nTextFontSize},
    {"nGJNumPerPage", &P::nGJNumPerPage},
    {"bPrintPageNum", &P::bPrintPageNum},
    {"bPrintHeader", &P::bPrintHeader},
    {"bPrintFooter", &P::bPrintFooter},
    {"nStartPageNum", &P::nStartPageNum},
    {"strPageNumType", &P::strPageNumType},
    {"strPageNumPosition", &P::strPageNumPosition},
    {"strHeaderPosition", &P::strHeaderPosition},
    {"nHeaderHigh", &P::nHeaderHigh},
    {"strHeader", &P::strHeader},
    {"strFooterPosition", &P::strFooterPosition},
    {"nFooterHigh", &P::nFooterHigh},
    {"strFooter", &P::strFooter},
    {"strHeaderFooterFont", &P::strHeaderFooterFont},
    {"nHeaderFooterFontComId", &P::nHeaderFooterFontComId},
    {"nHeadetFooterFontSize", &P::nHeadetFooterFontSize},
    {"strTitleInfo", &P::strTitleInfo},
    {"strTitleFont", &P::strTitleFont},
    {"nTitleFontComId", &P::nTitleFontComId},
    {"nTitleFontSize", &P::nTitleFontSize},
    {"bAcceptance", &P::bAcceptance},
}};

// The texts of the keys of one section, in the order of the keys; a missing key reads as empty.
template <class Key, std::size_t N>
std::vector<std::string> ReadSection(const CIniDocument& document, std::string_view section,
                                     const std::array<Key, N>& keys)
{
    // The names are collected first so the document is asked for the whole section in one
    // GetValues call.
    std::vector<std::string_view> names;
    names.reserve(N);
    for (const auto& key : keys)
        names.push_back(key.name);
    std::vector<std::string> texts;
    texts.reserve(N);
    // Each value is moved out of its optional and an absent key becomes an empty string, so
    // texts[i] stands for keys[i] whether or not the key was present; the index loops of the
    // callers rely on this.
    for (auto& value : document.GetValues(section, names))
        texts.push_back(std::move(value).value_or(std::string()));
    return texts;
}

// The group starts default-constructed, and every member named in the table then gets its text,
// even an empty one.
template <class Group, std::size_t N>
Group ReadTextGroup(const CIniDocument& document, std::string_view section, const std::array<TextKey<Group>, N>& keys)
{
    Group group;
    const std::vector<std::string> texts = ReadSection(document, section, keys);
    for (std::size_t i = 0; i < N; ++i)
        group.*keys[i].field = texts[i];
    return group;
}

// Pairs every key name with its member's text and passes them to the store as one group, so the
// store checks all values before it writes any.
template <class Group, std::size_t N>
St_IoResult WriteTextGroup(const Group& group, CSettingsStore& store, std::string_view section,
                           const std::array<TextKey<Group>, N>& keys)
{
    SettingEntries entries;
    for (const auto& key : keys)
        entries.emplace_back(key.name, group.*key.field);
    return store.WriteSettings(section, entries);
}

// Merges several lambdas into one visitor so std::visit picks the call by the member pointer type
// held in the variant; the deduction guide below lets Overloaded{...} be built from lambdas
// without naming their types.
template <class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace

// Each store overload reads the whole store through ReadDocument and reads the group from that
// document, so a file store reads its file once per call.
St_OptionInfo ReadOptionInfo(const CSettingsStore& store)
{
    return ReadOptionInfo(*store.ReadDocument());
}

St_PrintSetInfo ReadPrintSetInfo(const CSettingsStore& store)
{
    return ReadPrintSetInfo(*store.ReadDocument());
}

St_ProjectInfo ReadProjectInfo(const CSettingsStore& store)
{
    return ReadProjectInfo(*store.ReadDocument());
}

St_OptionInfo ReadOptionInfo(const CIniDocument& document)
{
    return ReadTextGroup(document, kOptionsSection, kOptionKeys);
}

St_ProjectInfo ReadProjectInfo(const CIniDocument& document)
{
    return ReadTextGroup(document, kProjectInfoSection, kProjectKeys);
}

// Converts each PrintSet text by the type of its member. A bool is true only for the exact text
// "true", so "True" or "1" read as false. An int goes through PlainToInt, so " 12mm" reads as 12
// and a missing key as 0. The title list is split at '@'.
St_PrintSetInfo ReadPrintSetInfo(const CIniDocument& document)
{
    St_PrintSetInfo info;
    const std::vector<std::string> texts = ReadSection(document, kPrintSetSection, kPrintKeys);
    for (std::size_t i = 0; i < kPrintKeys.size(); ++i) {
        const std::string& text = texts[i];
        std::visit(Overloaded{
                       [&](bool P::*field) { info.*field = text == "true"; },
                       [&](int P::*field) { info.*field = PlainToInt(text); },
                       [&](std::string P::*field) { info.*field = text; },
                       [&](std::vector<std::string> P::*field) { info.*field = ParseTitleList(text); },
                   },
                   kPrintKeys[i].field);
    }
    return info;
}

St_IoResult WriteOptionInfo(const St_OptionInfo& info, CSettingsStore& store)
{
    return WriteTextGroup(info, store, kOptionsSection, kOptionKeys);
}

St_IoResult WriteProjectInfo(const St_ProjectInfo& info, CSettingsStore& store)
{
    return WriteTextGroup(info, store, kProjectInfoSection, kProjectKeys);
}

// Turns every PrintSet member into text that ReadPrintSetInfo reads back unchanged: bools become
// "true" or "false", ints decimal text such as "-5", and the title list is joined with '@'. A
// title list survives the round trip only when no item is empty or holds '@'.
St_IoResult WritePrintSetInfo(const St_PrintSetInfo& info, CSettingsStore& store)
{
    SettingEntries entries;
    for (const auto& key : kPrintKeys) {
        std::string text = std::visit(Overloaded{
                                          [&](bool P::*field) { return std::string(info.*field ? "true" : "false"); },
                                          [&](int P::*field) { return std::to_string(info.*field); },
                                          [&](std::string P::*field) { return info.*field; },
                                          [&](std::vector<std::string> P::*field) { return JoinTitleList(info.*field); },
                                      },
                                      key.field);
        entries.emplace_back(key.name, std::move(text));
    }
    return store.WriteSettings(kPrintSetSection, entries);
}

// Every Up key defaults to a negative text and every Down key to a positive one; the thickness
// pair is 80 over 50.
St_OptionInfo DefaultOptionInfo()
{
    St_OptionInfo info;
    info.strSiteBUpDev = "-5";
    info.strSiteQUpDev = "-5";
    info.strSiteLUpDev = "-7";
    info.strSiteZUpDev = "-5";
    info.strPreBUpDev = "-5";
    info.strPreQBUpDev = "-5";
    info.strPreLUpDev = "-7";
    info.strPreZUpDev = "-5";
    info.strPreHJUpDev = "-5";
    info.strOtherUp = "-5";
    info.strSiteBDownDev = "8";
    info.strSiteQDownDev = "8";
    info.strSiteLDownDev = "10";
    info.strSiteZDownDev = "8";
    info.strPreBDownDev = "5";
    info.strPreQBDownDev = "5";
    info.strPreLDownDev = "10";
    info.strPreZDownDev = "5";
    info.strPreHJDownDev = "5";
    info.strOtherDown = "5";
    info.strYMaxThickness = "80";
    info.strYMinThickness = "50";
    return info;
}

// Every content flag is on except bAcceptance. The page type is A4 with width 210 and height 297,
// margins of 10, a gutter of 5 on the left and an nGJNumPerPage of 1.
St_PrintSetInfo DefaultPrintSetInfo()
{
    St_PrintSetInfo info;
    info.bAllGJ = true;
    info.bNormalTest = true;
    info.bGridTest = true;
    info.bProfileTest = true;
    info.bFineTest = true;
    info.bData = true;
    info.bTable = true;
    info.bImage = true;
    info.bOverMarker = true;
    info.nTopMargin = 10;
    info.nBottomMargin = 10;
    info.nLeftMargin = 10;
    info.nRightMargin = 10;
    info.nGutter = 5;
    info.strGutterPos = "Left";
    info.strPageType = "A4";
    info.nPageHigh = 297;
    info.nPageWidth = 210;
    info.bHengXiang = false;
    info.strTextFontType = "Times New Roman";
    info.nTextFontSize = 15;
    info.nGJNumPerPage = 1;
    info.bPrintPageNum = true;
    info.bPrintHeader = true;
    info.bPrintFooter = true;
    info.nStartPageNum = 1;
    info.strPageNumType = ".1.";
    info.strPageNumPosition = "bottom-right";
    info.strHeaderPosition = "center";
    info.nHeaderHigh = 10;
    info.strHeader = "Project Name:         Detection Unit:";
    info.strFooterPosition = "center";
    info.nFooterHigh = 10;
    info.strFooter = "Detector:          Auditor :          Calculator:          Date:";
    info.strHeaderFooterFont = "Times New Roman";
    info.nHeaderFooterFontComId = 2;
    info.nHeadetFooterFontSize = 10;
    // Ten titles, stored in the file joined with '@'; none is empty or holds '@', so they read
    // back as the same ten.
    info.strTitleInfo = {"Project Name",      "Member Name",       "Type",           "Detection Date",
                         "Designed Thickness", "Maximum Thickness", "Minimum Thickness", "Average Thickness",
                         "Total Dots",        "Qualified Rate"};
    info.strTitleFont = "Times New Roman";
    info.nTitleFontComId = 2;
    info.nTitleFontSize = 10;
    info.bAcceptance = false;
    return info;
}

// Only the instrument type has a default; every other project text stays empty.
St_ProjectInfo DefaultProjectInfo()
{
    St_ProjectInfo info;
    info.strInstrumentType = "WQD-S350";
    return info;
}

// Splits at each '@' and stops at the first empty item, dropping it and every item after it. For
// "A@B@@C" the items are "A" and "B"; "A@" gives only "A"; "@A" gives none.
std::vector<std::string> ParseTitleList(std::string_view text)
{
    std::vector<std::string> items;
    if (text.empty())
        return items;
    while (true) {
        const auto separator = text.find('@');
        const std::string_view item = text.substr(0, separator);
        if (item.empty())
            break;
        items.emplace_back(item);
        // With no '@' left, the item just taken was the last; otherwise skip past the separator
        // and look for the next one.
        if (separator == std::string_view::npos)
            break;
        text.remove_prefix(separator + 1);
    }
    return items;
}

// Puts '@' between items but not after the last: {"A", "B"} gives "A@B", and an empty list gives
// an empty text.
std::string JoinTitleList(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            text += '@';
        text += items[i];
    }
    return text;
}

// Writes the groups in the order Options, PrintSet, ProjectInfo and returns the first failure;
// groups written before the failure stay written.
St_IoResult WriteDefaultSettings(CSettingsStore& store)
{
    if (auto result = WriteOptionInfo(DefaultOptionInfo(), store); !result.IsOk())
        return result;
    if (auto result = WritePrintSetInfo(DefaultPrintSetInfo(), store); !result.IsOk())
        return result;
    return WriteProjectInfo(DefaultProjectInfo(), store);
}

// A file store reads and replaces the file once per group, so this replaces it three times; keys
// of other sections already in the file are kept.
St_IoResult WriteDefaultSettingsFile(const std::filesystem::path& path)
{
    CIniFileSettings store(path);
    return WriteDefaultSettings(store);
}

}  // namespace ferrolens
