/*
 * Provides a grid whose row 0 and column 0 are fixed, built on a QTableWidget: grid coordinates
 * are table coordinates plus one, row 0 maps to horizontal header items, column 0 to vertical
 * header items, and cell (0, 0) to a separately owned item shown on the table's corner button.
 * CGridHeader paints headings and labels through PaintFixedCell, and eventFilter turns mouse
 * events on them into the same clicked, rightClicked and doubleClicked signals CGridTable emits
 * for body cells. An edit runs through CGridTable::edit and beginEdit, the delegate's
 * setModelData, closeEditor and FinishEdit, which emits endEdit. The heading row's height follows
 * its wrapped texts while m_nHeadingHeightSet is negative.
 */
#include "grid/GridCtrl.h"

#include "render/QtChartSurface.h"

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextLayout>
#include <QtMath>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace ferrolens {

namespace {

// Whether a cell breaks its text at words; the alignment lives in Qt::TextAlignmentRole.
constexpr int kWordBreakRole = Qt::UserRole + 1;
// Pixels kept free on each side of a cell's text; heights and widths add it twice.
constexpr int kTextMargin = 3;
// The starting width of every body column and of the label column.
constexpr int kDefaultWidth = 80;
// The format a body or label cell reports while it has no stored alignment: centred on one line.
constexpr int kBodyFormat = Qt::AlignCenter;
// The format row 0, the corner included, reports while no alignment is stored: centred and
// wrapping at words.
constexpr int kHeadingFormat = Qt::AlignCenter | Qt::TextWordWrap;
// Items made by EnsureItem get these flags, editable included; CGridTable::edit decides through
// IsCellEditable whether an edit may open.
constexpr Qt::ItemFlags kCellFlags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;

// Adds one to row and column to skip the fixed row and column: table index (0, 0) is grid cell (1,
// 1). An invalid index gives a default St_GridCell, which callers test with IsValid.
St_GridCell BodyCell(const QModelIndex& index)
{
    if (!index.isValid())
        return {};
    return {index.row() + 1, index.column() + 1};
}

// Gives an invalid QColor when there is no item or the role holds no brush, so callers can fall
// back to the palette.
QColor ColourOf(const QTableWidgetItem* item, int nRole)
{
    if (item == nullptr)
        return {};
    const QVariant value = item->data(nRole);
    if (value.canConvert<QBrush>())
        return qvariant_cast<QBrush>(value).color();
    return {};
}

// Fixed cells that wrap break at words, and inside a word only where it is wider than the
// cell, so a long heading in a narrow column stays readable.
QTextOption FixedCellTextOption(int nFormat)
{
    // Only the alignment bits of the format go into the option; TextWordWrap only chooses the wrap
    // mode.
    QTextOption option(Qt::Alignment(nFormat) & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask));
    option.setWrapMode((nFormat & Qt::TextWordWrap) != 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                                         : QTextOption::NoWrap);
    return option;
}

// A wrapped fixed cell may also break before an opening parenthesis, so that "Thickness(mm)"
// becomes "Thickness" over "(mm)" in a narrow column instead of breaking inside the word.
QString WithBreakOpportunities(const QString& strText)
{
    // Room for a few inserted characters; each insertion is one zero-width space, U+200B, placed
    // before a '(' that follows a non-space, so "a (b)" and a leading "(" stay as they are.
    QString out;
    out.reserve(strText.size() + 4);
    for (qsizetype i = 0; i < strText.size(); ++i) {
        if (strText[i] == QLatin1Char('(') && i > 0 && !strText[i - 1].isSpace())
            out += QChar(0x200B);
        out += strText[i];
    }
    return out;
}

// Rows and the heading row are measured alike, so a one-line heading is as high as a row.
int TextBoxHeight(const QFont& font, int nWidth, int nFormat, const QString& strText)
{
    // Lays the text out line by line at nWidth and adds up the line heights, rounded up. A very
    // large width keeps the text on one line.
    QTextLayout layout(strText, font);
    layout.setTextOption(FixedCellTextOption(nFormat));
    qreal fHeight = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(nWidth);
        fHeight += line.height();
    }
    layout.endLayout();
    return qCeil(fHeight);
}

}  // namespace

// The view of the body, which turns the item view's editing and mouse handling into the
// grid's notifications.
class CGridTable : public QTableWidget {
public:
    // The grid is the parent, so the table is destroyed with it.
    explicit CGridTable(CGridCtrl& grid) : QTableWidget(&grid), m_grid(grid) {}

    // True only while an editor is open.
    bool Editing() const { return state() == EditingState; }
    // While the grid is destroyed, an editor that loses its focus must not reach it.
    void Detach() { m_bDetached = true; }
    // Runs the item layout and geometry update now rather than later, so header sizes and scroll
    // ranges reflect changed rows and headings at once.
    void UpdateLayout()
    {
        executeDelayedItemsLayout();
        updateGeometries();
    }
    // Rows just added are laid out later; the scroll range must know them first.
    void ScrollToCell(const QModelIndex& index)
    {
        executeDelayedItemsLayout();
        updateGeometries();
        scrollTo(index);
    }
    // Asks the style for the body's grid line colour, so PaintFixedCell draws the fixed cells'
    // lines in the same colour.
    QColor GridColour() const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    }

    // From the delegate: the text the editor holds when it commits, and where the focus
    // goes once it has closed.
    void SetCommittedText(const QString& strText)
    {
        m_bCommitted = true;
        m_strCommitted = strText;
    }
    void MoveAfterEdit(int nRows, int nCols)
    {
        m_nMoveRows = nRows;
        m_nMoveCols = nCols;
    }

