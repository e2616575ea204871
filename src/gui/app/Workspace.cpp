/*
 * Holds the application-wide data state and ties the saved flag to the undo stack. The shared data
 * center is made at first need and dropped together with the undo history and the file list.
 * Loading and saving go through SerializeDataFile. The saved flag changes only through SetSaved,
 * which emits savedStateChanged, and the stack's clean state feeds it through m_bCleanIsSaved.
 */
#include "app/Workspace.h"

#include "datafile/SerializeDataFile.h"

namespace ferrolens {

CWorkspace::CWorkspace(std::unique_ptr<CSettingsStore> settings, QObject* parent)
    : QObject(parent), m_settings(std::move(settings))
{
    // Leaving the clean state always means unsaved. Coming back to it means saved only when
    // MarkSavedHere marked that point, so undoing back to the state left by ResetHistory stays
    // unsaved.
    connect(&m_undoStack, &QUndoStack::cleanChanged, this, [this](bool bClean) {
        if (!bClean)
            SetSaved(false);
        else if (m_bCleanIsSaved)
            SetSaved(true);
    });
}

CWorkspace::~CWorkspace() = default;

CGJDataCenterRC& CWorkspace::GetSharedDataCenter()
{
    if (!m_center)
        m_center = std::make_unique<CGJDataCenterRC>(*m_settings);
    return *m_center;
}

CGJDataCenterRC& CWorkspace::CurrentDataCenter()
{
    if (nCurFile >= 0 && nCurFile < static_cast<int>(DataCenterList.size()))
        return *DataCenterList[static_cast<std::size_t>(nCurFile)];
    return GetSharedDataCenter();
}

const St_GJData* CWorkspace::MemberAt(int nFileIndex, int nGJIndex, const CGJDataCenterRC** center) const
{
    if (nFileIndex < 0 || nFileIndex >= static_cast<int>(DataCenterList.size()))
        return nullptr;
    const CGJDataCenterRC* file = DataCenterList[static_cast<std::size_t>(nFileIndex)];
    if (!file || nGJIndex < 0 || nGJIndex >= static_cast<int>(file->vecGJData.size()))
        return nullptr;
    if (center)
        *center = file;
    return &file->vecGJData[static_cast<std::size_t>(nGJIndex)];
}

void CWorkspace::DestroySharedDataCenter()
{
    // The commands refer to the members of the center that goes.
    ResetHistory();
    DataCenterList.clear();
    m_center.reset();
}

St_IoResult CWorkspace::LoadDataFile(const std::filesystem::path& path)
{
    return SerializeDataFile(path, false, GetSharedDataCenter());
}

St_IoResult CWorkspace::SaveDataCenter(CGJDataCenterRC& center, const std::filesystem::path& path)
{
    return SerializeDataFile(path, true, center);
}

void CWorkspace::MarkModified()
{
    SetSaved(false);
}

void CWorkspace::MarkSavedHere()
{
    m_bCleanIsSaved = true;
    // The flag is set before setClean so the cleanChanged(true) that setClean may emit already
    // counts as saved. The explicit SetSaved covers a stack that was clean already and emits
    // nothing.
    m_undoStack.setClean();
    SetSaved(true);
}

void CWorkspace::ResetHistory()
{
    m_bCleanIsSaved = false;
    m_undoStack.clear();
}

void CWorkspace::SetSaved(bool bNewSaved)
{
    if (bSaved == bNewSaved)
        return;
    bSaved = bNewSaved;
    emit savedStateChanged(bSaved);
}

}  // namespace ferrolens
