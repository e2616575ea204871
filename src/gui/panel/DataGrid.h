#pragma once

#include "app/Prompts.h"
#include "app/Workspace.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace ferrolens {

class CGridCtrl;
struct St_GridView;

// Where a grid row's dot lives: an index into the member's vecLines and into that line's
// dot list (vecWavePoints of a Waveform member, vecPoints otherwise).
struct St_DotRef {
    int nLine = -1;
    int nDot = -1;
    friend bool operator==(const St_DotRef&, const St_DotRef&) = default;
};

// The dots of the selected member (nLine -1) or of one of its survey lines, one grid row per
// dot, with in-place editing and the delete, add and insert commands. It works on entry
// nFileIndex of the workspace's DataCenterList and on that center's (nCurGJ, nCurLine).
class CDataGrid : public QWidget {
    Q_OBJECT
public:
    enum class EDataRowsMode { Insert = 1, Add = 2 };

    static constexpr int kColumns = 6;
    static inline const QColor kBelowColour{205, 12, 46};
    static inline const QColor kAboveColour{240, 235, 40};
    static inline const QColor kLineViewColour{221, 221, 221};
    static inline const QColor kMemberViewColour{185, 185, 185};

    CDataGrid(CWorkspace& workspace, CPrompts& prompts, QWidget* parent = nullptr);

    CGridCtrl* Grid() const { return m_grid; }

    // The panel sets the column width from its layout; 0 takes a sixth of the grid's width.
    void SetColumnWidth(int nWidth) { m_nColumnWidth = nWidth; }

    void SetupGridColumns();
    // A member with nLine -1 shows all its lines one after the other, numbered through;
    // otherwise the survey line at position nLine of the member's vecLines.
    void FillGrid(int nGJ, int nLine);
    // Only the heading row (no member to show).
    void Clear();

    // Maps a row of the view (nLine -1 for the member view) back to its dot.
    static std::optional<St_DotRef> MapRow(const St_GJData& member, int nLine, int nRow);

    void OnGridBeginEdit(int nRow, int nCol, bool* pbAllow);
    // False refuses the typed text: the cell gets its old text back and nothing changes.
    bool OnGridEndEdit(int nRow, int nCol);
    // Why a typed cell text is refused (not a plain number, or beyond the 16-bit range);
    // nothing for a text the cell takes.
    static std::optional<QString> RefusalOf(const QString& strText);
    void OnGridClick(int nRow, int nCol);
    void OnGridDblClick(int nRow, int nCol);
    void OnGridRightClick(int nRow, int nCol, const QPoint& globalPos);

    void OnDeleteData();
    void OnAddData() { RunDataRows(EDataRowsMode::Add); }
    void OnInsertData() { RunDataRows(EDataRowsMode::Insert); }
    // What the Data Rows dialog's "Ok" does with its count.
    void ApplyDataRows(EDataRowsMode eMode, int nFocusRow, const std::vector<int>& vecRows, int nRows);

    // The data commands of the grid's context menu.
    void AddDataCommands(QMenu& menu);

    // The Data Rows dialog: the typed count on "Ok", nothing on "Cancel".
    std::function<std::optional<int>(EDataRowsMode)> runDataRowsDialog;
    // Shows the context menu at a global position (QMenu::exec by default).
    std::function<void(QMenu&, const QPoint&)> runContextMenu;

    int nFileIndex = 0;
    std::vector<std::pair<int, int>> vecClickCells;
    QString strOldPosition;

signals:
    void refreshGraph(int nFileIndex);
    // The panel is to be shown anew (evaluation, fields, grid, graph).
    void selectDataFile(int nFileIndex);
    // The graph is to show a member and line other than the center's current pair.
    void showMemberInGraph(int nFileIndex, int nGJ, int nLine);
    // The tree is to select the center's (nCurGJ, nCurLine) again.
    void selectCurrentItem();
    // A short note for the status bar.
    void statusMessage(const QString& text);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // A sixth of the grid, but never so narrow that a heading breaks inside a word.
    int ColumnWidth(int nCol) const;
    CGJDataCenterRC* Center() const;
    St_GJData* CurrentMember() const;
    void RunDataRows(EDataRowsMode eMode);
    // Texts and colours of a dot row, the label included.
    void FillRow(const CGJDataCenterRC& center, const St_GJData& member, int nRow, int nLine, int nDot,
                 bool bMemberView);
    // Rewrites every row of the current view from the member, after rows came or went, and
    // gives the view back as it was before.
    void RefillRows(const St_GridView& view);
    void EvaluateMember(CGJDataCenterRC& center, int nGJ);

    CWorkspace& m_workspace;
    CPrompts& m_prompts;
    CGridCtrl* m_grid;
    QAction* m_deleteData;
    QAction* m_addData;
    QAction* m_insertData;
    int m_nColumnWidth = 0;
    // The member and line the rows show now; -1 when none.
    int m_nShownGJ = -1;
    int m_nShownLine = -1;
};

}  // namespace ferrolens
