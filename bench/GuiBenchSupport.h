#pragma once

#include "app/Prompts.h"
#include "model/GJDataCenterRC.h"
#include "settings/SettingsStore.h"

#include <cstddef>
#include <memory>

namespace ferrolens::bench {

// Nothing is asked while a benchmark runs; what might come is answered as a user would.
class CQuietPrompts : public CPrompts {
public:
    EPromptAnswer Message(const QString&, const QString&, EPromptButtons, EPromptIcon, EPromptAnswer answer) override
    {
        return answer;
    }
    QStringList OpenFiles(const QString&, const QString&, bool) override { return {}; }
    QString SaveFile(const QString&, const QString&, const QString&, bool) override { return {}; }
    QString ChooseFolder(const QString&) override { return {}; }
    void ShowFolder(const std::filesystem::path&) override {}
    void OpenDocument(const std::filesystem::path&) override {}
};

// A settings store of its own with the program's defaults, for a workspace.
std::unique_ptr<CSettingsStore> MakeDefaultSettings();

// Typical members: the demo job's members of all four detection types, repeated up to
// nMembers (not evaluated).
CGJDataCenterRC RepeatedDemoJob(std::size_t nMembers);

// Runs the registered benchmarks inside a Qt application (fonts and widgets need one),
// without a display.
int RunBenchmarksWithQt(int argc, char** argv);

}  // namespace ferrolens::bench
