#pragma once

#include "common/IoResult.h"
#include "model/GJDataCenterRC.h"
#include "output/RasterImage.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ferrolens {

// The sub-folder of the chosen folder that takes a data file's bitmaps: "Rebar-" and the
// file's name up to its first ".rbl".
std::filesystem::path BitmapFolderFor(const std::filesystem::path& chosenFolder, const std::string& dataFilePath);

// The members to export, in order, by the center's six bitmap flags: the current member
// alone, or all members of the ticked detection types; none when both or neither range
// flag is set.
std::vector<int> MembersForBitmaps(const CGJDataCenterRC& center);

// "<name>.bmp" (the number when the name is empty), made safe as a file name: separators,
// NUL and \ / : * ? " < > | become "_", a name of dots only becomes "_".
std::string BitmapFileName(const St_GJData& member);

// The file names of one export, in the order of `members`: each BitmapFileName, and where
// that is already taken by an earlier member of the list, "<name> (2).bmp", "(3)" and on.
// Names that differ in ASCII case only count as taken.
std::vector<std::string> BitmapFileNames(const CGJDataCenterRC& center, const std::vector<int>& members);

struct St_BitmapExportCallbacks {
    // Asked before an existing file is replaced; false ends the whole export.
    std::function<bool(const std::filesystem::path&)> confirmReplace;
    // After each member; false cancels the rest.
    std::function<bool(int nDone, int nTotal)> progress;
};

struct St_BitmapExportReport {
    std::filesystem::path folder;
    std::vector<std::filesystem::path> written;  // one distinct file per member written
    std::vector<St_IoResult> failures;  // files that could not be written; the export went on
    bool bCancelled = false;
};

St_BitmapExportReport ExportBitmaps(CGJDataCenterRC& center, const std::filesystem::path& chosenFolder,
                                    const RasterImageFactory& makeImage, const St_BitmapExportCallbacks& callbacks);

}  // namespace ferrolens
