#pragma once

#include "app/Prompts.h"
#include "app/Workspace.h"
#include "dialogs/BmpSetDlg.h"
#include "output/BitmapExport.h"
#include "output/RasterImage.h"

#include <functional>
#include <optional>

class QWidget;

namespace ferrolens {

// Runs the "Bitmap Settings" dialog on a copy of the flags: the confirmed flags, or none when cancelled.
using BmpSettingsDialogRunner = std::function<std::optional<St_BmpSettings>(const St_BmpSettings&, QWidget* parent)>;

// The real dialog, modal over `parent`.
std::optional<St_BmpSettings> RunBmpSetDlg(const St_BmpSettings& settings, QWidget* parent);

enum class EBitmapCommandStatus {
    OpenProjectFirst,  // no project was open: the caller runs File Open
    Cancelled,         // settings dialog, folder choice, a replace question or the progress was cancelled
    Done,              // every chosen member was tried; failures are in the report
};

struct St_BitmapCommandOutcome {
    EBitmapCommandStatus eStatus = EBitmapCommandStatus::Done;
    St_BitmapExportReport report;
};

// More members than this get a progress dialog.
inline constexpr int kBitmapProgressThreshold = 5;

// "Generate Bitmap": choose the members and a folder, write one bitmap per member into the
// folder's "Rebar-<data file>" sub-folder, and tell the user about files that could not be written.
St_BitmapCommandOutcome GenerateBitmaps(CWorkspace& workspace, CPrompts& prompts, QWidget* parent,
                                        const BmpSettingsDialogRunner& runSettingsDialog = RunBmpSetDlg,
                                        const RasterImageFactory& makeImage = {});

}  // namespace ferrolens
