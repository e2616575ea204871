/*
 * Shows a histogram of cover thicknesses for the member the workspace points at, either one
 * direction of that member or its whole class across all open files, with eight figures below the
 * chart. ShowMember records the member and line, picks X or Y when either changes, and marks the
 * view stale. Rebuild then runs at once if the view is visible, or later from showEvent. Rebuild
 * builds a cover sample for the chosen scope, passes its histogram and windows to the chart, and
 * fills the figure labels from the sample's description. The combo's index is cast straight to
 * EScope, so the item order must match the enum's values.
 */
#include "graph/DistributionView.h"

#include "analysis/LotPresentation.h"
#include "app/Workspace.h"
#include "charts/ChartSelection.h"
#include "graph/HistogramChart.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace ferrolens {
namespace {

QString ClassText(EMemberClass eClass)
{
    return QString::fromStdString(LotClassText(eClass));
}

QString Decimal(double fValue, int nDecimals)
{
    return QString::number(fValue, 'f', nDecimals);
}

}  // namespace

CDistributionView::CDistributionView(CWorkspace& workspace, QWidget* parent)
    : QWidget(parent), m_workspace(workspace), m_scope(new QComboBox(this)), m_chart(new CHistogramChart(this)),
      m_figuresPanel(new QWidget(this))
{
    m_scope->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_scope->addItem(tr("X direction"));
    m_scope->addItem(tr("Y direction"));
    m_scope->addItem(tr("Class"));
    auto* scopeLabel = new QLabel(tr("&Show:"), this);
    scopeLabel->setBuddy(m_scope);
    auto* scopeRow = new QHBoxLayout;
    scopeRow->addWidget(scopeLabel);
    scopeRow->addWidget(m_scope);
    scopeRow->addStretch(1);

    // A grid rather than one wrapped line: Chinese text may break anywhere, even inside a figure.
    auto* figures = new QGridLayout(m_figuresPanel);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->setHorizontalSpacing(24);
    // Eight labels, four to a row: i / 4 gives the row and i % 4 the column, so i = 5 lands in row
    // 1, column 1. Rebuild fills them from an array of exactly eight texts.
    constexpr int kFigures = 8;
    for (int i = 0; i < kFigures; ++i) {
        auto* label = new QLabel(m_figuresPanel);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        figures->addWidget(label, i / 4, i % 4);
        m_figureLabels.push_back(label);
    }
    m_figuresPanel->setToolTip(tr("The 5 % quantile (the characteristic cover) interpolates linearly between the "
                                  "sorted thicknesses at 0.05 x (points - 1)."));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 6);
    layout->addLayout(scopeRow);
    layout->addWidget(m_chart, 1);
    layout->addWidget(m_figuresPanel);

    // Auto-fill paints the Window role, so a white Window colour puts white behind both the chart
    // and the figures.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    // activated fires only on a user's choice, not on setCurrentIndex, so ShowMember and SetScope
    // must trigger rebuilding themselves.
    connect(m_scope, &QComboBox::activated, this, [this] { Rebuild(); });
}

CDistributionView::EScope CDistributionView::Scope() const
{
    return static_cast<EScope>(m_scope->currentIndex());
}

void CDistributionView::SetScope(EScope eScope)
{
    m_scope->setCurrentIndex(eScope);
    Rebuild();
}

void CDistributionView::ShowMember(int nFileIndex, int nGJIndex, int nLineIndex)
{
    const St_GJData* member = m_workspace.MemberAt(nFileIndex, nGJIndex);
    // With no member the number is empty; comparing file, index and number treats a different
    // member in the same slot as another member.
    const St_ShownMember shown{nFileIndex, nGJIndex, member ? member->strGJNum : std::string()};
    // A refresh of the same member and line (after an edit) keeps the direction the user chose.
    const bool bOther = !(shown == m_shown) || nLineIndex != m_nLineIndex;
    m_shown = shown;
    m_nLineIndex = nLineIndex;
    // A Class scope is left alone. Otherwise the direction follows the plotted dots of the line,
    // and anything but 'Y' selects X.
    if (member && bOther && Scope() != ScopeClass) {
        St_ChartOptions options;
        options.nLineIndex = nLineIndex;
        m_scope->setCurrentIndex(PlottedDotsOf(*member, options).cDirection == 'Y' ? ScopeY : ScopeX);
    }
    // Rebuilding is deferred while hidden; the stale flag lets showEvent catch up.
    m_bStale = true;
    if (isVisible())
        Rebuild();
}

