/*
 * Builds the main window, its actions, menus, toolbar and docks, and connects them to the command
 * objects. The constructor fills the command objects' callbacks and connects workspace, panel and
 * graph signals. Selecting a file, undo and redo, and graph clicks then keep the panel, graph,
 * acceptance dock, member count and title in step. Recent files, the thickness-axis choice and the
 * window layout are kept through QSettings. Closing runs the save questions, stores the layout and
 * starts the other edition when a switch was requested.
 */
#include "app/MainFrame.h"

#include "app/BitmapCommands.h"
#include "app/FerrolensView.h"
#include "app/FolderBar.h"
#include "app/PathConversion.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AddGouJian.h"
#include "graph/RcWaveWindowWnd.h"
#include "panel/AcceptanceDock.h"
#include "panel/RcPaneDlg.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace ferrolens {
namespace {

// The most entries the recent list keeps; AddRecentFiles trims to this.
constexpr int kRecentFiles = 4;
const QString kRecentKey = QStringLiteral("recentFiles");
const QString kFitAxisKey = QStringLiteral("fitThicknessAxis");

// The recent files are kept as the bytes of their paths, so that a name that is not UTF-8
// opens again; entries kept as text by earlier versions are still read.
std::vector<std::filesystem::path> RecentFiles()
{
    std::vector<std::filesystem::path> files;
    // Each entry is read by its type: a QByteArray is taken as the native path bytes, and anything
    // else is read as text.
    for (const QVariant& entry : QSettings().value(kRecentKey).toList()) {
        if (entry.typeId() == QMetaType::QByteArray)
            files.emplace_back(entry.toByteArray().toStdString());
        else
            files.push_back(PathFromQString(entry.toString()));
    }
    return files;
}

void StoreRecentFiles(const std::vector<std::filesystem::path>& files)
{
    QVariantList entries;
    for (const std::filesystem::path& file : files) {
#ifdef _WIN32
        entries << QStringFromPath(file);  // Windows names are UTF-16: text keeps them whole
#else
        // Elsewhere the native bytes are stored unchanged, so a name that is not valid text still
        // opens.
        entries << QByteArray::fromStdString(file.native());
#endif
    }
    QSettings().setValue(kRecentKey, entries);
}

QIcon ThemedIcon(const char* themeName, QStyle::StandardPixmap fallback)
{
    // Uses the desktop theme's icon when there is one, and the style's standard pixmap otherwise.
    return QIcon::fromTheme(QString::fromLatin1(themeName), QApplication::style()->standardIcon(fallback));
}

std::vector<std::filesystem::path> RblFilesOf(const QMimeData* data)
{
    std::vector<std::filesystem::path> files;
    // Null data, or data without URLs, gives an empty list, so the drag is refused.
    if (!data || !data->hasUrls())
        return files;
    // Only local files ending in ".rbl" are kept, in any letter case, so "A.RBL" counts and remote
    // URLs are skipped.
    for (const QUrl& url : data->urls())
        if (url.isLocalFile() && url.toLocalFile().endsWith(QStringLiteral(".rbl"), Qt::CaseInsensitive))
            files.push_back(PathFromLocalUrl(url));
    return files;
}

}  // namespace

