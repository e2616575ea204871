/*
 * Runs the Project Information, Project Options and Print Settings dialogs. Each command first
 * checks for an open project. On Ok, the dialog's Info() replaces the group in the data center,
 * and the matching Write function saves it to the workspace's settings. Written turns that result
 * into a status and shows a message on failure. Options also shows data file 0 again so its
 * members are judged by the rules in effect.
 */
#include "app/SettingsCommands.h"

#include "dialogs/OptionsDlg.h"
#include "dialogs/PrintSetDlg.h"
#include "dialogs/ProjectInfoDlg.h"
#include "settings/SettingsIo.h"

#include <QCoreApplication>

namespace ferrolens {

CSettingsCommands::CSettingsCommands(CWorkspace& workspace, CPrompts& prompts, QWidget* parent)
    : m_workspace(workspace), m_prompts(prompts), m_parent(parent)
{
}

bool CSettingsCommands::GuardProjectOpen()
{
    if (m_workspace.bProjectOpen)
        return true;
    m_prompts.Message(OpenProjectFirstText(), kAppTitle, EPromptButtons::Ok);
    return false;
}

ESettingsCommandStatus CSettingsCommands::Written(const St_IoResult& result)
{
    // SaveFailed still means the center holds the new values.
    if (result.IsOk())
        return ESettingsCommandStatus::Saved;
    // The new values are in effect until the program ends; only the file keeps the old ones.
    m_prompts.Message(QCoreApplication::translate(
                          "SettingsCommands", "The settings could not be saved; they apply until the program ends.\n%1")
                          .arg(QString::fromStdString(result.Message())),
                      NoticeCaption(), EPromptButtons::Ok, EPromptIcon::Critical);
    return ESettingsCommandStatus::SaveFailed;
}

ESettingsCommandStatus CSettingsCommands::ProjectInformation()
{
    // Information and Options go on to File Open; PrintSettings only returns.
    if (!GuardProjectOpen()) {
        if (openDataFiles)
            openDataFiles();
        return ESettingsCommandStatus::OpenProjectFirst;
    }
    CGJDataCenterRC& center = m_workspace.CurrentDataCenter();
    CProjectInfoDlg dialog(center, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return ESettingsCommandStatus::Cancelled;
    center.stProjectInfo = dialog.Info();
    return Written(WriteProjectInfo(center.stProjectInfo, m_workspace.Settings()));
}

ESettingsCommandStatus CSettingsCommands::ProjectOptions()
{
    if (!GuardProjectOpen()) {
        if (openDataFiles)
            openDataFiles();
        return ESettingsCommandStatus::OpenProjectFirst;
    }
    CGJDataCenterRC& center = m_workspace.CurrentDataCenter();
    // Copied first because the dialog works on the center itself and can change its options even
    // when cancelled.
    const St_OptionInfo before = center.stOptionInfo;
    COptionsDlg dialog(center, m_parent);
    if (dialog.exec() != QDialog::Accepted) {
        // "Default " changed the rules in memory: show the members judged by them.
        if (center.stOptionInfo != before && selectDataFile)
            selectDataFile(0);
        return ESettingsCommandStatus::Cancelled;
    }
    center.stOptionInfo = dialog.Info();
    // The status is kept, so members are judged again even when the write fails, and SaveFailed is
    // still returned.
    const ESettingsCommandStatus eStatus = Written(WriteOptionInfo(center.stOptionInfo, m_workspace.Settings()));
    // Every member is judged again by the new rules.
    if (selectDataFile)
        selectDataFile(0);
    return eStatus;
}

ESettingsCommandStatus CSettingsCommands::PrintSettings()
{
    if (!GuardProjectOpen())
        return ESettingsCommandStatus::OpenProjectFirst;
    // This group goes into the center GetSharedDataCenter returns; the other two commands use
    // CurrentDataCenter.
    CGJDataCenterRC& center = m_workspace.GetSharedDataCenter();
    CPrintSetDlg dialog(center, m_prompts, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return ESettingsCommandStatus::Cancelled;
    center.stPrintSetInfo = dialog.Info();
    return Written(WritePrintSetInfo(center.stPrintSetInfo, m_workspace.Settings()));
}

}  // namespace ferrolens
