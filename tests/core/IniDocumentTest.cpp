/*
 * Tests CIniDocument, the INI text reader and writer, mostly through two helpers: one parses a
 * text and reads one value, the other sets one value and writes the whole text back. The cases
 * check how lookups match sections and keys: case-blind, first occurrence wins, blanks trimmed,
 * one pair of quotes removed. They check that an unchanged document writes back byte for byte.
 * They also check where SetValue puts a changed, new or missing key, and which line end it gives
 * it. Every check builds the document from text with Parse before reading, setting or calling
 * ToText.
 */
#include "settings/IniDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

namespace ferrolens {
namespace {

// Parses the text afresh for each lookup, so no state carries over between checks; nullopt means
// the section or key was not found.
std::optional<std::string> Get(const std::string& text, std::string_view section, std::string_view key)
{
    return CIniDocument::Parse(text).GetValue(section, key);
}

// Parses, sets one key and returns the whole written text, so tests compare the exact bytes
// SetValue leaves, untouched lines and line ends included.
std::string Set(const std::string& text, std::string_view section, std::string_view key, std::string_view value)
{
    CIniDocument doc = CIniDocument::Parse(text);
    doc.SetValue(section, key, value);
    return doc.ToText();
}

TEST(IniDocument, SectionsAndKeysMatchWithoutRegardToCase)
{
    // The file spells the section and key in other cases than the lookups below, and every lookup
    // still finds them.
    const std::string text = "[options]\nSTRSITEBUPDEV=-3\n[PrintSet]\nbAllGJ=true\n";
    EXPECT_EQ(Get(text, "Options", "strSiteBUpDev"), "-3");
    EXPECT_EQ(Get(text, "OPTIONS", "strsitebupdev"), "-3");
    EXPECT_EQ(Get(text, "printset", "BALLGJ"), "true");
    // A key is looked up in its own section only.
    EXPECT_EQ(Get(text, "PrintSet", "strSiteBUpDev"), std::nullopt);
    EXPECT_EQ(Get(text, "Missing", "bAllGJ"), std::nullopt);
}

TEST(IniDocument, FirstOccurrenceWins)
{
    // Key k appears twice in [A] under different case, and [a] repeats section A in another case;
    // only the first key of the first matching section is read.
    const std::string text =
        "[A]\n"
        "k=first\n"
        "K=second\n"
        "[B]\n"
        "k=other\n"
        "[a]\n"
        "k=repeated section\n"
        "only=in repeated section\n";
    EXPECT_EQ(Get(text, "A", "k"), "first");
    EXPECT_EQ(Get(text, "B", "k"), "other");
    // A repeated section is not searched: only the first section of a name is.
    EXPECT_EQ(Get(text, "A", "only"), std::nullopt);
}

TEST(IniDocument, WritingAKeyOfARepeatedSectionGoesToTheFirstOne)
{
    // The repeated [A] already holds z=9, yet the new z lands in the first [A] after its last line
    // a=1, and the second [A] keeps its own z.
    const std::string text = "[A]\na=1\n[B]\n[A]\nz=9\n";
    const std::string written = Set(text, "A", "z", "5");
    EXPECT_EQ(written, "[A]\na=1\nz=5\n[B]\n[A]\nz=9\n");
    EXPECT_EQ(Get(written, "A", "z"), "5");
}

TEST(IniDocument, BlanksAroundNamesAndValuesDoNotCount)
{
    // Blanks and tabs around the brackets, the section name, the key and the value are trimmed,
    // but the three blanks inside the value stay.
    const std::string text = "  [ Options ]  \n\t strHeader \t=   Project Name:   Unit:  \t\nempty=\nblank=   \n";
    EXPECT_EQ(Get(text, "Options", "strHeader"), "Project Name:   Unit:");
    // The names passed to a lookup are trimmed too, so padded names match the same entries.
    EXPECT_EQ(Get(text, " Options ", " strHeader "), "Project Name:   Unit:");
    EXPECT_EQ(Get(text, "Options", "empty"), "");
    EXPECT_EQ(Get(text, "Options", "blank"), "");
}

TEST(IniDocument, OnePairOfQuotesIsRemoved)
{
    struct Case {
        const char* line;
        const char* value;
    };
    // A pair of quotes is removed only when the value starts and ends with the same quote
    // character, and only the outer pair; a lone quote, mismatched quotes or quotes in the middle
    // stay. Anything after the first equals sign, semicolons included, is part of the value.
    const Case cases[] = {
        {"k=\"  padded  \"", "  padded  "},
        {"k='single'", "single"},
        {"k=\"\"", ""},
        {"k=\"\"twice\"\"", "\"twice\""},
        {"k=\"unbalanced", "\"unbalanced"},
        {"k=\"mixed'", "\"mixed'"},
        {"k=in \"the\" middle", "in \"the\" middle"},
        {"k=\"", "\""},
        {"k=a=b", "a=b"},
        {"k=value ; not a comment", "value ; not a comment"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each line is put under a [S] header so its key has a section to belong to.
        EXPECT_EQ(Get(std::string("[S]\n") + c.line + "\n", "S", "k"), c.value);
    }
}

TEST(IniDocument, CommentsAndLinesOutsideSectionsAreNoKeys)
{
    // Only the last line yields k in [S]: a line before any header belongs to no section, lines
    // starting with ; or # are comments, a line without = holds no key, and =no key has an empty
    // key.
    const std::string text =
        "k=before any section\n"
        "[S]\n"
        ";k=semicolon comment\n"
        "#k=hash comment\n"
        "no equals sign here\n"
        "=no key\n"
        "k=real\n";
    EXPECT_EQ(Get(text, "S", "k"), "real");
    // Lines before the first header cannot be reached even through an empty section name.
    EXPECT_EQ(Get(text, "", "k"), std::nullopt);
}

TEST(IniDocument, UnchangedDocumentWritesBackByteForByte)
{
    // The texts cover comments, unknown lines, quoted values, CRLF, a UTF-8 byte order mark, no
    // final line end, lone CR, mixed line ends, blank lines only, and the empty text; parsing and
    // writing each back unchanged must give the same bytes.
    const std::string texts[] = {
        "; settings\n[Options]\n  strSiteBUpDev = -5 ; old value\n\nunknown line\n[Other]\nx=\"1\"\n",
        "[S]\r\nk=v\r\n\r\n; comment\r\n",
        "\xEF\xBB\xBF[S]\nk=v\n",
        "[S]\nk=v",  // no line end after the last line
        "[S]\rk=v\r\r; comment\r",
        "[S]\r\nk=v\rj=w\nl=x",
        "\r\n\r\n",
        "",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CIniDocument::Parse(text).ToText(), text);
    }
}

TEST(IniDocument, SettingAKeyRewritesOnlyItsLine)
{
    // Only the matched line is rebuilt, as key=value without its old blanks; the comment, the
    // padded unknown key, the blank line and the same key in [PrintSet] stay as they were.
    const std::string text =
        "; written by hand\n"
        "[Options]\n"
        "strSiteBUpDev = -5\n"
        "  myOwnKey=keep me  \n"
        "strSiteBDownDev=8\n"
        "\n"
        "[PrintSet]\n"
        "strSiteBUpDev=other section\n";
    EXPECT_EQ(Set(text, "Options", "strSiteBUpDev", "-3"),
              "; written by hand\n"
              "[Options]\n"
              "strSiteBUpDev=-3\n"
              "  myOwnKey=keep me  \n"
              "strSiteBDownDev=8\n"
              "\n"
              "[PrintSet]\n"
              "strSiteBUpDev=other section\n");
}

TEST(IniDocument, SettingAKeyInOtherCaseReplacesTheExistingLine)
{
    // The old line is replaced in place rather than a second line added: -5 is gone and the text
    // still has three line ends, one per line.
    const std::string written = Set("[Options]\nSTRSITEBUPDEV=-5\nnext=1\n", "options", "strSiteBUpDev", "-3");
    EXPECT_EQ(Get(written, "Options", "STRSITEBUPDEV"), "-3");
    EXPECT_EQ(written.find("-5"), std::string::npos);
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 3);
}

TEST(IniDocument, MissingKeyGoesAfterTheLastNonBlankLineOfItsSection)
{
    // The new key follows ; note, the last non-blank line of [A] (a comment counts), so the two
    // blank lines still separate the sections.
    EXPECT_EQ(Set("[A]\na=1\n; note\n\n\n[B]\nb=2\n", "A", "c", "3"),
              "[A]\na=1\n; note\nc=3\n\n\n[B]\nb=2\n");
    // An empty section gets the key right below its header.
    EXPECT_EQ(Set("[A]\n\n[B]\nb=2\n", "a", "c", "3"), "[A]\nc=3\n\n[B]\nb=2\n");
    // The last section of the file.
    EXPECT_EQ(Set("[A]\na=1\n[B]\nb=2\n\n", "B", "c", "3"), "[A]\na=1\n[B]\nb=2\nc=3\n\n");
}

TEST(IniDocument, MissingSectionIsAddedAtTheEnd)
{
    // A new section goes at the end, set off from the text before it by one blank line.
    EXPECT_EQ(Set("[A]\na=1\n", "B", "b", "2"), "[A]\na=1\n\n[B]\nb=2\n");
    // No second blank line when the file already ends with one.
    EXPECT_EQ(Set("[A]\na=1\n\n", "B", "b", "2"), "[A]\na=1\n\n[B]\nb=2\n");
    // A file without a final line end gets one before the new lines.
    EXPECT_EQ(Set("[A]\na=1", "B", "b", "2"), "[A]\na=1\n\n[B]\nb=2\n");
    // A new file uses the platform's usual CRLF.
    EXPECT_EQ(Set("", "Options", "k", "v"), "[Options]\r\nk=v\r\n");
}

TEST(IniDocument, LineEndsAndByteOrderMarkArePreserved)
{
    // A rewritten line and an added line both keep the file's CRLF, and an LF file gets LF.
    EXPECT_EQ(Set("[A]\r\na=1\r\n", "A", "a", "2"), "[A]\r\na=2\r\n");
    EXPECT_EQ(Set("[A]\r\na=1\r\n", "A", "b", "2"), "[A]\r\na=1\r\nb=2\r\n");
    EXPECT_EQ(Set("[A]\na=1\n", "A", "b", "2"), "[A]\na=1\nb=2\n");

    const std::string bom = "\xEF\xBB\xBF";
    // The byte order mark stays at the front of the written text.
    const std::string written = Set(bom + "[A]\na=1\n", "A", "a", "2");
    EXPECT_EQ(written, bom + "[A]\na=2\n");
    // The mark does not hide the first section header.
    EXPECT_EQ(Get(written, "A", "a"), "2");
}

TEST(IniDocument, ValuesReadBackAsWritten)
{
    // Blanks at either end, a tab, quotes, a lone or open quote, the empty value, equals signs, a
    // semicolon, long inner blanks and non-ASCII text must all come back unchanged, so writing has
    // to store each one in a form that reading turns back into it.
    const std::string values[] = {
        "  leading blanks", "trailing blanks  ", " both ", "\tTab", "\"quoted\"", "'single'", "\"", "\"open",
        "", "a=b", "; like a comment", "Project Name:         Detection Unit:", "楼板 一层",
    };
    // One document takes every value in turn under the same key k, so each SetValue overwrites the
    // line before; keep=me checks that the other key survives them all.
    CIniDocument doc = CIniDocument::Parse("[S]\nkeep=me\n");
    for (const std::string& value : values) {
        SCOPED_TRACE("[" + value + "]");
        doc.SetValue("S", "k", value);
        EXPECT_EQ(doc.GetValue("S", "k"), value);
        // And after the text went through a file.
        EXPECT_EQ(CIniDocument::Parse(doc.ToText()).GetValue("S", "k"), value);
    }
    EXPECT_EQ(doc.GetValue("S", "keep"), "me");
}

TEST(IniDocument, PaddedValuesAreWrittenQuoted)
{
    // Outer blanks are kept by wrapping the value in double quotes, which reading then removes;
    // inner blanks alone need no quotes.
    EXPECT_EQ(Set("[S]\n", "S", "k", " x "), "[S]\nk=\" x \"\n");
    EXPECT_EQ(Set("[S]\n", "S", "k", "plain text"), "[S]\nk=plain text\n");
}

// Old Mac editors end lines with CR alone; a file may mix line ends when edited by several tools.
TEST(IniDocument, LinesEndAtCrLfOrCrlf)
{
    // The same three keys with CR, LF and CRLF ends; the last text mixes them, puts a CR right
    // after an LF and has no final line end. Each text must give the same values and keep bAllGJ
    // out of [Options].
    const char* texts[] = {
        "[Options]\rstrSiteBUpDev=-3\rstrSiteBDownDev=9\r[PrintSet]\rbAllGJ=true\r",
        "[Options]\nstrSiteBUpDev=-3\nstrSiteBDownDev=9\n[PrintSet]\nbAllGJ=true\n",
        "[Options]\r\nstrSiteBUpDev=-3\r\nstrSiteBDownDev=9\r\n[PrintSet]\r\nbAllGJ=true\r\n",
        "[Options]\rstrSiteBUpDev=-3\r\nstrSiteBDownDev=9\n[PrintSet]\n\rbAllGJ=true",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Get(text, "Options", "strSiteBUpDev"), "-3");
        EXPECT_EQ(Get(text, "Options", "strSiteBDownDev"), "9");
        EXPECT_EQ(Get(text, "PrintSet", "bAllGJ"), "true");
        EXPECT_EQ(Get(text, "Options", "bAllGJ"), std::nullopt);
    }
}

