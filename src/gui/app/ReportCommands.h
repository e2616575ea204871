#pragma once

#include "app/Prompts.h"
#include "app/Workspace.h"

#include <filesystem>
#include <functional>

class QWidget;

namespace ferrolens {

// "Word Report": the report of the current data file in one of the six formats, made from
// the templates in the installation folder and then opened with the desktop's application.
class CReportCommands {
public:
    CReportCommands(CWorkspace& workspace, CPrompts& prompts, QWidget* parent);

    void WordReport();

    std::function<void()> openDataFiles;      // File Open, after the "open a project" notice
    std::function<void()> storeMemberFields;  // takes over pending member-field edits
    // The folder of the edition's program; the templates lie in the one above it.
    std::filesystem::path programFolder;

private:
    CWorkspace& m_workspace;
    CPrompts& m_prompts;
    QWidget* m_parent;
};

}  // namespace ferrolens
