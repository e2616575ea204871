#pragma once

#include <QDockWidget>

namespace ferrolens {

class CRcPaneDlg;

// The dockable pane "Folders" that holds the control panel, at the left or right side.
class CFolderBar : public QDockWidget {
    Q_OBJECT
public:
    CFolderBar(CRcPaneDlg* panel, QWidget* parent = nullptr);
};

}  // namespace ferrolens