void CDistributionView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_bStale)
        Rebuild();
}

// Blank labels are skipped, so this is empty when the sample had no points.
QString CDistributionView::FiguresText() const
{
    QStringList texts;
    for (const QLabel* label : m_figureLabels)
        if (!label->text().isEmpty())
            texts << label->text();
    return texts.join(QStringLiteral("  "));
}

void CDistributionView::Rebuild()
{
    // Cleared first, so a later ShowMember while hidden marks the view stale again.
    m_bStale = false;
    St_HistogramPlot plot;
    const CGJDataCenterRC* center = nullptr;
    // center is read only on the branches where a member was found.
    const St_GJData* member = m_workspace.MemberAt(m_shown.nFileIndex, m_shown.nGJIndex, &center);
    const EMemberClass eClass = member ? MemberClassOf(member->nGJType) : EMemberClass::Other;
    // The Class item is renamed on every rebuild to the current member's class, or Other when none
    // is shown.
    m_scope->setItemText(ScopeClass, tr("Class: %1 (all open files)").arg(ClassText(eClass)));
    m_scope->setEnabled(member != nullptr);
    CCoverSample sample;
    if (!member) {
        plot.strEmpty = tr("No member shown");
    } else {
        const QString name = QString::fromStdString(MemberDisplayName(*member));
        if (Scope() == ScopeClass) {
            sample = ClassCoverSample(*center, eClass);
            const std::size_t nMembers = sample.MemberCount();
            plot.strTitle = nMembers == 1 ? tr("%1 of all open files: 1 member").arg(ClassText(eClass))
                                          : tr("%1 of all open files: %2 members").arg(ClassText(eClass)).arg(nMembers);
            plot.strEmpty = tr("No readings in this class");
        } else {
            const bool bX = Scope() == ScopeX;
            sample = DirectionCoverSample(*member, bX, center->stOptionInfo);
            const QString direction = bX ? tr("X direction") : tr("Y direction");
            // Without a window the title names only the member and direction; otherwise it uses
            // the first window's design, low and high values.
            if (sample.Windows().empty()) {
                plot.strTitle = tr("%1, %2").arg(name, direction);
            } else {
                const St_CoverWindow& window = sample.Windows().front();
                plot.strTitle = tr("%1, %2: design %3 mm, window %4 to %5 mm")
                                    .arg(name, direction)
                                    .arg(window.nDesign)
                                    .arg(window.nLow)
                                    .arg(window.nHigh);
            }
            plot.strEmpty = bX ? tr("No readings in the X direction") : tr("No readings in the Y direction");
        }
    }
    // With no member the sample stays default-constructed, so the chart shows strEmpty instead.
    plot.histogram = MakeCoverHistogram(sample);
    plot.windows = sample.Windows();
    m_chart->SetPlot(std::move(plot));

    m_figures = sample.Describe();
    for (QLabel* label : m_figureLabels)
        label->clear();
    // The labels are cleared first, so an empty sample leaves all eight blank.
    if (m_figures.nPoints == 0)
        return;
    const QString texts[] = {
        tr("%1 points").arg(m_figures.nPoints),
        tr("mean %1 mm").arg(Decimal(m_figures.fMean, 1)),
        tr("standard deviation %1 mm").arg(Decimal(m_figures.fStdDev, 2)),
        tr("5 % quantile %1 mm").arg(Decimal(m_figures.fQuantile5, 1)),
        tr("minimum %1 mm").arg(m_figures.nMin),
        tr("maximum %1 mm").arg(m_figures.nMax),
        tr("below the window %1 %").arg(Decimal(m_figures.fShareBelow, 1)),
        tr("above %1 %").arg(Decimal(m_figures.fShareAbove, 1)),
    };
    // This assumes one text per label; both counts are eight.
    for (std::size_t i = 0; i < m_figureLabels.size(); ++i)
        m_figureLabels[i]->setText(texts[i]);
}

}  // namespace ferrolens
