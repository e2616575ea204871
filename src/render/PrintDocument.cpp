/*
 * Turns the print settings' sheet into a Qt page layout, paginates the data center for a paged
 * device and draws a range of its pages, and writes the whole job to a PDF file. PrintPageLayout
 * gates both the page count and the PDF writer: a sheet with no positive size gives no layout.
 * CountPrintPages paginates on a 1 x 1 image at a chosen dpi, while PaintPrintJob paginates on the
 * device's own size and dpi. WritePrintPdf runs PaintPrintJob on a PDF writer over an atomic file
 * device and commits the file only when the job was not cancelled and had pages.
 */
#include "render/PrintDocument.h"

#include "output/PrintPage.h"
#include "output/PrintPagination.h"
#include "render/AtomicFileDevice.h"
#include "render/QtChartSurface.h"

#include <QCoreApplication>
#include <QImage>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>

namespace ferrolens {

std::optional<QPageLayout> PrintPageLayout(const St_PrintSetInfo& printSet, std::string* problem)
{
    // Either side zero or negative refuses the sheet; for example, 210 x 0 gives the message "210
    // x 0 mm; …" and no layout.
    if (printSet.nPageWidth <= 0 || printSet.nPageHigh <= 0) {
        // The reason is optional; CountPrintPages passes none and only sees the empty result.
        if (problem)
            *problem = QCoreApplication::translate("PrintDocument", "%1 x %2 mm; enter a size in Print Settings")
                           .arg(printSet.nPageWidth)
                           .arg(printSet.nPageHigh)
                           .toStdString();
        return std::nullopt;
    }
    // The settings hold the sheet as it lies (width and height swapped for landscape); the
    // page size is given upright and the orientation turns it.
    const int nShort = std::min(printSet.nPageWidth, printSet.nPageHigh);
    // For example, a 297 x 210 entry (a sheet lying sideways) gives short 210 and long 297, so the
    // page size is an upright 210 x 297.
    const int nLong = std::max(printSet.nPageWidth, printSet.nPageHigh);
    // FuzzyMatch lets a size close to a standard sheet be taken as that sheet.
    const QPageSize size(QSizeF(nShort, nLong), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    // A sheet wider than it is high is landscape even without the flag, and 210 x 297 with the
    // flag set is landscape too.
    const bool bLandscape = printSet.bHengXiang || printSet.nPageWidth > printSet.nPageHigh;
    // With zero margins, the full page rectangle is the whole sheet.
    return QPageLayout(size, bLandscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                       QPageLayout::Millimeter);
}

int CountPrintPages(CGJDataCenterRC& center, int nDpi)
{
    const std::optional<QPageLayout> pageLayout = PrintPageLayout(center.stPrintSetInfo);
    if (!pageLayout)
        return 0;
    // Fonts are measured in device units of nDpi; a tiny image is enough to measure on.
    QImage image(1, 1, QImage::Format_RGB32);
    // The painter only gives the surface a device to measure on; nothing drawn here is kept.
    QPainter painter(&image);
    // The surface sizes fonts from nDpi, not from the image's own resolution.
    CQtChartSurface surface(painter, nDpi);
    // For example, 210 mm at 600 dpi is about 4961 pixels wide.
    const QRect page = pageLayout->fullRectPixels(nDpi);
    // This is the same paginator PaintPrintJob runs, here on the sheet's pixel size rather than on
    // a device.
    return PaginatePrint(surface, page.width(), page.height(), center).PageCount();
}

St_PrintOutcome PaintPrintJob(QPagedPaintDevice& device, CGJDataCenterRC& center, int nFromPage, int nToPage,
                              const PrintProgress& progress)
{
    St_PrintOutcome outcome;
    QPainter painter;
    // If painting cannot start, the outcome is all zero, and WritePrintPdf then reports that there
    // are no pages to print.
    if (!painter.begin(&device))
        return outcome;
    // A PDF writer reports the resolution set on it, so fonts are sized for kPrintResolution.
    CQtChartSurface surface(painter, device.logicalDpiY());
    const St_PrintLayout layout = PaginatePrint(surface, device.width(), device.height(), center);
    outcome.nPageCount = layout.PageCount();
    const int nFirst = nFromPage > 0 ? nFromPage : 1;
    // For example, on 7 pages, 0..0 draws 1..7; 3..10 draws 3..7 (5 pages); a start beyond the
    // last page makes nTotal 0, and no page is drawn.
    const int nLast = nToPage > 0 ? std::min(nToPage, outcome.nPageCount) : outcome.nPageCount;
    const int nTotal = std::max(0, nLast - nFirst + 1);
    for (int nPage = nFirst; nPage <= nLast; ++nPage) {
        // The device starts with one page open, so a new page goes only between pages; otherwise
        // the first sheet would stay blank.
        if (nPage > nFirst)
            device.newPage();
        DrawPrintPage(surface, layout, center, nPage);
        ++outcome.nPagesDrawn;
        // Progress gets the pages drawn so far out of the range's total; false stops the loop, and
        // the pages already drawn stay on the device.
        if (progress && !progress(outcome.nPagesDrawn, nTotal)) {
            outcome.bCancelled = true;
            break;
        }
    }
    painter.end();
    return outcome;
}

St_IoResult WritePrintPdf(const std::filesystem::path& path, CGJDataCenterRC& center, const PrintProgress& progress,
                          St_PrintOutcome* outcome)
{
    const std::string strPath = path.string();
    std::string problem;
    const std::optional<QPageLayout> pageLayout = PrintPageLayout(center.stPrintSetInfo, &problem);
    if (!pageLayout)
        return St_IoResult::Failure(EIoStatus::InvalidPageSize, strPath, problem);

    // The writer does not look at what its writes return; the device keeps the first failure.
    CAtomicFileDevice file(path);
    if (St_IoResult opened = file.Open(); !opened.IsOk())
        return opened;
    St_PrintOutcome result;
    {
        // The writer lives in its own block, so it is destroyed, and all of its output has reached
        // the file, before the file is committed.
        QPdfWriter writer(&file);
        // The writer reports this resolution as its dpi, and the print charts are sized for it.
        writer.setResolution(kPrintResolution);
        writer.setPageLayout(*pageLayout);
        writer.setCreator(QStringLiteral("Ferrolens"));
        writer.setTitle(QCoreApplication::translate("PrintDocument", "Cover thickness printout"));
        result = PaintPrintJob(writer, center, 0, 0, progress);
    }
    // The outcome is handed back even when the file is then refused.
    if (outcome)
        *outcome = result;
    // A cancelled job is not committed, so the old file stays as it was.
    if (result.bCancelled)
        return St_IoResult::Failure(EIoStatus::WriteFailed, strPath, "cancelled");
    // An empty printout is refused rather than written as a blank sheet.
    if (result.nPageCount == 0)
        return St_IoResult::Failure(EIoStatus::NoPagesToPrint, strPath);
    // Commit is the point where a failed earlier write, kept by the device, is finally reported.
    return file.Commit();
}

}  // namespace ferrolens
