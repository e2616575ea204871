/*
 * Exercises the grid control on a 6-column grid whose row 0 holds headings, column 0 holds the
 * labels "X01-n" and whose body cells hold "r.c" text. Each test gets a grid that has been shown,
 * activated and given keyboard focus on its table, so key clicks sent to Table() reach it. Cells
 * are found on screen through CellWidget and CellRect: a cell's rectangle is in the coordinates of
 * the widget that shows it, and that widget differs between fixed cells and body cells. Editing is
 * driven through beginEdit and endEdit, whose bool pointer arguments let a receiver refuse, and
 * the tests also check how focus, selection and row changes interact with an open editor.
 */
#include "grid/GridCtrl.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <utility>
#include <vector>

using namespace ferrolens;

namespace {

// Row 0 is fixed, so the body rows are 1 to 7.
constexpr int kRows = 8;  // the heading row and seven body rows
// Column 0 is the fixed label column, so the body columns are 1 to 5.
constexpr int kCols = 6;

// The in-place editor now open; closed editors linger hidden until the event loop deletes them.
QLineEdit* OpenEditor(const CGridCtrl& grid)
{
    for (QLineEdit* editor : grid.Table()->viewport()->findChildren<QLineEdit*>())
        if (editor->isVisible())
            return editor;
    return nullptr;
}

// What the mouse sends for a double-click: a click, then the second press as a double-click.
void DoubleClick(QWidget* widget, QPoint pos)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, pos);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, pos);
}

}  // namespace

class GridCtrlTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textsColoursAndFormatsRoundTrip_data();
    void textsColoursAndFormatsRoundTrip();
    void coloursArePainted_data();
    void coloursArePainted();
    void fixedCellsStayWhileTheBodyScrolls();
    void cellsOutsideTheGridAreRefused();
    void headingRowGrowsForWrappedHeadings();
    void fixedCellsAndLockedColumnsAreNotEdited_data();
    void fixedCellsAndLockedColumnsAreNotEdited();
    void beginEditRefusalKeepsTheEditorClosed();
    void doubleClickIsReportedBeforeTheEditorOpens();
    void endEditStoresOrRestoresTheText_data();
    void endEditStoresOrRestoresTheText();
    void escapeCancelsWithoutEndEdit();
    void endEditReceiverMayRebuildTheGrid();
    void destroyingTheGridWhileEditingEndsNoEdit();
    void typingStartsTheEditorWithTheTypedCharacter();
    void keyboardMovesTheFocusCell();
    void mouseSignalsCarryTheCell_data();
    void mouseSignalsCarryTheCell();
    void clicksBesideTheCellsAreNoCells();
    void insertAndDeleteRowsMoveTheirTexts();
    void ctrlAndShiftClicksSelectRows();
    void focusCellIsABodyCellOrNone();

private:
    // Rebuilt by init for every test and data row, and destroyed in cleanup.
    std::unique_ptr<CGridCtrl> m_grid;
};

void GridCtrlTest::init()
{
    m_grid = std::make_unique<CGridCtrl>();
    CGridCtrl& grid = *m_grid;
    grid.SetColumnCount(kCols);
    // Column count is set before row count so that every cell exists before the texts are written.
    grid.SetRowCount(kRows);
    const char* const headings[kCols] = {"Serial Number", "Thickness(mm)", "Deviation(mm)",
                                         "Diameter(mm)", "Position (mm)", "Space(mm)"};
    for (int nCol = 0; nCol < kCols; ++nCol)
        grid.SetItemText(0, nCol, QString::fromLatin1(headings[nCol]));
    // Body text is "row.col": cell (3, 2) holds "3.2", the text that a refused edit later has to
    // restore.
    for (int nRow = 1; nRow < kRows; ++nRow) {
        grid.SetItemText(nRow, 0, QStringLiteral("X01-%1").arg(nRow));
        for (int nCol = 1; nCol < kCols; ++nCol)
            grid.SetItemText(nRow, nCol, QStringLiteral("%1.%2").arg(nRow).arg(nCol));
    }
    grid.resize(640, 320);
    grid.show();
    grid.activateWindow();
    // Keyboard tests need an active window; without it the key clicks would not reach the table.
    QVERIFY(QTest::qWaitForWindowActive(&grid));
    grid.Table()->setFocus();
}

void GridCtrlTest::cleanup()
{
    m_grid.reset();
}

void GridCtrlTest::textsColoursAndFormatsRoundTrip_data()
{
    QTest::addColumn<int>("nRow");
    QTest::addColumn<int>("nCol");
    QTest::newRow("corner") << 0 << 0;
    QTest::newRow("heading") << 0 << 3;
    QTest::newRow("label") << 4 << 0;
    QTest::newRow("body") << 2 << 5;
}

