/*
 * Shows and edits the dots of the current member of one open file in a grid whose row 0 holds
 * headings and whose later rows map to dots, either of one line or, when the line index is
 * negative, of all lines in turn. MapRow turns a grid row into a line and dot index; filling,
 * refilling, editing, deleting, adding and inserting all go through it. Each change copies the
 * member first, edits its dots, evaluates again, hands the copy to RecordMemberEdit and marks the
 * workspace modified. Waveform members show vecWavePoints and keep samples in vecPoints, and edits
 * keep the sample at half a dot's position in step with it. Clicked cells gather in vecClickCells
 * for commands on several rows.
 */
#include "panel/DataGrid.h"

#include "app/EditCommands.h"
#include "dialogs/DataRowNumDlg.h"
#include "evaluation/Evaluation.h"
#include "grid/GridCtrl.h"
#include "model/GJCodes.h"
#include "text/PlainInteger.h"
#include "text/TextCodec.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace ferrolens {
namespace {

// Headings in grid column order; the kCol constants below index the same columns, and tr
// translates each heading in the CDataGrid context.
const char* const kHeadings[] = {
    QT_TRANSLATE_NOOP("ferrolens::CDataGrid", "Serial Number"),
    QT_TRANSLATE_NOOP("ferrolens::CDataGrid", "Thickness(mm)"),
    QT_TRANSLATE_NOOP("ferrolens::CDataGrid", "Deviation(mm)"),
    QT_TRANSLATE_NOOP("ferrolens::CDataGrid", "Diameter(mm)"),
    QT_TRANSLATE_NOOP("ferrolens::CDataGrid", "Position (mm)"),
    QT_TRANSLATE_NOOP("ferrolens::CDataGrid", "Space(mm)"),
};

constexpr int kColThickness = 1;
constexpr int kColDeviation = 2;
constexpr int kColDiameter = 3;
constexpr int kColPosition = 4;
constexpr int kColSpace = 5;

// The detect type decides which vector of a line holds the dots the grid shows.
bool IsWaveform(const St_GJData& member)
{
    return member.nDetectType == DETECT_WAVEFORM;
}

std::vector<St_PointData>& Dots(const St_GJData& member, St_LineData& line)
{
    return IsWaveform(member) ? line.vecWavePoints : line.vecPoints;
}

const std::vector<St_PointData>& Dots(const St_GJData& member, const St_LineData& line)
{
    return IsWaveform(member) ? line.vecWavePoints : line.vecPoints;
}

// A line that is neither X nor Y gets a design of 0, so its window is the deviations alone.
int DesignThickness(const St_GJData& member, const St_LineData& line)
{
    if (IsXLine(line))
        return member.stResultX.nDesignThickness;
    if (IsYLine(line))
        return member.stResultY.nDesignThickness;
    return 0;
}

std::int16_t CellValue(const CGridCtrl& grid, int nRow, int nCol)
{
    // The text is parsed as a plain integer and narrowed to 16 bits; the edited cell is checked by
    // RefusalOf first, and the other cells hold values written from the dots.
    return static_cast<std::int16_t>(PlainToInt(grid.GetItemText(nRow, nCol).toStdString()));
}

QString LineName(const St_LineData& line)
{
    return QString::fromUtf8(DisplayText(line.strLineName).c_str());
}

// The rows a view shows: the dots of one line, or of all lines one after the other.
int ViewRowCount(const St_GJData& member, int nLine)
{
    // A line index past the end shows no rows.
    if (nLine >= 0)
        return nLine < static_cast<int>(member.vecLines.size())
                   ? static_cast<int>(Dots(member, member.vecLines[static_cast<std::size_t>(nLine)]).size())
                   : 0;
    int nRows = 0;
    for (const St_LineData& line : member.vecLines)
        nRows += static_cast<int>(Dots(member, line).size());
    return nRows;
}

// A dot's record count goes with the direction of its line (a line with both letters counts as X).
std::int16_t* RecordDots(St_GJData& member, const St_LineData& line)
{
    if (IsXLine(line))
        return &member.stResultX.nRecordDots;
    if (IsYLine(line))
        return &member.stResultY.nRecordDots;
    return nullptr;
}

}  // namespace

