#include "app/FerrolensView.h"

#include "graph/DistributionView.h"
#include "graph/RcWaveWindowWnd.h"

#include <QTabWidget>
#include <QVBoxLayout>

namespace ferrolens {

CFerrolensView::CFerrolensView(CWorkspace& workspace, QWidget* parent)
    : QWidget(parent), m_pages(new QTabWidget(this)), m_graph(new RcWaveWindowWnd(workspace)),
      m_distribution(new CDistributionView(workspace))
{
    m_pages->setDocumentMode(true);
    m_pages->setTabPosition(QTabWidget::South);
    m_pages->addTab(m_graph, tr("Chart"));
    m_pages->addTab(m_distribution, tr("Distribution"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pages);
    connect(m_graph, &RcWaveWindowWnd::memberShown, m_distribution, &CDistributionView::ShowMember);
}

}  // namespace ferrolens
