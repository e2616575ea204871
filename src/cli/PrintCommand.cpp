/*
 * Prints the data center to a PDF through WritePrintPdf. When one member is asked for, the job is
 * first narrowed by switching off bAllGJ and making that member current. Page progress goes to
 * stderr only when stderr is a terminal and the job has more than one page.
 */
#include "cli/PrintCommand.h"

#include "cli/CliContext.h"
#include "cli/OffscreenGui.h"
#include "render/PrintDocument.h"

#include <filesystem>
#include <iostream>
#include <unistd.h>

namespace ferrolens::cli {

int RunPrintToPdf(CGJDataCenterRC& center, const std::string& output, std::optional<int> nMember)
{
    if (nMember) {
        // --member counts from 1, so with 4 members only the values 1 to 4 pass, and 3 selects
        // index 2.
        if (*nMember < 1 || *nMember > static_cast<int>(center.vecGJData.size())) {
            std::cerr << "error: --member " << *nMember << ": the files hold " << center.vecGJData.size()
                      << " members\n";
            return kExitUsage;
        }
        center.stPrintSetInfo.bAllGJ = false;
        center.nCurGJ = *nMember - 1;
    }
    // The application object is held until the function returns, so it outlives the whole PDF
    // write.
    const auto application = MakeGuiApplication();
    const bool bTerminal = ::isatty(STDERR_FILENO) != 0;
    const PrintProgress progress = [&](int nDone, int nTotal) {
        if (bTerminal && nTotal > 1)
            std::cerr << "\rprint: page " << nDone << "/" << nTotal << (nDone == nTotal ? "\n" : "") << std::flush;
        return true;
    };
    St_PrintOutcome outcome;
    const St_IoResult result = WritePrintPdf(std::filesystem::path(output), center, progress, &outcome);
    if (!result.IsOk()) {
        std::cerr << "error: " << result.Message() << "\n";
        return kExitFailed;
    }
    std::cout << outcome.nPageCount << " page" << (outcome.nPageCount == 1 ? "" : "s") << " written to " << output
              << "\n";
    return kExitOk;
}

}  // namespace ferrolens::cli
