#include "app/FerrolensView.h"

#include "graph/DistributionView.h"
#include "graph/RcWaveWindowWnd.h"

#include <QAction>
#include <QActionGroup>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ferrolens {

CFerrolensView::CFerrolensView(CWorkspace& workspace, QWidget* parent)
    : QWidget(parent), m_pages(new QTabWidget(this)), m_pageActions(new QActionGroup(this)),
      m_graph(new RcWaveWindowWnd(workspace)), m_distribution(new CDistributionView(workspace))
{
    m_pages->setDocumentMode(true);
    m_pages->setTabPosition(QTabWidget::South);
    AddPage(m_graph, tr("Chart"), tr("&Chart"), "actionPageChart");
    AddPage(m_distribution, tr("Distribution"), tr("&Distribution"), "actionPageDistribution");
    connect(m_pages, &QTabWidget::currentChanged, this, [this](int nPage) {
        if (QAction* action = m_pageActions->actions().value(nPage))
            action->setChecked(true);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pages);
    connect(m_graph, &RcWaveWindowWnd::memberShown, m_distribution, &CDistributionView::ShowMember);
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

QList<QAction*> CFerrolensView::PageActions() const
{
    return m_pageActions->actions();
}

}  // namespace ferrolens
