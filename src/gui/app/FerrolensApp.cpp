#include "app/FerrolensApp.h"

#include "app/FileCommands.h"
#include "app/MainFrame.h"
#include "app/PathConversion.h"
#include "app/Prompts.h"
#include "app/Workspace.h"
#include "common/TempFileCleanup.h"
#include "settings/SettingsIo.h"

#include <QDir>
#include <QIcon>
#include <QStringList>

#include <filesystem>

namespace ferrolens {

CFerrolensApp::CFerrolensApp(int& argc, char** argv) : m_application(argc, argv)
{
    InstallTempFileCleanup();
    QApplication::setOrganizationName(QStringLiteral("Ferrolens"));
    QApplication::setApplicationName(QStringLiteral("Ferrolens"));
    QApplication::setApplicationDisplayName(QStringLiteral("Ferrolens"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/ferrolens-48.png"));
    icon.addFile(QStringLiteral(":/icons/ferrolens-256.png"));
    QApplication::setWindowIcon(icon);
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("ferrolens"));
    // QApplication has taken its own options out of argv. QApplication::arguments() would
    // hand the rest over as decoded text, which loses names that are not UTF-8.
#ifdef _WIN32
    const QStringList arguments = QApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i)
        m_files.push_back(PathFromQString(arguments[i]));
#else
    for (int i = 1; i < argc; ++i)
        m_files.emplace_back(argv[i]);
#endif
}

int CFerrolensApp::Run()
{
    // The settings file lives in the working directory; a first start writes the defaults.
    // When it cannot be written, the defaults serve this session from memory. A file that cannot
    // be read whole is still used, with a warning.
    const std::filesystem::path settingsPath = SettingsFilePathIn(std::filesystem::current_path());
    std::unique_ptr<CSettingsStore> settings = std::make_unique<CIniFileSettings>(settingsPath);
    QString settingsProblem;
    if (!static_cast<CIniFileSettings&>(*settings).Exists()) {
        const St_IoResult result = WriteDefaultSettingsFile(settingsPath);
        if (!result.IsOk()) {
            settingsProblem = QCoreApplication::translate("FerrolensApp",
                                                          "The settings file could not be written; the default "
                                                          "settings are used for this session.\n%1")
                                  .arg(QString::fromStdString(result.Message()));
            auto defaults = std::make_unique<CMemorySettings>();
            WriteDefaultSettings(*defaults);
            settings = std::move(defaults);
        }
    } else if (const St_IoResult result = static_cast<CIniFileSettings&>(*settings).ReadFile().stResult;
               !result.IsOk()) {
        settingsProblem = QCoreApplication::translate("FerrolensApp",
                                                      "The settings file could not be read whole; settings may read "
                                                      "as empty or wrong.\n%1")
                              .arg(QString::fromStdString(result.Message()));
    }
    CWorkspace workspace(std::move(settings));
    CQtPrompts prompts;
    CMainFrame frame(workspace, prompts);
    prompts.SetParent(&frame);
    frame.show();
    if (!settingsProblem.isEmpty())
        static_cast<CPrompts&>(prompts).Message(settingsProblem, NoticeCaption(), EPromptButtons::Ok,
                                                EPromptIcon::Warning);
    frame.FileCommands().OpenDataFiles(m_files);
    return QApplication::exec();
}

}  // namespace ferrolens
