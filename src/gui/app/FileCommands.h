#pragma once

#include "app/Prompts.h"
#include "app/Workspace.h"

#include <QObject>
#include <QStringList>

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace ferrolens {

// Opening, saving and the save questions. The main frame supplies what showing a file and
// storing the panel's fields mean.
class CFileCommands : public QObject {
    Q_OBJECT
public:
    CFileCommands(CWorkspace& workspace, CPrompts& prompts, QObject* parent = nullptr);

    std::function<void(int nFileIndex)> selectDataFile;  // shows an entry of DataCenterList
    std::function<void()> storeMemberFields;             // the panel's fields into the current member

    // File Open. `files` given (recent list) skip the open dialog.
    void OpenDataFiles(const QStringList& files = {});
    // File Open of files named by their bytes (command line, dropped files).
    void OpenDataFiles(const std::vector<std::filesystem::path>& files);
    void SaveDataFile();
    void SaveDataFileAs();
    // The save questions before the main window closes; false keeps it open.
    bool AskSaveOnClose();

signals:
    // The files read, as the paths they were opened by.
    void filesOpened(const std::vector<std::filesystem::path>& files);

private:
    bool GuardProjectOpen();
    // The files of the open dialog when `files` is empty.
    void OpenFiles(const std::vector<std::filesystem::path>& files);
    // A path from a file dialog; none, after saying why, when Qt could not decode its name.
    std::optional<std::filesystem::path> DialogPath(const QString& path);
    bool WriteCurrentCenter(const std::filesystem::path& path);
    bool WriteCenter(CGJDataCenterRC& center, const std::filesystem::path& path);  // shows the reason when it fails
    // With several files open, their members are written together into one of them: asked
    // once after each open. False when the user cancels.
    bool ConfirmMergedSave(const QString& path);

    CWorkspace& m_workspace;
    CPrompts& m_prompts;
    bool m_bMergeConfirmed = false;
};

}  // namespace ferrolens
