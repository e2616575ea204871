/*
 * Tests the settings layer: stores (CMemorySettings in memory, CIniFileSettings on an INI file, or
 * a counting wrapper) and the functions that read, write, default, save and load three groups of
 * values. The groups are Options, PrintSet and ProjectInfo, held as St_OptionInfo, St_PrintSetInfo
 * and St_ProjectInfo, and CGJDataCenterRC loads all three from its store when it is built. Reading
 * turns stored strings into fields: only the exact "true" is true, integers use a plain
 * conversion, and title lists split on '@'. Writing puts a group in place and keeps every other
 * line, the encoding and the line ends of the file. A failed or refused write leaves the old file
 * and no temporary file. The helpers build groups whose values test round trips and make file
 * bytes in other encodings and line ends without the program's encoder.
 */
#include "model/GJDataCenterRC.h"
#include "settings/SettingsFileText.h"
#include "settings/SettingsIo.h"
#include "settings/SettingsStore.h"
#include "support/ScratchFolder.h"
#include "support/Utf16Bytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ferrolens {
namespace {

namespace fs = std::filesystem;

// Names are sorted so comparisons do not depend on the order in which the folder is listed.
std::vector<std::string> FolderEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Every field differs from its default and from its neighbours, so a swapped or a dropped
// key shows in a round trip.
St_OptionInfo CustomOptions()
{
    St_OptionInfo info;
    // Pointers to the 22 string fields in key order let one loop give each field its own value.
    std::string St_OptionInfo::*fields[] = {
        &St_OptionInfo::strSiteBUpDev,   &St_OptionInfo::strSiteQUpDev,   &St_OptionInfo::strSiteLUpDev,
        &St_OptionInfo::strSiteZUpDev,   &St_OptionInfo::strPreBUpDev,    &St_OptionInfo::strPreQBUpDev,
        &St_OptionInfo::strPreLUpDev,    &St_OptionInfo::strPreZUpDev,    &St_OptionInfo::strPreHJUpDev,
        &St_OptionInfo::strOtherUp,      &St_OptionInfo::strSiteBDownDev, &St_OptionInfo::strSiteQDownDev,
        &St_OptionInfo::strSiteLDownDev, &St_OptionInfo::strSiteZDownDev, &St_OptionInfo::strPreBDownDev,
        &St_OptionInfo::strPreQBDownDev, &St_OptionInfo::strPreLDownDev,  &St_OptionInfo::strPreZDownDev,
        &St_OptionInfo::strPreHJDownDev, &St_OptionInfo::strOtherDown,    &St_OptionInfo::strYMaxThickness,
        &St_OptionInfo::strYMinThickness,
    };
    int n = 0;
    for (auto field : fields) {
        ++n;
        // n runs from 1 to 22, and odd n become negative: "-1", "2", "-3", "4" and so on.
        info.*field = std::to_string(n % 2 ? -n : n);
    }
    // These two override the numbers so a non-number and a value with spaces at both ends must
    // also survive a round trip unchanged.
    info.strOtherUp = "not a number";  // texts are kept as typed
    info.strYMinThickness = " 45 ";
    return info;
}

// The values include INT_MAX and INT_MIN, a negative margin, Chinese font names, a header with
// '=', ';' and double quotes, and titles with spaces at their ends. The write and read round trip
// has to keep each of them exactly.
St_PrintSetInfo CustomPrintSet()
{
    St_PrintSetInfo info;
    info.bAllGJ = false;
    info.bNormalTest = true;
    info.bGridTest = false;
    info.bProfileTest = true;
    info.bFineTest = false;
    info.bData = true;
    info.bTable = false;
    info.bImage = true;
    info.bOverMarker = false;
    info.bAcceptance = true;
    info.nTopMargin = 11;
    info.nBottomMargin = 12;
    info.nLeftMargin = 13;
    info.nRightMargin = -14;
    info.nGutter = 15;
    info.strGutterPos = "Top";
    info.strPageType = "B5";
    info.nPageHigh = INT_MAX;
    info.nPageWidth = INT_MIN;
    info.bHengXiang = true;
    info.strTextFontType = "宋体";
    info.nTextFontSize = 16;
    info.nGJNumPerPage = 3;
    info.bPrintPageNum = false;
    info.bPrintHeader = true;
    info.bPrintFooter = false;
    info.nStartPageNum = 7;
    info.strPageNumType = "-1-";
    info.strPageNumPosition = "top-left";
    info.strHeaderPosition = "left";
    info.nHeaderHigh = 17;
    // 100 characters: longer than the 79 that the platform's profile reader would keep.
    info.strHeader = "Project Name: Riverside Bridge = pier 7; Detection Unit: \"Testing Lab\" 0123456789 0123456789 ABCDEFG";
    info.strFooterPosition = "right";
    info.nFooterHigh = 18;
    info.strFooter = "  Detetor:          Auditor :  ";
    info.strHeaderFooterFont = "Arial";
    info.nHeaderFooterFontComId = 4;
    info.nHeadetFooterFontSize = 19;
    // ParseTitleList keeps spaces around items, as the parsing test shows, so these titles must
    // come back with their spaces.
    info.strTitleInfo = {" Type", "Total Dots", "楼板一层", "Qualified Rate "};
    info.strTitleFont = "黑体";
    info.nTitleFontComId = 5;
    info.nTitleFontSize = 20;
    return info;
}

St_ProjectInfo CustomProject()
{
    St_ProjectInfo info;
    // The 21 project fields get "value 1" to "value 21" in key order before the cases below
    // replace some of them.
    std::string St_ProjectInfo::*fields[] = {
        &St_ProjectInfo::strProjectName,    &St_ProjectInfo::strProjectAddress, &St_ProjectInfo::strDesignUnit,
        &St_ProjectInfo::strShiGongUnit,    &St_ProjectInfo::strBuildUnit,      &St_ProjectInfo::strJianLiUnit,
        &St_ProjectInfo::strJianDuUnit,     &St_ProjectInfo::strWeiTuoUnit,     &St_ProjectInfo::strWeiTuoDate,
        &St_ProjectInfo::strStructType,     &St_ProjectInfo::strReportId,       &St_ProjectInfo::strJianCeUnit,
        &St_ProjectInfo::strUnitAddress,    &St_ProjectInfo::strUnitQualific,   &St_ProjectInfo::strLinkman,
        &St_ProjectInfo::strLinkPhone,      &St_ProjectInfo::strInstrumentType, &St_ProjectInfo::strInstrumentId,
        &St_ProjectInfo::strJianDingCardID, &St_ProjectInfo::strTester,         &St_ProjectInfo::strMountGuardCardID,
    };
    int n = 0;
    for (auto field : fields)
        info.*field = "value " + std::to_string(++n);
    // A name with '=', ';' and double quotes, a value with spaces at both ends, a single-quoted
    // value and an empty value must each read back as written.
    info.strProjectName = "滨江大桥 = 二期; \"A\"";
    info.strProjectAddress = "  leading and trailing  ";
    info.strLinkPhone = "'+86 21 5555 0100'";
    info.strTester = "";
    return info;
}

// The text with each CRLF replaced by another line end.
template <class Text>
Text WithLineEnds(const Text& crlfText, const Text& lineEnd)
{
    // Works for std::string and std::u16string alike. Only CR followed by LF is replaced, and lone
    // CR or LF characters are copied as they are.
    Text result;
    for (std::size_t i = 0; i < crlfText.size(); ++i) {
        if (crlfText[i] == '\r' && i + 1 < crlfText.size() && crlfText[i + 1] == '\n') {
            result += lineEnd;
            ++i;
        } else {
            result += crlfText[i];
        }
    }
    return result;
}

// The key lines a store holds, in order, without the section layout around them.
std::vector<std::string> KeyLines(const std::string& text)
{
    // getline splits on LF, a trailing CR is dropped and blank lines are skipped. What is left is
    // the section headers and key lines in file order, whatever the CRLF layout.
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            lines.push_back(line);
    }
    return lines;
}