protected:
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override
    {
        // Once detached no editor opens, whatever the trigger.
        if (m_bDetached)
            return false;
        // Calls that were not triggered by the user, or that arrive while an editor is open, go
        // straight to the table without asking the grid.
        const bool bTriggered = trigger == AllEditTriggers || (editTriggers() & trigger) != 0;
        if (!index.isValid() || Editing() || !bTriggered)
            return QTableWidget::edit(index, trigger, event);
        const St_GridCell cell = BodyCell(index);
        // Fixed cells and columns switched off with SetEditable never open an editor.
        if (!m_grid.IsCellEditable(cell.nRow, cell.nCol))
            return false;
        // The receiver may rebuild the grid, so hold on to the cell by a persistent index.
        const QPersistentModelIndex persistent(index);
        // A receiver of beginEdit may refuse by clearing bAllow.
        bool bAllow = true;
        emit m_grid.beginEdit(cell.nRow, cell.nCol, &bAllow);
        if (!bAllow || !persistent.isValid())
            return false;
        // Read again from the persistent index, since a rebuild may have moved the row.
        m_editCell = BodyCell(persistent);
        m_bCommitted = false;
        m_nMoveRows = m_nMoveCols = 0;
        // The per-edit state is set before the editor opens, and cleared again if the table opens
        // none, so closeEditor ignores an edit that never began.
        if (QTableWidget::edit(persistent, trigger, event))
            return true;
        m_editCell = {};
        return false;
    }

    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        // Every piece of per-edit state is taken and reset before the table closes the editor, so
        // an edit begun by a receiver of endEdit starts clean.
        const St_GridCell cell = std::exchange(m_editCell, {});
        const bool bCommitted = std::exchange(m_bCommitted, false);
        const QString strText = std::exchange(m_strCommitted, {});
        const int nMoveRows = std::exchange(m_nMoveRows, 0);
        const int nMoveCols = std::exchange(m_nMoveCols, 0);
        QTableWidget::closeEditor(editor, hint);
        if (m_bDetached || !cell.IsValid())
            return;
        // Only a commit from the delegate passes the text on; an editor closed with Escape brings
        // no setModelData, so the cell keeps its old text.
        if (bCommitted)
            m_grid.FinishEdit(cell.nRow, cell.nCol, strText);
        // At the edge of the body the focus stays on the edited cell, even when the receiver
        // rebuilt the rows.
        if (nMoveRows != 0 || nMoveCols != 0) {
            // A Tab from (3, 5) asks for (3, 6). If that cell is invalid or fixed, SetFocusCell
            // refuses, as Backtab from column 1 towards column 0 is refused, and the focus goes
            // back to (3, 5).
            const int nRow = cell.nRow + nMoveRows;
            const int nCol = cell.nCol + nMoveCols;
            if (!m_grid.SetFocusCell(nRow, nCol))
                m_grid.SetFocusCell(cell.nRow, cell.nCol);
        }
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Shift+F10 opens the context menu of the focus cell, as the menu key does.
        if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier && !Editing()) {
            event->accept();
            ShowFocusMenu();
            return;
        }
        // Enter outside the editor walks down the column, as in a spreadsheet.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !Editing()) {
            // At the last row nothing moves, yet the key is still taken.
            const St_GridCell focus = m_grid.GetFocusCell();
            if (focus.IsValid() && m_grid.IsValid(focus.nRow + 1, focus.nCol))
                m_grid.SetFocusCell(focus.nRow + 1, focus.nCol);
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

    // Typing on a cell that may not be edited must not jump to a cell that starts with the
    // typed letter.
    void keyboardSearch(const QString&) override {}

    void mousePressEvent(QMouseEvent* event) override
    {
        // The pressed cell is kept so that the release can tell a click from a drag onto another
        // cell.
        const St_GridCell cell = BodyCell(indexAt(event->position().toPoint()));
        m_pressedCell = cell;
        m_bDoubleClicked = false;
        // The grid keeps the modifiers for receivers of the click signals.
        m_grid.m_clickModifiers = event->modifiers();
        // The table handles the press first, so selection and current cell are up to date when
        // rightClicked arrives.
        QTableWidget::mousePressEvent(event);
        if (event->button() == Qt::RightButton && cell.IsValid())
            emit m_grid.rightClicked(cell.nRow, cell.nCol, event->globalPosition().toPoint());
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const St_GridCell pressed = std::exchange(m_pressedCell, {});
        const bool bDoubleClicked = std::exchange(m_bDoubleClicked, false);
        const St_GridCell released = BodyCell(indexAt(event->position().toPoint()));
        QTableWidget::mouseReleaseEvent(event);
        // A click needs a left release on the very cell that was pressed, and not the release that
        // ends a double-click.
        if (event->button() == Qt::LeftButton && !bDoubleClicked && pressed.IsValid() && pressed == released)
            emit m_grid.clicked(released.nRow, released.nCol);
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override
    {
        // Receivers hear of the double-click before the editor opens, so they can note the
        // text it starts from.
        const St_GridCell cell = BodyCell(indexAt(event->position().toPoint()));
        m_grid.m_clickModifiers = event->modifiers();
        if (event->button() == Qt::LeftButton && cell.IsValid())
            emit m_grid.doubleClicked(cell.nRow, cell.nCol);
        QTableWidget::mouseDoubleClickEvent(event);
        // Clearing the pressed cell and setting the flag keep the release that follows from also
        // reporting a click.
        m_pressedCell = {};
        m_bDoubleClicked = true;
    }

    void contextMenuEvent(QContextMenuEvent* event) override
    {
        // A right mouse press has already told the receiver; the menu key speaks for the
        // focus cell.
        event->accept();
        // Only the menu key or Shift+F10 reach ShowFocusMenu here.
        if (event->reason() != QContextMenuEvent::Mouse)
            ShowFocusMenu();
    }

    void ShowFocusMenu()
    {
        const St_GridCell focus = m_grid.GetFocusCell();
        // The menu position is the centre of the current cell, mapped from the viewport to global
        // coordinates.
        if (focus.IsValid())
            emit m_grid.rightClicked(focus.nRow, focus.nCol,
                                     viewport()->mapToGlobal(visualRect(currentIndex()).center()));
    }

private:
    // Held as a reference: the table is a child of the grid and never outlives it.
    CGridCtrl& m_grid;
    // Set by Detach from the grid's destructor.
    bool m_bDetached = false;
    // The cell being edited, in grid coordinates; invalid while no edit is under way.
    St_GridCell m_editCell;
    // The body cell under the last press, cleared by release and double-click.
    St_GridCell m_pressedCell;
    // Set by a double-click so that its release reports no click.
    bool m_bDoubleClicked = false;
    // Set by the delegate's commit during an edit and read once by closeEditor.
    bool m_bCommitted = false;
    QString m_strCommitted;
    // Rows and columns to move after the editor closes; zero when it closes by other keys or by
    // focus.
    int m_nMoveRows = 0;
    int m_nMoveCols = 0;
};

