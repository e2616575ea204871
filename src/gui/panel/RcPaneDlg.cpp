/*
 * Builds the control panel: the member fields above, and below them the member tree beside the
 * data grid, inside two splitters whose positions persist in QSettings. The tree's current item
 * drives the panel. OnTreeSelChanged stores the fields of a member being left, writes the new
 * member and line into the center's nCurGJ and nCurLine, and refills the grid and the fields. The
 * tree is cleared and filled with its signals blocked, and SelectCurrentItem then selects an item
 * unblocked, so one selection change runs the handler. Removing or adding members pushes a
 * CMemberListCommand holding copies of the member list and current pair before and after the
 * change.
 */
#include "panel/RcPaneDlg.h"

#include "app/EditCommands.h"
#include "evaluation/Evaluation.h"
#include "model/CodeTexts.h"
#include "panel/DataGrid.h"
#include "panel/MemberFields.h"
#include "text/TextCodec.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ferrolens {
namespace {

// Each splitter's state is saved under this prefix plus its object name, for example
// "panel/fieldsSplitter".
const QString kSplitterKey = QStringLiteral("panel/");

}  // namespace

QString MemberItemText(const St_GJData& member)
{
    return QString::fromStdString(MemberDisplayName(member));
}

CRcPaneDlg::CRcPaneDlg(CWorkspace& workspace, CPrompts& prompts, QWidget* parent)
    : QWidget(parent), m_workspace(workspace), m_prompts(prompts), m_tree(new QTreeWidget(this)),
      m_grid(new CDataGrid(workspace, prompts, this)), m_fields(new CMemberFields(workspace, prompts, this))
{
    m_tree->setObjectName(QStringLiteral("memberTree"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // The selected member stays marked in light sky blue while the tree has no focus.
    QPalette palette = m_tree->palette();
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(135, 206, 250));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    m_tree->setPalette(palette);
    // The fields above, the tree and beside it the data grid below; the user moves both
    // borders, and the program remembers where.
    m_treeAndGrid = new QSplitter(Qt::Horizontal, this);
    m_treeAndGrid->setObjectName(QStringLiteral("treeAndGridSplitter"));
    m_treeAndGrid->addWidget(m_tree);
    m_treeAndGrid->addWidget(m_grid);
    m_treeAndGrid->setStretchFactor(0, 1);
    m_treeAndGrid->setStretchFactor(1, 3);
    // Initial split of 150 to 450 pixels, replaced below when the settings hold a saved state; the
    // stretch factors share out extra width 1:3.
    m_treeAndGrid->setSizes({150, 450});
    m_fieldsAndData = new QSplitter(Qt::Vertical, this);
    m_fieldsAndData->setObjectName(QStringLiteral("fieldsSplitter"));
    m_fieldsAndData->addWidget(m_fields);
    m_fieldsAndData->addWidget(m_treeAndGrid);
    m_fieldsAndData->setStretchFactor(0, 1);
    m_fieldsAndData->setStretchFactor(1, 1);
    m_fieldsAndData->setSizes({340, 400});
    for (QSplitter* splitter : {m_fieldsAndData, m_treeAndGrid}) {
        splitter->setChildrenCollapsible(false);
        // On a first start the stored value is empty, restoreState fails, and the sizes set above
        // remain.
        splitter->restoreState(QSettings().value(kSplitterKey + splitter->objectName()).toByteArray());
        // Saved on every move of a border, not only on exit.
        connect(splitter, &QSplitter::splitterMoved, this, [splitter] {
            QSettings().setValue(kSplitterKey + splitter->objectName(), splitter->saveState());
        });
    }
    storeMemberFields = [this] { m_fields->StoreMemberFields(); };
    connect(m_fields, &CMemberFields::fillGrid, m_grid, &CDataGrid::FillGrid);
    connect(m_fields, &CMemberFields::refreshGraph, this, &CRcPaneDlg::refreshGraph);
    connect(m_fields, &CMemberFields::statusMessage, this, &CRcPaneDlg::statusMessage);
    // An edit of the name or number retitles only the current member's top-level item.
    connect(m_fields, &CMemberFields::memberTextChanged, this, [this] {
        if (CGJDataCenterRC* center = Center())
            UpdateMemberItemText(*center);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_fieldsAndData);
    connect(m_grid, &CDataGrid::refreshGraph, this, &CRcPaneDlg::refreshGraph);
    connect(m_grid, &CDataGrid::statusMessage, this, &CRcPaneDlg::statusMessage);
    connect(m_grid, &CDataGrid::selectDataFile, this, &CRcPaneDlg::selectDataFile);
    connect(m_grid, &CDataGrid::showMemberInGraph, this, &CRcPaneDlg::showMemberInGraph);
    connect(m_grid, &CDataGrid::selectCurrentItem, this, [this] {
        if (CGJDataCenterRC* center = Center())
            SelectCurrentItem(*center);
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current, QTreeWidgetItem*) { OnTreeSelChanged(current); });
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, &CRcPaneDlg::OnTreeContextMenu);
    // Lets eventFilter see key presses for Shift+F10.
    m_tree->installEventFilter(this);
    runContextMenu = [](QMenu& menu, const QPoint& globalPos) { menu.exec(globalPos); };
}

CGJDataCenterRC* CRcPaneDlg::Center()
{
    // Null for an index outside DataCenterList, for example with no file open.
    if (nFileIndex < 0 || nFileIndex >= static_cast<int>(m_workspace.DataCenterList.size()))
        return nullptr;
    return m_workspace.DataCenterList[static_cast<std::size_t>(nFileIndex)];
}

void CRcPaneDlg::Clear()
{
    // Keeps currentItemChanged from reaching OnTreeSelChanged while the items vanish.
    const QSignalBlocker blocker(m_tree);
    m_tree->clear();
    m_grid->Clear();
    m_fields->Clear();
    // -1 means no member and no line is selected.
    nSelGJ = nSelLine = -1;
    bShown = false;
}

void CRcPaneDlg::ShowDataCenter(int nFileIndexToShow)
{
    if (nFileIndexToShow < 0 || nFileIndexToShow >= static_cast<int>(m_workspace.DataCenterList.size())) {
        Clear();
        return;
    }
    CGJDataCenterRC& center = *m_workspace.DataCenterList[static_cast<std::size_t>(nFileIndexToShow)];
    // Evaluation runs on every show, before the code texts are set and the tree is built.
    EvaluateDataCenter(center);
    SetCodeTexts(center);
    if (center.nCurGJ < 0) {
        {
            const QSignalBlocker blocker(m_tree);
            m_tree->clear();
        }
        // Set before building, so SelectCurrentItem picks the first member; with no members
        // topLevelItem(0) is null and nothing is selected.
        center.nCurGJ = 0;
        BuildMemberTree(center, 0);
    }
    // Grid and fields are refilled from the center's pair even when the tree selection did not
    // change; the fields' bShown is set first so their handlers may store.
    m_grid->FillGrid(center.nCurGJ, center.nCurLine);
    bShown = true;
    m_fields->bShown = true;
    m_fields->ShowMember(center.nCurGJ);
}

void CRcPaneDlg::RebuildMemberTree()
{
    CGJDataCenterRC* center = Center();
    {
        const QSignalBlocker blocker(m_tree);
        m_tree->clear();
    }
    // Reset because the items are gone; the selection made in BuildMemberTree sets them again
    // through OnTreeSelChanged.
    nSelGJ = nSelLine = -1;
    if (center)
        BuildMemberTree(*center, 0);
}

void CRcPaneDlg::BuildMemberTree(CGJDataCenterRC& center, int nFirstMember)
{
    {
        const QSignalBlocker blocker(m_tree);
        // Items follow vecGJData order, so a top-level index equals a member index; nFirstMember
        // lets OnAddMember append only the new members.
        for (std::size_t i = static_cast<std::size_t>(nFirstMember); i < center.vecGJData.size(); ++i) {
            const St_GJData& member = center.vecGJData[i];
            auto* item = new QTreeWidgetItem(m_tree, QStringList{MemberItemText(member)});
            for (const St_LineData& line : member.vecLines)
                new QTreeWidgetItem(item, QStringList{QString::fromUtf8(DisplayText(line.strLineName).c_str())});
        }
    }
    // Outside the blocker, so the selection change reaches OnTreeSelChanged and fills the grid and
    // fields.
    SelectCurrentItem(center);
}

void CRcPaneDlg::SelectCurrentItem(CGJDataCenterRC& center)
{
    // nCurLine -1 selects the member item itself, 0 or more the child item for that line; an index
    // with no item selects nothing.
    QTreeWidgetItem* item = m_tree->topLevelItem(center.nCurGJ);
    if (item && center.nCurLine >= 0)
        item = item->child(center.nCurLine);
    if (!item)
        return;
    if (m_tree->currentItem() == item) {
        // Selecting the item that is already selected changes nothing: refilling the grid
        // here would drop an edit the grid is about to open on a double-click.
        nSelGJ = center.nCurGJ;
        nSelLine = center.nCurLine;
    } else {
        m_tree->setCurrentItem(item);
    }
    m_tree->scrollToItem(item);
}

void CRcPaneDlg::UpdateMemberItemText(CGJDataCenterRC& center)
{
    if (center.nCurGJ < 0 || center.nCurGJ >= static_cast<int>(center.vecGJData.size()))
        return;
    if (QTreeWidgetItem* item = m_tree->topLevelItem(center.nCurGJ))
        item->setText(0, MemberItemText(center.vecGJData[static_cast<std::size_t>(center.nCurGJ)]));
}

void CRcPaneDlg::OnTreeSelChanged(QTreeWidgetItem* current)
{
    CGJDataCenterRC* center = Center();
    if (!center || !current)
        return;
    QTreeWidgetItem* parent = current->parent();
    // A line item maps to its parent's index and its own child index, a member item to line -1;
    // the third line of the second member gives (1, 2).
    const int nGJ = parent ? m_tree->indexOfTopLevelItem(parent) : m_tree->indexOfTopLevelItem(current);
    const int nLine = parent ? parent->indexOfChild(current) : -1;
    // Fields are stored only when leaving another member that still exists; moving between lines
    // of one member stores nothing.
    if (nGJ != center->nCurGJ && center->nCurGJ >= 0 &&
        center->nCurGJ < static_cast<int>(center->vecGJData.size())) {
        if (storeMemberFields)
            storeMemberFields();
        UpdateMemberItemText(*center);
    }
    // The center's current pair and the panel's selection are set together.
    nSelGJ = center->nCurGJ = nGJ;
    nSelLine = center->nCurLine = nLine;
    m_grid->FillGrid(nGJ, nLine);
    m_fields->ShowMember(nGJ);
    emit refreshGraph(nFileIndex);
}

void CRcPaneDlg::OnTreeContextMenu(const QPoint& position)
{
    // A right-click on an item selects it first, so Remove acts on that member; a click on empty
    // space keeps the current selection.
    if (QTreeWidgetItem* item = m_tree->itemAt(position))
        m_tree->setCurrentItem(item);
    QMenu menu(this);
    menu.addAction(tr("&Remove member"), this, &CRcPaneDlg::OnRemoveMember);
    menu.addAction(tr("&Add member"), this, &CRcPaneDlg::OnAddMember);
    // The position is in viewport coordinates, hence the mapping to a global point.
    runContextMenu(menu, m_tree->viewport()->mapToGlobal(position));
}

bool CRcPaneDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Shift+F10 opens the tree's menu at the current item, as the menu key does.
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            const QTreeWidgetItem* item = m_tree->currentItem();
            // The centre of the current item, in the same viewport coordinates as a right-click;
            // with no current item the menu opens at the viewport's corner.
            OnTreeContextMenu(item ? m_tree->visualItemRect(item).center() : QPoint(0, 0));
            // Consumed, so the tree never handles the key itself.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CRcPaneDlg::OnRemoveMember()
{
    CGJDataCenterRC* center = Center();
    // nSelGJ is -1 after Clear or a removal, so Remove does nothing until a member is selected
    // again.
    if (!center || nSelGJ < 0 || nSelGJ >= static_cast<int>(center->vecGJData.size()))
        return;
    if (m_prompts.Message(tr("Delete the selected member? "), NoticeCaption(), EPromptButtons::OkCancel) !=
        EPromptAnswer::Ok)
        return;
    // Copied because nSelGJ is reset below.
    const int k = nSelGJ;
    CMemberListCommand::St_State before{center->vecGJData, center->nCurGJ, center->nCurLine};
    center->vecGJData.erase(center->vecGJData.begin() + k);
    nSelGJ = nSelLine = -1;
    {
        // The tree's own selection change must not touch another member's fields.
        const QSignalBlocker blocker(m_tree);
        // takeTopLevelItem only detaches the item; deleting it also frees its line children.
        delete m_tree->takeTopLevelItem(k);
    }
    // The previous member becomes current, or the first one: removing member 3 selects 2, removing
    // member 0 selects 0.
    center->nCurGJ = k > 0 ? k - 1 : 0;
    m_workspace.UndoStack().push(new CMemberListCommand(
        m_workspace, nFileIndex, std::move(before), {center->vecGJData, center->nCurGJ, center->nCurLine},
        tr("Remove member")));
    m_workspace.MarkModified();
    emit selectDataFile(nFileIndex);
    // Runs unblocked, so OnTreeSelChanged sets nSelGJ again; as nCurGJ already equals the new
    // index, no fields are stored into that member.
    SelectCurrentItem(*center);
}

void CRcPaneDlg::OnAddMember()
{
    CGJDataCenterRC* center = Center();
    if (!center || !runAddMemberDialog)
        return;
    // Counted before the dialog appends, so the tree gains items only for the new members.
    const int nBefore = static_cast<int>(center->vecGJData.size());
    // Taken before the dialog runs, because the dialog appends to the center itself.
    CMemberListCommand::St_State before{center->vecGJData, center->nCurGJ, center->nCurLine};
    const std::vector<St_GJData> added = runAddMemberDialog(nFileIndex);
    // When nothing was added, no undo entry is pushed and the workspace is not marked modified.
    if (added.empty())
        return;
    m_workspace.UndoStack().push(new CMemberListCommand(m_workspace, nFileIndex, std::move(before),
                                                        {center->vecGJData, center->nCurGJ, center->nCurLine},
                                                        tr("Add members")));
    m_workspace.MarkModified();
    BuildMemberTree(*center, nBefore);
    // The new members are evaluated and shown like the others, also in a tree that was empty.
    emit selectDataFile(nFileIndex);
}

}  // namespace ferrolens
