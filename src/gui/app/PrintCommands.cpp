#include "app/PrintCommands.h"

#include "render/PrintDocument.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>

#include <memory>

namespace ferrolens {
namespace {

// Jobs with more pages than this show a progress window.
constexpr int kProgressThreshold = 8;

const QString kPdfFilter = QStringLiteral("PDF Files (*.pdf)");

QString SuggestedPdfPath(const QString& dataFilePath)
{
    if (dataFilePath.isEmpty())
        return QStringLiteral("printout.pdf");
    const QFileInfo info(dataFilePath);
    return info.dir().filePath(info.completeBaseName() + QStringLiteral(".pdf"));
}

// A progress window that appears only for long jobs; its Cancel stops the job.
class CPrintProgressWindow {
public:
    CPrintProgressWindow(QString label, QWidget* parent) : m_label(std::move(label)), m_parent(parent) {}

    PrintProgress Callback()
    {
        return [this](int nDone, int nTotal) {
            if (!m_dialog && nTotal > kProgressThreshold) {
                m_dialog = std::make_unique<QProgressDialog>(m_label, QStringLiteral("Cancel"), 0, nTotal, m_parent);
                m_dialog->setWindowTitle(kAppTitle);
                m_dialog->setWindowModality(Qt::WindowModal);
                m_dialog->setMinimumDuration(300);
            }
            if (!m_dialog)
                return true;
            m_dialog->setValue(nDone);
            QApplication::processEvents();
            return !m_dialog->wasCanceled();
        };
    }
    void Close() { m_dialog.reset(); }

private:
    QString m_label;
    QWidget* m_parent;
    std::unique_ptr<QProgressDialog> m_dialog;
};

}  // namespace

CPrintCommands::CPrintCommands(CWorkspace& workspace, CPrompts& prompts, QWidget* parent)
    : QObject(parent), m_workspace(workspace), m_prompts(prompts), m_parent(parent)
{
}

CGJDataCenterRC* CPrintCommands::CurrentCenter()
{
    if (!m_workspace.bProjectOpen) {
        m_prompts.Message(kOpenProjectFirst, kAppTitle, EPromptButtons::Ok);
        return nullptr;
    }
    if (storeMemberFields)
        storeMemberFields();
    const int nFile = m_workspace.nCurFile;
    if (nFile >= 0 && nFile < static_cast<int>(m_workspace.DataCenterList.size()))
        return m_workspace.DataCenterList[static_cast<std::size_t>(nFile)];
    return &m_workspace.GetSharedDataCenter();
}

bool CPrintCommands::CheckPrintable(CGJDataCenterRC& center)
{
    std::string problem;
    if (!PrintPageLayout(center.stPrintSetInfo, &problem)) {
        m_prompts.Message(QStringLiteral("Cannot print: the page size of the print settings is %1.")
                              .arg(QString::fromStdString(problem)),
                          kAppTitle, EPromptButtons::Ok, EPromptIcon::Warning);
        return false;
    }
    if (CountPrintPages(center) == 0) {
        m_prompts.Message(QStringLiteral("The print settings select no pages to print."), kAppTitle,
                          EPromptButtons::Ok, EPromptIcon::Information);
        return false;
    }
    return true;
}

void CPrintCommands::PrepareForSettings(QPrinter& printer, const CGJDataCenterRC& center)
{
    printer.setResolution(kPrintResolution);
    printer.setFullPage(true);
    if (const std::optional<QPageLayout> layout = PrintPageLayout(center.stPrintSetInfo))
        printer.setPageLayout(*layout);
    if (!m_workspace.strCurrentPath.isEmpty())
        printer.setDocName(QFileInfo(m_workspace.strCurrentPath).completeBaseName());
}

bool CPrintCommands::PaintWithProgress(QPrinter& printer, CGJDataCenterRC& center, int nFromPage, int nToPage,
                                       const QString& label)
{
    CPrintProgressWindow progress(label, m_parent);
    const St_PrintOutcome outcome = PaintPrintJob(printer, center, nFromPage, nToPage, progress.Callback());
    progress.Close();
    if (outcome.bCancelled) {
        printer.abort();
        emit statusMessage(QStringLiteral("Printing cancelled"));
        return false;
    }
    if (printer.printerState() == QPrinter::Error) {
        m_prompts.Message(QStringLiteral("Printing failed: the printer did not accept the pages."), kAppTitle,
                          EPromptButtons::Ok, EPromptIcon::Warning);
        return false;
    }
    emit statusMessage(QStringLiteral("%1 page(s) printed").arg(outcome.nPagesDrawn));
    return true;
}

void CPrintCommands::Print()
{
    CGJDataCenterRC* center = CurrentCenter();
    if (!center || !CheckPrintable(*center))
        return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareForSettings(printer, *center);
    const int nPages = CountPrintPages(*center);
    QPrintDialog dialog(&printer, m_parent);
    dialog.setMinMax(1, nPages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    if (dialog.exec() != QDialog::Accepted)
        return;
    int nFrom = 0;
    int nTo = 0;
    if (printer.printRange() == QPrinter::PageRange) {
        nFrom = printer.fromPage();
        nTo = printer.toPage();
    }
    PaintWithProgress(printer, *center, nFrom, nTo, QStringLiteral("Printing..."));
}

void CPrintCommands::PrintPreview()
{
    CGJDataCenterRC* center = CurrentCenter();
    if (!center || !CheckPrintable(*center))
        return;
    QPrinter printer(QPrinter::HighResolution);
    PrepareForSettings(printer, *center);
    QPrintPreviewDialog preview(&printer, m_parent);
    preview.setWindowTitle(QStringLiteral("Print Preview - %1").arg(kAppTitle));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [center](QPrinter* target) { PaintPrintJob(*target, *center); });
    m_preview = &preview;
    bPrintPreview = true;
    emit previewOpened(&preview);
    preview.exec();
    bPrintPreview = false;
    m_preview = nullptr;
}

void CPrintCommands::ClosePreview()
{
    if (m_preview)
        m_preview->reject();
}

void CPrintCommands::ExportPdf()
{
    CGJDataCenterRC* center = CurrentCenter();
    if (!center || !CheckPrintable(*center))
        return;
    QString path = m_prompts.SaveFile(QStringLiteral("Export PDF"), kPdfFilter,
                                      SuggestedPdfPath(m_workspace.strCurrentPath), true);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".pdf");

    CPrintProgressWindow progress(QStringLiteral("Writing the PDF file..."), m_parent);
    St_PrintOutcome outcome;
    const St_IoResult result = WritePrintPdf(path, *center, progress.Callback(), &outcome);
    progress.Close();
    if (outcome.bCancelled) {
        emit statusMessage(QStringLiteral("Export cancelled; %1 was left as it was").arg(QDir::toNativeSeparators(path)));
        return;
    }
    if (!result.IsOk()) {
        m_prompts.Message(QStringLiteral("The PDF file could not be written.\n%1").arg(QString::fromStdString(result.Message())),
                          kAppTitle, EPromptButtons::Ok, EPromptIcon::Warning);
        return;
    }
    emit statusMessage(QStringLiteral("%1 page(s) written to %2").arg(outcome.nPageCount).arg(QDir::toNativeSeparators(path)));
}

}  // namespace ferrolens