void GridCtrlTest::textsColoursAndFormatsRoundTrip()
{
    QFETCH(int, nRow);
    QFETCH(int, nCol);
    CGridCtrl& grid = *m_grid;

    // Non-Latin text checks that cell text is stored and returned unchanged.
    QVERIFY(grid.SetItemText(nRow, nCol, QStringLiteral("厚度 12")));
    QCOMPARE(grid.GetItemText(nRow, nCol), QStringLiteral("厚度 12"));

    // A cell with no background of its own reports an invalid QColor.
    QVERIFY(!grid.GetItemBkColour(nRow, nCol).isValid());
    QVERIFY(grid.SetItemBkColour(nRow, nCol, QColor(205, 12, 46)));
    QCOMPARE(grid.GetItemBkColour(nRow, nCol), QColor(205, 12, 46));
    // Calling SetItemBkColour without a colour clears the cell's own background back to invalid.
    QVERIFY(grid.SetItemBkColour(nRow, nCol));
    QVERIFY(!grid.GetItemBkColour(nRow, nCol).isValid());
    QVERIFY(grid.SetItemFgColour(nRow, nCol, QColor(0, 0, 255)));
    QCOMPARE(grid.GetItemFgColour(nRow, nCol), QColor(0, 0, 255));

    // Cells follow the grid's font until they get their own.
    const QFont gridFont(QStringLiteral("微软雅黑"), 8);
    grid.SetFont(gridFont);
    QCOMPARE(grid.GetFont(), gridFont);
    QCOMPARE(grid.GetItemFont(nRow, nCol), gridFont);
    QFont bold = gridFont;
    bold.setBold(true);
    QVERIFY(grid.SetItemFont(nRow, nCol, bold));
    QCOMPARE(grid.GetItemFont(nRow, nCol), bold);

    // The format is a combination of Qt alignment and text flags stored as an int.
    const int nFormat = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    QVERIFY(grid.SetItemFormat(nRow, nCol, nFormat));
    QCOMPARE(grid.GetItemFormat(nRow, nCol), nFormat);

    // The text survives the other settings.
    QCOMPARE(grid.GetItemText(nRow, nCol), QStringLiteral("厚度 12"));
}

void GridCtrlTest::coloursArePainted_data()
{
    QTest::addColumn<int>("nRow");
    QTest::addColumn<int>("nCol");
    QTest::newRow("corner") << 0 << 0;
    QTest::newRow("heading") << 0 << 2;
    QTest::newRow("label") << 3 << 0;
    QTest::newRow("body") << 3 << 4;
}

void GridCtrlTest::coloursArePainted()
{
    QFETCH(int, nRow);
    QFETCH(int, nCol);
    CGridCtrl& grid = *m_grid;
    // Clears the selection and focus so that no highlight alters the colour sampled below.
    grid.ClearSelection();
    grid.SetFocusCell(-1, -1);

    // Samples 2 pixels inside the cell's top-left corner. The point is mapped from the cell's own
    // widget to grid coordinates because the grab is of the whole grid.
    auto colourAt = [&] {
        QWidget* widget = grid.CellWidget(nRow, nCol);
        const QPoint inside = grid.CellRect(nRow, nCol).topLeft() + QPoint(2, 2);
        return grid.grab().toImage().pixelColor(widget->mapTo(&grid, inside));
    };
    const QColor before = colourAt();
    grid.SetItemBkColour(nRow, nCol, QColor(240, 235, 40));
    QCOMPARE(colourAt(), QColor(240, 235, 40));
    // An invalid QColor clears the cell's background, the same as calling without a colour.
    grid.SetItemBkColour(nRow, nCol, QColor());
    QCOMPARE(colourAt(), before);
    // Fixed cells are shaded; the body is not.
    QCOMPARE(before != grid.Table()->palette().color(QPalette::Base), CGridCtrl::IsFixed(nRow, nCol));
}

void GridCtrlTest::fixedCellsStayWhileTheBodyScrolls()
{
    CGridCtrl& grid = *m_grid;
    // Two hundred rows make the body scroll; row 150 then lies well below the first screen.
    grid.SetRowCount(200);
    grid.SetItemText(150, 0, QStringLiteral("X01-150"));
    grid.SetItemBkColour(150, 0, QColor(205, 12, 46));
    grid.SetItemBkColour(0, 2, QColor(240, 235, 40));
    grid.EnsureVisible(150, 2);
    QVERIFY(grid.Table()->verticalScrollBar()->value() > 0);

    const QImage image = grid.grab().toImage();
    auto colourAt = [&](int nRow, int nCol) {
        const QRect rect = grid.CellRect(nRow, nCol);
        QWidget* widget = grid.CellWidget(nRow, nCol);
        // The cell is on screen, inside the widget that shows it.
        if (!widget->rect().contains(rect.topLeft() + QPoint(2, 2)))
            return QColor();
        return image.pixelColor(widget->mapTo(&grid, rect.topLeft() + QPoint(2, 2)));
    };
    QCOMPARE(colourAt(150, 0), QColor(205, 12, 46));
    QCOMPARE(colourAt(0, 2), QColor(240, 235, 40));
    QCOMPARE(grid.GetItemText(150, 0), QStringLiteral("X01-150"));
    // The heading must sit at the same height as the corner after scrolling, so the heading row
    // never scrolls vertically.
    QCOMPARE(grid.CellWidget(0, 2)->mapTo(&grid, QPoint(0, 0)).y(), grid.CellWidget(0, 0)->mapTo(&grid, QPoint(0, 0)).y());
}

