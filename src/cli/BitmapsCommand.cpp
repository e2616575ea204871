/*
 * Applies the `bitmaps` options to the data center and runs the bitmap export. SetTypeFlags
 * rewrites the detection type flags from --types, --member narrows the export to one member, and
 * ExportBitmaps writes through a Qt raster factory while failures go to stderr.
 */
#include "cli/BitmapsCommand.h"

#include "cli/CliContext.h"
#include "cli/OffscreenGui.h"
#include "output/BitmapExport.h"
#include "render/QtRasterImage.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace ferrolens::cli {
namespace {

bool SetTypeFlags(CGJDataCenterRC& center, const std::vector<std::string>& types)
{
    // An empty list keeps the type flags the center already holds.
    if (types.empty())
        return true;
    // All four flags are cleared first, so only the named types stay on. An unknown name returns
    // false with the flags partly set, and the caller stops with a usage error.
    center.bBmpOrdinary = center.bBmpProfile = center.bBmpGrid = center.bBmpWave = false;
    for (const std::string& type : types) {
        if (type == "ordinary")
            center.bBmpOrdinary = true;
        else if (type == "profile")
            center.bBmpProfile = true;
        else if (type == "grid")
            center.bBmpGrid = true;
        else if (type == "wave")
            center.bBmpWave = true;
        else
            return false;
    }
    return true;
}

}  // namespace

int RunBitmapExport(CGJDataCenterRC& center, const std::string& folder, std::optional<int> nMember,
                    const std::vector<std::string>& types)
{
    if (!SetTypeFlags(center, types)) {
        std::cerr << "error: --types takes ordinary, profile, grid and wave\n";
        return kExitUsage;
    }
    if (nMember) {
        if (*nMember < 1 || *nMember > static_cast<int>(center.vecGJData.size())) {
            std::cerr << "error: --member " << *nMember << ": the files hold " << center.vecGJData.size()
                      << " members\n";
            return kExitUsage;
        }
        center.bBmpCurGJ = true;
        center.bBmpAllGJ = false;
        // The option is 1-based and nCurGJ is 0-based: --member 3 selects vecGJData[2].
        center.nCurGJ = *nMember - 1;
    }
    const auto application = MakeGuiApplication();
    const bool bTerminal = ::isatty(STDERR_FILENO) != 0;
    St_BitmapExportCallbacks callbacks;
    callbacks.progress = [&](int nDone, int nTotal) {
        // Progress is drawn only when stderr is a terminal and there is more than one bitmap. The
        // carriage return redraws the same line, and a newline ends it at the last bitmap. The
        // callback always returns true.
        if (bTerminal && nTotal > 1)
            std::cerr << "\rbitmaps: " << nDone << "/" << nTotal << (nDone == nTotal ? "\n" : "") << std::flush;
        return true;
    };
    const St_BitmapExportReport report = ExportBitmaps(center, folder, QtRasterImageFactory(), callbacks);
    for (const St_IoResult& failure : report.failures)
        std::cerr << "error: " << failure.Message() << "\n";
    // Where nothing could be written, the errors say it all.
    if (!report.written.empty() || report.failures.empty())
        std::cout << report.written.size() << " bitmap" << (report.written.size() == 1 ? "" : "s") << " written to "
                  << report.folder.string() << "\n";
    // Any failure makes the exit code kExitFailed, even when other bitmaps were written.
    return report.failures.empty() ? kExitOk : kExitFailed;
}

}  // namespace ferrolens::cli
