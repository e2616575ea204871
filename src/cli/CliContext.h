#pragma once

#include "model/GJDataCenterRC.h"
#include "settings/SettingsStore.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace ferrolens::cli {

enum ExitCode { kExitOk = 0, kExitFailed = 1, kExitUsage = 2 };

// The settings a command works with: the file named with --settings (a missing one reads
// as empty, with a warning), else "RCCONFIG.ini" in the working directory when it exists,
// else the built-in defaults. Nothing is written. A settings file is read once, with a warning
// when it cannot be read or is not text.
std::unique_ptr<CSettingsStore> OpenSettings(const std::optional<std::string>& path, std::ostream& err);

// Reads the files in order into one data center (as File Open does) and evaluates it.
// Problems go to `err`; returns nullopt when a file could not be read at all.
std::optional<CGJDataCenterRC> LoadAndEvaluate(const std::vector<std::string>& files, const CSettingsStore& settings,
                                               std::ostream& err);

// Writes the output of `write` to a file, streamed into a temporary file that replaces the
// file only when complete, or, for "-", to stdout (checked at the end of the command).
int WriteOutput(const std::string& path, const std::function<void(std::ostream&)>& write, std::ostream& err);

}  // namespace ferrolens::cli
