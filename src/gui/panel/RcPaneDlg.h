#pragma once

#include "app/Prompts.h"
#include "app/Workspace.h"

#include <QWidget>

#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;

namespace ferrolens {

// The control panel beside the graph: the tree of the members and their survey lines, and
// the member commands of its context menu. The member fields and the data grid join it
// below the tree.
class CRcPaneDlg : public QWidget {
    Q_OBJECT
public:
    CRcPaneDlg(CWorkspace& workspace, CPrompts& prompts, QWidget* parent = nullptr);

    // Runs the evaluation and fills the panel for an entry of DataCenterList; the tree is
    // rebuilt only for a center shown for the first time (nCurGJ negative).
    void ShowDataCenter(int nFileIndex);
    // Clears the panel (no file open).
    void Clear();
    void BuildMemberTree(CGJDataCenterRC& center, int nFirstMember);
    // The whole tree anew, after undo or redo changed the member list.
    void RebuildMemberTree();
    // Selects the tree item of the center's (nCurGJ, nCurLine).
    void SelectCurrentItem(CGJDataCenterRC& center);
    void UpdateMemberItemText(CGJDataCenterRC& center);

    void OnRemoveMember();
    void OnAddMember();

    QTreeWidget* Tree() const { return m_tree; }

    // What adding members runs: the "Add Member" dialog for a target entry; returns the
    // members it appended (empty when cancelled or nothing was added).
    std::function<std::vector<St_GJData>(int nTargetIndex)> runAddMemberDialog;
    // The member fields into the current member (filled in with the member fields).
    std::function<void()> storeMemberFields;

    int nFileIndex = 0;
    int nSelGJ = -1;
    int nSelLine = -1;
    bool bShown = false;

signals:
    void refreshGraph(int nFileIndex);
    void selectDataFile(int nFileIndex);

private:
    void OnTreeSelChanged(QTreeWidgetItem* current);
    void OnTreeContextMenu(const QPoint& position);
    CGJDataCenterRC* Center();

    CWorkspace& m_workspace;
    CPrompts& m_prompts;
    QTreeWidget* m_tree;
};

// The text of a member in lists and trees: its name, or its number when the name is empty.
QString MemberItemText(const St_GJData& member);

}  // namespace ferrolens