CDataGrid::CDataGrid(CWorkspace& workspace, CPrompts& prompts, QWidget* parent)
    : QWidget(parent), m_workspace(workspace), m_prompts(prompts), m_grid(new CGridCtrl(this))
{
    m_grid->setObjectName(QStringLiteral("dataGrid"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);

    m_deleteData = new QAction(tr("&Delete data"), this);
    m_deleteData->setObjectName(QStringLiteral("actionDeleteData"));
    // The Delete key deletes the selected dots; an open cell editor keeps the key for itself.
    m_deleteData->setShortcut(QKeySequence::Delete);
    m_deleteData->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_deleteData, &QAction::triggered, this, &CDataGrid::OnDeleteData);
    addAction(m_deleteData);
    m_addData = new QAction(tr("&Add data"), this);
    m_addData->setObjectName(QStringLiteral("actionAddData"));
    connect(m_addData, &QAction::triggered, this, &CDataGrid::OnAddData);
    m_insertData = new QAction(tr("&Insert data"), this);
    m_insertData->setObjectName(QStringLiteral("actionInsertData"));
    connect(m_insertData, &QAction::triggered, this, &CDataGrid::OnInsertData);

    // Replaceable members; by default they open the row count dialog, whatever the mode, and run
    // the menu at the pointer.
    runDataRowsDialog = [this](EDataRowsMode) { return CDataRowNumDlg::Ask(this); };
    runContextMenu = [](QMenu& menu, const QPoint& globalPos) { menu.exec(globalPos); };

    connect(m_grid, &CGridCtrl::beginEdit, this, &CDataGrid::OnGridBeginEdit);
    connect(m_grid, &CGridCtrl::endEdit, this,
            [this](int nRow, int nCol, const QString&, bool* pbAccept) { *pbAccept = OnGridEndEdit(nRow, nCol); });
    connect(m_grid, &CGridCtrl::clicked, this, &CDataGrid::OnGridClick);
    connect(m_grid, &CGridCtrl::doubleClicked, this, &CDataGrid::OnGridDblClick);
    connect(m_grid, &CGridCtrl::rightClicked, this, &CDataGrid::OnGridRightClick);
    SetupGridColumns();
}

CGJDataCenterRC* CDataGrid::Center() const
{
    // The file is picked by nFileIndex; out of range gives null, and every handler then returns
    // without change.
    if (nFileIndex < 0 || nFileIndex >= static_cast<int>(m_workspace.DataCenterList.size()))
        return nullptr;
    return m_workspace.DataCenterList[static_cast<std::size_t>(nFileIndex)];
}

St_GJData* CDataGrid::CurrentMember() const
{
    CGJDataCenterRC* center = Center();
    // The same bounds check applies to the file's current member index.
    if (!center || center->nCurGJ < 0 || center->nCurGJ >= static_cast<int>(center->vecGJData.size()))
        return nullptr;
    return &center->vecGJData[static_cast<std::size_t>(center->nCurGJ)];
}

void CDataGrid::SetupGridColumns()
{
    m_grid->SetColumnCount(kColumns);
    // Two rows: the headings and one empty row below them.
    m_grid->SetRowCount(2);
    QFont font(QStringLiteral("微软雅黑"));
    font.setPointSize(8);
    m_grid->SetFont(font);
    for (int nCol = 0; nCol < kColumns; ++nCol) {
        m_grid->SetItemText(0, nCol, tr(kHeadings[nCol]));
        m_grid->SetItemFormat(0, nCol, Qt::AlignCenter | Qt::TextWordWrap);
        m_grid->SetColumnWidth(nCol, ColumnWidth(nCol));
        // Deviation and spacing follow from the other columns.
        m_grid->SetEditable(nCol, nCol == kColThickness || nCol == kColDiameter || nCol == kColPosition);
    }
}

int CDataGrid::ColumnWidth(int nCol) const
{
    // The share leaves room for the vertical scroll bar, so a wide grid needs no horizontal one.
    const int nShare = m_nColumnWidth > 0 ? m_nColumnWidth : (m_grid->width() - 24) / kColumns;
    // Headings break between words only; a five-digit value with its sign fits on one line.
    const QFont font = m_grid->GetFont();
    const int nValue = QFontMetrics(font).horizontalAdvance(QStringLiteral("-32768 ")) + 8;
    // The widest of the three wins, so neither values nor headings are clipped.
    return std::max({nShare, nValue, CGridCtrl::WrappedTextMinimumWidth(font, tr(kHeadings[nCol]))});
}

void CDataGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Bounded by both counts, as a resize may come before the columns exist.
    for (int nCol = 0; nCol < m_grid->GetColumnCount() && nCol < kColumns; ++nCol)
        m_grid->SetColumnWidth(nCol, ColumnWidth(nCol));
}

void CDataGrid::Clear()
{
    // Forgetting the shown member and line makes the next FillGrid start at the top.
    m_nShownGJ = m_nShownLine = -1;
    m_grid->DeleteAllItems();
    SetupGridColumns();
    // Only the heading row is left.
    m_grid->SetRowCount(1);
}

std::optional<St_DotRef> CDataGrid::MapRow(const St_GJData& member, int nLine, int nRow)
{
    // Row 0 is the heading row and maps to no dot.
    if (nRow < 1)
        return std::nullopt;
    if (nLine >= 0) {
        if (nLine >= static_cast<int>(member.vecLines.size()) ||
            nRow > static_cast<int>(Dots(member, member.vecLines[static_cast<std::size_t>(nLine)]).size()))
            return std::nullopt;
        return St_DotRef{nLine, nRow - 1};
    }
    int nBefore = 0;
    for (std::size_t i = 0; i < member.vecLines.size(); ++i) {
        const int nDots = static_cast<int>(Dots(member, member.vecLines[i]).size());
        if (nRow <= nBefore + nDots)
            return St_DotRef{static_cast<int>(i), nRow - nBefore - 1};
        nBefore += nDots;
    }
    // Rows past the last dot map to nothing.
    return std::nullopt;
}

void CDataGrid::FillRow(const CGJDataCenterRC& center, const St_GJData& member, int nRow, int nLine, int nDot,
                        bool bMemberView)
{
    const St_LineData& line = member.vecLines[static_cast<std::size_t>(nLine)];
    const St_PointData& dot = Dots(member, line)[static_cast<std::size_t>(nDot)];
    // The serial number is the line name, a dash and the grid row, so in the all-lines view
    // numbering runs on across lines.
    m_grid->SetItemText(nRow, 0, QStringLiteral("%1-%2").arg(LineName(line)).arg(nRow));
    m_grid->SetItemText(nRow, kColThickness, QString::number(dot.nThickness));
    m_grid->SetItemText(nRow, kColDeviation, QString::number(dot.nDeviation));
    m_grid->SetItemText(nRow, kColDiameter, QString::number(dot.nDiameter));
    m_grid->SetItemText(nRow, kColPosition, QString::number(dot.nPosition));
    m_grid->SetItemText(nRow, kColSpace, QString::number(dot.nSpace));

    // The plain cell colour tells the all-lines view from the single line view.
    const QColor grey = bMemberView ? kMemberViewColour : kLineViewColour;
    const int nDesign = DesignThickness(member, line);
    const int nLower = nDesign + GetLowerDeviation(member, center.stOptionInfo);
    // For a design of 200 with limits -10 and +15, a thickness under 190 takes kBelowColour and
    // one over 215 takes kAboveColour.
    const int nUpper = nDesign + GetUpperDeviation(member, center.stOptionInfo);
    QColor thickness = grey;
    if (dot.nThickness < nLower)
        thickness = kBelowColour;
    else if (dot.nThickness > nUpper)
        thickness = kAboveColour;
    for (int nCol = 0; nCol < kColumns; ++nCol)
        m_grid->SetItemFormat(nRow, nCol, Qt::AlignCenter);
    // Only the thickness cell is coloured by the window; the serial column keeps its default.
    m_grid->SetItemBkColour(nRow, kColThickness, thickness);
    for (int nCol = kColDeviation; nCol < kColumns; ++nCol)
        m_grid->SetItemBkColour(nRow, nCol, grey);
}

