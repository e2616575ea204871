/*
 * Builds the main view as bottom tabs for the chart, the cover distribution and the cover map,
 * with one checkable action per page kept in step with the current tab. The graph window's
 * memberShown signal drives the other two pages. The distribution view gets the member indices
 * directly. The cover map looks the member up in the workspace and keeps its zoom when the same
 * member is shown again.
 */
#include "app/FerrolensView.h"

#include "app/Workspace.h"
#include "graph/CoverMapView.h"
#include "graph/DistributionView.h"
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
    AddPage(m_graph, tr("Chart"), tr("C&hart"), "actionPageChart");
    AddPage(m_distribution, tr("Distribution"), tr("&Distribution"), "actionPageDistribution");
    AddPage(m_coverMap, tr("Cover map"), tr("Cover &Map"), "actionPageCoverMap");
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int nPage) {
        // Actions are added in tab order, so index nPage names the same page; value() gives null
        // past the end.
        if (QAction* action = m_pageActions->actions().value(nPage))
            action->setChecked(true);
        // The chosen page takes the keys (the map zooms and pans with them).
        if (QWidget* page = m_pages->widget(nPage))
            page->setFocus();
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
    // Only the page that is current when added starts checked, which here is the first one.
    action->setChecked(nPage == m_pages->currentIndex());
    // The tab index picks the key: page 0 gets Ctrl+1, page 2 gets Ctrl+3.
    action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_1 + nPage)));
    connect(action, &QAction::triggered, this, [this, page] { m_pages->setCurrentWidget(page); });
}

void CFerrolensView::ShowCoverMap(int nFileIndex, int nGJIndex)
{
    const CGJDataCenterRC* center = nullptr;
    const St_GJData* member = m_workspace.MemberAt(nFileIndex, nGJIndex, &center);
    if (!member) {
        // Forgetting the last member makes the next member shown start from the whole-scan view.
        m_coverMap->Clear();
        m_mapMember = {};
        return;
    }
    // Another type of member gets the page's message, so browsing the tree never moves the
    // user off the page. The same member shown again (an edit) keeps zoom and place.
    const St_ShownMember shown{nFileIndex, nGJIndex, member->strGJNum};
    // Keep is chosen only when the file index, member index and member number all equal those last
    // shown.
    m_coverMap->ShowMember(*member, center->stOptionInfo,
                           shown == m_mapMember ? CCoverMapView::EView::Keep : CCoverMapView::EView::WholeScan);
    m_mapMember = shown;
}

QList<QAction*> CFerrolensView::PageActions() const
{
    return m_pageActions->actions();
}

}  // namespace ferrolens
