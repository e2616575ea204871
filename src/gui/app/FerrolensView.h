#pragma once

#include "app/Workspace.h"

#include <QList>
#include <QWidget>

class QAction;
class QActionGroup;
class QTabWidget;

namespace ferrolens {

class CCoverMapView;
class CDistributionView;
class CWorkspace;
class RcWaveWindowWnd;

// The main view: pages over the whole area for the member the graph window shows: its chart,
// the distribution of its cover and, for a grid member, the map of its bars.
class CFerrolensView : public QWidget {
    Q_OBJECT
public:
    explicit CFerrolensView(CWorkspace& workspace, QWidget* parent = nullptr);

    RcWaveWindowWnd& GraphWindow() { return *m_graph; }
    CDistributionView& Distribution() { return *m_distribution; }
    CCoverMapView& CoverMap() { return *m_coverMap; }
    QTabWidget* Pages() const { return m_pages; }
    // One checkable action per page (Ctrl+1, Ctrl+2, ...) for the View menu.
    QList<QAction*> PageActions() const;

private:
    void AddPage(QWidget* page, const QString& title, const QString& actionText, const char* actionName);
    void ShowCoverMap(int nFileIndex, int nGJIndex);

    QTabWidget* m_pages;
    QActionGroup* m_pageActions;
    RcWaveWindowWnd* m_graph;  // the pages and the graph window are children of the view
    CDistributionView* m_distribution;
    CCoverMapView* m_coverMap;
    CWorkspace& m_workspace;
    St_ShownMember m_mapMember;  // to keep the map's zoom when the same member is shown again
};

}  // namespace ferrolens