void CDataGrid::FillGrid(int nGJ, int nLine)
{
    CGJDataCenterRC* center = Center();
    // A missing file or a member index out of range empties the grid.
    if (!center || nGJ < 0 || nGJ >= static_cast<int>(center->vecGJData.size())) {
        Clear();
        return;
    }
    const St_GJData& member = center->vecGJData[static_cast<std::size_t>(nGJ)];
    // A refresh of the rows in sight keeps them in sight; another member or line starts at the top.
    const bool bSameView = m_nShownGJ == nGJ && m_nShownLine == nLine;
    // Saved before the rows are deleted, but restored only when the same member and line are shown
    // again.
    const St_GridView view = m_grid->SaveView();
    m_grid->DeleteAllItems();
    SetupGridColumns();
    // One row more than the dots, for the headings.
    m_grid->SetRowCount(ViewRowCount(member, nLine) + 1);
    for (int nRow = 1; nRow < m_grid->GetRowCount(); ++nRow) {
        const std::optional<St_DotRef> ref = MapRow(member, nLine, nRow);
        // Rows that map to no dot stay empty.
        if (ref)
            FillRow(*center, member, nRow, ref->nLine, ref->nDot, nLine < 0);
    }
    if (bSameView)
        m_grid->RestoreView(view);
    m_nShownGJ = nGJ;
    m_nShownLine = nLine;
    m_grid->update();
}

// Rewrites the rows in place after a change of dots, using the file's current member and line
// rather than what FillGrid last showed.
void CDataGrid::RefillRows(const St_GridView& view)
{
    CGJDataCenterRC* center = Center();
    const St_GJData* member = CurrentMember();
    if (!center || !member)
        return;
    const int nRows = ViewRowCount(*member, center->nCurLine) + 1;
    // The row count is changed only when it differs.
    if (m_grid->GetRowCount() != nRows)
        m_grid->SetRowCount(nRows);
    for (int nRow = 1; nRow < nRows; ++nRow) {
        const std::optional<St_DotRef> ref = MapRow(*member, center->nCurLine, nRow);
        if (ref)
            FillRow(*center, *member, nRow, ref->nLine, ref->nDot, center->nCurLine < 0);
    }
    m_grid->RestoreView(view);
    m_grid->update();
}

void CDataGrid::OnGridBeginEdit(int nRow, int nCol, bool* pbAllow)
{
    *pbAllow = nRow > 0 && (nCol == kColThickness || nCol == kColDiameter || nCol == kColPosition);
    // The position a Waveform dot leaves, also when the edit was opened by typing.
    if (*pbAllow && nCol == kColPosition)
        strOldPosition = m_grid->GetItemText(nRow, nCol);
}

std::optional<QString> CDataGrid::RefusalOf(const QString& strText)
{
    // For example "abc" is refused as not a number and "40000" as beyond the 16-bit range; nullopt
    // means the text is accepted.
    const std::string text = strText.toStdString();
    if (!IsPlainNumber(text))
        return tr("\"%1\" is not a number: the cell keeps its value.").arg(strText);
    const int nValue = PlainToInt(text);
    if (nValue < std::numeric_limits<std::int16_t>::min() || nValue > std::numeric_limits<std::int16_t>::max())
        return tr("%1 is out of range (%2 to %3): the cell keeps its value.")
            .arg(strText.trimmed())
            .arg(std::numeric_limits<std::int16_t>::min())
            .arg(std::numeric_limits<std::int16_t>::max());
    return std::nullopt;
}

