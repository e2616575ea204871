#pragma once

#include <QList>
#include <QWidget>

class QAction;
class QActionGroup;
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
    // One checkable action per page (Ctrl+1, Ctrl+2, ...) for the View menu.
    QList<QAction*> PageActions() const;

private:
    void AddPage(QWidget* page, const QString& title, const QString& actionText, const char* actionName);

    QTabWidget* m_pages;
    QActionGroup* m_pageActions;
    RcWaveWindowWnd* m_graph;  // the pages and the graph window are children of the view
    CDistributionView* m_distribution;
};

}  // namespace ferrolens