// The heading row (horizontal) or the label column (vertical), drawn as grid cells.
class CGridHeader : public QHeaderView {
public:
    CGridHeader(Qt::Orientation orientation, const CGridCtrl& grid) : QHeaderView(orientation), m_grid(grid) {}

protected:
    // Section i of the heading row is cell (0, i + 1); section i of the label column is cell (i +
    // 1, 0).
    void paintSection(QPainter* painter, const QRect& rect, int nLogicalIndex) const override
    {
        if (orientation() == Qt::Horizontal)
            m_grid.PaintFixedCell(*painter, *this, rect, 0, nLogicalIndex + 1);
        else
            m_grid.PaintFixedCell(*painter, *this, rect, nLogicalIndex + 1, 0);
    }

private:
    const CGridCtrl& m_grid;
};

namespace {

class CGridDelegate : public QStyledItemDelegate {
public:
    explicit CGridDelegate(CGridTable& table) : QStyledItemDelegate(&table), m_table(table) {}

    // The text reaches the cell only after the editor has closed, through the end-edit
    // notification that may refuse it.
    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex&) const override
    {
        // Reads the editor's user property, such as a line edit's text, and leaves the model
        // untouched; FinishEdit writes the cell.
        const QMetaProperty property = editor->metaObject()->userProperty();
        m_table.SetCommittedText(property.isValid() ? property.read(editor).toString() : QString());
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        // Cells without a stored alignment are drawn centred, as GetItemFormat reports them.
        if (!index.data(Qt::TextAlignmentRole).isValid())
            option->displayAlignment = Qt::Alignment(kBodyFormat);
        if (index.data(kWordBreakRole).toBool())
            option->features |= QStyleOptionViewItem::WrapText;
        else
            option->features &= ~QStyleOptionViewItem::WrapText;
        // Text too wide for a cell is cut off with an ellipsis on the right.
        option->textElideMode = Qt::ElideRight;
    }

