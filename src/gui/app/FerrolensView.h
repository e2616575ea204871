#pragma once

#include <QWidget>

class QTabWidget;

namespace ferrolens {

class CDistributionView;
class CWorkspace;
class RcWaveWindowWnd;

// The main view: pages over the whole area for the member the graph window shows: its chart,
// and the distribution of its cover.
class CFerrolensView : public QWidget {
    Q_OBJECT
public:
    explicit CFerrolensView(CWorkspace& workspace, QWidget* parent = nullptr);

    RcWaveWindowWnd& GraphWindow() { return *m_graph; }
    CDistributionView& Distribution() { return *m_distribution; }
    QTabWidget* Pages() const { return m_pages; }

private:
    QTabWidget* m_pages;
    RcWaveWindowWnd* m_graph;  // the pages and the graph window are children of the view
    CDistributionView* m_distribution;
};

}  // namespace ferrolens
