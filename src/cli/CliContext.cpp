/*
 * Holds the steps shared by the command-line commands: choosing the settings, loading and
 * evaluating data files, and writing output. Settings are copied into memory once, so a command
 * works from that snapshot and never writes a settings file.
 */
#include "cli/CliContext.h"

#include "common/AtomicFile.h"
#include "datafile/SerializeDataFile.h"
#include "evaluation/Evaluation.h"
#include "settings/SettingsIo.h"

#include <filesystem>
#include <iostream>

namespace ferrolens::cli {
namespace {

// A command writes no settings: the file is read once and serves the whole run.
std::unique_ptr<CSettingsStore> ReadSettingsFile(const CIniFileSettings& file, std::ostream& err)
{
    St_SettingsRead read = file.ReadFile();
    // The document from the read is used whether or not the read succeeded; a failed read only
    // adds the warning.
    if (!read.stResult.IsOk())
        err << "warning: settings file " << read.stResult.Message() << "; settings may read as empty or wrong\n";
    return std::make_unique<CMemorySettings>(std::move(read.document));
}

}  // namespace

std::unique_ptr<CSettingsStore> OpenSettings(const std::optional<std::string>& path, std::ostream& err)
{
    if (path) {
        const CIniFileSettings file(*path);
        // A named file that does not exist still goes through ReadSettingsFile after the warning.
        if (!file.Exists())
            err << "warning: settings file " << *path << " not found; every setting reads as empty\n";
        return ReadSettingsFile(file, err);
    }
    const CIniFileSettings local(SettingsFilePathIn(std::filesystem::current_path()));
    if (local.Exists())
        return ReadSettingsFile(local, err);
    // With no file found, the defaults are written into a memory store only, so no settings file
    // is created.
    auto defaults = std::make_unique<CMemorySettings>();
    WriteDefaultSettings(*defaults);
    return defaults;
}

std::optional<CGJDataCenterRC> LoadAndEvaluate(const std::vector<std::string>& files, const CSettingsStore& settings,
                                               std::ostream& err)
{
    CGJDataCenterRC center(settings);
    bool bFailed = false;
    for (const std::string& file : files) {
        const St_IoResult result = SerializeDataFile(file, false, center);
        // This is set after every file, so it ends up holding the last file named.
        center.strFilePath = file;
        if (result.IsOk())
            continue;
        // A file that is too short or cut off is read as far as it goes, with a warning.
        if (result.IsFailure()) {
            // Errors are collected rather than returned at once, so every file is read and every
            // problem is reported before nullopt is returned.
            err << "error: " << result.Message() << "\n";
            bFailed = true;
        } else {
            err << "warning: " << result.Message() << "\n";
        }
    }
    if (bFailed)
        return std::nullopt;
    // Evaluation runs only when no file failed.
    EvaluateDataCenter(center);
    return center;
}

int WriteOutput(const std::string& path, const std::function<void(std::ostream&)>& write, std::ostream& err)
{
    if (path == "-") {
        write(std::cout);
        return kExitOk;
    }
    CAtomicFile file(path);
    St_IoResult result = file.Open();
    if (result.IsOk()) {
        write(file.Stream());
        // Commit runs only after a successful Open and the write, and its result replaces Open's
        // for the error check below.
        result = file.Commit();
    }
    if (!result.IsOk()) {
        err << "error: " << result.Message() << "\n";
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace ferrolens::cli
