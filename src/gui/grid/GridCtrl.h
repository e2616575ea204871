#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QPainter;
class QTableWidget;
class QTableWidgetItem;

namespace ferrolens {

class CGridTable;
class CGridHeader;

// A cell of the grid in grid coordinates; -1 when there is none.
struct St_GridCell {
    int nRow = -1;
    int nCol = -1;

    bool IsValid() const { return nRow >= 0 && nCol >= 0; }
    friend bool operator==(const St_GridCell&, const St_GridCell&) = default;
};

// What the user sees of the body: the scroll offsets and the focus cell.
struct St_GridView {
    int nScrollX = 0;
    int nScrollY = 0;
    St_GridCell focus;
};

// An editable grid with one fixed heading row and one fixed label column.
//
// Everything is addressed in grid coordinates: row 0 is the heading row, column 0 the label
// column, and the cells from (1, 1) on are the body. The heading row and the label column
// stay in place while the body scrolls, are shaded like headers and are never edited; the
// heading row is always there, so GetRowCount() is at least 1.
//
// Body cells are edited in place as in a spreadsheet: a double-click, F2 or typing a
// character opens the editor (typing starts it with that character); Enter commits and moves
// down, Tab and Shift+Tab commit and move right and left, Escape cancels. Before the editor
// opens, beginEdit lets the receiver refuse; once a changed text is committed it is stored
// and endEdit lets the receiver refuse it, which puts the old text back. The editor is closed
// when endEdit is emitted, so its receiver may rebuild the whole grid.
class CGridCtrl : public QWidget {
    Q_OBJECT
public:
    explicit CGridCtrl(QWidget* parent = nullptr);
    ~CGridCtrl() override;

    // Sizes in grid rows and columns, the heading row and label column included.
    void SetRowCount(int nRows);
    void SetColumnCount(int nCols);
    int GetRowCount() const;
    int GetColumnCount() const;
    bool IsValid(int nRow, int nCol) const;
    static bool IsFixed(int nRow, int nCol) { return nRow == 0 || nCol == 0; }

    // Rows of the body. InsertRow puts an empty row before nRow (1 up to the row count; -1
    // appends) and returns its index, or -1 when nRow is out of range. DeleteRow refuses the
    // heading row. DeleteNonFixedRows leaves only the heading row.
    int InsertRow(int nRow = -1);
    bool DeleteRow(int nRow);
    void DeleteNonFixedRows();
    // Back to an empty grid: no body rows, no columns but the label column, no texts.
    void DeleteAllItems();

    bool SetItemText(int nRow, int nCol, const QString& strText);
    QString GetItemText(int nRow, int nCol) const;

    // An invalid colour puts the cell back to the default look (white body, header shade for
    // the fixed cells); GetItemBkColour gives an invalid colour for a cell in the default look.
    bool SetItemBkColour(int nRow, int nCol, const QColor& colour = QColor());
    QColor GetItemBkColour(int nRow, int nCol) const;
    bool SetItemFgColour(int nRow, int nCol, const QColor& colour = QColor());
    QColor GetItemFgColour(int nRow, int nCol) const;

    // A cell's own font; an unset cell uses the grid's font.
    bool SetItemFont(int nRow, int nCol, const QFont& font);
    QFont GetItemFont(int nRow, int nCol) const;

    // Text layout as for QPainter::drawText: Qt::Alignment flags, plus Qt::TextWordWrap to
    // break lines at words and before an opening parenthesis (in a fixed cell a word wider
    // than the cell is broken as well);
    // without it the text stays on one line and ends in an ellipsis when it does not fit.
    // By default every cell is centred and only the heading row wraps.
    bool SetItemFormat(int nRow, int nCol, int nFormat);
    int GetItemFormat(int nRow, int nCol) const;

    // The font of the whole grid; rows take the height of its text, and the heading row
    // grows to hold its wrapped headings unless its height was set.
    void SetFont(const QFont& font);
    QFont GetFont() const;