    bool eventFilter(QObject* object, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(object);
        if (editor != nullptr && event->type() == QEvent::KeyPress) {
            const int nKey = static_cast<QKeyEvent*>(event)->key();
            int nRows = 0;
            int nCols = 0;
            // Return and Enter move one row down, Tab one column right and Backtab one column
            // left.
            if (nKey == Qt::Key_Return || nKey == Qt::Key_Enter)
                nRows = 1;
            else if (nKey == Qt::Key_Tab)
                nCols = 1;
            else if (nKey == Qt::Key_Backtab)
                nCols = -1;
            if (nRows != 0 || nCols != 0) {
                // The order counts: commitData reaches setModelData and stores the text, and the
                // move is recorded, before closeEditor reads both.
                emit commitData(editor);
                m_table.MoveAfterEdit(nRows, nCols);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                // Taking the key keeps the base delegate from handling Tab or Return a second
                // time.
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    CGridTable& m_table;
};

}  // namespace

CGridCtrl::CGridCtrl(QWidget* parent)
    : QWidget(parent),
      m_table(new CGridTable(*this)),
      m_heading(new CGridHeader(Qt::Horizontal, *this)),
      m_labels(new CGridHeader(Qt::Vertical, *this)),
      m_nLabelWidth(kDefaultWidth)
{
    // Grids are given Windows face names such as "微软雅黑".
    InstallFontSubstitutions();

    // The object name lets the table be found among the grid's children.
    m_table->setObjectName(QStringLiteral("gridTable"));
    // The custom headers replace the table's own before any section sizes are set on them.
    m_table->setHorizontalHeader(m_heading);
    m_table->setVerticalHeader(m_labels);
    m_table->setItemDelegate(new CGridDelegate(*m_table));
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectItems);
    // An editor opens on a double-click, on the platform edit key or on any typed key.
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    // Word wrap is off for the table as a whole; the delegate turns it on per cell from
    // kWordBreakRole.
    m_table->setWordWrap(false);
    m_table->setTextElideMode(Qt::ElideRight);
    m_table->setShowGrid(true);
    m_table->setGridStyle(Qt::SolidLine);

    // Headings do not select their column; labels select their row.
    m_heading->setSectionsClickable(false);
    m_heading->setHighlightSections(false);
    // Columns can be made as narrow as 4 pixels.
    m_heading->setMinimumSectionSize(4);
    m_heading->setDefaultSectionSize(kDefaultWidth);
    m_heading->setSectionResizeMode(QHeaderView::Interactive);
    m_heading->setStretchLastSection(false);
    m_labels->setSectionsClickable(true);
    m_labels->setHighlightSections(false);
    m_labels->setMinimumSectionSize(4);
    // Labels do not resize by dragging, and their fixed width is the label column's width, which
    // SetColumnWidth controls.
    m_labels->setSectionResizeMode(QHeaderView::Fixed);
    m_labels->setFixedWidth(m_nLabelWidth);

    // The filters sit on the viewports, where the headers receive their mouse events.
    m_heading->viewport()->installEventFilter(this);
    m_labels->viewport()->installEventFilter(this);
    // The corner cell (0, 0) is the table's corner button, painted and clicked as a cell.
    m_corner = m_table->findChild<QAbstractButton*>();
    // Without a corner button the corner item still holds data, but nothing shows it.
    if (m_corner != nullptr)
        m_corner->installEventFilter(this);
    // A resized column can change how many lines its heading wraps into, so the heading height is
    // worked out again.
    connect(m_heading, &QHeaderView::sectionResized, this, [this] { UpdateHeadingHeight(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    setFocusProxy(m_table);

    // One flag per grid column; entry 0 is the label column, never editable. The table starts with
    // no columns, so the grid has one.
    m_vecEditable.assign(1, false);
    // Rows not resized on their own take the height of one line of the grid's font.
    m_labels->setDefaultSectionSize(DefaultRowHeight());
    UpdateHeadingHeight();
}

CGridCtrl::~CGridCtrl()
{
    // Runs before QWidget deletes the children, so an editor closing during destruction reaches
    // neither edit nor closeEditor's grid calls.
    m_table->Detach();
}

QTableWidget* CGridCtrl::Table() const
{
    return m_table;
}

void CGridCtrl::SetRowCount(int nRows)
{
    // The count includes row 0: 5 gives 4 table rows, and 0 or less gives none, so the grid still
    // has its heading row.
    m_table->setRowCount(std::max(nRows, 1) - 1);
}

void CGridCtrl::SetColumnCount(int nCols)
{
    nCols = std::max(nCols, 1);
    // New columns are editable by default; shrinking drops the flags of the removed columns.
    m_table->setColumnCount(nCols - 1);
    m_vecEditable.resize(static_cast<std::size_t>(nCols), true);
    // Column 0 is set false again whatever the resize did.
    m_vecEditable[0] = false;
    UpdateHeadingHeight();
}

int CGridCtrl::GetRowCount() const
{
    // The fixed row is counted even with no table rows.
    return m_table->rowCount() + 1;
}

int CGridCtrl::GetColumnCount() const
{
    return m_table->columnCount() + 1;
}

bool CGridCtrl::IsValid(int nRow, int nCol) const
{
    return nRow >= 0 && nRow < GetRowCount() && nCol >= 0 && nCol < GetColumnCount();
}

int CGridCtrl::InsertRow(int nRow)
{
    // Minus one appends: with 5 grid rows it inserts table row 4 and returns 5.
    if (nRow == -1)
        nRow = GetRowCount();
    // Row 0 is fixed and cannot be inserted; any index from 1 to the row count is accepted.
    // Failure returns -1.
    if (nRow < 1 || nRow > GetRowCount())
        return -1;
    m_table->insertRow(nRow - 1);
    return nRow;
}

bool CGridCtrl::DeleteRow(int nRow)
{
    // Only body rows, 1 to the row count minus one, can be deleted.
    if (nRow < 1 || nRow >= GetRowCount())
        return false;
    m_table->removeRow(nRow - 1);
    return true;
}

void CGridCtrl::DeleteNonFixedRows()
{
    // The heading row, the columns and their items stay.
    m_table->setRowCount(0);
}

void CGridCtrl::DeleteAllItems()
{
    // clear deletes every item, heading and label items included; together with the counts below
    // the grid becomes a single corner cell.
    m_table->clear();
    m_table->setRowCount(0);
    m_table->setColumnCount(0);
    // The corner item is owned here, not by the table, so it is deleted separately.
    m_cornerItem.reset();
    m_vecEditable.assign(1, false);
    if (m_corner != nullptr)
        m_corner->update();
    UpdateHeadingHeight();
}

// Null for a cell outside the grid, or for one that never had an item.
QTableWidgetItem* CGridCtrl::Item(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol))
        return nullptr;
    if (nRow == 0 && nCol == 0)
        return m_cornerItem.get();
    if (nRow == 0)
        return m_table->horizontalHeaderItem(nCol - 1);
    if (nCol == 0)
        return m_table->verticalHeaderItem(nRow - 1);
    return m_table->item(nRow - 1, nCol - 1);
}

QTableWidgetItem* CGridCtrl::EnsureItem(int nRow, int nCol)
{
    if (!IsValid(nRow, nCol))
        return nullptr;
    if (QTableWidgetItem* item = Item(nRow, nCol))
        return item;
    // Items are made on demand, so cells that were only read stay without one.
    auto* item = new QTableWidgetItem;
    item->setFlags(kCellFlags);
    // The corner item is owned by m_cornerItem; the table takes the heading, label and body items.
    if (nRow == 0 && nCol == 0)
        m_cornerItem.reset(item);
    else if (nRow == 0)
        m_table->setHorizontalHeaderItem(nCol - 1, item);
    else if (nCol == 0)
        m_table->setVerticalHeaderItem(nRow - 1, item);
    else
        m_table->setItem(nRow - 1, nCol - 1, item);
    return item;
}

// A fixed cell's data change repaints its header through the model, but not the corner, and
// the heading row may need another height.
void CGridCtrl::FixedCellChanged(int nRow, int nCol)
{
    if (nRow == 0 && nCol == 0 && m_corner != nullptr)
        m_corner->update();
    if (nRow == 0)
        UpdateHeadingHeight();
}

bool CGridCtrl::SetItemText(int nRow, int nCol, const QString& strText)
{
    // A cell outside the grid yields no item, and the call reports false.
    QTableWidgetItem* item = EnsureItem(nRow, nCol);
    if (item == nullptr)
        return false;
    item->setText(strText);
    FixedCellChanged(nRow, nCol);
    return true;
}

QString CGridCtrl::GetItemText(int nRow, int nCol) const
{
    const QTableWidgetItem* item = Item(nRow, nCol);
    return item != nullptr ? item->text() : QString();
}

bool CGridCtrl::SetItemBkColour(int nRow, int nCol, const QColor& colour)
{
    QTableWidgetItem* item = EnsureItem(nRow, nCol);
    if (item == nullptr)
        return false;
    // An invalid colour removes the role, so the cell falls back to the default background.
    item->setData(Qt::BackgroundRole, colour.isValid() ? QVariant(QBrush(colour)) : QVariant());
    FixedCellChanged(nRow, nCol);
    return true;
}

QColor CGridCtrl::GetItemBkColour(int nRow, int nCol) const
{
    return ColourOf(Item(nRow, nCol), Qt::BackgroundRole);
}

bool CGridCtrl::SetItemFgColour(int nRow, int nCol, const QColor& colour)
{
    QTableWidgetItem* item = EnsureItem(nRow, nCol);
    if (item == nullptr)
        return false;
    // An invalid colour removes the role, so the text falls back to the default colour.
    item->setData(Qt::ForegroundRole, colour.isValid() ? QVariant(QBrush(colour)) : QVariant());
    FixedCellChanged(nRow, nCol);
    return true;
}

QColor CGridCtrl::GetItemFgColour(int nRow, int nCol) const
{
    return ColourOf(Item(nRow, nCol), Qt::ForegroundRole);
}

bool CGridCtrl::SetItemFont(int nRow, int nCol, const QFont& font)
{
    QTableWidgetItem* item = EnsureItem(nRow, nCol);
    if (item == nullptr)
        return false;
    item->setFont(font);
    FixedCellChanged(nRow, nCol);
    return true;
}

QFont CGridCtrl::GetItemFont(int nRow, int nCol) const
{
    const QTableWidgetItem* item = Item(nRow, nCol);
    // Only an explicitly set font counts; otherwise the grid's font is returned.
    if (item != nullptr && item->data(Qt::FontRole).isValid())
        return item->font();
    return font();
}

bool CGridCtrl::SetItemFormat(int nRow, int nCol, int nFormat)
{
    QTableWidgetItem* item = EnsureItem(nRow, nCol);
    if (item == nullptr)
        return false;
    // Alignment and wrapping are stored apart; all other bits of nFormat are dropped. AlignLeft |
    // AlignVCenter | TextWordWrap stores AlignLeft | AlignVCenter and true.
    item->setData(Qt::TextAlignmentRole, nFormat & static_cast<int>(Qt::AlignmentFlag::AlignHorizontal_Mask |
                                                                     Qt::AlignmentFlag::AlignVertical_Mask));
    item->setData(kWordBreakRole, (nFormat & Qt::TextWordWrap) != 0);
    FixedCellChanged(nRow, nCol);
    return true;
}

int CGridCtrl::GetItemFormat(int nRow, int nCol) const
{
    const QTableWidgetItem* item = Item(nRow, nCol);
    // Without a stored alignment the cell reports the default of its row, whatever else the item
    // holds.
    if (item == nullptr || !item->data(Qt::TextAlignmentRole).isValid())
        return nRow == 0 ? kHeadingFormat : kBodyFormat;
    // Rebuilds the format from both parts, so it reads back what SetItemFormat kept.
    return item->data(Qt::TextAlignmentRole).toInt() | (item->data(kWordBreakRole).toBool() ? Qt::TextWordWrap : 0);
}

void CGridCtrl::SetFont(const QFont& gridFont)
{
    setFont(gridFont);
    // The default row height and the heading height both follow the font, so both are worked out
    // again.
    m_labels->setDefaultSectionSize(DefaultRowHeight());
    UpdateHeadingHeight();
}

QFont CGridCtrl::GetFont() const
{
    return font();
}

int CGridCtrl::DefaultRowHeight() const
{
    // One unwrapped line of "0" plus the margin above and below.
    return TextBoxHeight(font(), 1 << 20, kBodyFormat, QStringLiteral("0")) + 2 * kTextMargin;
}

bool CGridCtrl::SetColumnWidth(int nCol, int nWidth)
{
    if (nCol < 0 || nCol >= GetColumnCount() || nWidth < 0)
        return false;
    // Column 0 is the label column: its width lives in m_nLabelWidth and the labels' fixed width,
    // and the table must lay out again.
    if (nCol == 0) {
        m_nLabelWidth = nWidth;
        m_labels->setFixedWidth(nWidth);
        m_table->UpdateLayout();
        UpdateHeadingHeight();
    } else {
        // Other columns resize their heading section, whose sectionResized signal updates the
        // heading height.
        m_heading->resizeSection(nCol - 1, nWidth);
    }
    return true;
}

int CGridCtrl::GetColumnWidth(int nCol) const
{
    if (nCol < 0 || nCol >= GetColumnCount())
        return -1;
    return nCol == 0 ? m_nLabelWidth : m_heading->sectionSize(nCol - 1);
}

bool CGridCtrl::SetRowHeight(int nRow, int nHeight)
{
    if (nRow < 0 || nRow >= GetRowCount() || nHeight < 0)
        return false;
    if (nRow == 0) {
        // A height given for row 0 replaces the automatic heading height from now on.
        m_nHeadingHeightSet = nHeight;
        UpdateHeadingHeight();
    } else {
        m_labels->resizeSection(nRow - 1, nHeight);
    }
    return true;
}

int CGridCtrl::GetRowHeight(int nRow) const
{
    if (nRow < 0 || nRow >= GetRowCount())
        return -1;
    // Row 0 reports the height last applied by UpdateHeadingHeight.
    return nRow == 0 ? m_nHeadingHeight : m_labels->sectionSize(nRow - 1);
}

void CGridCtrl::UpdateHeadingHeight()
{
    int nHeight = m_nHeadingHeightSet;
    // Automatic mode: at least one row high, more when a heading text wraps into several lines.
    if (nHeight < 0) {
        nHeight = DefaultRowHeight();
        for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
            const QString strText = GetItemText(0, nCol);
            if (strText.isEmpty())
                continue;
            // Each text is measured at its column's width less the margins, at least one pixel,
            // with the break points PaintFixedCell also uses. If lines were 16 pixels, a two-line
            // heading would need 32 + 6 = 38 pixels against a default of 22.
            const int nWidth = std::max(GetColumnWidth(nCol) - 2 * kTextMargin, 1);
            const int nText =
                TextBoxHeight(GetItemFont(0, nCol), nWidth, GetItemFormat(0, nCol), WithBreakOpportunities(strText));
            nHeight = std::max(nHeight, nText + 2 * kTextMargin);
        }
    }
    // An unchanged height saves a table relayout.
    if (nHeight == m_nHeadingHeight)
        return;
    m_nHeadingHeight = nHeight;
    m_heading->setFixedHeight(nHeight);
    m_table->UpdateLayout();
}

void CGridCtrl::SetEditable(int nCol, bool bEditable)
{
    // Column 0 and columns outside the grid are left alone.
    if (nCol > 0 && nCol < static_cast<int>(m_vecEditable.size()))
        m_vecEditable[static_cast<std::size_t>(nCol)] = bEditable;
}

bool CGridCtrl::IsEditable(int nCol) const
{
    return nCol > 0 && nCol < static_cast<int>(m_vecEditable.size()) && m_vecEditable[static_cast<std::size_t>(nCol)];
}

bool CGridCtrl::IsCellEditable(int nRow, int nCol) const
{
    return IsValid(nRow, nCol) && !IsFixed(nRow, nCol) && IsEditable(nCol);
}

bool CGridCtrl::IsEditing() const
{
    return m_table->Editing();
}

St_GridCell CGridCtrl::GetFocusCell() const
{
    // The table's current index in grid coordinates; invalid when there is none.
    return BodyCell(m_table->currentIndex());
}

bool CGridCtrl::SetFocusCell(int nRow, int nCol)
{
    // (-1, -1) clears the current cell without touching the selection.
    if (nRow == -1 && nCol == -1) {
        m_table->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return true;
    }
    // Fixed cells cannot take the focus.
    if (!IsValid(nRow, nCol) || IsFixed(nRow, nCol))
        return false;
    m_table->setCurrentCell(nRow - 1, nCol - 1);
    return true;
}

std::vector<int> CGridCtrl::GetSelectedRows() const
{
    std::vector<int> vecRows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedIndexes())
        vecRows.push_back(index.row() + 1);
    std::sort(vecRows.begin(), vecRows.end());
    vecRows.erase(std::unique(vecRows.begin(), vecRows.end()), vecRows.end());
    return vecRows;
}