TEST(Settings, EmptyStoreGivesEmptyTextsZeroAndFalse)
{
    const CMemorySettings memory;
    // An empty store gives value-initialized groups (empty texts, zero, false), not the defaults.
    EXPECT_EQ(ReadOptionInfo(memory), St_OptionInfo{});
    EXPECT_EQ(ReadPrintSetInfo(memory), St_PrintSetInfo{});
    EXPECT_EQ(ReadProjectInfo(memory), St_ProjectInfo{});

    test::CScratchFolder folder;
    const CIniFileSettings missing(folder / "RCCONFIG.ini");
    EXPECT_FALSE(missing.Exists());
    EXPECT_EQ(ReadOptionInfo(missing), St_OptionInfo{});
    EXPECT_EQ(ReadPrintSetInfo(missing), St_PrintSetInfo{});
    // A missing file reads the same way as an empty memory store.
    EXPECT_EQ(ReadProjectInfo(missing), St_ProjectInfo{});
    // Reading never creates the file.
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(Settings, OnlyTheExactTextTrueIsTrue)
{
    struct Case {
        const char* text;
        bool bValue;
    };
    // Case, digits, words and prefixes do not count, so only the exact lowercase "true" reads as
    // true.
    const Case cases[] = {
        {"true", true}, {"TRUE", false}, {"True", false}, {"1", false},     {"yes", false},
        {"false", false}, {"", false},  {"truex", false}, {"t", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CMemorySettings store;
        // The raw text is written under the PrintSet key that ReadPrintSetInfo reads into
        // bFineTest.
        ASSERT_TRUE(store.WriteSetting("PrintSet", "bFineTest", c.text).IsOk());
        EXPECT_EQ(ReadPrintSetInfo(store).bFineTest, c.bValue);
    }
}

TEST(Settings, FileSyntaxAroundATrueValueDoesNotCount)
{
    test::CScratchFolder folder;
    // The key is matched without regard to case and with spaces trimmed. The double quotes around
    // bData's value are removed, so it reads as true. 'TRUE' stays false because the exact
    // lowercase text is still required.
    test::WriteFileBytes(folder / "RCCONFIG.ini", "[printset]\r\nBALLGJ = true \r\nbData=\"true\"\r\nbTable='TRUE'\r\n");
    const St_PrintSetInfo info = ReadPrintSetInfo(CIniFileSettings(folder / "RCCONFIG.ini"));
    EXPECT_TRUE(info.bAllGJ);
    EXPECT_TRUE(info.bData);
    EXPECT_FALSE(info.bTable);
}

TEST(Settings, NumbersUseThePlainConversion)
{
    struct Case {
        const char* text;
        int nValue;
    };
    // Leading digits are read and the rest ignored ("12abc" and "1.9" give 12 and 1). No digits
    // give 0, and a value above the int range is clamped to INT_MAX.
    const Case cases[] = {
        {"12", 12}, {"12abc", 12}, {"-5", -5}, {"+7", 7}, {"", 0}, {"abc", 0}, {"1.9", 1}, {"99999999999", INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CMemorySettings store;
        ASSERT_TRUE(store.WriteSetting("PrintSet", "nTopMargin", c.text).IsOk());
        EXPECT_EQ(ReadPrintSetInfo(store).nTopMargin, c.nValue);
    }
}

TEST(Settings, TitleListParsing)
{
    using Items = std::vector<std::string>;
    struct Case {
        const char* text;
        Items items;
    };
    // Items split on '@' and parsing stops at the first empty item. "a@b@@c@d" gives a and b, a
    // leading '@' gives nothing, and a trailing '@' adds nothing.
    const Case cases[] = {
        {"Type@Total Dots", {"Type", "Total Dots"}},
        {"Type@", {"Type"}},
        {"@Type@Total Dots", {}},
        {"a@@b", {"a"}},
        {"a@b@@c@d", {"a", "b"}},
        {"", {}},
        {"@", {}},
        {"Type", {"Type"}},
        {" Type @ Total Dots ", {" Type ", " Total Dots "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseTitleList(c.text), c.items);
    }
}

TEST(Settings, TitleListJoining)
{
    EXPECT_EQ(JoinTitleList({}), "");
    EXPECT_EQ(JoinTitleList({"Type"}), "Type");
    EXPECT_EQ(JoinTitleList({"Type", "Total Dots", "Qualified Rate"}), "Type@Total Dots@Qualified Rate");
    const auto defaults = DefaultPrintSetInfo().strTitleInfo;
    // The default titles contain no empty item, so joining them and parsing the result gives them
    // back.
    EXPECT_EQ(ParseTitleList(JoinTitleList(defaults)), defaults);
}

TEST(Settings, OptionDefaults)
{
    const St_OptionInfo info = DefaultOptionInfo();
    EXPECT_EQ(info.strSiteBUpDev, "-5");
    EXPECT_EQ(info.strSiteQUpDev, "-5");
    EXPECT_EQ(info.strSiteLUpDev, "-7");
    EXPECT_EQ(info.strSiteZUpDev, "-5");
    EXPECT_EQ(info.strPreBUpDev, "-5");
    EXPECT_EQ(info.strPreQBUpDev, "-5");
    EXPECT_EQ(info.strPreLUpDev, "-7");
    EXPECT_EQ(info.strPreZUpDev, "-5");
    EXPECT_EQ(info.strPreHJUpDev, "-5");
    EXPECT_EQ(info.strOtherUp, "-5");
    EXPECT_EQ(info.strSiteBDownDev, "8");
    EXPECT_EQ(info.strSiteQDownDev, "8");
    EXPECT_EQ(info.strSiteLDownDev, "10");
    EXPECT_EQ(info.strSiteZDownDev, "8");
    EXPECT_EQ(info.strPreBDownDev, "5");
    EXPECT_EQ(info.strPreQBDownDev, "5");
    EXPECT_EQ(info.strPreLDownDev, "10");
    EXPECT_EQ(info.strPreZDownDev, "5");
    EXPECT_EQ(info.strPreHJDownDev, "5");
    EXPECT_EQ(info.strOtherDown, "5");
    EXPECT_EQ(info.strYMaxThickness, "80");
    EXPECT_EQ(info.strYMinThickness, "50");
}

TEST(Settings, PrintSetDefaults)
{
    const St_PrintSetInfo info = DefaultPrintSetInfo();
    EXPECT_TRUE(info.bAllGJ);
    EXPECT_TRUE(info.bNormalTest);
    EXPECT_TRUE(info.bGridTest);
    EXPECT_TRUE(info.bProfileTest);
    EXPECT_TRUE(info.bFineTest);
    EXPECT_TRUE(info.bData);
    EXPECT_TRUE(info.bTable);
    EXPECT_TRUE(info.bImage);
    EXPECT_TRUE(info.bOverMarker);
    EXPECT_FALSE(info.bAcceptance);
    EXPECT_EQ(info.nTopMargin, 10);
    EXPECT_EQ(info.nBottomMargin, 10);
    EXPECT_EQ(info.nLeftMargin, 10);
    EXPECT_EQ(info.nRightMargin, 10);
    EXPECT_EQ(info.nGutter, 5);
    EXPECT_EQ(info.strGutterPos, "Left");
    EXPECT_EQ(info.strPageType, "A4");
    EXPECT_EQ(info.nPageHigh, 297);
    EXPECT_EQ(info.nPageWidth, 210);
    EXPECT_FALSE(info.bHengXiang);
    EXPECT_EQ(info.strTextFontType, "Times New Roman");
    EXPECT_EQ(info.nTextFontSize, 15);
    EXPECT_EQ(info.nGJNumPerPage, 1);
    EXPECT_TRUE(info.bPrintPageNum);
    EXPECT_TRUE(info.bPrintHeader);
    EXPECT_TRUE(info.bPrintFooter);
    EXPECT_EQ(info.nStartPageNum, 1);
    EXPECT_EQ(info.strPageNumType, ".1.");
    EXPECT_EQ(info.strPageNumPosition, "bottom-right");
    EXPECT_EQ(info.strHeaderPosition, "center");
    EXPECT_EQ(info.nHeaderHigh, 10);
    EXPECT_EQ(info.strHeader, "Project Name:         Detection Unit:");
    EXPECT_EQ(info.strFooterPosition, "center");
    EXPECT_EQ(info.nFooterHigh, 10);
    EXPECT_EQ(info.strFooter, "Detector:          Auditor :          Calculator:          Date:");
    EXPECT_EQ(info.strHeaderFooterFont, "Times New Roman");
    EXPECT_EQ(info.nHeaderFooterFontComId, 2);
    EXPECT_EQ(info.nHeadetFooterFontSize, 10);
    EXPECT_EQ(info.strTitleInfo,
              (std::vector<std::string>{"Project Name", "Member Name", "Type", "Detection Date", "Designed Thickness",
                                        "Maximum Thickness", "Minimum Thickness", "Average Thickness", "Total Dots",
                                        "Qualified Rate"}));
    EXPECT_EQ(info.strTitleFont, "Times New Roman");
    EXPECT_EQ(info.nTitleFontComId, 2);
    EXPECT_EQ(info.nTitleFontSize, 10);
}

TEST(Settings, ProjectDefaults)
{
    // All project fields default to empty except the instrument type.
    St_ProjectInfo expected;
    expected.strInstrumentType = "WQD-S350";
    EXPECT_EQ(DefaultProjectInfo(), expected);
}

TEST(Settings, DataCenterDefaultsSetEachGroup)
{
    // The center is built on an empty store, so its groups start empty until the Default calls
    // fill them.
    CGJDataCenterRC center{CMemorySettings()};
    DefaultOptionSettings(center);
    DefaultPrintSettings(center);
    DefaultProjectSettings(center);
    EXPECT_EQ(center.stOptionInfo, DefaultOptionInfo());
    EXPECT_EQ(center.stPrintSetInfo, DefaultPrintSetInfo());
    EXPECT_EQ(center.stProjectInfo, DefaultProjectInfo());
}

// The key names and the written forms are what existing settings files hold.
TEST(Settings, DefaultsAreWrittenUnderTheirKeysInKeyOrder)
{
    CMemorySettings store;
    // WriteDefaultSettings writes the Options, PrintSet and ProjectInfo sections in that order,
    // with booleans as true or false and title lists joined with '@'.
    ASSERT_TRUE(WriteDefaultSettings(store).IsOk());
    const std::vector<std::string> expected = {
        "[Options]",
        "strSiteBUpDev=-5",
        "strSiteQUpDev=-5",
        "strSiteLUpDev=-7",
        "strSiteZUpDev=-5",
        "strPreBUpDev=-5",
        "strPreQBUpDev=-5",
        "strPreLUpDev=-7",
        "strPreZUpDev=-5",
        "strPreHJUpDev=-5",
        "strOtherUp=-5",
        "strSiteBDownDev=8",
        "strSiteQDownDev=8",
        "strSiteLDownDev=10",
        "strSiteZDownDev=8",
        "strPreBDownDev=5",
        "strPreQBDownDev=5",
        "strPreLDownDev=10",
        "strPreZDownDev=5",
        "strPreHJDownDev=5",
        "strOtherDown=5",
        "strYMaxThickness=80",
        "strYMinThickness=50",
        "[PrintSet]",
        "bAllGJ=true",
        "bNormalTest=true",
        "bGridTest=true",
        "bProfileTest=true",
        "bFineTest=true",
        "bData=true",
        "bTable=true",
        "bImage=true",
        "bOverMarker=true",
        "nTopMargin=10",
        "nBottomMargin=10",
        "nLeftMargin=10",
        "nRightMargin=10",
        "nGutter=5",
        "strGutterPos=Left",
        "strPageType=A4",
        "nPageHigh=297",
        "nPageWidth=210",
        "bHengXiang=false",
        "strTextFontType=Times New Roman",
        "nTextFontSize=15",
        "nGJNumPerPage=1",
        "bPrintPageNum=true",
        "bPrintHeader=true",
        "bPrintFooter=true",
        "nStartPageNum=1",
        "strPageNumType=.1.",
        "strPageNumPosition=bottom-right",
        "strHeaderPosition=center",
        "nHeaderHigh=10",
        "strHeader=Project Name:         Detection Unit:",
        "strFooterPosition=center",
        "nFooterHigh=10",
        "strFooter=Detector:          Auditor :          Calculator:          Date:",
        "strHeaderFooterFont=Times New Roman",
        "nHeaderFooterFontComId=2",
        "nHeadetFooterFontSize=10",
        "strTitleInfo=Project Name@Member Name@Type@Detection Date@Designed Thickness@Maximum Thickness@"
        "Minimum Thickness@Average Thickness@Total Dots@Qualified Rate",
        "strTitleFont=Times New Roman",
        "nTitleFontComId=2",
        "nTitleFontSize=10",
        "bAcceptance=false",
        "[ProjectInfo]",
        "strProjectName=",
        "strProjectAddress=",
        "strDesignUnit=",
        "strShiGongUnit=",
        "strBuildUnit=",
        "strJianLiUnit=",
        "strJianDuUnit=",
        "strWeiTuoUnit=",
        "strWeiTuoDate=",
        "strStructType=",
        "strReportId=",
        "strJianCeUnit=",
        "strUnitAddress=",
        "strUnitQualific=",
        "strLinkman=",
        "strLinkPhone=",
        "strInstrumentType=WQD-S350",
        "strInstrumentId=",
        "strJianDingCardID=",
        "strTester=",
        "strMountGuardCardID=",
    };
    // KeyLines drops line ends and blank lines, so this compares only the order and the text of
    // the sections and keys.
    EXPECT_EQ(KeyLines(store.Document().ToText()), expected);
}

TEST(Settings, GroupsRoundTripThroughMemory)
{
    CMemorySettings store;
    ASSERT_TRUE(WriteOptionInfo(CustomOptions(), store).IsOk());
    ASSERT_TRUE(WritePrintSetInfo(CustomPrintSet(), store).IsOk());
    ASSERT_TRUE(WriteProjectInfo(CustomProject(), store).IsOk());
    EXPECT_EQ(ReadOptionInfo(store), CustomOptions());
    EXPECT_EQ(ReadPrintSetInfo(store), CustomPrintSet());
    EXPECT_EQ(ReadProjectInfo(store), CustomProject());

    // Writing again replaces the values instead of adding keys.
    ASSERT_TRUE(WriteDefaultSettings(store).IsOk());
    EXPECT_EQ(ReadOptionInfo(store), DefaultOptionInfo());
    EXPECT_EQ(ReadPrintSetInfo(store), DefaultPrintSetInfo());
    EXPECT_EQ(ReadProjectInfo(store), DefaultProjectInfo());
    // The 88 lines are 3 section headers, 22 Options keys, 42 PrintSet keys and 21 ProjectInfo
    // keys. Appending instead of replacing would give more lines.
    EXPECT_EQ(KeyLines(store.Document().ToText()).size(), 3u + 22u + 42u + 21u);
}

TEST(Settings, GroupsRoundTripThroughAFile)
{
    test::CScratchFolder folder;
    const fs::path path = SettingsFilePathIn(folder.Path());
    EXPECT_EQ(path.filename(), "RCCONFIG.ini");
    {
        CIniFileSettings store(path);
        ASSERT_TRUE(WriteOptionInfo(CustomOptions(), store).IsOk());
        ASSERT_TRUE(WritePrintSetInfo(CustomPrintSet(), store).IsOk());
        ASSERT_TRUE(WriteProjectInfo(CustomProject(), store).IsOk());
        EXPECT_TRUE(store.Exists());
    }
    const CIniFileSettings reader(path);
    EXPECT_EQ(ReadOptionInfo(reader), CustomOptions());
    const St_PrintSetInfo print = ReadPrintSetInfo(reader);
    EXPECT_EQ(print, CustomPrintSet());
    // Read whole, not cut after 79 characters.
    EXPECT_EQ(print.strHeader.size(), 100u);
    EXPECT_EQ(ReadProjectInfo(reader), CustomProject());
    // Only the settings file is left behind, no temporary file.
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"RCCONFIG.ini"});
}

TEST(Settings, DataCenterSavesAndLoadsItsGroups)
{
    test::CScratchFolder folder;
    CIniFileSettings store(folder / "RCCONFIG.ini");
    CGJDataCenterRC source{CMemorySettings()};
    source.stOptionInfo = CustomOptions();
    source.stPrintSetInfo = CustomPrintSet();
    source.stProjectInfo = CustomProject();
    // Each Save call writes one group of the center to the given store, so all three are needed to
    // fill the file.
    ASSERT_TRUE(SaveOptionSettings(source, store).IsOk());
    ASSERT_TRUE(SavePrintSettings(source, store).IsOk());
    ASSERT_TRUE(SaveProjectSettings(source, store).IsOk());

    // Building a center on the file store loads all three groups at once.
    const CGJDataCenterRC loaded{CIniFileSettings(folder / "RCCONFIG.ini")};
    EXPECT_EQ(loaded.stOptionInfo, CustomOptions());
    EXPECT_EQ(loaded.stPrintSetInfo, CustomPrintSet());
    EXPECT_EQ(loaded.stProjectInfo, CustomProject());

    // The center starts from an empty memory store, so only the Load calls can fill its groups
    // with the custom values.
    CGJDataCenterRC reloaded{CMemorySettings()};
    LoadOptionSettings(reloaded, store);
    LoadPrintSettings(reloaded, store);
    LoadProjectSettings(reloaded, store);
    EXPECT_EQ(reloaded.stOptionInfo, CustomOptions());
    EXPECT_EQ(reloaded.stPrintSetInfo, CustomPrintSet());
    EXPECT_EQ(reloaded.stProjectInfo, CustomProject());
}

TEST(Settings, WritingAGroupKeepsTheRestOfTheFile)
{
    test::CScratchFolder folder;
    const fs::path path = folder / "RCCONFIG.ini";
    // The file has a comment line, a key of its own in ProjectInfo, a blank line and a foreign
    // section. All of these must survive writing groups into it.
    const std::string original =
        "; hand-written notes\r\n"
        "[ProjectInfo]\r\n"
        "strProjectName=Old name\r\n"
        "myOwnKey = keep me\r\n"
        "\r\n"
        "[Other]\r\n"
        "x = 1\r\n";
    test::WriteFileBytes(path, original);
    CIniFileSettings store(path);

    // A new section goes to the end: everything before it stays byte for byte.
    ASSERT_TRUE(WriteOptionInfo(DefaultOptionInfo(), store).IsOk());
    const std::string afterOptions = test::ReadFileBytes(path);
    // The new Options section is appended, so the file still begins with the original bytes.
    EXPECT_EQ(afterOptions.substr(0, original.size()), original);

    ASSERT_TRUE(WriteProjectInfo(CustomProject(), store).IsOk());
    const std::string text = test::ReadFileBytes(path);
    // The ProjectInfo section stays in place after the note, its foreign key and the blank line
    // before [Other] are kept, and the old project name is replaced.
    EXPECT_EQ(text.rfind("; hand-written notes\r\n[ProjectInfo]\r\n", 0), 0u);
    EXPECT_NE(text.find("myOwnKey = keep me\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n\r\n[Other]\r\nx = 1\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Old name"), std::string::npos);

    const CIniFileSettings reader(path);
    // A store opened later still reads the foreign keys next to the written groups.
    EXPECT_EQ(reader.ReadSetting("ProjectInfo", "myOwnKey"), "keep me");
    EXPECT_EQ(reader.ReadSetting("Other", "x"), "1");
    EXPECT_EQ(ReadProjectInfo(reader), CustomProject());
    EXPECT_EQ(ReadOptionInfo(reader), DefaultOptionInfo());
}

// Files of versions before the acceptance page have no "bAcceptance" key: they read as they
// did, and rewriting them only appends the key to their section.
TEST(Settings, PrintSetFileWithoutTheAcceptanceKey)
{
    CMemorySettings defaults;
    ASSERT_TRUE(WriteDefaultSettings(defaults).IsOk());
    std::string current = defaults.Document().ToText();
    const std::string keyLine = "bAcceptance=false\r\n";
    // The older file is the current default text with the bAcceptance line cut out. Since that key
    // comes last in PrintSet, the line sits at the end of its section.
    const std::size_t at = current.find(keyLine);
    ASSERT_NE(at, std::string::npos) << current;
    std::string older = current;
    older.erase(at, keyLine.size());

    test::CScratchFolder folder;
    const fs::path path = folder / "RCCONFIG.ini";
    test::WriteFileBytes(path, older);
    CIniFileSettings store(path);
    // The missing key reads as false, the default, so an older file reads the same as a current
    // default file.
    EXPECT_EQ(ReadPrintSetInfo(store), DefaultPrintSetInfo());

    // The key turns the page on and nothing else.
    std::string withKey = older;
    // The key is put back at the same place with true, so only bAcceptance differs from the
    // defaults.
    withKey.insert(at, "bAcceptance=true\r\n");
    test::WriteFileBytes(path, withKey);
    St_PrintSetInfo expected = DefaultPrintSetInfo();
    expected.bAcceptance = true;
    EXPECT_EQ(ReadPrintSetInfo(store), expected);
    EXPECT_EQ(ReadOptionInfo(store), DefaultOptionInfo());
    EXPECT_EQ(ReadProjectInfo(store), DefaultProjectInfo());

    // Writing into the older file keeps every line of it and adds the key at its section's end.
    test::WriteFileBytes(path, older);
    ASSERT_TRUE(WritePrintSetInfo(expected, store).IsOk());
    // Writing the group into the older file must give exactly withKey. Every old line keeps its
    // bytes, and the new key lands where it was cut out.
    EXPECT_EQ(test::ReadFileBytes(path), withKey);
}

TEST(Settings, DefaultSettingsFile)
{
    test::CScratchFolder folder;
    const fs::path path = folder / "RCCONFIG.ini";
    ASSERT_TRUE(WriteDefaultSettingsFile(path).IsOk());
    const CIniFileSettings reader(path);
    EXPECT_EQ(ReadOptionInfo(reader), DefaultOptionInfo());
    EXPECT_EQ(ReadPrintSetInfo(reader), DefaultPrintSetInfo());
    EXPECT_EQ(ReadProjectInfo(reader), DefaultProjectInfo());
    // A data center built on that file starts with every default.
    const CGJDataCenterRC center{reader};
    // A center built on the default file starts with every PrintSet default.
    EXPECT_EQ(center.stPrintSetInfo, DefaultPrintSetInfo());
}

TEST(Settings, SecondStoreOnTheSameFileSeesAnotherStoresWrite)
{
    test::CScratchFolder folder;
    const fs::path path = folder / "RCCONFIG.ini";
    // Two stores on one path stand for two parts of the program that each hold a store on the same
    // file.
    CIniFileSettings first(path);
    CIniFileSettings second(path);
    // Rewrites in quick succession that keep the file's size, as a dialog's save followed
    // by the next center's load can be.
    for (int i = 0; i < 20; ++i) {
        // The value stays one digit, so every rewrite keeps the file's size. The second store must
        // still read the new value rather than an earlier reading.
        const std::string value = std::to_string(i % 10);
        ASSERT_TRUE(first.WriteSetting("Options", "strOtherUp", value).IsOk());
        EXPECT_EQ(second.ReadSetting("Options", "strOtherUp"), value);
    }
}

TEST(Settings, WriteIntoAnUnwritablePlaceFails)
{
    test::CScratchFolder folder;
    test::WriteFileBytes(folder / "plain file", "not a folder");
    fs::create_directories(folder / "RCCONFIG.ini folder" / "RCCONFIG.ini");
    // The three targets fail in different ways: the parent is missing, the parent is a plain file,
    // or the target itself is a folder.
    const fs::path targets[] = {
        folder / "no such folder" / "RCCONFIG.ini",
        folder / "plain file" / "RCCONFIG.ini",
        folder / "RCCONFIG.ini folder" / "RCCONFIG.ini",
    };
    for (const fs::path& target : targets) {
        SCOPED_TRACE(target.string());
        CIniFileSettings store(target);
        const St_IoResult result = WriteOptionInfo(DefaultOptionInfo(), store);
        EXPECT_TRUE(result.IsFailure());
        EXPECT_EQ(result.eStatus, EIoStatus::CannotCreateFile);
        EXPECT_NE(result.Message().find(target.string()), std::string::npos) << result.Message();
        // WriteDefaultSettingsFile must fail on the same targets.
        EXPECT_TRUE(WriteDefaultSettingsFile(target).IsFailure());
    }
    // No folder is created for the missing parent, and the plain file in the way keeps its bytes.
    EXPECT_FALSE(fs::exists(folder / "no such folder"));
    EXPECT_EQ(test::ReadFileBytes(folder / "plain file"), "not a folder");
}

TEST(Settings, FailedWriteLeavesTheOldFile)
{
    test::CScratchFolder folder;
    // A write-protected file: the write fails even for an administrator, whom permissions
    // alone would not stop.
    const fs::path path = folder / "RCCONFIG.ini";
    const std::string original = "[Options]\r\nstrSiteBUpDev=-3\r\n; keep\r\n";
    test::WriteFileBytes(path, original);
    ASSERT_EQ(test::ReadFileBytes(path), original);
    // All write permissions are removed, so the file stays read-only for the write below.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    CIniFileSettings store(path);
    const St_IoResult result = WriteOptionInfo(DefaultOptionInfo(), store);
    EXPECT_TRUE(result.IsFailure()) << result.Message();
    EXPECT_EQ(test::ReadFileBytes(path), original);
    // The store reads the unchanged file, so it must not keep the refused values as if they were
    // written.
    EXPECT_EQ(store.ReadSetting("Options", "strSiteBUpDev"), "-3");
    // Only the settings file remains, so the failed write leaves no temporary file.
    EXPECT_EQ(FolderEntries(folder.Path()).size(), 1u);
}

TEST(Settings, ValueWithALineBreakIsRefused)
{
    CMemorySettings memory;
    ASSERT_TRUE(memory.WriteSetting("PrintSet", "strHeader", "old").IsOk());
    // An LF inside a value is refused as InvalidSettingValue, and the value written before stays
    // in the memory store.
    const St_IoResult memoryResult = memory.WriteSetting("PrintSet", "strHeader", "line one\nline two");
    EXPECT_EQ(memoryResult.eStatus, EIoStatus::InvalidSettingValue);
    EXPECT_EQ(memory.ReadSetting("PrintSet", "strHeader"), "old");

    test::CScratchFolder folder;
    const fs::path path = folder / "RCCONFIG.ini";
    ASSERT_TRUE(WriteDefaultSettingsFile(path).IsOk());
    const std::string before = test::ReadFileBytes(path);
    CIniFileSettings store(path);
    St_PrintSetInfo info = CustomPrintSet();
    // A CRLF in one field refuses the whole group, and the message names the key.
    info.strFooter = "Detetor:\r\nAuditor:";
    const St_IoResult result = WritePrintSetInfo(info, store);
    EXPECT_EQ(result.eStatus, EIoStatus::InvalidSettingValue);
    EXPECT_NE(result.Message().find("strFooter"), std::string::npos) << result.Message();
    // Not even the keys before the refused one are written.
    EXPECT_EQ(test::ReadFileBytes(path), before);
    // A lone CR is refused as well, for a single key written straight to the file store.
    EXPECT_EQ(store.WriteSetting("ProjectInfo", "strTester", "a\rb").eStatus, EIoStatus::InvalidSettingValue);
    EXPECT_EQ(test::ReadFileBytes(path), before);
}

// Editors write the settings file in other line ends and encodings than the program does.
struct St_FileForm {
    // Shown by SCOPED_TRACE to name the form of a failing case.
    const char* name;
    // The line end that replaces each CRLF of the test text.
    std::string lineEnd;
    ESettingsEncoding eEncoding;
    bool bBom;  // UTF-8 with a byte order mark (UTF-16 always has one)
};

// The seven forms cover all three line ends in plain UTF-8, a UTF-8 file with a mark and CR ends,
// two line ends in UTF-16LE, and one in UTF-16BE.
const St_FileForm kFileForms[] = {
    {"UTF-8, CRLF", "\r\n", ESettingsEncoding::Bytes, false},
    {"UTF-8, LF", "\n", ESettingsEncoding::Bytes, false},
    {"UTF-8, CR", "\r", ESettingsEncoding::Bytes, false},
    {"UTF-8 with BOM, CR", "\r", ESettingsEncoding::Bytes, true},
    {"UTF-16LE, CRLF", "\r\n", ESettingsEncoding::Utf16LE, false},
    {"UTF-16LE, CR", "\r", ESettingsEncoding::Utf16LE, false},
    {"UTF-16BE, LF", "\n", ESettingsEncoding::Utf16BE, false},
};

// The kinds of line ends a text holds.
std::set<std::string> LineEndsIn(std::string_view text)
{
    // CRLF is recorded as one kind, and its LF is skipped through the index step, so a CRLF file
    // gives {"\r\n"} and not three kinds.
    std::set<std::string> ends;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 2) == "\r\n")
            ends.insert(std::string(text.substr(i++, 2)));
        else if (text[i] == '\r' || text[i] == '\n')
            ends.insert(std::string(1, text[i]));
    }
    return ends;
}

