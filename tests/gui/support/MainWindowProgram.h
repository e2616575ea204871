#pragma once

#include "app/FileCommands.h"
#include "app/MainFrame.h"
#include "app/Workspace.h"
#include "panel/RcPaneDlg.h"
#include "support/DefaultSettings.h"
#include "support/ScriptedPrompts.h"

#include <QStringList>
#include <QTreeWidget>

namespace ferrolens::test {

// The program as a user meets it: the default settings, a main window, and scripted answers
// for its dialogs and questions. Tests add the steps they take.
struct St_MainWindowProgram {
    CWorkspace workspace{DefaultSettings()};
    CScriptedPrompts prompts;
    CMainFrame frame{workspace, prompts};

    CGJDataCenterRC& Center() { return workspace.GetSharedDataCenter(); }
    QTreeWidget& Tree() { return *frame.Panel().Tree(); }
    // File > Open with these files chosen in the dialog.
    void Open(const QStringList& files)
    {
        prompts.AnswerOpenFiles(files);
        frame.FileCommands().OpenDataFiles();
    }
};

}  // namespace ferrolens::test
