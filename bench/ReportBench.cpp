// Reports of a 1000-member job (about 2000 member directions, 160 000 thicknesses): every
// format made from its template and written, as the report command does. The peak memory of
// the process is shown as a counter; run one format at a time (--benchmark_filter) to read
// that format's own peak.

#include "LargeDataFile.h"

#include "evaluation/Evaluation.h"
#include "model/CodeTexts.h"
#include "reports/OfficeBridge.h"
#include "reports/ReportFormats.h"
#include "reports/ReportRows.h"
#include "settings/SettingsIo.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>

using namespace ferrolens;

namespace {

// Answers office prompts without dialogs: stops are ignored, every OK/Cancel question gets OK and
// no workbook path is chosen.
class CSilentPrompts : public IOfficePrompts {
public:
    void ShowStop(std::string_view) override {}
    bool AskOkCancel(std::string_view) override { return true; }
    std::optional<std::filesystem::path> ChooseWorkbookPath() override { return std::nullopt; }
};

const CGJDataCenterRC& LargeJob()
{
    // Prepared once, outside every timed loop: default options and project information, then
    // evaluation and code texts, shared by all formats.
    static const CGJDataCenterRC center = [] {
        CGJDataCenterRC job = bench::MakeLargeDataCenter();
        job.stOptionInfo = DefaultOptionInfo();
        job.stProjectInfo = DefaultProjectInfo();
        EvaluateDataCenter(job);
        SetCodeTexts(job);
        return job;
    }();
    return center;
}

double PeakMemoryMiB()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is the peak since the process started, so it never drops between benchmarks of one
    // run.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

void MakeReport(benchmark::State& state, const St_ReportFormat& format)
{
    const CGJDataCenterRC& center = LargeJob();
    // One output path per process and extension; each round writes over the previous round's file.
    const std::filesystem::path output = std::filesystem::temp_directory_path() /
                                         ("ferrolens-report-bench-" + std::to_string(::getpid()) +
                                          std::string(ReportExtension(format)));
    const std::filesystem::path templatePath =
        std::filesystem::path(FERROLENS_TEMPLATE_DIR) / std::string(format.strTemplate);
    CSilentPrompts prompts;
    for (auto _ : state) {
        // A new bridge is built each round, so its construction is timed along with the report.
        COfficeBridge office(prompts);
        if (!GenerateReport(office, center, format.strTemplate, templatePath, output)) {
            state.SkipWithError("the report was not made");
            // The loop stops at the first failure instead of retrying in every round.
            break;
        }
    }
    // The error_code overloads keep file_size and remove from throwing when the report is missing.
    std::error_code error;
    state.counters["directions"] = CountDirectionRows(center);
    state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(output, error)) / (1024.0 * 1024.0);
    state.counters["peak_MiB"] = PeakMemoryMiB();
    std::filesystem::remove(output, error);
}

void RegisterReports()
{
    for (const St_ReportFormat& format : kReportFormats) {
        // One benchmark per table entry, named BM_ plus the format's name, timed by wall clock so
        // waiting for the disk is counted.
        benchmark::RegisterBenchmark(("BM_" + std::string(format.strName)).c_str(),
                                     [&format](benchmark::State& state) { MakeReport(state, format); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The formats come from a table, not from BENCHMARK macros, so they are registered here before
    // the benchmarks run.
    RegisterReports();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
