#include "app/FerrolensView.h"

#include "app/Workspace.h"
#include "graph/CoverMapView.h"
#include "graph/DistributionView.h"
#include "model/GJCodes.h"
#include "graph/RcWaveWindowWnd.h"

#include <QAction>
#include <QActionGroup>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ferrolens {

CFerrolensView::CFerrolensView(CWorkspace& workspace, QWidget* parent)
    : QWidget(parent), m_pages(new QTabWidget(this)), m_pageActions(new QActionGroup(this)),
      m_graph(new RcWaveWindowWnd(workspace)), m_distribution(new CDistributionView(workspace)),
      m_coverMap(new CCoverMapView), m_workspace(workspace)
{
    m_pages->setDocumentMode(true);
    m_pages->setTabPosition(QTabWidget::South);
    AddPage(m_graph, tr("Chart"), tr("&Chart"), "actionPageChart");
    AddPage(m_distribution, tr("Distribution"), tr("&Distribution"), "actionPageDistribution");
    AddPage(m_coverMap, tr("Cover map"), tr("Cover &Map"), "actionPageCoverMap");
    ShowCoverMap(-1, -1);
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int nPage) {
        if (QAction* action = m_pageActions->actions().value(nPage))
            action->setChecked(true);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pages);
    connect(m_graph, &RcWaveWindowWnd::memberShown, m_distribution, &CDistributionView::ShowMember);
    connect(m_graph, &RcWaveWindowWnd::memberShown, this, [this](int nFileIndex, int nGJIndex, int) {
        ShowCoverMap(nFileIndex, nGJIndex);
    });
}

void CFerrolensView::AddPage(QWidget* page, const QString& title, const QString& actionText, const char* actionName)
{
    const int nPage = m_pages->addTab(page, title);
    auto* action = new QAction(actionText, m_pageActions);
    action->setObjectName(QString::fromLatin1(actionName));
    action->setCheckable(true);
    action->setChecked(nPage == m_pages->currentIndex());
    action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + nPage)));
    connect(action, &QAction::triggered, this, [this, page] { m_pages->setCurrentWidget(page); });
}

void CFerrolensView::ShowCoverMap(int nFileIndex, int nGJIndex)
{
    const St_GJData* member = nullptr;
    const CGJDataCenterRC* center = nullptr;
    if (nFileIndex >= 0 && nFileIndex < static_cast<int>(m_workspace.DataCenterList.size())) {
        center = m_workspace.DataCenterList[static_cast<std::size_t>(nFileIndex)];
        if (center && nGJIndex >= 0 && nGJIndex < static_cast<int>(center->vecGJData.size()))
            member = &center->vecGJData[static_cast<std::size_t>(nGJIndex)];
    }
    const bool bGrid = member && member->nDetectType == DETECT_GRID;
    if (bGrid) {
        const bool bSame = nFileIndex == m_nMapFile && nGJIndex == m_nMapMember;
        m_coverMap->ShowMember(*member, center->stOptionInfo,
                               bSame ? CCoverMapView::EView::Keep : CCoverMapView::EView::WholeScan);
        m_nMapFile = nFileIndex;
        m_nMapMember = nGJIndex;
    } else {
        m_coverMap->Clear();
        m_nMapFile = -1;
        m_nMapMember = -1;
        // Away from a grid member the page has nothing to map: back to the chart.
        if (m_pages->currentWidget() == m_coverMap)
            m_pages->setCurrentWidget(m_graph);
    }
    const int nPage = m_pages->indexOf(m_coverMap);
    m_pages->setTabEnabled(nPage, bGrid);
    m_pageActions->actions().value(nPage)->setEnabled(bGrid);
}

QList<QAction*> CFerrolensView::PageActions() const
{
    return m_pageActions->actions();
}

}  // namespace ferrolens
