/*
 * Writes one bitmap file for each chosen member of a data center into a sub-folder named after the
 * data file. ExportBitmaps takes the member list from MembersForBitmaps and creates the folder. It
 * then fixes every file name at once through BitmapFileNames, before any file is checked on disk.
 * For each member it may ask before replacing an existing file, then writes the bitmap with
 * WriteMemberBitmap and reports progress. A file that cannot be written is recorded and the loop
 * goes on; a refused replacement or a false progress answer ends it.
 */
#include "output/BitmapExport.h"

#include "common/Utf8Path.h"
#include "model/GJCodes.h"
#include "output/MemberBitmap.h"

#include <algorithm>
#include <set>

namespace ferrolens {
namespace fs = std::filesystem;
namespace {

// Only A to Z are lowered, so other bytes, including those of UTF-8 sequences, pass unchanged.
// Both the ".rbl" search and the name collision check therefore ignore ASCII case only.
std::string FoldAsciiCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

constexpr std::string_view kBitmapExtension = ".bmp";

// Each reserved character is replaced one for one, so the name keeps its length: "A/B:1" becomes
// "A_B_1".
std::string BitmapBaseName(const St_GJData& member)
{
    std::string name = MemberDisplayName(member);
    for (char& c : name)
        if (c == '\0' || std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos)
            c = '_';
    // "." and ".." name the folder itself and its parent. An empty name also passes all_of, so it
    // too becomes "_".
    if (std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; }))
        name.assign(1, '_');
    return name;
}

}  // namespace

fs::path BitmapFolderFor(const fs::path& chosenFolder, const std::string& dataFilePath)
{
    std::string base = fs::path(dataFilePath).filename().string();
    // The search runs on the folded copy but cuts the original, so "Site.RBL" gives "Rebar-Site".
    // The cut is at the first match: "a.rbl.rbl" gives "Rebar-a", while "site.dat" is kept whole
    // as "Rebar-site.dat".
    if (const auto cut = FoldAsciiCase(base).find(".rbl"); cut != std::string::npos)
        base.resize(cut);
    return chosenFolder / ("Rebar-" + base);
}

std::vector<int> MembersForBitmaps(const CGJDataCenterRC& center)
{
    std::vector<int> members;
    const int nCount = static_cast<int>(center.vecGJData.size());
    // Exactly one range flag must be set. With both or neither set, or with a current index
    // outside the list, the result is empty.
    if (center.bBmpCurGJ && !center.bBmpAllGJ) {
        if (center.nCurGJ >= 0 && center.nCurGJ < nCount)
            members.push_back(center.nCurGJ);
    } else if (center.bBmpAllGJ && !center.bBmpCurGJ) {
        for (int i = 0; i < nCount; ++i) {
            const int nType = center.vecGJData[static_cast<std::size_t>(i)].nDetectType;
            // A member whose detection type matches none of the four codes is never exported,
            // whatever the flags.
            const bool bWanted = (nType == DETECT_ORDINARY && center.bBmpOrdinary) ||
                                 (nType == DETECT_PROFILE && center.bBmpProfile) ||
                                 (nType == DETECT_GRID && center.bBmpGrid) || (nType == DETECT_WAVEFORM && center.bBmpWave);
            if (bWanted)
                members.push_back(i);
        }
    }
    return members;
}

std::string BitmapFileName(const St_GJData& member)
{
    return BitmapBaseName(member) + std::string(kBitmapExtension);
}

std::vector<std::string> BitmapFileNames(const CGJDataCenterRC& center, const std::vector<int>& members)
{
    // Windows and the FAT file systems of memory sticks take "B1" and "b1" for one file.
    std::set<std::string> taken;
    std::vector<std::string> names;
    names.reserve(members.size());
    for (const int nMember : members) {
        const std::string base = BitmapBaseName(center.vecGJData[static_cast<std::size_t>(nMember)]);
        std::string name = base + std::string(kBitmapExtension);
        // insert fails while the folded name is already in the set, so each retry tries the next
        // number. Members "B1", "b1" and "B1" give "B1.bmp", "b1 (2).bmp" and "B1 (3).bmp".
        for (int nCopy = 2; !taken.insert(FoldAsciiCase(name)).second; ++nCopy)
            name = base + " (" + std::to_string(nCopy) + ")" + std::string(kBitmapExtension);
        names.push_back(std::move(name));
    }
    return names;
}

St_BitmapExportReport ExportBitmaps(CGJDataCenterRC& center, const fs::path& chosenFolder,
                                    const RasterImageFactory& makeImage, const St_BitmapExportCallbacks& callbacks)
{
    St_BitmapExportReport report;
    report.folder = BitmapFolderFor(chosenFolder, center.strFilePath);
    const std::vector<int> members = MembersForBitmaps(center);
    // With no members, the folder path is reported but not created, and nothing counts as
    // cancelled.
    if (members.empty())
        return report;
    // The reason is the one of creating the folder; a later look at it would only say that
    // it is not there.
    std::error_code createError;
    fs::create_directories(report.folder, createError);
    std::error_code ec;
    // When creating reported no error but the path is still not a folder, the code from the
    // is_directory check is used. If that is clear too, the fixed text is used.
    if (createError || !fs::is_directory(report.folder, ec)) {
        const std::error_code& reason = createError ? createError : ec;
        report.failures.push_back(St_IoResult::Failure(EIoStatus::CannotCreateFolder, report.folder.string(),
                                                       reason ? reason.message() : std::string("a file is in the way")));
        return report;
    }
    // Names depend only on the order of the list, not on files already in the folder.
    const std::vector<std::string> names = BitmapFileNames(center, members);
    const int nTotal = static_cast<int>(members.size());
    for (int i = 0; i < nTotal; ++i) {
        const St_GJData& member = center.vecGJData[static_cast<std::size_t>(members[static_cast<std::size_t>(i)])];
        const fs::path path = report.folder / PathFromUtf8(names[static_cast<std::size_t>(i)]);
        // Only a file is offered for replacement; a folder in the way fails below and is reported.
        if (fs::is_regular_file(path, ec) && callbacks.confirmReplace && !callbacks.confirmReplace(path)) {
            report.bCancelled = true;
            return report;
        }
        St_IoResult result = WriteMemberBitmap(path, center, member, makeImage);
        if (result.IsOk()) {
            report.written.push_back(path);
        } else {
            // The failure carries the member's index in vecGJData, not its position in the export
            // list.
            result.nMember = members[static_cast<std::size_t>(i)];
            report.failures.push_back(std::move(result));
        }
        if (callbacks.progress && !callbacks.progress(i + 1, nTotal)) {
            // A stop after the last member skipped nothing, so it is not a cancellation: with 3
            // members, a false answer at 3 of 3 leaves bCancelled false.
            report.bCancelled = i + 1 < nTotal;
            return report;
        }
    }
    return report;
}

}  // namespace ferrolens