void GridCtrlTest::cellsOutsideTheGridAreRefused()
{
    CGridCtrl& grid = *m_grid;
    QCOMPARE(grid.GetRowCount(), kRows);
    QCOMPARE(grid.GetColumnCount(), kCols);
    // Each QPoint holds a (row, column) pair: x is the row and y is the column. {kRows, 1} is one
    // row past the last.
    const QPoint outside[] = {{-1, 0}, {0, -1}, {kRows, 1}, {1, kCols}};
    for (const QPoint& cell : outside) {
        QVERIFY(!grid.IsValid(cell.x(), cell.y()));
        QVERIFY(!grid.SetItemText(cell.x(), cell.y(), QStringLiteral("x")));
        QVERIFY(!grid.SetItemBkColour(cell.x(), cell.y(), Qt::red));
        QCOMPARE(grid.GetItemText(cell.x(), cell.y()), QString());
    }
    // The heading row is always there.
    grid.SetRowCount(0);
    QCOMPARE(grid.GetRowCount(), 1);
    QCOMPARE(grid.GetItemText(0, 1), QStringLiteral("Thickness(mm)"));
}

void GridCtrlTest::headingRowGrowsForWrappedHeadings()
{
    CGridCtrl& grid = *m_grid;
    grid.SetFont(QFont(QStringLiteral("微软雅黑"), 8));
    for (int nCol = 0; nCol < kCols; ++nCol) {
        // At 200 pixels every heading fits on one line, so the heading row is as tall as a body
        // row.
        QVERIFY(grid.SetColumnWidth(nCol, 200));
        QCOMPARE(grid.GetColumnWidth(nCol), 200);
    }
    const int nOneLine = grid.GetRowHeight(0);
    QCOMPARE(nOneLine, grid.GetRowHeight(1));

    // "Serial Number" in the corner no longer fits on one line.
    grid.SetColumnWidth(0, 40);
    QVERIFY(grid.GetRowHeight(0) > nOneLine);
    // The width of column 0 is the vertical header's width, so the label column is drawn by that
    // header.
    QCOMPARE(grid.Table()->verticalHeader()->width(), 40);
    grid.SetColumnWidth(0, 200);
    QCOMPARE(grid.GetRowHeight(0), nOneLine);

    // A height set for it holds, whatever the headings.
    grid.SetColumnWidth(4, 40);
    QVERIFY(grid.GetRowHeight(0) > nOneLine);
    // An explicit height for row 0 holds even while a heading wraps, and the horizontal header
    // follows it.
    grid.SetRowHeight(0, 25);
    QCOMPARE(grid.GetRowHeight(0), 25);
    QCOMPARE(grid.Table()->horizontalHeader()->height(), 25);
    QVERIFY(grid.SetRowHeight(3, 40));
    QCOMPARE(grid.GetRowHeight(3), 40);
}

void GridCtrlTest::fixedCellsAndLockedColumnsAreNotEdited_data()
{
    QTest::addColumn<int>("nRow");
    QTest::addColumn<int>("nCol");
    QTest::newRow("corner") << 0 << 0;
    QTest::newRow("heading") << 0 << 1;
    QTest::newRow("label") << 2 << 0;
    QTest::newRow("locked column") << 2 << 2;
}

void GridCtrlTest::fixedCellsAndLockedColumnsAreNotEdited()
{
    QFETCH(int, nRow);
    QFETCH(int, nCol);
    CGridCtrl& grid = *m_grid;
    // Locks column 2, which the "locked column" row then tries to edit.
    grid.SetEditable(2, false);
    QSignalSpy beginSpy(&grid, &CGridCtrl::beginEdit);
    const QString strBefore = grid.GetItemText(nRow, nCol);

    QVERIFY(!grid.IsCellEditable(nRow, nCol));
    DoubleClick(grid.CellWidget(nRow, nCol), grid.CellRect(nRow, nCol).center());
    QVERIFY(!grid.IsEditing());
    // Fixed cells cannot take the focus, so the keyboard is tried only on the locked body cell.
    if (!CGridCtrl::IsFixed(nRow, nCol)) {
        // Neither F2 nor typing opens it, and typing does not wander off to another cell.
        QVERIFY(grid.SetFocusCell(nRow, nCol));
        QTest::keyClick(grid.Table(), Qt::Key_F2);
        QTest::keyClick(grid.Table(), Qt::Key_1);
        QVERIFY(!grid.IsEditing());
        QCOMPARE(grid.GetFocusCell(), (St_GridCell{nRow, nCol}));
    }
    // Editing is refused before beginEdit is asked, so no receiver ever sees these cells.
    QCOMPARE(beginSpy.count(), 0);
    QCOMPARE(grid.GetItemText(nRow, nCol), strBefore);
    // The neighbouring editable column still edits.
    QVERIFY(grid.IsCellEditable(2, 3));
}

