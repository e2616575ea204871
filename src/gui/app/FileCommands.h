#pragma once

#include "app/Prompts.h"
#include "app/Workspace.h"

#include <QObject>
#include <QStringList>

#include <functional>

namespace ferrolens {

// Opening, saving and the save questions. The main frame supplies what showing a file and
// storing the panel's fields mean.
class CFileCommands : public QObject {
    Q_OBJECT
public:
    CFileCommands(CWorkspace& workspace, CPrompts& prompts, QObject* parent = nullptr);

    std::function<void(int nFileIndex)> selectDataFile;  // shows an entry of DataCenterList
    std::function<void()> storeMemberFields;             // the panel's fields into the current member

    // File Open. `files` given (command line, dropped files, recent list) skip the open dialog.
    void OpenDataFiles(const QStringList& files = {});
    void SaveDataFile();
    void SaveDataFileAs();
    // The save questions before the main window closes; false keeps it open.
    bool AskSaveOnClose();

signals:
    void filesOpened(const QStringList& files);

private:
    bool GuardProjectOpen();
    bool WriteCurrentCenter(const QString& path);
    bool WriteCenter(CGJDataCenterRC& center, const QString& path);  // shows the reason when it fails
    // With several files open, their members are written together into one of them: asked
    // once after each open. False when the user cancels.
    bool ConfirmMergedSave(const QString& path);

    CWorkspace& m_workspace;
    CPrompts& m_prompts;
    bool m_bMergeConfirmed = false;
};

}  // namespace ferrolens