TEST(IniDocument, EachLineKeepsItsLineEndAndNewLinesTakeTheFirstOne)
{
    // A rewritten line keeps its own line end.
    EXPECT_EQ(Set("[A]\ra=1\r\nb=2\n", "A", "a", "5"), "[A]\ra=5\r\nb=2\n");
    // Rewriting b keeps its LF and leaves a's CRLF alone.
    EXPECT_EQ(Set("[A]\ra=1\r\nb=2\n", "A", "b", "5"), "[A]\ra=1\r\nb=5\n");
    // Added lines take the line end the file starts with.
    EXPECT_EQ(Set("[A]\ra=1\r", "A", "b", "2"), "[A]\ra=1\rb=2\r");
    // The added c follows b=2 but ends with CR, the end of the file's first line [A], not the LF
    // of the line before it.
    EXPECT_EQ(Set("[A]\ra=1\r\nb=2\n", "A", "c", "3"), "[A]\ra=1\r\nb=2\nc=3\r");
    // The file lacks a final end, so a CR is first added after a=1; then the blank separator line
    // and the new section follow, all with CR.
    EXPECT_EQ(Set("[A]\ra=1", "B", "b", "2"), "[A]\ra=1\r\r[B]\rb=2\r");
    // A CR and the LF of an empty line beside it would read back as one CRLF.
    EXPECT_EQ(Set("[A]\na=1\r", "B", "b", "2"), "[A]\na=1\r\r[B]\nb=2\n");
    // The file starts with CR, but b=2 lands just before the empty LF line, so a CR end would join
    // that LF into one CRLF; b takes LF instead.
    EXPECT_EQ(Set("[A]\ra=1\r\n\n", "A", "b", "2"), "[A]\ra=1\r\nb=2\n\n");
}