bool CDataGrid::OnGridEndEdit(int nRow, int nCol)
{
    CGJDataCenterRC* center = Center();
    St_GJData* member = CurrentMember();
    // Without a file or member, the edit is accepted but stored nowhere.
    if (!center || !member)
        return true;
    const std::optional<St_DotRef> ref = MapRow(*member, center->nCurLine, nRow);
    if (!ref)
        return true;
    // A letter would be read as a 0 mm reading, a number beyond 16 bits would wrap.
    if (const std::optional<QString> refusal = RefusalOf(m_grid->GetItemText(nRow, nCol))) {
        emit statusMessage(*refusal);
        return false;
    }
    // The copy serves both RecordMemberEdit and the rollback when a waveform position is refused.
    const St_GJData before = *member;
    St_LineData& line = member->vecLines[static_cast<std::size_t>(ref->nLine)];
    St_PointData& dot = Dots(*member, line)[static_cast<std::size_t>(ref->nDot)];
    // All five cells are read back into the dot, not only the edited one.
    dot.nThickness = CellValue(*m_grid, nRow, kColThickness);
    dot.nDeviation = CellValue(*m_grid, nRow, kColDeviation);
    dot.nDiameter = CellValue(*m_grid, nRow, kColDiameter);
    dot.nPosition = CellValue(*m_grid, nRow, kColPosition);
    dot.nSpace = CellValue(*m_grid, nRow, kColSpace);

    if (IsWaveform(*member)) {
        // A wave dot marks the sample at half its position; the samples carry the signal.
        std::vector<St_PointData>& samples = line.vecPoints;
        auto sampleAt = [&samples](int nPosition) -> St_PointData* {
            // Position 37 gives sample 18; negative or too large positions give no sample.
            const int nIndex = nPosition / 2;
            return nIndex >= 0 && nIndex < static_cast<int>(samples.size())
                       ? &samples[static_cast<std::size_t>(nIndex)]
                       : nullptr;
        };
        if (nCol == kColThickness) {
            // A thickness edit is copied to the sample the dot marks.
            if (St_PointData* sample = sampleAt(dot.nPosition))
                sample->nThickness = dot.nThickness;
        } else if (nCol == kColPosition) {
            // The new position must not lie beyond the position of the last sample with a positive
            // signal.
            const auto lastSignal = std::find_if(samples.rbegin(), samples.rend(),
                                                 [](const St_PointData& sample) { return sample.nSignal > 0; });
            if (lastSignal == samples.rend() || lastSignal->nPosition < dot.nPosition) {
                m_prompts.Message(tr("There is no signal in this location! "), kAppTitle,
                                  EPromptButtons::Ok);
                // The dot stays where it was; nothing has changed.
                *member = before;
                return false;
            }
            // The sample at the old position, taken at begin edit or double click, loses its
            // thickness, so only the new sample carries it.
            if (St_PointData* old = sampleAt(PlainToInt(strOldPosition.toStdString())))
                old->nThickness = 0;
            if (St_PointData* sample = sampleAt(dot.nPosition)) {
                // The dot takes over the signal of the sample it now marks.
                dot.nSignal = sample->nSignal;
                sample->nThickness = dot.nThickness;
            }
        }
    }

    // Every member of the file is evaluated again, not only the edited one.
    for (St_GJData& each : center->vecGJData) {
        CalcDeviation(each);
        CalcQualifiedDots(*center, each);
    }
    RecordMemberEdit(m_workspace, nFileIndex, center->nCurGJ, before, tr("Edit data"));
    m_workspace.MarkModified();
    emit selectDataFile(nFileIndex);
    return true;
}

void CDataGrid::OnGridClick(int nRow, int nCol)
{
    const Qt::KeyboardModifiers modifiers = m_grid->GetClickModifiers();
    // Without Ctrl or Shift, on the heading row or past the last row, the list starts anew; the
    // clicked cell is still added.
    if (!(modifiers & (Qt::ControlModifier | Qt::ShiftModifier)) || nRow == 0 || nRow >= m_grid->GetRowCount())
        vecClickCells.clear();
    vecClickCells.emplace_back(nRow, nCol);
}

void CDataGrid::OnGridDblClick(int nRow, int nCol)
{
    if (nRow >= 1 && nRow < m_grid->GetRowCount() && nCol == kColPosition)
        strOldPosition = m_grid->GetItemText(nRow, nCol);
    emit selectCurrentItem();
}

void CDataGrid::AddDataCommands(QMenu& menu)
{
    menu.addAction(m_deleteData);
    menu.addAction(m_addData);
    menu.addAction(m_insertData);
}

void CDataGrid::OnGridRightClick(int nRow, int, const QPoint& globalPos)
{
    // The heading row gets no menu, but selectCurrentItem is emitted either way.
    if (nRow != 0) {
        QMenu menu(this);
        AddDataCommands(menu);
        runContextMenu(menu, globalPos);
    }
    emit selectCurrentItem();
}