void GridCtrlTest::beginEditRefusalKeepsTheEditorClosed()
{
    CGridCtrl& grid = *m_grid;
    bool bAllow = false;
    std::vector<St_GridCell> vecAsked;
    // The receiver writes its answer through the bool pointer; bAllow is captured by reference so
    // it can be changed later.
    connect(&grid, &CGridCtrl::beginEdit, this, [&](int nRow, int nCol, bool* pbAllow) {
        vecAsked.push_back({nRow, nCol});
        *pbAllow = bAllow;
    });

    DoubleClick(grid.CellWidget(2, 3), grid.CellRect(2, 3).center());
    QVERIFY(!grid.IsEditing());
    QVERIFY(OpenEditor(grid) == nullptr);
    // The double-click moved the focus to (2, 3), so F2 and typing are also aimed at it, and each
    // attempt asks beginEdit once.
    QTest::keyClick(grid.Table(), Qt::Key_F2);
    QVERIFY(!grid.IsEditing());
    QTest::keyClick(grid.Table(), Qt::Key_5);
    QVERIFY(!grid.IsEditing());
    QCOMPARE(grid.GetItemText(2, 3), QStringLiteral("2.3"));
    QCOMPARE(vecAsked.size(), 3u);
    for (const St_GridCell& cell : vecAsked)
        QCOMPARE(cell, (St_GridCell{2, 3}));

    bAllow = true;
    // Once allowed, F2 opens the editor on the cell's current text without changing it.
    QTest::keyClick(grid.Table(), Qt::Key_F2);
    QVERIFY(grid.IsEditing());
    QLineEdit* editor = OpenEditor(grid);
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("2.3"));
}

void GridCtrlTest::doubleClickIsReportedBeforeTheEditorOpens()
{
    CGridCtrl& grid = *m_grid;
    QStringList log;
    connect(&grid, &CGridCtrl::doubleClicked, this, [&](int nRow, int nCol) {
        // QString::arg has no bool overload, so the bool is promoted to int and prints as 0 or 1.
        log << QStringLiteral("double %1,%2 %3").arg(nRow).arg(nCol).arg(grid.IsEditing());
    });
    connect(&grid, &CGridCtrl::beginEdit, this, [&](int nRow, int nCol, bool*) {
        log << QStringLiteral("begin %1,%2").arg(nRow).arg(nCol);
    });
    // No receiver changes the allow flag, and the editor opens, so editing is allowed by default.
    DoubleClick(grid.CellWidget(2, 4), grid.CellRect(2, 4).center());
    // doubleClicked must arrive first and while no editor is open, then beginEdit follows for the
    // same cell.
    QCOMPARE(log, QStringList({QStringLiteral("double 2,4 0"), QStringLiteral("begin 2,4")}));
    QVERIFY(grid.IsEditing());
    QVERIFY(OpenEditor(grid) != nullptr);
    QCOMPARE(OpenEditor(grid)->text(), QStringLiteral("2.4"));
}

void GridCtrlTest::endEditStoresOrRestoresTheText_data()
{
    QTest::addColumn<bool>("bAccept");
    QTest::addColumn<QString>("strExpected");
    QTest::newRow("accepted") << true << QStringLiteral("123");
    // Cell (3, 2) starts as "3.2", which a refused edit restores.
    QTest::newRow("refused") << false << QStringLiteral("3.2");
}

