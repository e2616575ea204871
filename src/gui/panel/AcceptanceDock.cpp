/*
 * Builds a dock that judges lot acceptance over the workspace's shared data center and shows it in
 * three parts: a table with one row per member class, a note for lots judged Resample, and a tree
 * of the selected class's members with their points outside the allowed window. The constructor
 * places the table and note above the tree in a vertical splitter and calls Refresh once. Refresh
 * judges the lot again, rewrites every row with signals blocked, selects the earlier row again and
 * then calls ShowClassMembers itself. ShowClassMembers rebuilds the tree from the center's members
 * on each selection change, not from the stored lot.
 */
#include "panel/AcceptanceDock.h"

#include "analysis/CoverPlace.h"
#include "analysis/LotPresentation.h"
#include "app/Workspace.h"
#include "evaluation/Evaluation.h"
#include "render/QtChartSurface.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QTableWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdint>

namespace ferrolens {
namespace {

QString Text(const std::string& text)
{
    // fromStdString reads the bytes as UTF-8.
    return QString::fromStdString(text);
}

QTableWidgetItem* NumberItem(const QString& text)
{
    // Numeric columns are right-aligned; the table takes ownership of the item once setItem is
    // called.
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

CAcceptanceDock::CAcceptanceDock(CWorkspace& workspace, QWidget* parent)
    : QDockWidget(tr("Acceptance"), parent), m_workspace(workspace)
{
    setObjectName(QStringLiteral("AcceptanceDock"));

    // The row count is fixed at the class count: Refresh writes lot i into row i, and
    // ShowClassMembers casts a row number back to EMemberClass, so row order must follow the class
    // enum.
    m_classes = new QTableWidget(static_cast<int>(kMemberClassCount), ColumnCount);
    m_classes->setObjectName(QStringLiteral("acceptanceClasses"));
    // The labels must stay in EColumn order, since Refresh places its items by those column
    // indexes.
    m_classes->setHorizontalHeaderLabels(
        {Text(LotColumnText(ELotColumn::Class)), Text(LotColumnText(ELotColumn::Verdict)),
         Text(LotColumnText(ELotColumn::Members)), Text(LotColumnText(ELotColumn::Points)),
         Text(LotColumnText(ELotColumn::Inside)), Text(LotColumnText(ELotColumn::PassRate)),
         Text(LotColumnText(ELotColumn::Beyond))});
    m_classes->verticalHeader()->hide();
    m_classes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_classes->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With single row selection, the first selected item gives the one selected class.
    m_classes->setSelectionMode(QAbstractItemView::SingleSelection);
    m_classes->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);

    m_note = new QLabel;
    m_note->setObjectName(QStringLiteral("resampleNote"));
    m_note->setWordWrap(true);
    // Stays hidden until Refresh finds a lot with the Resample verdict.
    m_note->hide();

    m_members = new QTreeWidget;
    m_members->setObjectName(QStringLiteral("acceptanceMembers"));
    m_members->setHeaderLabels({tr("Member"), tr("Direction"), tr("Dot"), tr("Thickness"), tr("Allowed window")});
    m_members->setRootIsDecorated(true);

    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(m_classes);
    topLayout->addWidget(m_note);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(top);
    split->addWidget(m_members);
    setWidget(split);

    // Every selection change clears and rebuilds the member tree.
    connect(m_classes, &QTableWidget::itemSelectionChanged, this, [this] { ShowClassMembers(); });
    // Fills the table at once, so the dock is not empty before the workspace asks for a refresh.
    Refresh();
}

namespace {

// The selected class row, or -1: the current cell alone does not count once the selection is cleared.
int SelectedRow(const QTableWidget& table)
{
    const QList<QTableWidgetItem*> items = table.selectedItems();
    return items.isEmpty() ? -1 : items.front()->row();
}

}  // namespace

void CAcceptanceDock::Refresh()
{
    // Read before the rows are rewritten, so the same class can be selected again afterwards.
    const int nSelected = SelectedRow(*m_classes);
    // Every entry of the list refers to the shared center, which holds the members of all open files.
    const bool bOpen = !m_workspace.DataCenterList.empty() && m_workspace.HasSharedDataCenter();
    // With no file open or no shared center, the empty acceptance is shown instead of a judgement.
    m_lots = bOpen ? JudgeLotAcceptance(m_workspace.GetSharedDataCenter()) : EmptyLotAcceptance();

    // Blocks itemSelectionChanged while rows are rewritten and selected again, so the tree is
    // built once at the end and not on each change.
    const QSignalBlocker blocker(m_classes);
    QStringList notes;
    // Row i shows lot i; the table holds kMemberClassCount rows, so each lot is expected to match
    // one class row.
    for (std::size_t i = 0; i < m_lots.size(); ++i) {
        const St_LotClass& lot = m_lots[i];
        const int nRow = static_cast<int>(i);
        m_classes->setItem(nRow, ColClass, new QTableWidgetItem(Text(LotClassText(lot.eClass))));
        m_classes->setItem(nRow, ColMembers, NumberItem(QString::number(lot.nMembers)));
        m_classes->setItem(nRow, ColPoints, NumberItem(QString::number(lot.nPoints)));
        m_classes->setItem(nRow, ColInside, NumberItem(QString::number(lot.nInside)));
        m_classes->setItem(nRow, ColRate, NumberItem(Text(LotPassRateText(lot))));
        m_classes->setItem(nRow, ColBeyond, NumberItem(QString::number(lot.BeyondCount())));
        auto* verdict = new QTableWidgetItem(Text(LotVerdictText(lot.eVerdict)));
        // The verdict enum is kept as an int under UserRole, so readers of the table need not
        // parse the translated text.
        verdict->setData(Qt::UserRole, static_cast<int>(lot.eVerdict));
        verdict->setBackground(ToQColor(LotVerdictColor(lot.eVerdict)));
        // Black text keeps the verdict readable on its colour whatever the palette.
        verdict->setForeground(QColor(Qt::black));
        m_classes->setItem(nRow, ColVerdict, verdict);
        // Each Resample lot adds one line: two such classes give a two-line note.
        if (lot.eVerdict == ELotVerdict::Resample)
            notes << Text(LotResampleText(lot));
    }
    m_note->setText(notes.join(QLatin1Char('\n')));
    m_note->setVisible(!notes.isEmpty());
    // A row of -1 means nothing was selected, and the table stays without a selection.
    if (nSelected >= 0)
        m_classes->selectRow(nSelected);
    // Called directly because the blocker held back the selection signal.
    ShowClassMembers();
}

void CAcceptanceDock::ShowClassMembers()
{
    // Cleared first, so every early return below leaves an empty tree.
    m_members->clear();
    const int nRow = SelectedRow(*m_classes);
    if (nRow < 0 || nRow >= static_cast<int>(kMemberClassCount) || m_workspace.DataCenterList.empty() ||
        !m_workspace.HasSharedDataCenter())
        return;
    // The row number is the class enum value, as the table rows follow the enum.
    const EMemberClass eClass = static_cast<EMemberClass>(nRow);
    const CGJDataCenterRC& center = m_workspace.GetSharedDataCenter();
    for (const St_GJData& member : center.vecGJData) {
        // Skips members of other classes and members with no points in either direction.
        if (MemberClassOf(member.nGJType) != eClass || (member.vecXPoints.empty() && member.vecYPoints.empty()))
            continue;
        // The limits depend on the member and the option settings, and both directions share them.
        const int nLower = GetLowerDeviation(member, center.stOptionInfo);
        const int nUpper = GetUpperDeviation(member, center.stOptionInfo);
        auto* memberItem = new QTreeWidgetItem(m_members, {QString::fromStdString(MemberDisplayName(member))});
        // Shared by the X and Y passes, so the member row counts both directions.
        std::size_t nOutside = 0;
        const auto addDirection = [&](const std::vector<St_PointData>& dots, int nDesign, const QString& direction) {
            // In 64 bits, as the judgement works: deviations from the settings may reach the ends of int.
            const std::int64_t nLowest = std::int64_t{nDesign} + nLower;
            // For example a design of 200 with limits -10 and +15 gives a window of 190 to 215 mm.
            const std::int64_t nHighest = std::int64_t{nDesign} + nUpper;
            const St_BeyondLimits beyond(nDesign, nLower, nUpper);
            const QString window = tr("%1 to %2 mm").arg(nLowest).arg(nHighest);
            // The Dot column numbers points from 1 within their direction.
            for (std::size_t i = 0; i < dots.size(); ++i) {
                const int nThickness = dots[i].nThickness;
                // Only points not Within the window get a row of their own.
                if (CoverPlaceOf(nThickness, nLowest, nHighest) == ECoverPlace::Within)
                    continue;
                ++nOutside;
                auto* dot = new QTreeWidgetItem(memberItem, {QString(), direction, QString::number(i + 1),
                                                             QString::number(nThickness), window});
                // As the judgement counts it: beyond 1.5 times the deviation rejects the lot.
                if (beyond.Where(nThickness) != EBeyondWindow::No) {
                    // Column 3 is Thickness.
                    dot->setForeground(3, QColor(0xc0, 0x00, 0x00));
                    dot->setToolTip(3, tr("Beyond 1.5 times the allowed deviation"));
                }
            }
        };
        addDirection(member.vecXPoints, member.stResultX.nDesignThickness, QStringLiteral("X"));
        addDirection(member.vecYPoints, member.stResultY.nDesignThickness, QStringLiteral("Y"));
        // Column 4 of the member row sums up its outside points; %n picks the plural form.
        memberItem->setText(4, nOutside == 0 ? tr("all points inside") : tr("%n point(s) outside", nullptr,
                                                                            static_cast<int>(nOutside)));
    }
    // Expanded so each outside point can be seen without opening its member.
    m_members->expandAll();
    for (int i = 0; i < m_members->columnCount(); ++i)
        m_members->resizeColumnToContents(i);
}

}  // namespace ferrolens
