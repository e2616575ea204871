#pragma once

#include "app/Prompts.h"
#include "app/Workspace.h"

#include <QObject>
#include <QPointer>
#include <QPrintPreviewDialog>

#include <functional>

class QPrinter;
class QWidget;

namespace ferrolens {

// Print, Print Preview and Export PDF of the current data file: the pages the print settings
// choose, laid out for the settings' sheet (landscape when the settings say so).
class CPrintCommands : public QObject {
    Q_OBJECT
public:
    CPrintCommands(CWorkspace& workspace, CPrompts& prompts, QWidget* parent);

    // The print dialog, then the chosen pages to the chosen printer.
    void Print();
    // The preview window; printing from it prints the same pages.
    void PrintPreview();
    // Every page into a PDF file the user names.
    void ExportPdf();

    // Set while the preview window is open; closing the main window then ends the preview.
    bool bPrintPreview = false;
    // The open preview window, if any.
    QPrintPreviewDialog* Preview() const { return m_preview; }
    void ClosePreview();

    // Pending edits of the member fields are taken over before printing.
    std::function<void()> storeMemberFields;

signals:
    void statusMessage(const QString& text);
    // The preview window is about to be shown (tests inspect it).
    void previewOpened(QPrintPreviewDialog* preview);

private:
    // The current file's center with the pending field edits taken over; null (after the
    // notice) when no project is open.
    CGJDataCenterRC* CenterToPrint();
    // The pages of the job; 0, after saying why, when the sheet has no size or the settings
    // choose no page.
    int PrintablePages(CGJDataCenterRC& center);
    void PrepareForSettings(QPrinter& printer, const CGJDataCenterRC& center);
    bool PaintWithProgress(QPrinter& printer, CGJDataCenterRC& center, int nFromPage, int nToPage,
                           const QString& label);

    CWorkspace& m_workspace;
    CPrompts& m_prompts;
    QWidget* m_parent;
    QPointer<QPrintPreviewDialog> m_preview;
};

}  // namespace ferrolens
