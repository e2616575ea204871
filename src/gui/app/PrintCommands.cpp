/*
 * Runs Print, Print Preview and Export PDF on the current data center. Each command first gets the
 * center through CenterToPrint, which takes over pending member-field edits. It then checks
 * PrintablePages, which explains to the user any zero it returns, and only then prepares a printer
 * or a file. Print and ExportPdf paint under a CProgressWindow and report the outcome on
 * statusMessage. PrintPreview repaints on each paintRequested, and it keeps m_preview and
 * bPrintPreview set only while its dialog runs, so ClosePreview can end the dialog from outside.
 */
#include "app/PrintCommands.h"

#include "app/PathConversion.h"
#include "app/ProgressWindow.h"
#include "render/PrintDocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <filesystem>

namespace ferrolens {
namespace {

// Jobs with more pages than this show a progress window.
constexpr int kProgressThreshold = 8;

// Puts the PDF in the data file's folder, named after everything before the last dot:
// "/data/job.v2.rbl" gives "/data/job.v2.pdf". With no data file it returns a bare name.
QString SuggestedPdfPath(const QString& dataFilePath)
{
    if (dataFilePath.isEmpty())
        return QStringLiteral("printout.pdf");
    const QFileInfo info(dataFilePath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

}  // namespace

CPrintCommands::CPrintCommands(CWorkspace& workspace, CPrompts& prompts, QWidget* parent)
    : QObject(parent), m_workspace(workspace), m_prompts(prompts), m_parent(parent)
{
}

CGJDataCenterRC* CPrintCommands::CenterToPrint()
{
    if (!m_workspace.bProjectOpen) {
        m_prompts.Message(OpenProjectFirstText(), kAppTitle, EPromptButtons::Ok);
        return nullptr;
    }
    // The edits are taken over before the center is read, so the printout shows them.
    if (storeMemberFields)
        storeMemberFields();
    return &m_workspace.CurrentDataCenter();
}

int CPrintCommands::PrintablePages(CGJDataCenterRC& center)
{
    std::string problem;
    // PrintPageLayout fills problem when the sheet has no usable size, and that text goes into the
    // message.
    if (!PrintPageLayout(center.stPrintSetInfo, &problem)) {
        m_prompts.Message(tr("Cannot print: the page size of the print settings is %1.")
                              .arg(QString::fromStdString(problem)),
                          kAppTitle, EPromptButtons::Ok, EPromptIcon::Warning);
        return 0;
    }
    const int nPages = CountPrintPages(center);
    if (nPages == 0)
        m_prompts.Message(tr("The print settings select no pages to print."), kAppTitle,
                          EPromptButtons::Ok, EPromptIcon::Information);
    return nPages;
}

void CPrintCommands::PrepareForSettings(QPrinter& printer, const CGJDataCenterRC& center)
{
    // With full page on, coordinates start at the paper's corner instead of the printable area, so
    // the layout from the settings does its own placing.
    printer.setResolution(kPrintResolution);
    printer.setFullPage(true);
    // With no layout from the settings, the printer keeps its own page.
    if (const std::optional<QPageLayout> layout = PrintPageLayout(center.stPrintSetInfo))
        printer.setPageLayout(*layout);
    if (!m_workspace.strCurrentPath.isEmpty())
        printer.setDocName(QFileInfo(m_workspace.strCurrentPath).completeBaseName());
}

bool CPrintCommands::PaintWithProgress(QPrinter& printer, CGJDataCenterRC& center, int nFromPage, int nToPage,
                                       const QString& label)
{
    // The window appears only for jobs of more than kProgressThreshold pages: a 5-page job paints
    // without one, a 10-page job gets one.
    CProgressWindow progress(label, kProgressThreshold, m_parent);
    const St_PrintOutcome outcome = PaintPrintJob(printer, center, nFromPage, nToPage, progress.Callback());
    progress.Close();
    if (outcome.bCancelled) {
        // abort ends the print run instead of finishing it with the pages drawn so far.
        printer.abort();
        emit statusMessage(tr("Printing cancelled"));
        return false;
    }
    // Cancellation is checked first, so a cancelled job is not reported as a failed one.
    if (printer.printerState() == QPrinter::Error) {
        m_prompts.Message(tr("Printing failed: the printer did not accept the pages."), kAppTitle,
                          EPromptButtons::Ok, EPromptIcon::Warning);
        return false;
    }
    emit statusMessage(tr("%1 page(s) printed").arg(outcome.nPagesDrawn));
    return true;
}

void CPrintCommands::Print()
{
    CGJDataCenterRC* center = CenterToPrint();
    const int nPages = center ? PrintablePages(*center) : 0;
    if (nPages == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareForSettings(printer, *center);
    QPrintDialog dialog(&printer, m_parent);
    // The dialog offers only pages 1 to nPages.
    dialog.setMinMax(1, nPages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Only a chosen page range sets bounds; otherwise both stay 0 and are passed on as 0.
    int nFrom = 0;
    int nTo = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        nFrom = printer.fromPage();
        nTo = printer.toPage();
    }
    PaintWithProgress(printer, *center, nFrom, nTo, tr("Printing..."));
}

void CPrintCommands::PrintPreview()
{
    CGJDataCenterRC* center = CenterToPrint();
    if (!center || PrintablePages(*center) == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareForSettings(printer, *center);
    QPrintPreviewDialog preview(&printer, m_parent);
    preview.setWindowTitle(tr("Print Preview - %1").arg(kAppTitle));
    // Called each time the preview needs its pages again, with no progress window. center stays
    // valid because exec below blocks until the window closes.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [center](QPrinter* target) { PaintPrintJob(*target, *center); });
    // Set just before exec and cleared right after, so Preview() and bPrintPreview hold only while
    // the window is open. m_preview is a QPointer, so it also reads null once the dialog is
    // destroyed.
    m_preview = &preview;
    bPrintPreview = true;
    // Emitted before exec so receivers can reach the window while it runs.
    emit previewOpened(&preview);
    preview.exec();
    bPrintPreview = false;
    m_preview = nullptr;
}

void CPrintCommands::ClosePreview()
{
    // reject makes exec in PrintPreview return, which then clears the flag and the pointer.
    if (m_preview)
        m_preview->reject();
}

void CPrintCommands::ExportPdf()
{
    CGJDataCenterRC* center = CenterToPrint();
    if (!center || PrintablePages(*center) == 0)
        return;
    QString path = m_prompts.SaveFile(tr("Export PDF"), tr("PDF Files (*.pdf)"),
                                      SuggestedPdfPath(m_workspace.strCurrentPath), true);
    if (path.isEmpty())
        return;
    // A name holding U+FFFD cannot reach its file, so it is refused before anything is written.
    if (IsUndecodablePath(path)) {
        m_prompts.Message(UndecodablePathMessage(path), NoticeCaption(), EPromptButtons::Ok, EPromptIcon::Warning);
        return;
    }
    // "report" becomes "report.pdf", but "report.v2" keeps its "v2" suffix.
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");

    CProgressWindow progress(tr("Writing the PDF file..."), kProgressThreshold, m_parent);
    St_PrintOutcome outcome;
    // WritePrintPdf fills outcome. Cancellation is checked before the result, so a cancelled
    // export is not reported as a write failure.
    const St_IoResult result = WritePrintPdf(PathFromQString(path), *center,
                                             progress.Callback(), &outcome);
    progress.Close();
    if (outcome.bCancelled) {
        emit statusMessage(tr("Export cancelled; %1 was left as it was").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!result.IsOk()) {
        m_prompts.Message(tr("The PDF file could not be written.\n%1").arg(QString::fromStdString(result.Message())),
                          kAppTitle, EPromptButtons::Ok, EPromptIcon::Warning);
        return;
    }
    // The count here is nPageCount, whereas Print reports nPagesDrawn.
    emit statusMessage(tr("%1 page(s) written to %2").arg(outcome.nPageCount).arg(QDir::toNativeSeparators(path)));
}

}  // namespace ferrolens
