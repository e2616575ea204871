/*
 * Builds the dockable "Folders" pane around the control panel. Its object name lets the saved
 * window state restore where it is docked.
 */
#include "app/FolderBar.h"

#include "panel/RcPaneDlg.h"

namespace ferrolens {

CFolderBar::CFolderBar(CRcPaneDlg* panel, QWidget* parent) : QDockWidget(tr("Folders"), parent)
{
    setObjectName(QStringLiteral("FoldersPane"));
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetClosable);
    setWidget(panel);
}

}  // namespace ferrolens