// The bytes of a CRLF text in one of the forms, made without the program's own encoder.
std::string InForm(const St_FileForm& form, const std::string& utf8, const std::u16string& utf16)
{
    // A Bytes form gets the UTF-8 mark only when bBom is set. Both UTF-16 forms always start with
    // U+FEFF.
    if (form.eEncoding == ESettingsEncoding::Bytes)
        return (form.bBom ? "\xEF\xBB\xBF" : "") + WithLineEnds(utf8, form.lineEnd);
    // Line ends are ASCII, so each char can be widened to one UTF-16 unit as it is.
    const std::u16string lineEnd(form.lineEnd.begin(), form.lineEnd.end());
    return test::Utf16Bytes(u"\uFEFF" + WithLineEnds(utf16, lineEnd), form.eEncoding == ESettingsEncoding::Utf16BE);
}

TEST(Settings, FileInAnyLineEndOrEncodingReadsTheSame)
{
    const std::string utf8 =
        "; allowed deviations\r\n[Options]\r\nstrSiteBUpDev=-2\r\nstrSiteBDownDev = 3\r\n"
        "[PrintSet]\r\nbAllGJ=true\r\nnTopMargin=12\r\n[ProjectInfo]\r\nstrProjectName=滨江大桥 𝄞\r\n";
    const std::u16string utf16 =
        u"; allowed deviations\r\n[Options]\r\nstrSiteBUpDev=-2\r\nstrSiteBDownDev = 3\r\n"
        u"[PrintSet]\r\nbAllGJ=true\r\nnTopMargin=12\r\n[ProjectInfo]\r\nstrProjectName=滨江大桥 𝄞\r\n";
    test::CScratchFolder folder;
    const fs::path path = folder / "RCCONFIG.ini";
    for (const St_FileForm& form : kFileForms) {
        SCOPED_TRACE(form.name);
        test::WriteFileBytes(path, InForm(form, utf8, utf16));
        const CIniFileSettings store(path);
        // Each form must read with no warning, so none of them is taken for a file that is not
        // text.
        EXPECT_TRUE(store.ReadFile().stResult.IsOk()) << store.ReadFile().stResult.Message();
        // The space around '=' in "strSiteBDownDev = 3" must be trimmed in every form for the
        // value to read as "3".
        const CGJDataCenterRC center(store);
        EXPECT_EQ(center.stOptionInfo.strSiteBUpDev, "-2");
        EXPECT_EQ(center.stOptionInfo.strSiteBDownDev, "3");
        EXPECT_TRUE(center.stPrintSetInfo.bAllGJ);
        EXPECT_EQ(center.stPrintSetInfo.nTopMargin, 12);
        EXPECT_EQ(center.stProjectInfo.strProjectName, "滨江大桥 𝄞");
    }
}

