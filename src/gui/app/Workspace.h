#pragma once

#include "common/IoResult.h"
#include "model/GJDataCenterRC.h"
#include "settings/SettingsStore.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace ferrolens {

// Which member a view shows: its place and its number, so that a member moved into the place
// of another (after a removal) counts as another member.
struct St_ShownMember {
    int nFileIndex = -1;
    int nGJIndex = -1;
    std::string strGJNum;

    friend bool operator==(const St_ShownMember&, const St_ShownMember&) = default;
};

// The application-wide state: the shared data center with the members of all open files,
// one list entry per open file (each refers to the shared center), and the flags the
// commands consult.
class CWorkspace : public QObject {
    Q_OBJECT
public:
    static constexpr int kMaxFiles = 6;

    explicit CWorkspace(std::unique_ptr<CSettingsStore> settings, QObject* parent = nullptr);
    ~CWorkspace() override;

    // The shared center, made (and loaded with the settings) at first need.
    CGJDataCenterRC& GetSharedDataCenter();
    bool HasSharedDataCenter() const { return m_center != nullptr; }
    // The entry nCurFile of DataCenterList, or the shared center when there is none.
    CGJDataCenterRC& CurrentDataCenter();
    // Member nGJIndex of open file nFileIndex, or null when there is none; `center` (when
    // given) receives that file's data center.
    const St_GJData* MemberAt(int nFileIndex, int nGJIndex, const CGJDataCenterRC** center = nullptr) const;
    // Drops the shared center and empties the list (before files are opened anew).
    void DestroySharedDataCenter();

    // Reads a file into the shared center (appending its members).
    St_IoResult LoadDataFile(const std::filesystem::path& path);
    St_IoResult SaveDataCenter(CGJDataCenterRC& center, const std::filesystem::path& path);

    CSettingsStore& Settings() { return *m_settings; }

    // Any change of the data: the saved state is gone until the next save.
    void MarkModified();
    void SetSaved(bool bSaved);
    // A save succeeded: undoing back to this point counts as saved again.
    void MarkSavedHere();
    // Files were opened: nothing to undo, and nothing counts as saved.
    void ResetHistory();

    // Every change of the data, undoable.
    QUndoStack& UndoStack() { return m_undoStack; }
    // Undo or redo put data back; the panel and the graph show them anew.
    void NotifyDataRestored(int nFileIndex, bool bMemberListChanged) { emit dataRestored(nFileIndex, bMemberListChanged); }

    std::vector<CGJDataCenterRC*> DataCenterList;
    bool bProjectOpen = false;
    bool bSaved = false;
    int nCurFile = -1;
    QString strCurrentPath;  // shown in the open question; the path of the file read last

signals:
    void savedStateChanged(bool bSaved);
    void dataRestored(int nFileIndex, bool bMemberListChanged);

private:
    std::unique_ptr<CSettingsStore> m_settings;
    std::unique_ptr<CGJDataCenterRC> m_center;
    QUndoStack m_undoStack;
    bool m_bCleanIsSaved = false;
};

}  // namespace ferrolens
