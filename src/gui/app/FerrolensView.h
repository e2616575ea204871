#pragma once

#include <QWidget>

namespace ferrolens {

class CWorkspace;
class RcWaveWindowWnd;

// The main view: holds the graph window and keeps it filling the whole area.
class CFerrolensView : public QWidget {
    Q_OBJECT
public:
    explicit CFerrolensView(CWorkspace& workspace, QWidget* parent = nullptr);

    RcWaveWindowWnd& GraphWindow() { return *m_graph; }

private:
    RcWaveWindowWnd* m_graph;  // owned by the view as its child
};

}  // namespace ferrolens