TEST(Settings, SavingKeepsTheEncodingAndLineEndsOfTheFile)
{
    const std::string utf8 = "; keep this note\r\n[ProjectInfo]\r\nstrProjectName=旧名\r\nmyOwnKey=楼板\r\n";
    const std::u16string utf16 = u"; keep this note\r\n[ProjectInfo]\r\nstrProjectName=旧名\r\nmyOwnKey=楼板\r\n";
    test::CScratchFolder folder;
    const fs::path path = folder / "RCCONFIG.ini";
    for (const St_FileForm& form : kFileForms) {
        SCOPED_TRACE(form.name);
        test::WriteFileBytes(path, InForm(form, utf8, utf16));
        CIniFileSettings store(path);
        // The ProjectInfo section already exists and is rewritten. Options is new and is appended,
        // so both kinds of change are checked in each form.
        ASSERT_TRUE(WriteProjectInfo(CustomProject(), store).IsOk());
        ASSERT_TRUE(WriteOptionInfo(DefaultOptionInfo(), store).IsOk());

        const St_SettingsText text = DecodeSettingsText(test::ReadFileBytes(path));
        EXPECT_EQ(text.eEncoding, form.eEncoding);
        EXPECT_EQ(text.nBadOffset, -1);
        // Decoding turns a UTF-16 mark into the UTF-8 mark, so a UTF-16 file always shows one. A
        // UTF-8 file shows one only if it had one.
        const bool bBom = form.bBom || form.eEncoding != ESettingsEncoding::Bytes;
        EXPECT_EQ(text.strText.rfind("\xEF\xBB\xBF", 0) == 0, bBom);
        // Every line, old or new, ends as the file's lines did.
        EXPECT_EQ(LineEndsIn(text.strText), std::set<std::string>{form.lineEnd});
        // The note and the section header keep their place, with the file's own line end after
        // each.
        EXPECT_NE(text.strText.find("; keep this note" + form.lineEnd + "[ProjectInfo]" + form.lineEnd),
                  std::string::npos);
        EXPECT_NE(text.strText.find("myOwnKey=楼板" + form.lineEnd), std::string::npos);
        EXPECT_EQ(ReadProjectInfo(store), CustomProject());
        EXPECT_EQ(ReadOptionInfo(store), DefaultOptionInfo());
    }
}

