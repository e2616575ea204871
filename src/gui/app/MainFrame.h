#pragma once

#include "app/EditionSwitch.h"
#include "app/FileCommands.h"
#include "app/PrintCommands.h"
#include "app/Prompts.h"
#include "app/ReportCommands.h"
#include "app/SettingsCommands.h"
#include "app/Workspace.h"

#include <QMainWindow>

#include <filesystem>
#include <memory>
#include <vector>

class QAction;
class QLabel;
class QMenu;

namespace ferrolens {

class CAcceptanceDock;
class CFerrolensView;
class CFolderBar;
class CRcPaneDlg;

// The main window: menus, toolbar, status bar, the "Folders" pane with the control panel and
// the view with the graph window. It receives every command and hands it on.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(CWorkspace& workspace, CPrompts& prompts, QWidget* parent = nullptr);
    ~CMainFrame() override;

    // Makes an entry of DataCenterList current: the panel shows it anew and the graph follows.
    void SelectDataFile(int nFileIndex);

    CFileCommands& FileCommands() { return *m_fileCommands; }
    CPrintCommands& PrintCommands() { return *m_printCommands; }
    CSettingsCommands& SettingsCommands() { return *m_settingsCommands; }
    CReportCommands& ReportCommands() { return *m_reportCommands; }
    CRcPaneDlg& Panel() { return *m_panel; }
    CFerrolensView& View() { return *m_view; }
    CFolderBar& FoldersPane() { return *m_foldersPane; }
    CAcceptanceDock& AcceptanceDock() { return *m_acceptance; }
    CEditionSwitch& EditionSwitch() { return m_editionSwitch; }
    QAction* Action(const QString& objectName) const;

    void GenerateBitmap();
    void ShowAbout();
    // View > Chinese in the English edition, View > English in the Chinese one: records the
    // choice and closes the window, which then starts the other edition.
    void SwitchEdition();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void UpdateTitle();
    void UpdateRecentFiles();
    void AddRecentFiles(const std::vector<std::filesystem::path>& files);
    void RestoreLayout();
    void SaveLayout();

    CWorkspace& m_workspace;
    CPrompts& m_prompts;
    std::unique_ptr<CFileCommands> m_fileCommands;
    CPrintCommands* m_printCommands = nullptr;
    std::unique_ptr<CSettingsCommands> m_settingsCommands;
    std::unique_ptr<CReportCommands> m_reportCommands;
    CRcPaneDlg* m_panel = nullptr;
    CFolderBar* m_foldersPane = nullptr;
    CAcceptanceDock* m_acceptance = nullptr;
    CFerrolensView* m_view = nullptr;
    QMenu* m_recentMenu = nullptr;
    QLabel* m_memberCount = nullptr;  // the member count, always in the status bar
    CEditionSwitch m_editionSwitch{CurrentEdition()};
};

}  // namespace ferrolens