void GridCtrlTest::endEditStoresOrRestoresTheText()
{
    QFETCH(bool, bAccept);
    QFETCH(QString, strExpected);
    CGridCtrl& grid = *m_grid;
    int nCalls = 0;
    QString strSeenInCell;
    connect(&grid, &CGridCtrl::endEdit, this, [&](int nRow, int nCol, const QString& strText, bool* pbAccept) {
        ++nCalls;
        QCOMPARE(nRow, 3);
        QCOMPARE(nCol, 2);
        QCOMPARE(strText, QStringLiteral("123"));
        // The receiver reads the row back from the grid, so the new text is already there.
        strSeenInCell = grid.GetItemText(nRow, nCol);
        QVERIFY(!grid.IsEditing());
        *pbAccept = bAccept;
    });

    grid.SetFocusCell(3, 2);
    QTest::keyClick(grid.Table(), Qt::Key_F2);
    QLineEdit* editor = OpenEditor(grid);
    QVERIFY(editor != nullptr);
    QTest::keyClicks(editor, QStringLiteral("123"));
    QTest::keyClick(editor, Qt::Key_Return);

    QCOMPARE(nCalls, 1);
    QCOMPARE(strSeenInCell, QStringLiteral("123"));
    QVERIFY(!grid.IsEditing());
    QCOMPARE(grid.GetItemText(3, 2), strExpected);
    // Enter moves down either way.
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{4, 2}));

    // Committing the text the cell already holds is no edit.
    QTest::keyClick(grid.Table(), Qt::Key_F2);
    QTest::keyClick(OpenEditor(grid), Qt::Key_Return);
    QCOMPARE(nCalls, 1);
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{5, 2}));
}

void GridCtrlTest::escapeCancelsWithoutEndEdit()
{
    CGridCtrl& grid = *m_grid;
    QSignalSpy endSpy(&grid, &CGridCtrl::endEdit);
    grid.SetFocusCell(2, 4);
    // Typing a character both opens the editor and replaces the cell's text in it with that
    // character.
    QTest::keyClick(grid.Table(), Qt::Key_9);
    QLineEdit* editor = OpenEditor(grid);
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("9"));
    // Escape closes the editor without emitting endEdit, keeping the cell's old text and the focus
    // cell.
    QTest::keyClick(editor, Qt::Key_Escape);
    QVERIFY(!grid.IsEditing());
    QCOMPARE(endSpy.count(), 0);
    QCOMPARE(grid.GetItemText(2, 4), QStringLiteral("2.4"));
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{2, 4}));
}

void GridCtrlTest::endEditReceiverMayRebuildTheGrid()
{
    // A receiver that refreshes the whole grid after each edit, as a data view does.
    CGridCtrl& grid = *m_grid;
    // The receiver removes every body row and rebuilds four rows while the edit is still being
    // finished. The grid must cope with its rows changing under it during the signal.
    connect(&grid, &CGridCtrl::endEdit, this, [&](int nRow, int nCol, const QString& strText, bool*) {
        grid.DeleteNonFixedRows();
        grid.SetRowCount(4);
        for (int nRefill = 1; nRefill < 4; ++nRefill)
            grid.SetItemText(nRefill, nCol, QStringLiteral("refilled %1").arg(nRefill));
        grid.SetItemText(nRow, nCol, strText + QStringLiteral(" kept"));
    });

    grid.SetFocusCell(2, 1);
    QTest::keyClick(grid.Table(), Qt::Key_4);
    QTest::keyClick(OpenEditor(grid), Qt::Key_Return);
    QVERIFY(!grid.IsEditing());
    QCOMPARE(grid.GetRowCount(), 4);
    QCOMPARE(grid.GetItemText(2, 1), QStringLiteral("4 kept"));
    QCOMPARE(grid.GetItemText(3, 1), QStringLiteral("refilled 3"));
    // Moving down after the commit uses the rebuilt grid: from row 2 to row 3, which still exists.
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{3, 1}));

    // The last row: the focus has nowhere further down to go and stays.
    grid.SetFocusCell(3, 1);
    QTest::keyClick(grid.Table(), Qt::Key_F2);
    QTest::keyClicks(OpenEditor(grid), QStringLiteral("8"));
    // Key_Enter, the keypad key, commits like Return. Row 3 is now the last of 4 rows, so the
    // focus stays.
    QTest::keyClick(OpenEditor(grid), Qt::Key_Enter);
    QCOMPARE(grid.GetItemText(3, 1), QStringLiteral("8 kept"));
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{3, 1}));

    // Clicking another cell commits the edit while the mouse press is still being handled.
    QSignalSpy clickSpy(&grid, &CGridCtrl::clicked);
    grid.SetFocusCell(1, 1);
    QTest::keyClick(grid.Table(), Qt::Key_6);
    QVERIFY(grid.IsEditing());
    // The click first commits the open edit, which rebuilds the grid, and then still reports the
    // clicked cell (3, 3), which exists after the rebuild.
    QTest::mouseClick(grid.CellWidget(3, 3), Qt::LeftButton, {}, grid.CellRect(3, 3).center());
    QVERIFY(!grid.IsEditing());
    QCOMPARE(grid.GetItemText(1, 1), QStringLiteral("6 kept"));
    QCOMPARE(grid.GetRowCount(), 4);
    QCOMPARE(clickSpy.count(), 1);
    QCOMPARE(clickSpy.at(0).at(0).toInt(), 3);
    QCOMPARE(clickSpy.at(0).at(1).toInt(), 3);
}