TEST(Settings, FileThatIsNotTextWarnsButKeepsWhatItHolds)
{
    test::CScratchFolder folder;
    const fs::path path = folder / "RCCONFIG.ini";
    // Written by a program that stored its texts in GBK.
    const std::string gbk = "[Options]\r\nstrSiteBUpDev=-2\r\n; \xB0\xE5 note\r\n[ProjectInfo]\r\nstrTester=\xD5\xC5\r\n";
    test::WriteFileBytes(path, gbk);
    CIniFileSettings store(path);
    const St_SettingsRead read = store.ReadFile();
    EXPECT_EQ(read.stResult.eStatus, EIoStatus::SettingsNotText);
    EXPECT_TRUE(read.stResult.IsWarning());
    EXPECT_NE(read.stResult.Message().find(path.string()), std::string::npos) << read.stResult.Message();
    // "[Options]\r\n" has 11 bytes, "strSiteBUpDev=-2\r\n" 18 and "; " 2, which puts the first GBK
    // byte at offset 31.
    EXPECT_NE(read.stResult.Message().find("at byte 31"), std::string::npos) << read.stResult.Message();
    // Despite the warning, the keys of the file are read from the returned document.
    EXPECT_EQ(ReadOptionInfo(read.document).strSiteBUpDev, "-2");
    // A save changes its keys and leaves the bytes it does not understand alone.
    ASSERT_TRUE(WriteOptionInfo(DefaultOptionInfo(), store).IsOk());
    const std::string saved = test::ReadFileBytes(path);
    EXPECT_NE(saved.find("\r\n; \xB0\xE5 note\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\n[ProjectInfo]\r\nstrTester=\xD5\xC5\r\n"), std::string::npos);
    EXPECT_EQ(ReadOptionInfo(store), DefaultOptionInfo());

    // UTF-16 saved without its byte order mark: a zero byte in every other place.
    test::WriteFileBytes(path, test::Utf16Bytes(u"[Options]\r\nstrSiteBUpDev=-2\r\n", false));
    const St_SettingsRead utf16 = store.ReadFile();
    EXPECT_EQ(utf16.stResult.eStatus, EIoStatus::SettingsNotText);
    // In little-endian UTF-16 without a mark, the zero high byte of '[' at offset 1 is the first
    // bad byte.
    EXPECT_EQ(utf16.stResult.nOffset, 1);

    // Text files, an empty file and a missing one give no warning.
    for (const std::string& text : {std::string("[Options]\nstrSiteBUpDev=-2\n"), std::string()}) {
        test::WriteFileBytes(path, text);
        EXPECT_TRUE(store.ReadFile().stResult.IsOk());
    }
    fs::remove(path);
    EXPECT_TRUE(store.ReadFile().stResult.IsOk());
}

