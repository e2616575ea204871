#include "app/FerrolensView.h"

#include "graph/RcWaveWindowWnd.h"

#include <QVBoxLayout>

namespace ferrolens {

CFerrolensView::CFerrolensView(CWorkspace& workspace, QWidget* parent)
    : QWidget(parent), m_graph(new RcWaveWindowWnd(workspace, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_graph);
}

}  // namespace ferrolens