void GridCtrlTest::destroyingTheGridWhileEditingEndsNoEdit()
{
    int nEnds = 0;
    // A functor with fewer parameters than the signal is accepted by connect; this one only counts
    // emissions.
    connect(m_grid.get(), &CGridCtrl::endEdit, this, [&] { ++nEnds; });
    m_grid->SetFocusCell(2, 2);
    QTest::keyClick(m_grid->Table(), Qt::Key_3);
    QVERIFY(m_grid->IsEditing());
    // Destroying the grid with the editor open must not emit endEdit on the way out.
    m_grid.reset();
    QCOMPARE(nEnds, 0);
}

void GridCtrlTest::typingStartsTheEditorWithTheTypedCharacter()
{
    CGridCtrl& grid = *m_grid;
    QSignalSpy beginSpy(&grid, &CGridCtrl::beginEdit);
    QSignalSpy endSpy(&grid, &CGridCtrl::endEdit);
    grid.SetFocusCell(5, 3);

    QTest::keyClick(grid.Table(), Qt::Key_7);
    QVERIFY(grid.IsEditing());
    QCOMPARE(beginSpy.count(), 1);
    QCOMPARE(beginSpy.at(0).at(0).toInt(), 5);
    QCOMPARE(beginSpy.at(0).at(1).toInt(), 3);
    QLineEdit* editor = OpenEditor(grid);
    QVERIFY(editor != nullptr);
    QCOMPARE(editor->text(), QStringLiteral("7"));
    QTest::keyClick(editor, Qt::Key_2);

    // Tab commits and moves right.
    QTest::keyClick(editor, Qt::Key_Tab);
    QVERIFY(!grid.IsEditing());
    QCOMPARE(endSpy.count(), 1);
    QCOMPARE(grid.GetItemText(5, 3), QStringLiteral("72"));
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{5, 4}));
}

void GridCtrlTest::keyboardMovesTheFocusCell()
{
    CGridCtrl& grid = *m_grid;
    QWidget* table = grid.Table();
    grid.SetFocusCell(2, 2);
    QTest::keyClick(table, Qt::Key_Down);
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{3, 2}));
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{3, 3}));
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{2, 3}));
    // Return without an open editor moves the focus down and does not open one.
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{3, 3}));
    QVERIFY(!grid.IsEditing());
    // The arrows stop at the body's edge; the label column is not a focus cell.
    grid.SetFocusCell(1, 1);
    // From (1, 1), Left would reach the label column and Up the heading row; both are fixed, so
    // the focus stays.
    QTest::keyClick(table, Qt::Key_Left);
    QTest::keyClick(table, Qt::Key_Up);
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{1, 1}));
    grid.SetFocusCell(kRows - 1, 1);
    // Return on the last row has nowhere to go, so the focus stays.
    QTest::keyClick(table, Qt::Key_Return);
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{kRows - 1, 1}));
}

void GridCtrlTest::mouseSignalsCarryTheCell_data()
{
    QTest::addColumn<int>("nRow");
    QTest::addColumn<int>("nCol");
    QTest::newRow("body") << 4 << 3;
    QTest::newRow("body, last column") << 6 << kCols - 1;
    QTest::newRow("heading") << 0 << 4;
    QTest::newRow("label") << 5 << 0;
    QTest::newRow("corner") << 0 << 0;
}

void GridCtrlTest::mouseSignalsCarryTheCell()
{
    QFETCH(int, nRow);
    QFETCH(int, nCol);
    CGridCtrl& grid = *m_grid;
    // Only the mouse signals are under test here.
    connect(&grid, &CGridCtrl::beginEdit, this, [](int, int, bool* pbAllow) { *pbAllow = false; });
    QSignalSpy clickSpy(&grid, &CGridCtrl::clicked);
    QSignalSpy doubleSpy(&grid, &CGridCtrl::doubleClicked);
    QSignalSpy rightSpy(&grid, &CGridCtrl::rightClicked);
    QWidget* widget = grid.CellWidget(nRow, nCol);
    const QPoint pos = grid.CellRect(nRow, nCol).center();

    QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
    QCOMPARE(clickSpy.count(), 1);
    QCOMPARE(clickSpy.at(0).at(0).toInt(), nRow);
    QCOMPARE(clickSpy.at(0).at(1).toInt(), nCol);
    QCOMPARE(doubleSpy.count(), 0);
    QCOMPARE(rightSpy.count(), 0);

    // The first half of a double-click is a click; the release that ends it is not.
    DoubleClick(widget, pos);
    QCOMPARE(clickSpy.count(), 2);
    QCOMPARE(doubleSpy.count(), 1);
    QCOMPARE(doubleSpy.at(0).at(0).toInt(), nRow);
    QCOMPARE(doubleSpy.at(0).at(1).toInt(), nCol);

    clickSpy.clear();
    QTest::mouseClick(widget, Qt::RightButton, {}, pos);
    QCOMPARE(rightSpy.count(), 1);
    QCOMPARE(rightSpy.at(0).at(0).toInt(), nRow);
    QCOMPARE(rightSpy.at(0).at(1).toInt(), nCol);
    // rightClicked's third argument is the click point in global screen coordinates.
    QCOMPARE(rightSpy.at(0).at(2).toPoint(), widget->mapToGlobal(pos));
    QCOMPARE(clickSpy.count(), 0);
    QCOMPARE(doubleSpy.count(), 1);
}