// Counts the readings and writes of a store.
class CCountingSettings final : public CSettingsStore {
public:
    std::shared_ptr<const CIniDocument> ReadDocument() const override
    {
        ++nReads;
        return m_store.ReadDocument();
    }
    St_IoResult WriteSettings(std::string_view section, const SettingEntries& entries) override
    {
        ++nWrites;
        return m_store.WriteSettings(section, entries);
    }

    mutable int nReads = 0;
    int nWrites = 0;

private:
    CMemorySettings m_store;
};

TEST(Settings, ACenterReadsItsStoreOnceAndAGroupIsWrittenInOneGo)
{
    CCountingSettings store;
    ASSERT_TRUE(WriteDefaultSettings(store).IsOk());
    // Each of the three groups is written in one WriteSettings call, and writing does not read the
    // store.
    EXPECT_EQ(store.nWrites, 3);
    EXPECT_EQ(store.nReads, 0);
    const CGJDataCenterRC center(store);
    // Building the center reads the store once for all three groups.
    EXPECT_EQ(store.nReads, 1);
    EXPECT_EQ(center.stOptionInfo, DefaultOptionInfo());
    EXPECT_EQ(center.stPrintSetInfo, DefaultPrintSetInfo());
    EXPECT_EQ(center.stProjectInfo, DefaultProjectInfo());
    EXPECT_EQ(ReadPrintSetInfo(store), DefaultPrintSetInfo());
    // Each read function reads the store again rather than using the center's reading.
    EXPECT_EQ(store.nReads, 2);
}

