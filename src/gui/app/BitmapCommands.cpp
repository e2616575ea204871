/*
 * Runs the Generate Bitmap command. It checks that a project is open, lets the user edit the
 * bitmap flags of the workspace's shared data center and choose a folder, then writes the bitmaps
 * through ExportBitmaps. A progress window is shown, and a replace question is asked for each
 * existing file. Afterwards it lists the files that failed and says where the written ones went,
 * offering to open that folder. The settings dialog runner and the image factory can be passed in;
 * empty ones fall back to the Qt dialog and Qt images.
 */
#include "app/BitmapCommands.h"

#include "app/PathConversion.h"
#include "app/ProgressWindow.h"
#include "render/QtRasterImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

namespace ferrolens {
namespace {

// A UTF-16 form of a path whose name is not UTF-8 would throw; this one shows U+FFFD instead.
QString ShownPath(const std::filesystem::path& path)
{
    return QDir::toNativeSeparators(QStringFromPath(path));
}

}  // namespace

std::optional<St_BmpSettings> RunBmpSetDlg(const St_BmpSettings& settings, QWidget* parent)
{
    CBmpSetDlg dialog(settings, parent);
    // Only an accepted dialog yields flags; closing or cancelling it gives none.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.Settings();
}

St_BitmapCommandOutcome GenerateBitmaps(CWorkspace& workspace, CPrompts& prompts, QWidget* parent,
                                        const BmpSettingsDialogRunner& runSettingsDialog,
                                        const RasterImageFactory& makeImage)
{
    St_BitmapCommandOutcome outcome;
    if (!workspace.bProjectOpen) {
        prompts.Message(OpenProjectFirstText(), kAppTitle, EPromptButtons::Ok);
        outcome.eStatus = EBitmapCommandStatus::OpenProjectFirst;
        return outcome;
    }
    // Every entry of the file list refers to the shared center; its path names the sub-folder.
    CGJDataCenterRC& center = workspace.GetSharedDataCenter();

    // An empty runner still gets the real dialog, so passing {} is the same as the default.
    const std::optional<St_BmpSettings> settings = runSettingsDialog
                                                       ? runSettingsDialog(BmpSettingsOf(center), parent)
                                                       : RunBmpSetDlg(BmpSettingsOf(center), parent);
    if (!settings) {
        outcome.eStatus = EBitmapCommandStatus::Cancelled;
        return outcome;
    }
    // The flags are stored before the folder is chosen, so they stay even if the folder choice is
    // then cancelled.
    StoreBmpSettings(*settings, center);

    const QString folder = prompts.ChooseFolder(QString());
    if (folder.isEmpty()) {
        outcome.eStatus = EBitmapCommandStatus::Cancelled;
        return outcome;
    }
    // A folder whose name cannot be decoded is refused with a message and counts as a cancel.
    if (IsUndecodablePath(folder)) {
        prompts.Message(UndecodablePathMessage(folder), NoticeCaption(), EPromptButtons::Ok, EPromptIcon::Critical);
        outcome.eStatus = EBitmapCommandStatus::Cancelled;
        return outcome;
    }

    CProgressWindow progress(QCoreApplication::translate("BitmapCommands", "Writing bitmaps..."),
                             kBitmapProgressThreshold, parent);

    St_BitmapExportCallbacks callbacks;
    callbacks.confirmReplace = [&prompts](const std::filesystem::path& path) {
        const QString text =
            QCoreApplication::translate("BitmapCommands", "The file %1 already exists. Do you want to replace it?")
                .arg(ShownPath(path));
        // Cancel is the default answer, so only an explicit Ok allows replacing the file.
        return prompts.Message(text, NoticeCaption(), EPromptButtons::OkCancel, EPromptIcon::Question,
                               EPromptAnswer::Cancel) == EPromptAnswer::Ok;
    };
    callbacks.progress = progress.Callback();

    outcome.report = ExportBitmaps(center, PathFromQString(folder),
                                   makeImage ? makeImage : QtRasterImageFactory(), callbacks);
    progress.Close();
    // Write failures do not change the status: a run that was not cancelled is Done even with
    // failures.
    outcome.eStatus = outcome.report.bCancelled ? EBitmapCommandStatus::Cancelled : EBitmapCommandStatus::Done;

    if (!outcome.report.failures.empty()) {
        QStringList lines;
        for (const St_IoResult& failure : outcome.report.failures)
            lines << QString::fromStdString(failure.Message());
        prompts.Message(QCoreApplication::translate("BitmapCommands", "Not every bitmap could be written:\n%1")
                            .arg(lines.join(QStringLiteral("\n"))),
                        NoticeCaption(), EPromptButtons::Ok, EPromptIcon::Warning);
    }
    // Say where the files went, also after a cancel that left some behind.
    const std::size_t nWritten = outcome.report.written.size();
    // This speaks only when nothing was written, nothing failed and nothing was cancelled, which
    // means no member matched. A cancel that wrote nothing stays silent.
    if (nWritten == 0 && outcome.eStatus == EBitmapCommandStatus::Done && outcome.report.failures.empty()) {
        prompts.Message(QCoreApplication::translate(
                            "BitmapCommands", "No member matches the chosen range and types: no bitmap was written."),
                        NoticeCaption(), EPromptButtons::Ok, EPromptIcon::Information);
    } else if (nWritten > 0) {
        const QString where = ShownPath(outcome.report.folder);
        // The count picks the text: 1 gives the singular sentence, and 3 gives "3 bitmaps were
        // written into <folder>".
        const QString text =
            nWritten == 1 ? QCoreApplication::translate("BitmapCommands", "1 bitmap was written into %1").arg(where)
                          : QCoreApplication::translate("BitmapCommands", "%1 bitmaps were written into %2")
                                .arg(nWritten)
                                .arg(where);
        if (prompts.Message(text, NoticeCaption(), EPromptButtons::OkOpenFolder, EPromptIcon::Information) ==
            EPromptAnswer::OpenFolder)
            prompts.ShowFolder(outcome.report.folder);
    }
    return outcome;
}

}  // namespace ferrolens
