// The settings file on the command line's load path: `info` of the demo job, in process, with
// the installed settings file and with settings files of 5 MB; the plain read of their bytes
// as the yardstick; saving one group into them.
//   <build>/bench/ferrolens_settings_bench

#include "cli/CliContext.h"
#include "cli/DemoJobs.h"
#include "cli/InfoTable.h"
#include "datafile/SerializeDataFile.h"
#include "settings/SettingsIo.h"
#include "settings/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include <unistd.h>

using namespace ferrolens;

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kLargeSize = 5u << 20;

enum ESettingsFile { kInstalled, kOtherProgramsSection, kOwnSectionGrown, kFileCount };

const char* FileLabel(int nFile)
{
    switch (nFile) {
    case kInstalled: return "installed defaults";
    case kOtherProgramsSection: return "5 MB: another program's section after ours";
    case kOwnSectionGrown: return "5 MB: unknown keys inside [PrintSet]";
    }
    return "?";
}

void Fail(const std::string& what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::exit(1);
}

// The demo job and the settings files, written once per run into the temporary folder and
// removed at exit.
class CFiles {
public:
    CFiles() : m_folder(fs::temp_directory_path() / ("ferrolens-settings-bench-" + std::to_string(::getpid())))
    {
        fs::create_directories(m_folder);
        auto job = cli::BuildDemoJob("demo");
        if (!job || !SerializeDataFile(JobPath(), true, *job).IsOk())
            Fail("cannot write the demo job");

        const fs::path installed = SettingsPath(kInstalled);
        if (!WriteDefaultSettingsFile(installed).IsOk())
            Fail("cannot write " + installed.string());
        std::ifstream in(installed, std::ios::binary);
        std::ostringstream defaults;
        defaults << in.rdbuf();

        // A history that another program keeps in the same file, behind our sections.
        std::string history = "\r\n[RecentJobs]\r\n";
        for (int i = 0; history.size() < kLargeSize; ++i)
            history += "job" + std::to_string(i) + "=D:\\Survey\\2024\\Site 7\\floor " + std::to_string(i % 40) +
                       "\\member-" + std::to_string(i) + ".rbl\r\n";
        WriteBytes(SettingsPath(kOtherProgramsSection), defaults.str() + history);

        // Keys that an older version left in our own section, after the ones read.
        std::string grown = defaults.str();
        const std::size_t at = grown.find("[ProjectInfo]");
        std::string unknown;
        for (int i = 0; grown.size() + unknown.size() < kLargeSize; ++i)
            unknown += "strOldTitle" + std::to_string(i) + "=Project Name@Member Name@Type@Detection Date\r\n";
        grown.insert(at, unknown);
        WriteBytes(SettingsPath(kOwnSectionGrown), grown);
    }
    ~CFiles()
    {
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }
    CFiles(const CFiles&) = delete;
    CFiles& operator=(const CFiles&) = delete;

    fs::path JobPath() const { return m_folder / "demo-job.rbl"; }
    fs::path SettingsPath(int nFile) const { return m_folder / ("RCCONFIG-" + std::to_string(nFile) + ".ini"); }

private:
    static void WriteBytes(const fs::path& path, const std::string& bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
        if (!out)
            Fail("cannot write " + path.string());
    }

    fs::path m_folder;
};

const CFiles& Files()
{
    static const CFiles files;
    return files;
}

// What `ferrolens-cli info --settings FILE demo-job.rbl` does after parsing its arguments.
void BM_InfoLoad(benchmark::State& state)
{
    const CFiles& files = Files();
    const int nFile = static_cast<int>(state.range(0));
    const std::string settingsPath = files.SettingsPath(nFile).string();
    const std::vector<std::string> jobs{files.JobPath().string()};
    for (auto _ : state) {
        std::ostringstream err;
        const auto settings = cli::OpenSettings(settingsPath, err);
        const auto center = cli::LoadAndEvaluate(jobs, *settings, err);
        if (!center || !err.str().empty())
            Fail("info failed: " + err.str());
        std::ostringstream out;
        cli::PrintMemberTable(out, *center);
        benchmark::DoNotOptimize(out.str().size());
    }
    state.SetLabel(FileLabel(nFile));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(fs::file_size(settingsPath)));
}
BENCHMARK(BM_InfoLoad)->DenseRange(0, kFileCount - 1)->Unit(benchmark::kMillisecond);

// The yardstick: the settings file's bytes read into memory and not looked at.
void BM_ReadSettingsBytes(benchmark::State& state)
{
    const std::string settingsPath = Files().SettingsPath(static_cast<int>(state.range(0))).string();
    for (auto _ : state) {
        std::ifstream in(settingsPath, std::ios::binary);
        std::string bytes(static_cast<std::size_t>(fs::file_size(settingsPath)), '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        benchmark::DoNotOptimize(bytes.data());
    }
    state.SetLabel(FileLabel(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_ReadSettingsBytes)->DenseRange(0, kFileCount - 1)->Unit(benchmark::kMillisecond);

// A settings dialog's OK: one group written into the file (read once, replaced once).
void BM_SavePrintSettings(benchmark::State& state)
{
    const CFiles& files = Files();
    const int nFile = static_cast<int>(state.range(0));
    CIniFileSettings store(files.SettingsPath(nFile));
    const St_PrintSetInfo info = DefaultPrintSetInfo();
    for (auto _ : state) {
        const St_IoResult result = WritePrintSetInfo(info, store);
        if (!result.IsOk())
            Fail(result.Message());
    }
    state.SetLabel(FileLabel(nFile));
}
BENCHMARK(BM_SavePrintSettings)->DenseRange(0, kFileCount - 1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