TEST(Settings, WhatWasReadStaysAsItWasRead)
{
    CMemorySettings store;
    ASSERT_TRUE(store.WriteSetting("Options", "strOtherUp", "-1").IsOk());
    // ReadDocument gives a shared snapshot that later writes, through this store or a copy, must
    // not change.
    const std::shared_ptr<const CIniDocument> before = store.ReadDocument();
    // The copy and the original change independently after this point, as the four reads below
    // show.
    CMemorySettings copy = store;
    ASSERT_TRUE(store.WriteSetting("Options", "strOtherUp", "-2").IsOk());
    ASSERT_TRUE(copy.WriteSetting("Options", "strOtherDown", "9").IsOk());
    EXPECT_EQ(before->GetValue("Options", "strOtherUp"), "-1");
    // The snapshot reports an absent key as nullopt, while ReadSetting gives an empty string for
    // the same key.
    EXPECT_EQ(before->GetValue("Options", "strOtherDown"), std::nullopt);
    EXPECT_EQ(store.ReadSetting("Options", "strOtherUp"), "-2");
    EXPECT_EQ(store.ReadSetting("Options", "strOtherDown"), "");
    EXPECT_EQ(copy.ReadSetting("Options", "strOtherUp"), "-1");
    EXPECT_EQ(copy.ReadSetting("Options", "strOtherDown"), "9");
}

TEST(Settings, DataCenterLoadsAllThreeGroupsFromItsStore)
{
    CMemorySettings store;
    ASSERT_TRUE(WriteOptionInfo(CustomOptions(), store).IsOk());
    ASSERT_TRUE(WritePrintSetInfo(CustomPrintSet(), store).IsOk());
    ASSERT_TRUE(WriteProjectInfo(CustomProject(), store).IsOk());
    const CGJDataCenterRC center(store);
    EXPECT_EQ(center.stOptionInfo, CustomOptions());
    EXPECT_EQ(center.stPrintSetInfo, CustomPrintSet());
    EXPECT_EQ(center.stProjectInfo, CustomProject());
}

}  // namespace
}  // namespace ferrolens