    // The narrowest column in which a wrapped fixed cell breaks only between words (or before
    // an opening parenthesis).
    static int WrappedTextMinimumWidth(const QFont& font, const QString& strText);
    // Column 0 is the width of the label column; row 0 is the height of the heading row.
    bool SetColumnWidth(int nCol, int nWidth);
    int GetColumnWidth(int nCol) const;
    bool SetRowHeight(int nRow, int nHeight);
    int GetRowHeight(int nRow) const;

    // Whether the body cells of a column may be edited; every body column may by default.
    // The heading row and label column never are.
    void SetEditable(int nCol, bool bEditable);
    bool IsEditable(int nCol) const;
    bool IsCellEditable(int nRow, int nCol) const;
    bool IsEditing() const;

    // The focus cell is a body cell, or (-1, -1). Setting (-1, -1) removes the focus cell.
    St_GridCell GetFocusCell() const;
    bool SetFocusCell(int nRow, int nCol);
    // Rows holding at least one selected cell, ascending. Ctrl adds cells to the selection,
    // Shift extends it; a click on the label column selects the row.
    std::vector<int> GetSelectedRows() const;
    void ClearSelection();
    void EnsureVisible(int nRow, int nCol);
    // Taken before the rows are rebuilt and given back afterwards, so that a refresh keeps
    // the same rows in sight and the focus on the same cell (or the nearest row left).
    St_GridView SaveView() const;
    void RestoreView(const St_GridView& view);

    // Keyboard modifiers held at the last mouse press on a cell, so that click receivers
    // need not ask the keyboard.
    Qt::KeyboardModifiers GetClickModifiers() const { return m_clickModifiers; }

    // The table that shows the body, for placing mouse events and reading cell rectangles.
    QTableWidget* Table() const;
    // Where a cell lies in the coordinates of the widget that shows it: the table's viewport
    // for body cells, a header's viewport for fixed cells, the corner for (0, 0).
    QRect CellRect(int nRow, int nCol) const;
    QWidget* CellWidget(int nRow, int nCol) const;

signals:
    // Cells are in grid coordinates; clicks on the fixed cells are reported as well, clicks
    // beside the cells are not. clicked comes with the release of the left button (the first
    // half of a double-click is a click), doubleClicked before the editor it may open,
    // rightClicked with the press of the right button or with the menu key or Shift+F10 on
    // the focus cell.
    void beginEdit(int nRow, int nCol, bool* pbAllow);
    void endEdit(int nRow, int nCol, const QString& strText, bool* pbAccept);
    void clicked(int nRow, int nCol);
    void doubleClicked(int nRow, int nCol);
    void rightClicked(int nRow, int nCol, const QPoint& globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class CGridTable;
    friend class CGridHeader;

    // The item of a cell (header item for fixed cells), created on demand or not at all.
    QTableWidgetItem* Item(int nRow, int nCol) const;
    QTableWidgetItem* EnsureItem(int nRow, int nCol);
    int DefaultRowHeight() const;
    void UpdateHeadingHeight();
    void PaintFixedCell(QPainter& painter, const QWidget& widget, const QRect& rect, int nRow, int nCol) const;
    void FixedCellChanged(int nRow, int nCol);
    void FilterFixedMouse(int nRow, int nCol, QEvent* event);
    // The end of an in-place edit, after its editor has closed: store, ask, maybe undo.
    void FinishEdit(int nRow, int nCol, const QString& strText);

    CGridTable* m_table;
    CGridHeader* m_heading;
    CGridHeader* m_labels;
    QWidget* m_corner = nullptr;
    std::unique_ptr<QTableWidgetItem> m_cornerItem;
    std::vector<bool> m_vecEditable;
    int m_nHeadingHeightSet = -1;  // -1: fit the headings
    int m_nHeadingHeight = 0;
    int m_nLabelWidth;
    St_GridCell m_pressedFixed;
    Qt::KeyboardModifiers m_clickModifiers;
};

}  // namespace ferrolens