void CGridCtrl::ClearSelection()
{
    m_table->clearSelection();
}

void CGridCtrl::EnsureVisible(int nRow, int nCol)
{
    // Row or column 0 and below falls on the first body row or column: EnsureVisible(0, 3) scrolls
    // to grid cell (1, 3). Cells past the end do nothing.
    const int nTableRow = std::max(nRow, 1) - 1;
    const int nTableCol = std::max(nCol, 1) - 1;
    if (nTableRow < m_table->rowCount() && nTableCol < m_table->columnCount())
        m_table->ScrollToCell(m_table->model()->index(nTableRow, nTableCol));
}

int CGridCtrl::WrappedTextMinimumWidth(const QFont& font, const QString& strText)
{
    const QFontMetrics metrics(font);
    int nWidest = 0;
    // The text is split at whitespace and at the break points before '(', as wrapped painting
    // would break it.
    for (const QString& word : WithBreakOpportunities(strText).split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]+")),
                                                                      Qt::SkipEmptyParts))
        nWidest = std::max(nWidest, metrics.horizontalAdvance(word));
    // The widest word plus both margins and 2 pixels: the narrowest column in which no word must
    // be broken.
    return nWidest + 2 * kTextMargin + 2;
}

St_GridView CGridCtrl::SaveView() const
{
    // Scroll offsets and focus cell, for RestoreView after the grid is rebuilt.
    return {m_table->horizontalScrollBar()->value(), m_table->verticalScrollBar()->value(), GetFocusCell()};
}

