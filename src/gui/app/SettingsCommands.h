#pragma once

#include "app/Prompts.h"
#include "app/Workspace.h"

#include <functional>

class QWidget;

namespace ferrolens {

enum class ESettingsCommandStatus {
    OpenProjectFirst,  // no project was open (Information and Options then ran openDataFiles)
    Cancelled,         // the dialog was cancelled; defaults set by its "Default" button stay in memory
    Saved,             // the center took the edited group and the settings file was written
    SaveFailed,        // the center took the edited group, the settings file could not be written
};

// "Project Information", "Project Options" and "Print Settings": each runs its dialog on a
// copy of one settings group, and on "Ok" puts the group into the data center and writes its
// section of the settings file.
class CSettingsCommands {
public:
    CSettingsCommands(CWorkspace& workspace, CPrompts& prompts, QWidget* parent = nullptr);

    std::function<void()> openDataFiles;                // File Open, after the "open a project" notice
    std::function<void(int nFileIndex)> selectDataFile;  // shows an entry of DataCenterList anew

    ESettingsCommandStatus ProjectInformation();
    ESettingsCommandStatus ProjectOptions();
    ESettingsCommandStatus PrintSettings();

private:
    // False (after the notice) when no project is open.
    bool GuardProjectOpen();
    ESettingsCommandStatus Written(const St_IoResult& result);

    CWorkspace& m_workspace;
    CPrompts& m_prompts;
    QWidget* m_parent;
};

}  // namespace ferrolens