void GridCtrlTest::clicksBesideTheCellsAreNoCells()
{
    CGridCtrl& grid = *m_grid;
    // Three rows and 40-pixel body columns leave empty space inside the widgets right of the last
    // column and below the last row.
    grid.SetRowCount(3);
    for (int nCol = 1; nCol < kCols; ++nCol)
        grid.SetColumnWidth(nCol, 40);
    QSignalSpy clickSpy(&grid, &CGridCtrl::clicked);
    QSignalSpy rightSpy(&grid, &CGridCtrl::rightClicked);
    const QRect lastHeading = grid.CellRect(0, kCols - 1);
    const QRect lastLabel = grid.CellRect(2, 0);
    // Each point lies 20 pixels beyond the last heading's right edge, the last label's bottom
    // edge, or both, and it is given in the coordinates of the widget that receives it.
    const std::pair<QWidget*, QPoint> beside[] = {
        {grid.CellWidget(0, 1), QPoint(lastHeading.right() + 20, lastHeading.center().y())},
        {grid.CellWidget(1, 0), QPoint(lastLabel.center().x(), lastLabel.bottom() + 20)},
        {grid.CellWidget(1, 1), QPoint(lastHeading.right() + 20, lastLabel.bottom() + 20)},
    };
    for (const auto& [widget, pos] : beside) {
        // Makes sure the click lands inside the widget, so that a missing signal means "no cell"
        // and not "no click".
        QVERIFY(widget->rect().contains(pos));
        QTest::mouseClick(widget, Qt::LeftButton, {}, pos);
        QTest::mouseClick(widget, Qt::RightButton, {}, pos);
    }
    QCOMPARE(clickSpy.count(), 0);
    QCOMPARE(rightSpy.count(), 0);
}

void GridCtrlTest::insertAndDeleteRowsMoveTheirTexts()
{
    CGridCtrl& grid = *m_grid;
    grid.SetItemBkColour(3, 2, QColor(205, 12, 46));

    // Inserting at 2 returns 2 and shifts the old row 2 and everything below down by one, so the
    // colour set on (3, 2) moves to (4, 2).
    QCOMPARE(grid.InsertRow(2), 2);
    QCOMPARE(grid.GetRowCount(), kRows + 1);
    QCOMPARE(grid.GetItemText(2, 0), QString());
    QCOMPARE(grid.GetItemText(2, 1), QString());
    QCOMPARE(grid.GetItemText(3, 0), QStringLiteral("X01-2"));
    QCOMPARE(grid.GetItemText(3, 1), QStringLiteral("2.1"));
    QCOMPARE(grid.GetItemBkColour(4, 2), QColor(205, 12, 46));
    QCOMPARE(grid.GetItemText(1, 1), QStringLiteral("1.1"));

    // With no argument the row is appended: the count is 9 before, so the new row's index is 9.
    QCOMPARE(grid.InsertRow(), kRows + 1);
    QCOMPARE(grid.InsertRow(grid.GetRowCount()), kRows + 2);
    QCOMPARE(grid.GetRowCount(), kRows + 3);
    // Row 0 cannot be inserted at, and neither can any index past the row count, so both return
    // -1.
    QCOMPARE(grid.InsertRow(0), -1);
    QCOMPARE(grid.InsertRow(grid.GetRowCount() + 1), -1);

    // Row 1 was the old first body row; deleting it moves the empty inserted row up to 1 and the
    // colour back to (3, 2).
    QVERIFY(grid.DeleteRow(1));
    QCOMPARE(grid.GetItemText(1, 0), QString());
    QCOMPARE(grid.GetItemText(2, 0), QStringLiteral("X01-2"));
    QCOMPARE(grid.GetItemBkColour(3, 2), QColor(205, 12, 46));
    QVERIFY(!grid.DeleteRow(0));
    // Deleting the heading row, or the index equal to the row count, is refused.
    QVERIFY(!grid.DeleteRow(grid.GetRowCount()));
    QCOMPARE(grid.GetItemText(0, 1), QStringLiteral("Thickness(mm)"));

    // Only the heading row remains, and the column count and headings are kept.
    grid.DeleteNonFixedRows();
    QCOMPARE(grid.GetRowCount(), 1);
    QCOMPARE(grid.GetColumnCount(), kCols);
    QCOMPARE(grid.GetItemText(0, 5), QStringLiteral("Space(mm)"));

    // Growing again gives empty rows, not the old ones back.
    grid.SetRowCount(3);
    QCOMPARE(grid.GetItemText(2, 0), QString());
    QCOMPARE(grid.GetItemText(2, 3), QString());
    QVERIFY(!grid.GetItemBkColour(2, 2).isValid());

    // DeleteAllItems also removes the columns and headings, leaving a single empty cell.
    grid.DeleteAllItems();
    QCOMPARE(grid.GetRowCount(), 1);
    QCOMPARE(grid.GetColumnCount(), 1);
    QCOMPARE(grid.GetItemText(0, 0), QString());
}