void CDataGrid::EvaluateMember(CGJDataCenterRC& center, int nGJ)
{
    // Order: deviation, qualified dots, direction points of this member, then statistics over the
    // whole center.
    St_GJData& member = center.vecGJData[static_cast<std::size_t>(nGJ)];
    CalcDeviation(member);
    CalcQualifiedDots(center, member);
    BuildDirectionPoints(center, nGJ);
    CalcStatistics(center);
}

void CDataGrid::OnDeleteData()
{
    CGJDataCenterRC* center = Center();
    St_GJData* member = CurrentMember();
    if (!center || !member)
        return;
    if (m_prompts.Message(tr("Delete the selected data? "), NoticeCaption(), EPromptButtons::OkCancel) !=
        EPromptAnswer::Ok)
        return;
    // Several clicked cells give their rows; otherwise the focus row alone is deleted.
    const bool bSeveral = vecClickCells.size() > 1;
    std::vector<int> vecRows;
    if (bSeveral) {
        for (const auto& [nRow, nCol] : vecClickCells)
            vecRows.push_back(nRow);
        std::sort(vecRows.begin(), vecRows.end());
        // Sorted and made unique, so each row is deleted once, top to bottom, and the shift below
        // holds.
        vecRows.erase(std::unique(vecRows.begin(), vecRows.end()), vecRows.end());
    } else {
        vecRows.push_back(m_grid->GetFocusCell().nRow);
    }

    const St_GJData before = *member;
    const St_GridView view = m_grid->SaveView();
    // Rows already deleted move every later row up by one; rows that held no dot do not.
    std::vector<int> vecDeleted;
    for (const int nRow : vecRows) {
        // Rows 3 and 5 selected: once 3 is deleted, the old row 5 is now row 4.
        const int nNow = nRow - static_cast<int>(vecDeleted.size());
        const std::optional<St_DotRef> ref = MapRow(*member, center->nCurLine, nNow);
        if (!ref)
            continue;
        St_LineData& line = member->vecLines[static_cast<std::size_t>(ref->nLine)];
        std::vector<St_PointData>& dots = Dots(*member, line);
        const St_PointData erased = dots[static_cast<std::size_t>(ref->nDot)];
        dots.erase(dots.begin() + ref->nDot);
        if (IsWaveform(*member)) {
            --line.nWaveValue;
            // The sample at half the deleted dot's position loses its thickness, as in a position
            // edit.
            const int nIndex = erased.nPosition / 2;
            if (nIndex >= 0 && nIndex < static_cast<int>(line.vecPoints.size()))
                line.vecPoints[static_cast<std::size_t>(nIndex)].nThickness = 0;
        }
        // The line's point count and its direction's record count shrink with each deleted dot.
        --line.nPointNum;
        if (std::int16_t* pnRecordDots = RecordDots(*member, line))
            --*pnRecordDots;
        vecDeleted.push_back(nNow);
    }
    for (auto it = vecDeleted.rbegin(); it != vecDeleted.rend(); ++it)
        m_grid->DeleteRow(*it);

    // Only the current member is evaluated again here.
    EvaluateMember(*center, center->nCurGJ);
    // Later rows are renumbered, and their spacing and deviation may have changed.
    RefillRows(view);
    // Recorded and marked modified only when some row held a dot.
    if (!vecDeleted.empty()) {
        RecordMemberEdit(m_workspace, nFileIndex, center->nCurGJ, before, tr("Delete data"));
        m_workspace.MarkModified();
    }
    emit refreshGraph(nFileIndex);
    if (bSeveral)
        vecClickCells.clear();
}

void CDataGrid::RunDataRows(EDataRowsMode eMode)
{
    if (!CurrentMember())
        return;
    const int nFocusRow = m_grid->GetFocusCell().nRow;
    std::vector<int> vecRows;
    // Two or more clicked cells count as a selection of several rows.
    const bool bSeveral = vecClickCells.size() >= 2;
    if (bSeveral) {
        for (const auto& [nRow, nCol] : vecClickCells)
            vecRows.push_back(nRow);
        std::sort(vecRows.begin(), vecRows.end());
        vecRows.erase(std::unique(vecRows.begin(), vecRows.end()), vecRows.end());
    }
    const std::optional<int> nRows = runDataRowsDialog(eMode);
    // No row count from the dialog leaves everything unchanged.
    if (!nRows)
        return;
    ApplyDataRows(eMode, nFocusRow, vecRows, *nRows);
    if (bSeveral)
        vecClickCells.clear();
}

