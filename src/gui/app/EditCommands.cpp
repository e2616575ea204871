/*
 * Provides undo-stack commands for member changes. Each command keeps a copy of the state before
 * and after, and writes one of them back into the data center on undo or redo. Both commands skip
 * their first redo, which the push onto the stack triggers, because the change is already in
 * place. The data center and member are looked up by index at each step, and an index out of range
 * makes the step do nothing.
 */
#include "app/EditCommands.h"

namespace ferrolens {
namespace {

CGJDataCenterRC* CenterAt(CWorkspace& workspace, int nFileIndex)
{
    // A negative or past-the-end index gives null, which every caller treats as nothing to do.
    if (nFileIndex < 0 || nFileIndex >= static_cast<int>(workspace.DataCenterList.size()))
        return nullptr;
    return workspace.DataCenterList[static_cast<std::size_t>(nFileIndex)];
}

}  // namespace

CMemberEditCommand::CMemberEditCommand(CWorkspace& workspace, int nFileIndex, int nGJIndex, St_GJData before,
                                       St_GJData after, const QString& text)
    : QUndoCommand(text), m_workspace(workspace), m_nFileIndex(nFileIndex), m_nGJIndex(nGJIndex),
      m_before(std::move(before)), m_after(std::move(after))
{
}

void CMemberEditCommand::Put(const St_GJData& member)
{
    CGJDataCenterRC* center = CenterAt(m_workspace, m_nFileIndex);
    if (!center || m_nGJIndex < 0 || m_nGJIndex >= static_cast<int>(center->vecGJData.size()))
        return;
    center->vecGJData[static_cast<std::size_t>(m_nGJIndex)] = member;
    center->nCurGJ = m_nGJIndex;
    m_workspace.NotifyDataRestored(m_nFileIndex, false);
}

void CMemberEditCommand::undo()
{
    Put(m_before);
}

void CMemberEditCommand::redo()
{
    // The change is already in place when the command is recorded.
    if (m_bFirstRedo) {
        m_bFirstRedo = false;
        return;
    }
    Put(m_after);
}

CMemberListCommand::CMemberListCommand(CWorkspace& workspace, int nFileIndex, St_State before, St_State after,
                                       const QString& text)
    : QUndoCommand(text), m_workspace(workspace), m_nFileIndex(nFileIndex), m_before(std::move(before)),
      m_after(std::move(after))
{
}

void CMemberListCommand::Put(const St_State& state)
{
    CGJDataCenterRC* center = CenterAt(m_workspace, m_nFileIndex);
    if (!center)
        return;
    // The whole list is replaced, so the selection is restored from the same state to match it.
    center->vecGJData = state.members;
    center->nCurGJ = state.nCurGJ;
    center->nCurLine = state.nCurLine;
    m_workspace.NotifyDataRestored(m_nFileIndex, true);
}

void CMemberListCommand::undo()
{
    Put(m_before);
}

void CMemberListCommand::redo()
{
    if (m_bFirstRedo) {
        m_bFirstRedo = false;
        return;
    }
    Put(m_after);
}

void RecordMemberEdit(CWorkspace& workspace, int nFileIndex, int nGJIndex, St_GJData before, const QString& text)
{
    CGJDataCenterRC* center = CenterAt(workspace, nFileIndex);
    if (!center || nGJIndex < 0 || nGJIndex >= static_cast<int>(center->vecGJData.size()))
        return;
    St_GJData after = center->vecGJData[static_cast<std::size_t>(nGJIndex)];
    // An unchanged member records nothing, so no empty undo step appears.
    if (after == before)
        return;
    // The stack owns the command from here on; the redo that push calls is skipped by the
    // first-redo flag.
    workspace.UndoStack().push(
        new CMemberEditCommand(workspace, nFileIndex, nGJIndex, std::move(before), std::move(after), text));
}

}  // namespace ferrolens
