/*
 * Carries out opening and saving of data files, asking the user through m_prompts and changing the
 * shared CWorkspace state: bProjectOpen, bSaved, nCurFile, DataCenterList and strCurrentPath.
 * Opening reads each path into the workspace's shared data center and pushes one list entry per
 * loaded file. It then makes entry 0 current through the selectDataFile callback and emits
 * filesOpened. Every save goes through WriteCenter, which marks the workspace saved only after
 * SaveDataCenter succeeds. When two or more entries are open, ConfirmMergedSave asks once after
 * each open, and storeMemberFields runs before each save so the panel's fields reach the data
 * first.
 */
#include "app/FileCommands.h"

#include "app/PathConversion.h"

#include <QDir>
#include <QFileInfo>

namespace ferrolens {

CFileCommands::CFileCommands(CWorkspace& workspace, CPrompts& prompts, QObject* parent)
    : QObject(parent), m_workspace(workspace), m_prompts(prompts)
{
}

bool CFileCommands::GuardProjectOpen()
{
    // With no project open, the user is told to open one and false makes the calling command stop.
    if (m_workspace.bProjectOpen)
        return true;
    m_prompts.Message(OpenProjectFirstText(), kAppTitle, EPromptButtons::Ok);
    return false;
}

std::optional<std::filesystem::path> CFileCommands::DialogPath(const QString& path)
{
    // A name Qt decoded becomes a filesystem path. An undecodable one is reported and gives
    // nullopt, so the caller writes nothing.
    if (!IsUndecodablePath(path))
        return PathFromQString(path);
    m_prompts.Message(UndecodablePathMessage(path), NoticeCaption(), EPromptButtons::Ok, EPromptIcon::Critical);
    return std::nullopt;
}

bool CFileCommands::WriteCurrentCenter(const std::filesystem::path& path)
{
    // Precondition: nCurFile must index DataCenterList. SaveDataFile and SaveDataFileAs check the
    // range, and OpenFiles calls this only when bValidFile is true.
    return WriteCenter(*m_workspace.DataCenterList[static_cast<std::size_t>(m_workspace.nCurFile)], path);
}

bool CFileCommands::WriteCenter(CGJDataCenterRC& center, const std::filesystem::path& path)
{
    const St_IoResult result = m_workspace.SaveDataCenter(center, path);
    if (!result.IsOk()) {
        // The data stay in memory and unsaved; the old file is untouched.
        m_prompts.Message(tr("The data could not be saved.\n%1").arg(QString::fromStdString(result.Message())),
                          NoticeCaption(), EPromptButtons::Ok, EPromptIcon::Critical);
        return false;
    }
    // Runs only after a successful write, so a failed save keeps bSaved false and the close
    // question still comes.
    m_workspace.MarkSavedHere();
    return true;
}

void CFileCommands::OpenDataFiles(const QStringList& files)
{
    std::vector<std::filesystem::path> paths;
    // An empty list stays empty, and OpenFiles then shows the open dialog.
    for (const QString& file : files)
        paths.push_back(PathFromQString(file));
    OpenFiles(paths);
}

void CFileCommands::OpenDataFiles(const std::vector<std::filesystem::path>& files)
{
    // Unlike the QStringList overload, an empty vector does nothing and shows no dialog.
    if (!files.empty())
        OpenFiles(files);
}

void CFileCommands::OpenFiles(const std::vector<std::filesystem::path>& files)
{
    // Computed before any question: a Yes answer can save only when the current index points into
    // the list.
    const bool bValidFile =
        m_workspace.nCurFile >= 0 && m_workspace.nCurFile < static_cast<int>(m_workspace.DataCenterList.size());
    // Asked only when a project is open with unsaved changes; otherwise opening goes on at once.
    if (m_workspace.bProjectOpen && !m_workspace.bSaved) {
        const QString name = QFileInfo(m_workspace.strCurrentPath).fileName();
        const EPromptAnswer answer = m_prompts.Message(tr("Save changes to %1 ?").arg(name),
                                                       tr("Open file"), EPromptButtons::YesNoCancel,
                                                       EPromptIcon::Question, EPromptAnswer::Yes);
        if (answer == EPromptAnswer::Cancel)
            return;
        // Yes with no valid current file skips the save and goes on to open.
        if (answer == EPromptAnswer::Yes && bValidFile) {
            const QString path = m_prompts.SaveFile(tr("Save"), DataFileFilter(),
                                                    m_workspace.strCurrentPath, true);
            // A save that fails keeps the open data: nothing is opened over them.
            if (!path.isEmpty()) {
                const std::optional<std::filesystem::path> target = DialogPath(path);
                // An undecodable name or a failed write returns here, and the old data stay open.
                if (!target || !WriteCurrentCenter(*target))
                    return;
            }
        }
        // No drops the unsaved data: the project counts as closed even if the new files then fail
        // to open.
        if (answer == EPromptAnswer::No)
            m_workspace.bProjectOpen = false;
    }

    QStringList problems;
    std::vector<std::filesystem::path> paths = files;
    if (paths.empty()) {
        const QStringList chosen = m_prompts.OpenFiles(tr("Open"), DataFileFilter(), true);
        for (const QString& path : chosen) {
            // Undecodable names are collected as problems instead of being opened.
            if (IsUndecodablePath(path))
                problems << UndecodablePathMessage(path);
            else
                paths.push_back(PathFromQString(path));
        }
        // A cancelled dialog returns before the old data are destroyed. If every chosen name is
        // undecodable, the old data are still dropped and the problems are shown.
        if (chosen.isEmpty())
            return;
    }
    // Only after the save question and the path list are settled are the old data dropped; a
    // cancel before this point leaves them untouched.
    if (!m_workspace.DataCenterList.empty())
        m_workspace.DestroySharedDataCenter();

    std::vector<std::filesystem::path> opened;
    for (const std::filesystem::path& path : paths) {
        // Checked before each load, so the notice shows once and every later path is skipped.
        if (opened.size() == std::size_t{CWorkspace::kMaxFiles}) {
            m_prompts.Message(tr("No more than 6 files can be opened"), NoticeCaption(), EPromptButtons::Ok);
            break;
        }
        const St_IoResult result = m_workspace.LoadDataFile(path);
        // A failure, or a file that is not a data file, is reported and skipped. A warning is
        // reported, but the file still opens.
        if (result.IsFailure() || result.eStatus == EIoStatus::NotADataFile) {
            problems << QString::fromStdString(result.Message());
            continue;
        }
        if (result.IsWarning())
            problems << QString::fromStdString(result.Message());
        // Each entry pushed below is the shared center's address, which is why a save writes the
        // members of every open file together.
        CGJDataCenterRC& center = m_workspace.GetSharedDataCenter();
        // The bytes as given, so that Save writes to this very file.
        center.strFilePath = path.string();
        // Nothing is selected in a freshly opened file.
        center.nCurGJ = -1;
        center.nCurLine = -1;
        m_workspace.DataCenterList.push_back(&center);
        opened.push_back(path);
    }
    // One message lists every problem: Critical when nothing opened, Warning when at least one
    // file did.
    if (!problems.isEmpty())
        m_prompts.Message(problems.join(QStringLiteral("\n")), NoticeCaption(), EPromptButtons::Ok,
                          opened.empty() ? EPromptIcon::Critical : EPromptIcon::Warning);
    // Nothing opened: the project is closed and index -1 shows the panel and graph empty.
    if (opened.empty()) {
        m_workspace.bProjectOpen = false;
        if (selectDataFile)
            selectDataFile(-1);
        return;
    }
    // The first file becomes current, and its path becomes the title path and the Save target.
    m_workspace.nCurFile = 0;
    if (selectDataFile)
        selectDataFile(0);
    m_workspace.strCurrentPath = QStringFromPath(m_workspace.DataCenterList.front()->strFilePath);
    m_workspace.bProjectOpen = true;
    // The merge question is asked again after every open.
    m_bMergeConfirmed = false;
    // Files just opened hold nothing to save: no question, and no rewrite of an instrument
    // file nobody changed, until something is changed.
    m_workspace.ResetHistory();
    m_workspace.MarkSavedHere();
    // Emitted last, so listeners such as the recent list and the title see the new state.
    emit filesOpened(opened);
}

void CFileCommands::SaveDataFile()
{
    if (!GuardProjectOpen())
        return;
    // Runs before the bSaved check, so edits still held in the panel's fields count when deciding
    // whether anything needs saving.
    if (storeMemberFields)
        storeMemberFields();
    const int nCurFile = m_workspace.nCurFile;
    if (nCurFile < 0 || nCurFile >= static_cast<int>(m_workspace.DataCenterList.size()) || m_workspace.bSaved)
        return;
    // Saves back to the path the current entry was opened by.
    const std::filesystem::path path = m_workspace.DataCenterList[static_cast<std::size_t>(nCurFile)]->strFilePath;
    if (ConfirmMergedSave(QStringFromPath(path)))
        WriteCurrentCenter(path);
}

bool CFileCommands::ConfirmMergedSave(const QString& path)
{
    const std::size_t nFiles = m_workspace.DataCenterList.size();
    // A single file, or a merge already confirmed since the last open, needs no question.
    if (nFiles < 2 || m_bMergeConfirmed)
        return true;
    const QString text = tr("The members of all %1 open files will be saved together into %2.")
                             .arg(nFiles)
                             .arg(QDir::toNativeSeparators(path));
    // Cancel is the default button. Only Ok is remembered, so after a cancel the next save asks
    // again.
    m_bMergeConfirmed = m_prompts.Message(text, NoticeCaption(), EPromptButtons::OkCancel, EPromptIcon::Warning,
                                          EPromptAnswer::Cancel) == EPromptAnswer::Ok;
    return m_bMergeConfirmed;
}

void CFileCommands::SaveDataFileAs()
{
    if (!GuardProjectOpen())
        return;
    if (storeMemberFields)
        storeMemberFields();
    const int nCurFile = m_workspace.nCurFile;
    // Unlike Save, there is no bSaved check, so a saved project can still be written under a new
    // name.
    if (nCurFile < 0 || nCurFile >= static_cast<int>(m_workspace.DataCenterList.size()))
        return;
    // Offered also right after a save, so that a copy can be kept under another name.
    const QString path =
        m_prompts.SaveFile(tr("Save as"), DataFileFilter(), m_workspace.strCurrentPath, true);
    if (path.isEmpty())
        return;
    // On nullopt the reason has already been shown, and nothing is written.
    if (const std::optional<std::filesystem::path> target = DialogPath(path))
        WriteCurrentCenter(*target);
}

bool CFileCommands::AskSaveOnClose()
{
    // Every open file shares the one center: one question, one file written.
    if (m_workspace.DataCenterList.empty() || m_workspace.bSaved)
        return true;
    // The first entry's path serves as both the name in the question and the write target.
    const std::filesystem::path path = m_workspace.DataCenterList.front()->strFilePath;
    const QString name = QStringFromPath(path);
    const EPromptAnswer answer =
        m_prompts.Message(tr("Save changes to %1 ?").arg(name), NoticeCaption(), EPromptButtons::YesNoCancel,
                          EPromptIcon::Question, EPromptAnswer::Yes);
    // Cancel keeps the window open; No lets it close without saving.
    if (answer == EPromptAnswer::Cancel)
        return false;
    if (answer == EPromptAnswer::No)
        return true;
    if (storeMemberFields)
        storeMemberFields();
    // The window closes only if the merge is confirmed and the write succeeds; a failed write
    // keeps it open.
    return ConfirmMergedSave(name) && WriteCenter(*m_workspace.DataCenterList.front(), path);
}

}  // namespace ferrolens
