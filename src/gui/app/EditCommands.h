#pragma once

#include "app/Workspace.h"

#include <QString>
#include <QUndoCommand>

#include <vector>

namespace ferrolens {

// One change of one member, undone and redone by putting the member as it was before or
// after back in place. The change itself has already been made when it is recorded.
class CMemberEditCommand : public QUndoCommand {
public:
    CMemberEditCommand(CWorkspace& workspace, int nFileIndex, int nGJIndex, St_GJData before, St_GJData after,
                       const QString& text);
    void undo() override;
    void redo() override;

private:
    void Put(const St_GJData& member);

    CWorkspace& m_workspace;
    int m_nFileIndex;
    int m_nGJIndex;
    St_GJData m_before;
    St_GJData m_after;
    bool m_bFirstRedo = true;
};

// A change of the member list (members removed or added): the whole list before and after,
// with the selection of each.
class CMemberListCommand : public QUndoCommand {
public:
    struct St_State {
        std::vector<St_GJData> members;
        int nCurGJ = -1;
        int nCurLine = -1;
    };
    CMemberListCommand(CWorkspace& workspace, int nFileIndex, St_State before, St_State after, const QString& text);
    void undo() override;
    void redo() override;

private:
    void Put(const St_State& state);

    CWorkspace& m_workspace;
    int m_nFileIndex;
    St_State m_before;
    St_State m_after;
    bool m_bFirstRedo = true;
};

// Records a change already made to member nGJIndex of entry nFileIndex, given its copy
// from before the change.
void RecordMemberEdit(CWorkspace& workspace, int nFileIndex, int nGJIndex, St_GJData before, const QString& text);

}  // namespace ferrolens
