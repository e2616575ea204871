// Writes the starting inputs of the fuzz targets: small data files of each detection type,
// made by the writer from hand-built members, and settings files made by the settings code.
//
//   ferrolens_fuzz_seeds OUT_DIR   ->  OUT_DIR/datafile/*.rbl, OUT_DIR/settings/*.ini,
//                                      OUT_DIR/settings-text/*.ini (other encodings and line ends)

#include "datafile/DataFileWriter.h"
#include "model/GJCodes.h"
#include "model/GJDataCenterRC.h"
#include "settings/SettingsFileText.h"
#include "settings/SettingsIo.h"
#include "settings/SettingsStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace ferrolens;

namespace {

// Each value is narrowed to 16 bits, so arguments must stay within that range.
St_PointData Dot(int nThickness, int nPosition, int nDiameter)
{
    St_PointData dot;
    dot.nThickness = static_cast<std::int16_t>(nThickness);
    dot.nPosition = static_cast<std::int16_t>(nPosition);
    dot.nDiameter = static_cast<std::int16_t>(nDiameter);
    return dot;
}

// The reference to a four-char array accepts only a three-letter literal, and all four bytes,
// including the zero, go into the name.
St_LineData Line(const char (&name)[4], std::vector<St_PointData> dots)
{
    St_LineData line;
    line.strLineName.assign(name, 4);  // with its terminating zero, as the instrument stores it
    // The stored count is taken from the vector, so it always matches the dots given.
    line.nPointNum = static_cast<std::int16_t>(dots.size());
    line.vecPoints = std::move(dots);
    return line;
}

// Dots 150 mm apart around a cover of nBase mm; every fifth dot without a diameter.
std::vector<St_PointData> Dots(int nCount, int nBase, int nSeed)
{
    std::vector<St_PointData> dots;
    // With 6 dots, base 25 and seed 1, dot 0 has thickness 25+1-6=20, position 0 and diameter
    // 12+1*2=14, while dot 4 has thickness 25+3-6=22, position 600 and diameter 0. Thicknesses
    // stay within base ±6.
    for (int i = 0; i < nCount; ++i)
        dots.push_back(Dot(nBase + (i * 7 + nSeed) % 13 - 6, i * 150, i % 5 == 4 ? 0 : 12 + (i + nSeed) % 3 * 2));
    return dots;
}

// Shared member fields; X and Y get different design values, so a mix-up between directions would
// show up in the output.
St_GJData Member(const char* number, int nDetectType, int nGJType)
{
    St_GJData member;
    member.strGJNum = number;
    member.strGJName = "Slab A-3";
    member.strBuildingNum = "B2";
    member.strUnitNum = "U1";
    member.strPosition = "Axis 4-5";
    member.nTestTime = {14, 3, 5, 9, 7, 30, 0, 0};
    member.nPourTime = {13, 12, 1, 8, 0, 0, 0, 0};
    member.nFloor = 3;
    member.nStrength = 30;
    member.nGJType = static_cast<std::int16_t>(nGJType);
    member.nDetectType = static_cast<std::int16_t>(nDetectType);
    member.nPathDevice = 1;
    member.stResultX.nDesignThickness = 25;
    member.stResultX.nDesignDiameter = 12;
    member.stResultX.nDesignSpace = 150;
    member.stResultY.nDesignThickness = 30;
    member.stResultY.nDesignDiameter = 14;
    member.stResultY.nDesignSpace = 200;
    return member;
}

St_GJData Ordinary()
{
    // The recorded dot counts equal the dots on each line: 6 for X and 4 for Y.
    St_GJData member = Member("A12", DETECT_ORDINARY, GJ_SITE_SLAB);
    member.vecLines = {Line("X01", Dots(6, 25, 1)), Line("Y01", Dots(4, 30, 2))};
    member.stResultX.nRecordDots = 6;
    member.stResultY.nRecordDots = 4;
    return member;
}

St_GJData Profile()
{
    St_GJData member = Member("P7", DETECT_PROFILE, GJ_SITE_BEAM);
    member.vecLines = {Line("X01", Dots(12, 28, 3))};
    return member;
}

St_GJData Grid()
{
    // All three X lines share the name X01, and all three Y lines share Y01, so lines are told
    // apart by order only.
    St_GJData member = Member("G1", DETECT_GRID, GJ_PRE_WALL);
    for (int i = 0; i < 3; ++i)
        member.vecLines.push_back(Line("X01", Dots(5, 25, i)));
    for (int i = 0; i < 3; ++i)
        member.vecLines.push_back(Line("Y01", Dots(5, 30, i + 3)));
    return member;
}

// Samples have no position of their own: it follows from where the writer puts them.
St_GJData Waveform()
{
    St_GJData member = Member("W3", DETECT_WAVEFORM, GJ_SITE_WALL);
    int nRecord = 1;  // first data record of the line; the header sits in record 0
    for (int nLine = 0; nLine < 2; ++nLine) {
        St_LineData line = Line("X01", {});
        line.nWaveValue = static_cast<std::int16_t>(40 + nLine);
        for (int i = 0; i < 16; ++i) {
            St_PointData sample;
            // Every fourth sample, with i%4==3, has zero thickness and is left out of the wave
            // points.
            sample.nThickness = static_cast<std::int16_t>(i % 4 == 3 ? 0 : 20 + (i * 3 + nLine) % 15);
            // The modulo keeps the signal between 0 and 65280.
            sample.nSignal = (i * 4099 + nLine * 510) % 65281;
            sample.strPointText[0] = i % 8 == 0 ? 'A' : '\0';
            // For the first line, nRecord is 1: sample 0 gives (16+0+0-16)/2=0, sample 1 gives 2,
            // sample 4 gives 8, and sample 15 gives (16+48+12-16)/2=30. The second line starts at
            // nRecord 6, so its sample 0 gives 40.
            sample.nPosition = static_cast<std::int16_t>((nRecord * 16 + i / 4 * 16 + i % 4 * 4 - 16) / 2);
            line.vecPoints.push_back(sample);
            if (sample.nThickness > 0)
                line.vecWavePoints.push_back(sample);
        }
        // The count is set from the wave points, 12 of the 16 samples, rather than from all stored
        // samples.
        line.nPointNum = static_cast<std::int16_t>(line.vecWavePoints.size());
        member.vecLines.push_back(std::move(line));
        nRecord += 4 + 1;  // four data records, then the next line's header
    }
    return member;
}

// Dots before the first header, then a full block without an end record.
St_GJData LeadingDots()
{
    St_GJData member = Member("L0", DETECT_ORDINARY, GJ_OTHERS);
    St_LineData unnamed;
    // This line keeps its default name and holds the three dots that come before the first named
    // line.
    unnamed.vecPoints = Dots(3, 20, 5);
    member.vecLines.push_back(std::move(unnamed));
    member.vecLines.push_back(Line("X01", Dots(5, 25, 6)));
    return member;
}

St_GJData Full()
{
    St_GJData member = Member("F9", DETECT_GRID, GJ_SITE_COLUMN);
    // The dot counts are chosen so that a full block has no end record.
    member.vecLines = {Line("X01", Dots(500, 25, 7)), Line("Y01", Dots(504, 30, 8))};
    return member;
}

bool WriteMembers(const std::filesystem::path& path, std::vector<St_GJData> members)
{
    // The center is built from empty settings; the writer only needs the members.
    CGJDataCenterRC center{CMemorySettings()};
    center.vecGJData = std::move(members);
    std::ofstream out(path, std::ios::binary);
    const St_IoResult result = WriteDataFile(out, center);
    // The stream is closed before it is tested, so a failure while flushing is also reported.
    out.close();
    if (!result.IsOk() || !out) {
        std::fprintf(stderr, "%s: %s\n", path.string().c_str(), result.Message().c_str());
        return false;
    }
    return true;
}

bool WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", path.string().c_str());
        return false;
    }
    return true;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    // The search resumes after the inserted text, so a replacement that contains the searched text
    // is not rescanned: "\r\n" to "\n" ends after one pass.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        // A wrong argument count returns 2, so it can be told apart from a failed write, which
        // returns 1.
        return 2;
    }
    const std::filesystem::path root(argv[1]);
    const std::filesystem::path data = root / "datafile";
    const std::filesystem::path settings = root / "settings";
    const std::filesystem::path settingsText = root / "settings-text";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(settings);
    std::filesystem::create_directories(settingsText);

    bool bOk = WriteMembers(data / "empty.rbl", {});
    // Each write comes before "&& bOk", so every file is attempted even after an earlier failure.
    bOk = WriteMembers(data / "ordinary.rbl", {Ordinary()}) && bOk;
    bOk = WriteMembers(data / "profile.rbl", {Profile()}) && bOk;
    bOk = WriteMembers(data / "grid.rbl", {Grid()}) && bOk;
    bOk = WriteMembers(data / "waveform.rbl", {Waveform()}) && bOk;
    bOk = WriteMembers(data / "leading-dots.rbl", {LeadingDots()}) && bOk;
    bOk = WriteMembers(data / "full-block.rbl", {Full()}) && bOk;
    bOk = WriteMembers(data / "mixed.rbl", {Ordinary(), Profile(), Grid(), Waveform()}) && bOk;

    CMemorySettings defaults;
    bOk = WriteDefaultSettings(defaults).IsOk() && bOk;
    const std::string text = defaults.Document().ToText();
    bOk = WriteText(settings / "defaults.ini", text) && bOk;
    // The same defaults, with every CRLF turned into LF.
    bOk = WriteText(settings / "defaults-lf.ini", ReplaceAll(text, "\r\n", "\n")) && bOk;

    // Values that need quoting, a short title list, a section of another program and a comment.
    CMemorySettings edited = defaults;
    edited.WriteSetting("PrintSet", "strHeader", "  Project:  ");
    edited.WriteSetting("PrintSet", "strTitleInfo", "Type@Total Dots@");
    edited.WriteSetting("ProjectInfo", "strProjectName", "\"Bridge 7\"");
    edited.WriteSetting("Options", "strSiteBUpDev", "-6 mm");
    edited.WriteSetting("Window", "nLeft", "120");
    // A comment line is put in front of the generated text, so the fuzzer starts from a file that
    // has one.
    bOk = WriteText(settings / "edited.ini", "; written by hand\r\n" + edited.Document().ToText()) && bOk;

    // The defaults as other editors save them, and files that are not quite text.
    const auto encoded = [](std::string body, ESettingsEncoding eEncoding) {
        St_SettingsText file;
        // A UTF-8 byte-order mark is put before the body, so the encoder is given text that starts
        // with a mark.
        file.strText = "\xEF\xBB\xBF" + std::move(body);
        file.eEncoding = eEncoding;
        return EncodeSettingsText(file);
    };
    const std::string cr = ReplaceAll(text, "\r\n", "\r");
    bOk = WriteText(settingsText / "defaults.ini", text) && bOk;
    bOk = WriteText(settingsText / "defaults-cr.ini", cr) && bOk;
    bOk = WriteText(settingsText / "defaults-utf8-bom.ini", "\xEF\xBB\xBF" + text) && bOk;
    bOk = WriteText(settingsText / "defaults-utf16le.ini", encoded(text, ESettingsEncoding::Utf16LE)) && bOk;
    bOk = WriteText(settingsText / "defaults-utf16be-cr.ini", encoded(cr, ESettingsEncoding::Utf16BE)) && bOk;
    // Lone CR, CRLF, LF and LF followed by CR all appear in one file, along with a non-ASCII
    // value.
    const std::string mixed = "[Options]\rstrSiteBUpDev=-2\r\nstrSiteBDownDev=3\n[ProjectInfo]\n\rstrProjectName=滨江大桥";
    bOk = WriteText(settingsText / "mixed-line-ends.ini", mixed) && bOk;
    // These raw bytes are not valid UTF-8, which exercises the reader on text in another encoding.
    bOk = WriteText(settingsText / "gbk.ini", "[ProjectInfo]\r\nstrProjectName=\xB4\xF3\xC7\xC5\r\n") && bOk;
    std::string unpaired = encoded("[Options]\r\nstrSiteBUpDev=-2\r\n", ESettingsEncoding::Utf16LE);
    // Two bytes, one UTF-16 code unit, go in just before the final CRLF's two units, so the lone
    // unit is followed by a line break and not by a partner.
    unpaired.insert(unpaired.size() - 4, "\x00\xD8", 2);
    bOk = WriteText(settingsText / "utf16le-unpaired-surrogate.ini", unpaired) && bOk;
    // One extra byte leaves the UTF-16 text with an odd length.
    bOk = WriteText(settingsText / "utf16le-odd-length.ini", unpaired + "x") && bOk;
    const std::string noMark = encoded("[Options]\r\nstrSiteBUpDev=-2\r\n", ESettingsEncoding::Utf16LE);
    // The first two bytes are dropped, so the UTF-16LE text starts without its byte-order mark.
    bOk = WriteText(settingsText / "utf16le-without-mark.ini", noMark.substr(2)) && bOk;

    // Any failed file makes the run return 1, even though every other file was still written.
    return bOk ? 0 : 1;
}
