/*
 * Runs the `report` verb. It resolves the format and adds the output's extension when it is
 * missing. It refuses an existing output without --force, and it refuses a file that is in use.
 * COfficeBridge then fills the format's template into a temporary file beside the output. That
 * file is registered for cleanup while it exists, renamed onto the output only when generation
 * succeeds, and removed after a failure or an exception. The bridge's prompts are answered without
 * asking anyone: stops are printed to stderr, confirmations are accepted and no workbook path is
 * chosen.
 */
#include "cli/ReportCommand.h"

#include "cli/CliContext.h"
#include "common/TempFileCleanup.h"
#include "model/CodeTexts.h"
#include "reports/OccupiedFile.h"
#include "reports/OfficeBridge.h"
#include "reports/OfficeError.h"
#include "reports/ReportFormats.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <unistd.h>

namespace ferrolens::cli {

namespace {

namespace fs = std::filesystem;

// Nobody is asked anything on the command line: a refusal is an error; --force has already
// decided about an existing output.
class CCommandLinePrompts : public IOfficePrompts {
public:
    void ShowStop(std::string_view strText) override { std::cerr << "error: " << strText << "\n"; }
    bool AskOkCancel(std::string_view) override { return true; }
    std::optional<fs::path> ChooseWorkbookPath() override { return std::nullopt; }
};

// Gives the folder of the program from /proc/self/exe. When that link cannot be read it gives the
// working directory, and when that fails too it gives an empty path.
fs::path ProgramFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path(error) : program.parent_path();
}

// Only the path's side is lowered, so the match ignores case only when strExtension is itself
// lower case.
bool HasExtension(const fs::path& path, std::string_view strExtension)
{
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == strExtension;
}

// A name beside the output that no one else uses, with the output's extension.
fs::path TemporaryReportPath(const fs::path& output)
{
    // An output with no folder part gets its temporary file in the working directory.
    const fs::path folder = output.parent_path().empty() ? fs::path(".") : output.parent_path();
    // The name is built from the process id and a counter. Process 4120, for example, tries
    // .ferrolens-report-4120-0 with the output's extension, then -1 and so on, until it finds a
    // name that does not exist.
    for (int nTry = 0;; ++nTry) {
        fs::path candidate = folder / (".ferrolens-report-" + std::to_string(::getpid()) + "-" + std::to_string(nTry) +
                                       output.extension().string());
        std::error_code error;
        if (!fs::exists(candidate, error))
            return candidate;
    }
}

}  // namespace

int RunReport(CGJDataCenterRC& center, const St_ReportOptions& options)
{
    const St_ReportFormat* pFormat = FindReportFormat(options.strFormat);
    if (pFormat == nullptr) {
        std::cerr << "error: --format " << options.strFormat
                  << ": not a report format (Report1, Report2, Report3, Report4, ExcelE, Excel2E)\n";
        return kExitUsage;
    }
    fs::path output(options.strOutput);
    if (!HasExtension(output, ReportExtension(*pFormat)))
        output += std::string(ReportExtension(*pFormat));

    std::error_code error;
    if (fs::exists(output, error) && !options.bForce) {
        std::cerr << "error: " << output.string() << " already exists; add --force to replace it\n";
        return kExitFailed;
    }
    // This check runs even with --force, so an output that is held open elsewhere is not replaced.
    if (IsFileOccupied(output)) {
        std::cerr << "error: " << output.string() << ": " << kFileOccupiedText << "\n";
        return kExitFailed;
    }
    const fs::path templateFolder = options.templateDir ? fs::path(*options.templateDir) : ProgramFolder();
    const fs::path templatePath = templateFolder / std::string(pFormat->strTemplate);

    // The texts of the coded fields as the program shows them: the reports print them.
    SetCodeTexts(center);
    CCommandLinePrompts prompts;
    COfficeBridge office(prompts);
    const fs::path temporary = TemporaryReportPath(output);
    // The temporary file holds a slot in the temp-file registry for the whole span in which it may
    // exist on disk.
    const int nSlot = RegisterTempFile(temporary);
    bool bDone = false;
    try {
        bDone = GenerateReport(office, center, pFormat->strTemplate, templatePath, temporary);
        if (bDone)
            fs::rename(temporary, output);
    } catch (const std::exception& e) {
        std::cerr << "error: " << pFormat->strName << ": " << e.what() << "\n";
        bDone = false;
    }
    // The error code from the existence check is reused here; the result of the removal is not
    // examined.
    if (!bDone)
        fs::remove(temporary, error);
    UnregisterTempFile(nSlot);
    if (!bDone)
        return kExitFailed;
    std::cout << pFormat->strName << " report written to " << output.string() << "\n";
    return kExitOk;
}

}  // namespace ferrolens::cli