void GridCtrlTest::ctrlAndShiftClicksSelectRows()
{
    CGridCtrl& grid = *m_grid;
    auto click = [&](int nRow, int nCol, Qt::KeyboardModifiers modifiers) {
        // CellRect is in the coordinates of the cell's widget, so the click is sent to that widget
        // at the cell's centre.
        QTest::mouseClick(grid.CellWidget(nRow, nCol), Qt::LeftButton, modifiers, grid.CellRect(nRow, nCol).center());
    };
    using Rows = std::vector<int>;

    click(2, 1, {});
    QCOMPARE(grid.GetSelectedRows(), Rows({2}));
    QCOMPARE(grid.GetClickModifiers(), Qt::KeyboardModifiers());
    click(5, 2, Qt::ControlModifier);
    click(4, 3, Qt::ControlModifier);
    // Selected rows come back in ascending order, not in click order. The focus follows the last
    // click.
    QCOMPARE(grid.GetSelectedRows(), Rows({2, 4, 5}));
    QCOMPARE(grid.GetClickModifiers(), Qt::KeyboardModifiers(Qt::ControlModifier));
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{4, 3}));

    // A plain click starts again; Shift extends to a block; Ctrl on a selected cell drops it.
    click(3, 3, {});
    QCOMPARE(grid.GetSelectedRows(), Rows({3}));
    // The Shift block runs from the row of the last plain click, 3, to the clicked row, 6.
    click(6, 3, Qt::ShiftModifier);
    QCOMPARE(grid.GetSelectedRows(), Rows({3, 4, 5, 6}));
    QCOMPARE(grid.GetClickModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier));
    // Ctrl on an already selected row removes it from the selection.
    click(4, 3, Qt::ControlModifier);
    QCOMPARE(grid.GetSelectedRows(), Rows({3, 5, 6}));

    // A label selects its row.
    click(7, 0, {});
    QCOMPARE(grid.GetSelectedRows(), Rows({7}));
    QCOMPARE(grid.GetFocusCell().nRow, 7);
    click(1, 0, Qt::ControlModifier);
    QCOMPARE(grid.GetSelectedRows(), Rows({1, 7}));
    // A heading does not select its column.
    click(0, 2, {});
    QCOMPARE(grid.GetSelectedRows(), Rows({1, 7}));

    grid.ClearSelection();
    QCOMPARE(grid.GetSelectedRows(), Rows());
}

void GridCtrlTest::focusCellIsABodyCellOrNone()
{
    CGridCtrl& grid = *m_grid;
    // (-1, -1) clears the focus to an empty St_GridCell, which is not valid.
    QVERIFY(grid.SetFocusCell(-1, -1));
    QCOMPARE(grid.GetFocusCell(), St_GridCell{});
    QVERIFY(!grid.GetFocusCell().IsValid());
    // Fixed cells and rows past the end are refused and leave the focus unchanged.
    QVERIFY(!grid.SetFocusCell(0, 2));
    QVERIFY(!grid.SetFocusCell(2, 0));
    QVERIFY(!grid.SetFocusCell(kRows, 2));
    QCOMPARE(grid.GetFocusCell(), St_GridCell{});
    QVERIFY(grid.SetFocusCell(kRows - 1, kCols - 1));
    QCOMPARE(grid.GetFocusCell(), (St_GridCell{kRows - 1, kCols - 1}));
    // Deleting the focus row leaves a focus cell that still lies in the grid.
    grid.DeleteRow(kRows - 1);
    const St_GridCell focus = grid.GetFocusCell();
    QVERIFY(!focus.IsValid() || (grid.IsValid(focus.nRow, focus.nCol) && !CGridCtrl::IsFixed(focus.nRow, focus.nCol)));
}

// Same entry point as the graph suite; the .moc include serves the Q_OBJECT class declared in this
// .cpp file.
QTEST_MAIN(GridCtrlTest)
#include "GridCtrlTest.moc"
