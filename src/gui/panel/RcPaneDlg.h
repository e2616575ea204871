#pragma once

#include "app/Prompts.h"
#include "app/Workspace.h"

#include <QWidget>

#include <functional>
#include <vector>

class QMenu;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace ferrolens {

class CDataGrid;
class CMemberFields;

// The control panel beside the graph: the member fields, the tree of the members and their
// survey lines with the member commands of its context menu, and the data grid.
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
    CDataGrid& Grid() const { return *m_grid; }
    CMemberFields& Fields() const { return *m_fields; }

    // What adding members runs: the "Add Member" dialog for a target entry; returns the
    // members it appended (empty when cancelled or nothing was added).
    std::function<std::vector<St_GJData>(int nTargetIndex)> runAddMemberDialog;
    // The member fields into the current member (tests replace it to watch the calls).
    std::function<void()> storeMemberFields;
    // Shows the tree's context menu at a global position (QMenu::exec by default).
    std::function<void(QMenu&, const QPoint&)> runContextMenu;

    int nFileIndex = 0;
    int nSelGJ = -1;
    int nSelLine = -1;
    bool bShown = false;

signals:
    void refreshGraph(int nFileIndex);
    void selectDataFile(int nFileIndex);
    // The graph is to show a member and line other than the center's current pair.
    void showMemberInGraph(int nFileIndex, int nGJ, int nLine);
    void statusMessage(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnTreeSelChanged(QTreeWidgetItem* current);
    void OnTreeContextMenu(const QPoint& position);
    CGJDataCenterRC* Center();

    CWorkspace& m_workspace;
    CPrompts& m_prompts;
    QTreeWidget* m_tree;
    CDataGrid* m_grid;
    QSplitter* m_fieldsAndData = nullptr;
    QSplitter* m_treeAndGrid = nullptr;
    CMemberFields* m_fields;
};

// The text of a member in lists and trees: its name, or its number when the name is empty.
QString MemberItemText(const St_GJData& member);

}  // namespace ferrolens
