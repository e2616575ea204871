#pragma once

#include "common/IoResult.h"
#include "model/GJDataCenterRC.h"

#include <QPageLayout>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

class QPagedPaintDevice;

namespace ferrolens {

// Printers and PDF files draw at this resolution: the print charts' sizes are made for it.
inline constexpr int kPrintResolution = 600;

// The sheet of the print settings: nPageWidth x nPageHigh mm, landscape when bHengXiang, no
// margins of its own (the settings' margins are part of the drawing). Empty when the size is
// not a positive one, with the reason in `problem`.
std::optional<QPageLayout> PrintPageLayout(const St_PrintSetInfo& printSet, std::string* problem = nullptr);

// Called after each page; returning false stops the job.
using PrintProgress = std::function<bool(int nDone, int nTotal)>;

struct St_PrintOutcome {
    int nPageCount = 0;    // pages of the whole job
    int nPagesDrawn = 0;
    bool bCancelled = false;
};

// Pages of the job on the settings' sheet at nDpi, without a printer (for a print dialog's
// page range); 0 when the sheet is not valid.
int CountPrintPages(CGJDataCenterRC& center, int nDpi = kPrintResolution);

// Paginates the center for the device's page and draws pages nFromPage..nToPage (from 1;
// 0 for either means from the first / to the last page).
St_PrintOutcome PaintPrintJob(QPagedPaintDevice& device, CGJDataCenterRC& center, int nFromPage = 0, int nToPage = 0,
                              const PrintProgress& progress = {});

// The whole job as a PDF file on the settings' sheet. The file is replaced only when
// complete and every write succeeded; a failed write, a cancelled job, a sheet of no size or
// a job of no page leaves it as it was. `path` is the name's bytes as the disk holds them.
St_IoResult WritePrintPdf(const std::filesystem::path& path, CGJDataCenterRC& center, const PrintProgress& progress = {},
                          St_PrintOutcome* outcome = nullptr);

}  // namespace ferrolens