void CGridCtrl::RestoreView(const St_GridView& view)
{
    if (view.focus.IsValid() && m_table->rowCount() > 0 && m_table->columnCount() > 0) {
        // The focus is held to the rows and columns there are now: a saved (10, 3) becomes (6, 3)
        // when only six body rows remain.
        const int nRow = std::min(view.focus.nRow, m_table->rowCount());
        const int nCol = std::min(view.focus.nCol, m_table->columnCount());
        // Setting the current cell must not scroll: the offsets below decide what is seen.
        const QSignalBlocker blocker(m_table->selectionModel());
        m_table->selectionModel()->setCurrentIndex(m_table->model()->index(nRow - 1, nCol - 1),
                                                   QItemSelectionModel::NoUpdate);
    }
    // Laid out first, so the scroll ranges know the current rows before the offsets are set.
    m_table->UpdateLayout();
    m_table->horizontalScrollBar()->setValue(view.nScrollX);
    m_table->verticalScrollBar()->setValue(view.nScrollY);
    m_table->viewport()->update();
}

// The rectangle is in the coordinates of the widget CellWidget gives for the same cell.
QRect CGridCtrl::CellRect(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol))
        return {};
    if (nRow == 0 && nCol == 0)
        return m_corner != nullptr ? m_corner->rect() : QRect();
    // Heading cells are placed in the heading viewport by section position, which follows
    // horizontal scrolling.
    if (nRow == 0)
        return {m_heading->sectionViewportPosition(nCol - 1), 0, m_heading->sectionSize(nCol - 1),
                m_heading->viewport()->height()};
    if (nCol == 0)
        return {0, m_labels->sectionViewportPosition(nRow - 1), m_labels->viewport()->width(),
                m_labels->sectionSize(nRow - 1)};
    return m_table->visualRect(m_table->model()->index(nRow - 1, nCol - 1));
}

