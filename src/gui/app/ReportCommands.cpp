/*
 * Makes the report of the current data file. WordReport checks for an open project, takes over
 * pending member-field edits and takes a template and an output name from CWordSetDlg. It then
 * runs GenerateReport through a COfficeBridge inside RunInBackground. The bridge's questions reach
 * the user through CReportPrompts, which runs each prompt through RunOnUiThread and brings the
 * answer back in captured locals. After a report is made, the user is told and the file is opened
 * with the desktop's application.
 */
#include "app/ReportCommands.h"

#include "app/BackgroundJob.h"
#include "app/PathConversion.h"
#include "dialogs/WordSetDlg.h"
#include "reports/OfficeBridge.h"
#include "reports/ReportFormats.h"
#include "text/UiText.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace ferrolens {

namespace {

// Uses the view's size, since a string_view need not end in a null character.
QString FromView(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The bridge's texts in the user's language.
QString OfficeText(std::string_view text) { return QString::fromStdString(UiTextOf("Office", text)); }

// The bridge's questions, asked on the user-interface thread while the report is made on
// another one.
class CReportPrompts : public IOfficePrompts {
public:
    explicit CReportPrompts(CPrompts& prompts) : m_prompts(prompts) {}

    void ShowStop(std::string_view strText) override
    {
        RunOnUiThread(
            [&] { m_prompts.Message(OfficeText(strText), kAppTitle, EPromptButtons::Ok, EPromptIcon::Critical); });
    }
    bool AskOkCancel(std::string_view strText) override
    {
        // Starts as Cancel; only an Ok from the box makes the result true.
        EPromptAnswer answer = EPromptAnswer::Cancel;
        RunOnUiThread([&] {
            answer = m_prompts.Message(OfficeText(strText), NoticeCaption(), EPromptButtons::OkCancel,
                                       EPromptIcon::Question);
        });
        return answer == EPromptAnswer::Ok;
    }
    std::optional<std::filesystem::path> ChooseWorkbookPath() override
    {
        QString chosen;
        RunOnUiThread([&] {
            chosen = m_prompts.SaveFile(QCoreApplication::translate("ReportCommands", "Save As"),
                                        QCoreApplication::translate("ReportCommands", "Data Files (*.xlsx)"),
                                        QStringLiteral("*.xlsx"), true);
        });
        if (chosen.isEmpty())
            return std::nullopt;
        return PathFromQString(chosen);
    }

private:
    CPrompts& m_prompts;
};

}  // namespace

// Taken from the running executable's folder; the member is public, so it can be replaced before
// WordReport runs.
CReportCommands::CReportCommands(CWorkspace& workspace, CPrompts& prompts, QWidget* parent)
    : programFolder(PathFromQString(QCoreApplication::applicationDirPath())),
      m_workspace(workspace),
      m_prompts(prompts),
      m_parent(parent)
{
}

void CReportCommands::WordReport()
{
    if (!m_workspace.bProjectOpen) {
        m_prompts.Message(OpenProjectFirstText(), kAppTitle, EPromptButtons::Ok);
        // After the notice the command goes on to File Open, if that callback is set.
        if (openDataFiles)
            openDataFiles();
        return;
    }
    if (storeMemberFields)
        storeMemberFields();

    CWordSetDlg dialog(m_workspace.strCurrentPath, m_prompts, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return;
    const St_ReportFormat* pFormat = FindReportTemplate(dialog.TemplateName().toStdString());
    QString output = dialog.OutputPath();
    if (IsUndecodablePath(output)) {
        m_prompts.Message(UndecodablePathMessage(output), NoticeCaption(), EPromptButtons::Ok, EPromptIcon::Warning);
        return;
    }
    // As a word processor saving under a bare name does.
    if (QFileInfo(output).suffix().isEmpty())
        output += FromView(ReportExtension(*pFormat));
    const std::filesystem::path templatePath = EditionTemplatePath(programFolder, pFormat->strTemplate);
    const std::filesystem::path outputPath = PathFromQString(output);

    // The background job uses this reference and the locals below by reference.
    const CGJDataCenterRC& center = m_workspace.CurrentDataCenter();
    CReportPrompts reportPrompts(m_prompts);
    COfficeBridge office(reportPrompts);
    bool bDone = false;
    // An exception that reaches this point from RunInBackground ends the command with a message.
    try {
        RunInBackground([&] { bDone = GenerateReport(office, center, pFormat->strTemplate, templatePath, outputPath); },
                        QCoreApplication::translate("ReportCommands", "Generating the report..."), m_parent);
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        // An exception with an empty text gets a fixed fallback text.
        m_prompts.Message(text.isEmpty() ? QStringLiteral("命令失败。") : text, kAppTitle, EPromptButtons::Ok,
                          EPromptIcon::Critical);
        return;
    }
    // A false result ends the command with no notice and nothing opened.
    if (!bDone)
        return;
    m_prompts.Message(OfficeText(kReportGeneratedText), NoticeCaption(), EPromptButtons::Ok, EPromptIcon::Information);
    // Opens the path the bridge reports, not outputPath.
    m_prompts.OpenDocument(office.ReportPath());
}

}  // namespace ferrolens
