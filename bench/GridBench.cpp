// The data grid of the control panel with a member of about 1000 dots: filling the grid with
// the whole member, and one thickness edit through the grid with the evaluation and the graph
// drawn anew.

#include "GuiBenchSupport.h"
#include "LargeDataFile.h"

#include "app/FerrolensView.h"
#include "app/MainFrame.h"
#include "app/Prompts.h"
#include "app/Workspace.h"
#include "graph/RcWaveWindowWnd.h"
#include "grid/GridCtrl.h"
#include "panel/DataGrid.h"
#include "panel/RcPaneDlg.h"
#include "settings/SettingsIo.h"


#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

using namespace ferrolens;

namespace {

// The main window showing one large member as opened from a file, in the member view.
struct St_Window {
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("ferrolens-grid-bench-" + std::to_string(::getpid()) + ".rbl");
    CWorkspace workspace{bench::MakeDefaultSettings()};
    bench::CQuietPrompts prompts;
    CMainFrame frame{workspace, prompts};

    St_Window()
    {
        bench::WriteLargeDataFile(file, 1);
        frame.resize(1280, 800);
        frame.show();
        frame.FileCommands().OpenDataFiles({QString::fromStdString(file.string())});
    }
    ~St_Window() { std::filesystem::remove(file); }

    CGJDataCenterRC& Center() { return workspace.GetSharedDataCenter(); }
    CDataGrid& DataGrid() { return frame.Panel().Grid(); }
};

void BM_ShowMemberInGrid(benchmark::State& state)
{
    St_Window window;
    for (auto _ : state) {
        window.DataGrid().FillGrid(0, -1);
        benchmark::DoNotOptimize(window.DataGrid().Grid()->GetRowCount());
    }
    state.counters["rows"] = window.DataGrid().Grid()->GetRowCount() - 1;
}

void BM_EditThicknessAndRedraw(benchmark::State& state)
{
    St_Window window;
    window.DataGrid().FillGrid(0, -1);
    window.Center().nCurGJ = 0;
    window.Center().nCurLine = -1;
    CGridCtrl& grid = *window.DataGrid().Grid();
    const int nRows = grid.GetRowCount() - 1;
    int nRow = 1;
    int nValue = 20;
    for (auto _ : state) {
        const QString text = QString::number(nValue);
        grid.SetItemText(nRow, 1, text);
        bool bAccept = true;
        emit grid.endEdit(nRow, 1, text, &bAccept);
        benchmark::DoNotOptimize(window.frame.View().GraphWindow().grab());
        nRow = nRow % nRows + 1;
        nValue = nValue == 20 ? 45 : 20;
    }
    state.counters["rows"] = nRows;
}

BENCHMARK(BM_ShowMemberInGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditThicknessAndRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return ferrolens::bench::RunBenchmarksWithQt(argc, argv);
}