QWidget* CGridCtrl::CellWidget(int nRow, int nCol) const
{
    if (!IsValid(nRow, nCol))
        return nullptr;
    if (nRow == 0 && nCol == 0)
        return m_corner;
    if (nRow == 0)
        return m_heading->viewport();
    if (nCol == 0)
        return m_labels->viewport();
    return m_table->viewport();
}

void CGridCtrl::PaintFixedCell(QPainter& painter, const QWidget& widget, const QRect& rect, int nRow, int nCol) const
{
    painter.save();
    const QTableWidgetItem* item = Item(nRow, nCol);
    const QColor background = ColourOf(item, Qt::BackgroundRole);
    // Without a background of its own a fixed cell takes the palette's button colour.
    painter.fillRect(rect, background.isValid() ? background : widget.palette().color(QPalette::Button));
    // Grid lines on the right and bottom edges, as the body draws them.
    painter.setPen(m_table->GridColour());
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());

    const QString strText = item != nullptr ? item->text() : QString();
    if (!strText.isEmpty()) {
        const QColor foreground = ColourOf(item, Qt::ForegroundRole);
        painter.setPen(foreground.isValid() ? foreground : widget.palette().color(QPalette::ButtonText));
        const QFont cellFont = GetItemFont(nRow, nCol);
        painter.setFont(cellFont);
        // The text box keeps the margin left and right and a pixel or two clear of the grid lines.
        const QRect box = rect.adjusted(kTextMargin, 1, -kTextMargin - 1, -2);
        const int nFormat = GetItemFormat(nRow, nCol);
        // Wrapped cells break at words and before '(' as UpdateHeadingHeight measured them; other
        // cells stay on one line, cut off with an ellipsis.
        if ((nFormat & Qt::TextWordWrap) != 0)
            painter.drawText(QRectF(box), WithBreakOpportunities(strText), FixedCellTextOption(nFormat));
        else
            painter.drawText(box, nFormat | Qt::TextSingleLine,
                             QFontMetrics(cellFont).elidedText(strText, Qt::ElideRight, box.width()));
    }
    painter.restore();
}