void CDataGrid::ApplyDataRows(EDataRowsMode eMode, int nFocusRow, const std::vector<int>& vecRows, int nRows)
{
    CGJDataCenterRC* center = Center();
    St_GJData* member = CurrentMember();
    if (!center || !member)
        return;
    const int nGJ = center->nCurGJ;
    const int nView = center->nCurLine;
    // Insert anchors on the first selected row and Add on the last; without several rows the focus
    // row is the anchor.
    const int nAnchor = vecRows.empty() ? nFocusRow : (eMode == EDataRowsMode::Insert ? vecRows.front() : vecRows.back());

    std::optional<St_DotRef> target = MapRow(*member, nView, nAnchor);
    // For a grid scan, Add moves the target to the last Y line; Add appends, so the dot index 0 is
    // not used.
    if (member->nDetectType == DETECT_GRID && eMode == EDataRowsMode::Add) {
        // A grid scan's extra dots always close its last Y line.
        for (int i = static_cast<int>(member->vecLines.size()) - 1; i >= 0; --i) {
            if (IsYLine(member->vecLines[static_cast<std::size_t>(i)])) {
                target = St_DotRef{i, 0};
                break;
            }
        }
    }

    const St_GJData before = *member;
    const St_GridView view = m_grid->SaveView();
    // A count of zero skips the prompt and only evaluates and refreshes.
    if (nRows > 0 && !target) {
        m_prompts.Message(tr("Please select a data row first! "), NoticeCaption(), EPromptButtons::Ok);
        return;
    }
    int nGraphLine = target ? target->nLine : nView;
    if (nRows > 0) {
        St_LineData& line = member->vecLines[static_cast<std::size_t>(target->nLine)];
        std::vector<St_PointData>& dots = Dots(*member, line);
        const int nOldDots = static_cast<int>(dots.size());
        // Where the new rows go in the current view: before the anchor, or after the target line.
        int nFirstRow = -1;
        if (eMode == EDataRowsMode::Insert) {
            // Inserted rows go before the anchor's dot and take the anchor's grid row.
            dots.insert(dots.begin() + target->nDot, static_cast<std::size_t>(nRows), St_PointData{});
            nFirstRow = nAnchor;
        } else {
            dots.insert(dots.end(), static_cast<std::size_t>(nRows), St_PointData{});
            if (nView < 0) {
                // In the all-lines view, new rows follow the dots of earlier lines and the target
                // line's old dots: 3 earlier dots and 2 old ones give row 6.
                int nBefore = 0;
                for (int i = 0; i < target->nLine; ++i)
                    nBefore += static_cast<int>(Dots(*member, member->vecLines[static_cast<std::size_t>(i)]).size());
                nFirstRow = nBefore + nOldDots + 1;
            } else if (nView == target->nLine) {
                // A view of another line gets no new grid rows, as nFirstRow stays -1.
                nFirstRow = nOldDots + 1;
            }
        }
        // Point and record counts grow by the rows added, narrowed to 16 bits.
        line.nPointNum = static_cast<std::int16_t>(line.nPointNum + nRows);
        if (std::int16_t* pnRecordDots = RecordDots(*member, line))
            *pnRecordDots = static_cast<std::int16_t>(*pnRecordDots + nRows);
        if (!member->vecLines.empty())
            ++member->vecLines.front().nWaveValue;
        if (nFirstRow > 0)
            for (int i = 0; i < nRows; ++i)
                m_grid->InsertRow(nFirstRow);
    }

    EvaluateMember(*center, nGJ);
    RefillRows(view);
    // Recorded only when the member compares unequal to its copy.
    if (!(*member == before)) {
        RecordMemberEdit(m_workspace, nFileIndex, nGJ, before,
                         eMode == EDataRowsMode::Insert ? tr("Insert data") : tr("Add data"));
        m_workspace.MarkModified();
    }
    // The graph shows the target line, or the viewed line when there is no target.
    emit showMemberInGraph(nFileIndex, nGJ, nGraphLine);
}

}  // namespace ferrolens