TEST(IniDocument, SeveralKeysReadAndWrittenTogetherAsOneByOne)
{
    // X=shadowed repeats x in another case and is never read; the commented y is skipped, and y's
    // quotes are removed to give 2.
    const std::string text = "[A]\nx=1\nX=shadowed\n; y=comment\ny = \"2\"\n\n[B]\nz=3\n";
    const CIniDocument doc = CIniDocument::Parse(text);
    const std::vector<std::string_view> keys = {"y", "missing", "X", "z", "x"};
    // GetValues looks up every key in section a (case-blind, so [A]) and returns one optional per
    // key in key order, each equal to what GetValue gives; z lives in [B] and is missing here.
    const auto values = doc.GetValues("a", keys);
    ASSERT_EQ(values.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(std::string(keys[i]));
        EXPECT_EQ(values[i], doc.GetValue("A", keys[i]));
    }
    EXPECT_EQ(values[0], "2");
    EXPECT_EQ(values[2], "1");
    // A missing section gives one nullopt per key, not an empty vector.
    EXPECT_EQ(doc.GetValues("Missing", keys), std::vector<std::optional<std::string>>(keys.size()));

    // Existing, missing and repeated keys, in a present and in a missing section.
    const SettingEntries entryLists[] = {
        {{"x", "7"}, {"new", "8"}, {"X", "9"}, {"other", " padded "}, {"NEW", "10"}},
        {{"y", ""}, {"y", "again"}},
    };
    for (const SettingEntries& entries : entryLists) {
        for (const char* section : {"A", "B", "C"}) {
            SCOPED_TRACE(section);
            CIniDocument together = CIniDocument::Parse(text);
            together.SetValues(section, entries);
            CIniDocument oneByOne = CIniDocument::Parse(text);
            for (const auto& [key, value] : entries)
                oneByOne.SetValue(section, key, value);
            EXPECT_EQ(together.ToText(), oneByOne.ToText());
        }
    }
    CIniDocument doc2 = CIniDocument::Parse(text);
    doc2.SetValues("A", entryLists[0]);
    // The rewritten line takes the spelling of the last write, X=9, and the shadowed line stays.
    // New keys follow y's line in the order they were first written, each with its last value and
    // spelling, so NEW=10 comes before other.
    EXPECT_EQ(doc2.ToText(), "[A]\nX=9\nX=shadowed\n; y=comment\ny = \"2\"\nNEW=10\nother=\" padded \"\n\n[B]\nz=3\n");
}

TEST(IniDocument, LineBreaksDoNotFitAValue)
{
    // ValueFitsLine refuses a value holding any CR or LF, since it would split into several lines
    // on the next parse; = and ; are allowed.
    EXPECT_TRUE(CIniDocument::ValueFitsLine("one line with = and ;"));
    EXPECT_TRUE(CIniDocument::ValueFitsLine(""));
    EXPECT_FALSE(CIniDocument::ValueFitsLine("two\nlines"));
    EXPECT_FALSE(CIniDocument::ValueFitsLine("two\rlines"));
    EXPECT_FALSE(CIniDocument::ValueFitsLine("end\r\n"));
}

}  // namespace
}  // namespace ferrolens