void CGridCtrl::FilterFixedMouse(int nRow, int nCol, QEvent* event)
{
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Positions outside any section arrive as invalid coordinates and give an invalid cell, which
    // emits nothing.
    const St_GridCell cell = IsValid(nRow, nCol) ? St_GridCell{nRow, nCol} : St_GridCell{};
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_pressedFixed = cell;
        m_clickModifiers = mouse->modifiers();
        if (mouse->button() == Qt::RightButton && cell.IsValid())
            emit rightClicked(cell.nRow, cell.nCol, mouse->globalPosition().toPoint());
        break;
    case QEvent::MouseButtonRelease:
        // A left release reports a click only on the cell that was pressed.
        if (mouse->button() == Qt::LeftButton && cell.IsValid() && std::exchange(m_pressedFixed, {}) == cell)
            emit clicked(cell.nRow, cell.nCol);
        break;
    case QEvent::MouseButtonDblClick:
        // Clearing the press keeps the release that ends a double-click from also reporting a
        // click.
        m_pressedFixed = {};
        m_clickModifiers = mouse->modifiers();
        if (mouse->button() == Qt::LeftButton && cell.IsValid())
            emit doubleClicked(cell.nRow, cell.nCol);
        break;
    default:
        break;
    }
}

bool CGridCtrl::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool bMouse = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
                        type == QEvent::MouseButtonDblClick;
    if (watched == m_corner && m_corner != nullptr) {
        if (type == QEvent::Paint) {
            QPainter painter(m_corner);
            PaintFixedCell(painter, *m_corner, m_corner->rect(), 0, 0);
            // The corner button's own painting is replaced by that of cell (0, 0).
            return true;
        }
        // Swallowed: the corner must not select the whole table.
        if (bMouse) {
            FilterFixedMouse(0, 0, event);
            return true;
        }
    } else if (bMouse && (watched == m_heading->viewport() || watched == m_labels->viewport())) {
        // The headers go on with their own handling: labels select rows, headings resize.
        // Past the last section there is no cell.
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == m_heading->viewport()) {
            const int nSection = m_heading->logicalIndexAt(pos);
            // Past the last section logicalIndexAt gives -1, which makes the row -1, so the cell
            // is invalid.
            FilterFixedMouse(nSection < 0 ? -1 : 0, nSection + 1, event);
        } else {
            const int nSection = m_labels->logicalIndexAt(pos);
            FilterFixedMouse(nSection + 1, nSection < 0 ? -1 : 0, event);
        }
        // Returning false lets the header handle the event as well.
        return false;
    }
    return QWidget::eventFilter(watched, event);
}

void CGridCtrl::FinishEdit(int nRow, int nCol, const QString& strText)
{
    const QString strOld = GetItemText(nRow, nCol);
    // An unchanged text emits no endEdit.
    if (strOld == strText)
        return;
    // The new text is written first, so receivers of endEdit find it in the grid.
    SetItemText(nRow, nCol, strText);
    bool bAccept = true;
    emit endEdit(nRow, nCol, strText, &bAccept);
    // A refused text is replaced by the old one, but only if a receiver has not removed the cell
    // in the meantime.
    if (!bAccept && IsValid(nRow, nCol))
        SetItemText(nRow, nCol, strOld);
}

}  // namespace ferrolens
