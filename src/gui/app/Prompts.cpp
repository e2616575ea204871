/*
 * Puts CPrompts on Qt dialogs parented to m_parent, mapping the program's button, icon and answer
 * enums to QMessageBox values and back. File and folder choices come back as QStrings, empty when
 * cancelled. ShowFolder and OpenDocument hand their paths to the desktop as file URLs built from
 * the paths' bytes. The shared texts are translated under the "Prompts" context.
 */
#include "app/Prompts.h"

#include "app/PathConversion.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QRegularExpression>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace ferrolens {
namespace {

QMessageBox::StandardButton ToButton(EPromptAnswer answer)
{
    switch (answer) {
    case EPromptAnswer::Ok: return QMessageBox::Ok;
    case EPromptAnswer::Cancel: return QMessageBox::Cancel;
    case EPromptAnswer::Yes: return QMessageBox::Yes;
    case EPromptAnswer::No: return QMessageBox::No;
    case EPromptAnswer::OpenFolder: return QMessageBox::Open;
    }
    // Reached only for a value outside the enum.
    return QMessageBox::Ok;
}

}  // namespace

QString NoticeCaption()
{
    return QCoreApplication::translate("Prompts", "Notice");
}

QString OpenProjectFirstText()
{
    return QCoreApplication::translate("Prompts", "Please open a project!");
}

QString DataFileFilter()
{
    return QCoreApplication::translate("Prompts", "Data Files (*.rbl)");
}

EPromptAnswer CQtPrompts::Message(const QString& text, const QString& caption, EPromptButtons buttons,
                                  EPromptIcon icon, EPromptAnswer defaultAnswer)
{
    QMessageBox box(m_parent);
    // An empty caption falls back to the program's name.
    box.setWindowTitle(caption.isEmpty() ? kAppTitle : caption);
    box.setText(text);
    switch (icon) {
    case EPromptIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case EPromptIcon::Information: box.setIcon(QMessageBox::Information); break;
    case EPromptIcon::Question: box.setIcon(QMessageBox::Question); break;
    case EPromptIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case EPromptIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    switch (buttons) {
    case EPromptButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case EPromptButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case EPromptButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case EPromptButtons::OkOpenFolder:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Open);
        // Only the label changes; the button still returns Open, which is mapped to OpenFolder
        // below.
        box.button(QMessageBox::Open)->setText(QCoreApplication::translate("Prompts", "Open &Folder"));
        break;
    }
    box.setDefaultButton(ToButton(defaultAnswer));
    // Any result other than these four buttons maps to Cancel.
    switch (box.exec()) {
    case QMessageBox::Yes: return EPromptAnswer::Yes;
    case QMessageBox::No: return EPromptAnswer::No;
    case QMessageBox::Ok: return EPromptAnswer::Ok;
    case QMessageBox::Open: return EPromptAnswer::OpenFolder;
    default: return EPromptAnswer::Cancel;
    }
}

QStringList CQtPrompts::OpenFiles(const QString& caption, const QString& filter, bool bSeveral)
{
    if (bSeveral)
        return QFileDialog::getOpenFileNames(m_parent, caption, QString(), filter);
    const QString file = QFileDialog::getOpenFileName(m_parent, caption, QString(), filter);
    // A single choice comes back as a one-element list, so callers handle both modes alike.
    return file.isEmpty() ? QStringList() : QStringList{file};
}

QString CQtPrompts::SaveFile(const QString& caption, const QString& filter, const QString& suggested,
                             bool bConfirmOverwrite)
{
    QFileDialog dialog(m_parent, caption, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Built once. It takes the extension of the filter's first "(*.ext" pattern: "Data Files
    // (*.xlsx)" gives "xlsx". A filter without such a pattern gives an empty suffix, and then none
    // is added.
    static const QRegularExpression firstPattern(QStringLiteral(R"(\(\*\.(\w+))"));
    dialog.setDefaultSuffix(firstPattern.match(filter).captured(1));
    if (!bConfirmOverwrite)
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    // An accepted dialog with no selection counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().front();
}

QString CQtPrompts::ChooseFolder(const QString& caption)
{
    return QFileDialog::getExistingDirectory(m_parent, caption);
}

void CQtPrompts::ShowFolder(const std::filesystem::path& folder)
{
    // The URL is built from the path's bytes, so a folder whose name is not UTF-8 is still found.
    QDesktopServices::openUrl(LocalUrlFromPath(folder));
}

void CQtPrompts::OpenDocument(const std::filesystem::path& document)
{
    QDesktopServices::openUrl(LocalUrlFromPath(document));
}

}  // namespace ferrolens
