// Opening six 200-member files in the main window and showing the first member; switching
// members in the tree.

#include "GuiBenchSupport.h"
#include "LargeDataFile.h"

#include "app/FerrolensView.h"
#include "app/MainFrame.h"
#include "app/Prompts.h"
#include "app/Workspace.h"
#include "graph/RcWaveWindowWnd.h"
#include "panel/RcPaneDlg.h"
#include "settings/SettingsIo.h"

#include <QTreeWidget>

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

using namespace ferrolens;

namespace {

// Six files of 200 members each, so one open round loads 1200 members.
constexpr std::size_t kMembersPerFile = 200;
constexpr int kFiles = 6;

// Writes the six large files into a per-process temporary folder when built and removes the whole
// folder when destroyed.
struct St_Fixture {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ferrolens-open-bench-" + std::to_string(::getpid()));
    QStringList files;
    St_Fixture()
    {
        std::filesystem::create_directories(folder);
        for (int i = 0; i < kFiles; ++i) {
            const auto path = folder / ("job-" + std::to_string(i) + ".rbl");
            bench::WriteLargeDataFile(path, kMembersPerFile);
            files << QString::fromStdString(path.string());
        }
    }
    ~St_Fixture() { std::filesystem::remove_all(folder); }
};

const St_Fixture& Fixture()
{
    // Built on the first call and kept until exit, so both benchmarks read the same files and the
    // writing is never inside a timed loop.
    static const St_Fixture fixture;
    return fixture;
}

void BM_OpenSixFilesAndShowFirstMember(benchmark::State& state)
{
    const St_Fixture& fixture = Fixture();
    // Each benchmark builds its own workspace and main window with default settings and prompts
    // that never ask, shown at a fixed size so each round draws the same area.
    CWorkspace workspace(bench::MakeDefaultSettings());
    bench::CQuietPrompts prompts;
    CMainFrame frame(workspace, prompts);
    frame.resize(1280, 800);
    frame.show();
    for (auto _ : state) {
        workspace.bProjectOpen = false;  // no save question between rounds
        frame.FileCommands().OpenDataFiles(fixture.files);
        // grab() makes the graph window paint itself, so drawing the first member is part of each
        // timed round.
        benchmark::DoNotOptimize(frame.View().GraphWindow().grab());
    }
    // Read after the loop, so it reports the members the workspace holds after the last round.
    state.counters["members"] = static_cast<double>(workspace.GetSharedDataCenter().vecGJData.size());
}

void BM_SwitchMemberInTree(benchmark::State& state)
{
    const St_Fixture& fixture = Fixture();
    CWorkspace workspace(bench::MakeDefaultSettings());
    bench::CQuietPrompts prompts;
    CMainFrame frame(workspace, prompts);
    frame.resize(1280, 800);
    frame.show();
    // The files are opened once before the loop; only the switch and the redraw are timed.
    frame.FileCommands().OpenDataFiles(fixture.files);
    QTreeWidget& tree = *frame.Panel().Tree();
    int nNext = 1;
    for (auto _ : state) {
        tree.setCurrentItem(tree.topLevelItem(nNext));
        benchmark::DoNotOptimize(frame.View().GraphWindow().grab());
        // The index starts at 1 and wraps: with 3 top-level items the rounds select 1, 2, 0, 1,
        // and so on, so each round changes the current item.
        nNext = (nNext + 1) % tree.topLevelItemCount();
    }
}

BENCHMARK(BM_OpenSixFilesAndShowFirstMember)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchMemberInTree)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return ferrolens::bench::RunBenchmarksWithQt(argc, argv);
}