CMainFrame::CMainFrame(CWorkspace& workspace, CPrompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_workspace(workspace), m_prompts(prompts),
      m_fileCommands(std::make_unique<CFileCommands>(workspace, prompts)),
      m_settingsCommands(std::make_unique<CSettingsCommands>(workspace, prompts, this)),
      m_reportCommands(std::make_unique<CReportCommands>(workspace, prompts, this))
{
    setObjectName(QStringLiteral("MainFrame"));
    // Needed for dragEnterEvent and dropEvent to receive file drags.
    setAcceptDrops(true);
    // Parented to the frame, so Qt deletes it, unlike the unique_ptr command objects.
    m_printCommands = new CPrintCommands(workspace, prompts, this);
    m_view = new CFerrolensView(workspace, this);
    setCentralWidget(m_view);
    // Created without a parent; the dock's setWidget makes the dock its parent.
    m_panel = new CRcPaneDlg(workspace, prompts);
    m_foldersPane = new CFolderBar(m_panel, this);
    addDockWidget(Qt::LeftDockWidgetArea, m_foldersPane);
    // Room for the fields, the tree and the grid beside it; the graph keeps the larger part.
    resizeDocks({m_foldersPane}, {560}, Qt::Horizontal);
    m_acceptance = new CAcceptanceDock(workspace, this);
    addDockWidget(Qt::RightDockWidgetArea, m_acceptance);
    resizeDocks({m_acceptance}, {420}, Qt::Horizontal);
    // Shown on request (View > Acceptance): by default the graph keeps the room its title needs.
    m_acceptance->hide();

    // Actions must exist first, because CreateMenus and CreateToolBar look them up by object name.
    CreateActions();
    CreateMenus();
    CreateToolBar();
    statusBar()->showMessage(tr("Ready"));
    m_memberCount = new QLabel(this);
    m_memberCount->setObjectName(QStringLiteral("memberCount"));
    statusBar()->addPermanentWidget(m_memberCount);

    // The file commands never see the panel or the view; these callbacks supply them.
    m_fileCommands->selectDataFile = [this](int nFileIndex) { SelectDataFile(nFileIndex); };
    m_fileCommands->storeMemberFields = [this] {
        if (m_panel->storeMemberFields)
            m_panel->storeMemberFields();
    };
    // The print and report commands get the same function, so each of them stores the panel's
    // fields before reading the data.
    m_printCommands->storeMemberFields = m_fileCommands->storeMemberFields;
    // The settings and report commands open files through the file commands, with the open dialog.
    m_settingsCommands->openDataFiles = [this] { m_fileCommands->OpenDataFiles(); };
    m_settingsCommands->selectDataFile = [this](int nFileIndex) { SelectDataFile(nFileIndex); };
    m_reportCommands->openDataFiles = m_settingsCommands->openDataFiles;
    m_reportCommands->storeMemberFields = m_fileCommands->storeMemberFields;
    connect(m_printCommands, &CPrintCommands::statusMessage, this,
            [this](const QString& text) { statusBar()->showMessage(text, 8000); });
    // Sent only after at least one file opened: the recent list and the title take the new paths.
    connect(m_fileCommands.get(), &CFileCommands::filesOpened, this, [this](const std::vector<std::filesystem::path>& files) {
        AddRecentFiles(files);
        UpdateTitle();
    });
    // The title's modified mark follows the saved state.
    connect(&m_workspace, &CWorkspace::savedStateChanged, this, [this] { UpdateTitle(); });
    // After undo or redo the panel, the tree and the graph show the data as after the original change.
    connect(&m_workspace, &CWorkspace::dataRestored, this, [this](int nFileIndex, bool bMemberListChanged) {
        // An index outside the list is ignored.
        if (nFileIndex < 0 || nFileIndex >= static_cast<int>(m_workspace.DataCenterList.size()))
            return;
        CGJDataCenterRC& center = *m_workspace.DataCenterList[static_cast<std::size_t>(nFileIndex)];
        SelectDataFile(nFileIndex);
        // A changed member list rebuilds the whole tree; otherwise only the restored member's item
        // text is updated.
        if (bMemberListChanged)
            m_panel->RebuildMemberTree();
        else
            m_panel->UpdateMemberItemText(center);
        m_panel->SelectCurrentItem(center);
    });
    connect(m_panel, &CRcPaneDlg::refreshGraph, this, [this](int nFileIndex) {
        // Data changes reach the acceptance dock through the undo stack below.
        m_view->GraphWindow().RefreshGraph(nFileIndex);
    });
    // Every recorded change (edits, added or removed members, undo, redo) may move a verdict.
    connect(&m_workspace.UndoStack(), &QUndoStack::indexChanged, m_acceptance, &CAcceptanceDock::Refresh);
    connect(m_panel, &CRcPaneDlg::selectDataFile, this, [this](int nFileIndex) { SelectDataFile(nFileIndex); });
    connect(m_panel, &CRcPaneDlg::statusMessage, this, [this](const QString& text) { statusBar()->showMessage(text, 8000); });
    connect(m_panel, &CRcPaneDlg::showMemberInGraph, this, [this](int nFileIndex, int nGJ, int nLine) {
        m_view->GraphWindow().ShowMember(nFileIndex, nGJ, nLine);
    });
    // A click in the graph reselects the panel's current item of the panel's file, if that index
    // is valid.
    connect(&m_view->GraphWindow(), &RcWaveWindowWnd::clicked, this, [this] {
        const int nFileIndex = m_panel->nFileIndex;
        if (nFileIndex >= 0 && nFileIndex < static_cast<int>(m_workspace.DataCenterList.size()))
            m_panel->SelectCurrentItem(*m_workspace.DataCenterList[static_cast<std::size_t>(nFileIndex)]);
    });
    // Rejecting the modal dialog returns an empty vector, so no member is added.
    m_panel->runAddMemberDialog = [this](int nTargetIndex) {
        CAddGouJian dialog(m_workspace, m_prompts, nTargetIndex, this);
        if (dialog.exec() != QDialog::Accepted)
            return std::vector<St_GJData>();
        return dialog.AddedMembers();
    };

    UpdateTitle();
    // Runs last, so the docks and toolbar already exist with their object names when the state is
    // restored.
    RestoreLayout();
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::Action(const QString& objectName) const
{
    // Looks up the child action by object name, so the names here must match those given in
    // CreateActions.
    return findChild<QAction*>(objectName);
}

void CMainFrame::CreateActions()
{
    // Each action is parented to the frame and named, so that Action can find it later.
    const auto make = [this](const char* name, const QString& text, const QIcon& icon = QIcon()) {
        auto* action = new QAction(icon, text, this);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    QAction* open = make("actionOpen", tr("&Open"), ThemedIcon("document-open", QStyle::SP_DialogOpenButton));
    open->setShortcut(QKeySequence::Open);
    connect(open, &QAction::triggered, this, [this] { m_fileCommands->OpenDataFiles(); });
    QAction* save = make("actionSave", tr("&Save"), ThemedIcon("document-save", QStyle::SP_DialogSaveButton));
    save->setShortcut(QKeySequence::Save);
    connect(save, &QAction::triggered, this, [this] { m_fileCommands->SaveDataFile(); });
    QAction* saveAs =
        make("actionSaveAs", tr("Save &as ..."), ThemedIcon("document-save-as", QStyle::SP_DriveFDIcon));
    saveAs->setShortcut(QKeySequence::SaveAs);
    connect(saveAs, &QAction::triggered, this, [this] { m_fileCommands->SaveDataFileAs(); });

    QAction* print = make("actionPrint", tr("&Print"), ThemedIcon("document-print", QStyle::SP_FileIcon));
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, m_printCommands, &CPrintCommands::Print);
    QAction* preview = make("actionPrintPreview", tr("Print Pre&view"),
                            ThemedIcon("document-print-preview", QStyle::SP_FileDialogContentsView));
    connect(preview, &QAction::triggered, m_printCommands, &CPrintCommands::PrintPreview);
    QAction* exportPdf =
        make("actionExportPdf", tr("E&xport PDF..."), ThemedIcon("application-pdf", QStyle::SP_FileIcon));
    connect(exportPdf, &QAction::triggered, m_printCommands, &CPrintCommands::ExportPdf);
    QAction* printSettings = make("actionPrintSettings", tr("Print Se&ttings"),
                                  ThemedIcon("document-properties", QStyle::SP_FileDialogDetailedView));
    connect(printSettings, &QAction::triggered, this, [this] { m_settingsCommands->PrintSettings(); });
    // The QUndoStack action enables itself and updates its text as the stack changes.
    QAction* undo = m_workspace.UndoStack().createUndoAction(this, tr("&Undo"));
    undo->setObjectName(QStringLiteral("actionUndo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = m_workspace.UndoStack().createRedoAction(this, tr("&Redo"));
    redo->setObjectName(QStringLiteral("actionRedo"));
    // Ctrl+Y is offered besides the platform's standard Redo keys.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence::Redo});

    QAction* projectInfo = make("actionProjectInformation", tr("Project &Information"));
    connect(projectInfo, &QAction::triggered, this, [this] { m_settingsCommands->ProjectInformation(); });
    QAction* projectOptions = make("actionProjectOptions", tr("Project &Options"));
    connect(projectOptions, &QAction::triggered, this, [this] { m_settingsCommands->ProjectOptions(); });
    QAction* wordReport =
        make("actionWordReport", tr("&Word Report"), ThemedIcon("x-office-document", QStyle::SP_FileIcon));
    connect(wordReport, &QAction::triggered, this, [this] { m_reportCommands->WordReport(); });
    // Each edition offers only the other one.
    if (m_editionSwitch.Target() == EEdition::Chinese) {
        QAction* chinese = make("actionChinese", tr("&Chinese"));
        connect(chinese, &QAction::triggered, this, &CMainFrame::SwitchEdition);
    } else {
        QAction* english = make("actionEnglish", tr("&English"));
        connect(english, &QAction::triggered, this, &CMainFrame::SwitchEdition);
    }

    QAction* close = make("actionClose", tr("&Close"));
    // Closing asks the same save questions as closing the window.
    connect(close, &QAction::triggered, this, &QWidget::close);

    // The docks' own toggles: checked while the dock shows, whichever way it was closed.
    const auto dockToggle = [](QDockWidget* dock, const char* name, const QString& text) {
        // The dock owns this action; it is only renamed and relabelled so Action finds it.
        QAction* toggle = dock->toggleViewAction();
        toggle->setObjectName(QString::fromLatin1(name));
        toggle->setText(text);
        return toggle;
    };
    dockToggle(m_foldersPane, "actionControlPanel", tr("Control &panel"));
    // Hidden until asked for, so the graph keeps its width.
    dockToggle(m_acceptance, "actionAcceptance", tr("&Acceptance"));

    // The graph window's own thickness axis; bitmaps and print keep the stored range.
    QAction* fitAxis = make("actionFitThicknessAxis", tr("&Fit Thickness Axis"));
    fitAxis->setCheckable(true);
    // Off by default. It is set before the toggled connection exists, so the graph is given the
    // value directly on the next line.
    fitAxis->setChecked(QSettings().value(kFitAxisKey, false).toBool());
    m_view->GraphWindow().SetFitThicknessAxis(fitAxis->isChecked());
    connect(fitAxis, &QAction::toggled, this, [this](bool bFit) {
        QSettings().setValue(kFitAxisKey, bFit);
        m_view->GraphWindow().SetFitThicknessAxis(bFit);
    });

    QAction* bitmap = make("actionGenerateBitmap", tr("Generate &Bitmap"),
                           ThemedIcon("image-x-generic", QStyle::SP_DesktopIcon));
    connect(bitmap, &QAction::triggered, this, &CMainFrame::GenerateBitmap);
    QAction* about = make("actionAbout", tr("&About Ferrolens..."));
    about->setShortcut(QKeySequence::HelpContents);
    connect(about, &QAction::triggered, this, &CMainFrame::ShowAbout);
}

void CMainFrame::CreateMenus()
{
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->addAction(Action("actionOpen"));
    file->addAction(Action("actionSave"));
    file->addAction(Action("actionSaveAs"));
    file->addSeparator();
    file->addAction(Action("actionPrint"));
    file->addAction(Action("actionPrintPreview"));
    file->addAction(Action("actionPrintSettings"));
    file->addAction(Action("actionExportPdf"));
    file->addSeparator();
    // Filled now and refilled by AddRecentFiles after each open.
    m_recentMenu = file->addMenu(tr("Recent &Files"));
    UpdateRecentFiles();
    file->addSeparator();
    file->addAction(Action("actionClose"));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->addAction(Action("actionUndo"));
    edit->addAction(Action("actionRedo"));
    edit->addSeparator();
    edit->addAction(Action("actionProjectInformation"));
    edit->addAction(Action("actionProjectOptions"));
    QMenu* view = menuBar()->addMenu(tr("&View"));
    view->addAction(Action("actionControlPanel"));
    view->addAction(Action("actionAcceptance"));
    view->addAction(Action("actionFitThicknessAxis"));
    view->addSeparator();
    view->addActions(m_view->PageActions());
    view->addSeparator();
    // Chooses the same name as CreateActions, so the action that exists is the one added.
    view->addAction(Action(m_editionSwitch.Target() == EEdition::Chinese ? "actionChinese" : "actionEnglish"));
    QMenu* tool = menuBar()->addMenu(tr("&Tool"));
    tool->addAction(Action("actionGenerateBitmap"));
    tool->addAction(Action("actionWordReport"));
    QMenu* aboutMenu = menuBar()->addMenu(tr("&About"));
    aboutMenu->addAction(Action("actionAbout"));
}

void CMainFrame::CreateToolBar()
{
    // Tips of their own: a tip made from a menu text would keep its accelerator, "打开(O)".
    const std::pair<const char*, QString> tips[] = {
        {"actionOpen", tr("Open")},
        {"actionSave", tr("Save")},
        {"actionSaveAs", tr("Save as")},
        {"actionPrint", tr("Print")},
        {"actionPrintSettings", tr("Print Settings")},
        {"actionPrintPreview", tr("Print Preview")},
        {"actionGenerateBitmap", tr("Generate Bitmap")},
        {"actionWordReport", tr("Word Report")},
    };
    // Assumes CreateActions has already made every action named here.
    for (const auto& [name, tip] : tips)
        Action(QString::fromLatin1(name))->setToolTip(tip);

    // The object name lets saveState and restoreState recognise the toolbar.
    QToolBar* toolBar = addToolBar(tr("Standard"));
    toolBar->setObjectName(QStringLiteral("StandardToolBar"));
    toolBar->setIconSize(QSize(28, 28));
    toolBar->addAction(Action("actionOpen"));
    toolBar->addAction(Action("actionSave"));
    toolBar->addAction(Action("actionSaveAs"));
    toolBar->addSeparator();
    toolBar->addAction(Action("actionPrint"));
    toolBar->addAction(Action("actionPrintSettings"));
    toolBar->addAction(Action("actionPrintPreview"));
    toolBar->addSeparator();
    toolBar->addAction(Action("actionGenerateBitmap"));
    toolBar->addAction(Action("actionWordReport"));
}

void CMainFrame::SelectDataFile(int nFileIndex)
{
    // Set first, even to -1, so everything called below reads the new index.
    m_workspace.nCurFile = nFileIndex;
    // Cleared before ShowDataCenter so that the panel shows the entry anew.
    m_panel->bShown = false;
    m_panel->ShowDataCenter(nFileIndex);
    if (nFileIndex >= 0 && nFileIndex < static_cast<int>(m_workspace.DataCenterList.size())) {
        CGJDataCenterRC& center = *m_workspace.DataCenterList[static_cast<std::size_t>(nFileIndex)];
        m_view->GraphWindow().RefreshGraph(nFileIndex);
        const std::size_t nMembers = center.vecGJData.size();
        // For example, 1 gives "1 member", while 3 gives "3 members" and 0 gives "0 members".
        m_memberCount->setText(nMembers == 1 ? tr("1 member")
                                             : tr("%1 members").arg(static_cast<qulonglong>(nMembers)));
    } else {
        // An invalid index shows an empty graph (-1) and clears the member count.
        m_view->GraphWindow().RefreshGraph(-1);
        m_memberCount->clear();
    }
    m_acceptance->Refresh();
    UpdateTitle();
}

void CMainFrame::UpdateTitle()
{
    QString title = kAppTitle;
    // The "[*]" placeholder is shown only while setWindowModified is true; for example, "a.rbl[*]"
    // becomes "a.rbl*" plus the app title while changes are unsaved.
    if (m_workspace.bProjectOpen && !m_workspace.strCurrentPath.isEmpty())
        title = QStringLiteral("%1[*] - %2").arg(QFileInfo(m_workspace.strCurrentPath).fileName(), kAppTitle);
    setWindowTitle(title);
    setWindowModified(m_workspace.bProjectOpen && !m_workspace.bSaved);
}

void CMainFrame::UpdateRecentFiles()
{
    m_recentMenu->clear();
    const std::vector<std::filesystem::path> files = RecentFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::filesystem::path file = files[i];
        // The accelerators are numbered from &1. The path is captured by value, so each action
        // opens its own file.
        QAction* action =
            m_recentMenu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(QStringFromPath(file))));
        connect(action, &QAction::triggered, this,
                [this, file] { m_fileCommands->OpenDataFiles(std::vector<std::filesystem::path>{file}); });
    }
    // Disabled while there is no recent file.
    m_recentMenu->setEnabled(!files.empty());
}

void CMainFrame::AddRecentFiles(const std::vector<std::filesystem::path>& opened)
{
    std::vector<std::filesystem::path> files = RecentFiles();
    // Each path is made absolute and normalised, any older copy is removed, and the path is put
    // first. For example, old [b, c] and opened [a, d] give [d, a, b, c].
    for (const std::filesystem::path& file : opened) {
        std::error_code ec;
        std::filesystem::path absolute = std::filesystem::absolute(file, ec);
        // When the absolute path cannot be formed, the path as given is used.
        if (ec)
            absolute = file;
        absolute = absolute.lexically_normal();
        files.erase(std::remove(files.begin(), files.end(), absolute), files.end());
        files.insert(files.begin(), absolute);
    }
    // The oldest entries beyond kRecentFiles are dropped.
    if (files.size() > static_cast<std::size_t>(kRecentFiles))
        files.resize(static_cast<std::size_t>(kRecentFiles));
    StoreRecentFiles(files);
    UpdateRecentFiles();
}

void CMainFrame::RestoreLayout()
{
    QSettings settings;
    // With no stored geometry, or geometry that cannot be restored, the window opens at 1280 by
    // 800.
    if (!restoreGeometry(settings.value(QStringLiteral("geometry")).toByteArray()))
        resize(1280, 800);
    // Places the docks and toolbar by their object names.
    restoreState(settings.value(QStringLiteral("windowState")).toByteArray());
}

void CMainFrame::SaveLayout()
{
    QSettings settings;
    settings.setValue(QStringLiteral("geometry"), saveGeometry());
    settings.setValue(QStringLiteral("windowState"), saveState());
}

void CMainFrame::GenerateBitmap()
{
    // When bitmaps need an open project, the open dialog is offered at once.
    if (GenerateBitmaps(m_workspace, m_prompts, this).eStatus == EBitmapCommandStatus::OpenProjectFirst)
        m_fileCommands->OpenDataFiles();
}

void CMainFrame::ShowAbout()
{
    QString settingsFile;
    // A path is shown only when the settings come from an INI file; otherwise the dialog gets an
    // empty string.
    if (const auto* pFile = dynamic_cast<const CIniFileSettings*>(&m_workspace.Settings())) {
        std::error_code error;
        const std::filesystem::path path = std::filesystem::absolute(pFile->Path(), error);
        // Shows the absolute path, or the stored path if making it absolute failed.
        settingsFile = QDir::toNativeSeparators(QStringFromPath(error ? pFile->Path() : path));
    }
    CAboutDlg dialog(settingsFile, this);
    dialog.exec();
}

void CMainFrame::SwitchEdition()
{
    // A missing "Config.txt" is not made: the launcher then starts its default edition.
    m_editionSwitch.Request();
    // close() goes through closeEvent, so the save questions can still keep the window open.
    close();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // Closing during a print preview ends the preview, not the program.
    if (m_printCommands->bPrintPreview) {
        m_printCommands->ClosePreview();
        event->ignore();
        return;
    }
    // False from the save questions keeps the window open, and the layout is not stored.
    if (!m_fileCommands->AskSaveOnClose()) {
        event->ignore();
        return;
    }
    // The layout is stored only when the close goes ahead.
    SaveLayout();
    // A false result means the other edition could not be started: the warning names its program,
    // and the window still closes.
    if (!m_editionSwitch.StartTargetIfRequested()) {
        const QString program = QDir::toNativeSeparators(QStringFromPath(EditionProgram(m_editionSwitch.Target())));
        m_prompts.Message((m_editionSwitch.Target() == EEdition::Chinese
                               ? tr("The Chinese edition could not be started (%1).")
                               : tr("The English edition could not be started (%1)."))
                              .arg(program),
                          NoticeCaption(), EPromptButtons::Ok, EPromptIcon::Warning);
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // Only drags carrying at least one local ".rbl" file are accepted; others show no drop.
    if (!RblFilesOf(event->mimeData()).empty())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    const std::vector<std::filesystem::path> files = RblFilesOf(event->mimeData());
    if (files.empty())
        return;
    // Only the ".rbl" files in a mixed drop are opened; the other files are ignored.
    event->acceptProposedAction();
    m_fileCommands->OpenDataFiles(files);
}

}  // namespace ferrolens
