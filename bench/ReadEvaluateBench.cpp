// Opening a large job: the plain read of its bytes is the yardstick for reading the members
// and evaluating them.

#include "LargeDataFile.h"

#include "datafile/DataFileLayout.h"
#include "datafile/SerializeDataFile.h"
#include "evaluation/Evaluation.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

using namespace ferrolens;

namespace {

// The large file, written once per run into the temporary folder and removed at exit.
class CLargeFile {
public:
    CLargeFile()
        : m_path(std::filesystem::temp_directory_path() /
                 ("ferrolens-bench-" + std::to_string(::getpid()) + ".rbl"))
    {
        const St_IoResult result = bench::WriteLargeDataFile(m_path);
        if (!result.IsOk()) {
            std::fprintf(stderr, "cannot write %s: %s\n", m_path.string().c_str(), result.Message().c_str());
            std::exit(1);
        }
        m_nSize = static_cast<std::int64_t>(std::filesystem::file_size(m_path));
    }
    ~CLargeFile()
    {
        std::error_code ec;
        std::filesystem::remove(m_path, ec);
    }
    CLargeFile(const CLargeFile&) = delete;
    CLargeFile& operator=(const CLargeFile&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    std::int64_t Size() const { return m_nSize; }

private:
    std::filesystem::path m_path;
    std::int64_t m_nSize = 0;
};

const CLargeFile& LargeFile()
{
    static const CLargeFile file;
    return file;
}

const CGJDataCenterRC& EmptyCenter()
{
    static const CGJDataCenterRC center(bench::DefaultSettingsStore());
    return center;
}

// The reader's way of getting the bytes (a binary ifstream, a seek and a read per block),
// without looking at them.
void BM_ReadFileBytes(benchmark::State& state)
{
    const CLargeFile& file = LargeFile();
    for (auto _ : state) {
        std::ifstream in(file.Path(), std::ios::binary);
        in.seekg(0, std::ios::end);
        const std::int64_t size = static_cast<std::int64_t>(in.tellg());
        in.seekg(0, std::ios::beg);
        std::vector<char> bytes(static_cast<std::size_t>(size));
        in.read(bytes.data(), rbl::kFileHeaderSize);
        for (std::int64_t base = rbl::kFileHeaderSize; base < size; base += rbl::kBlockSize) {
            in.seekg(base);
            in.read(bytes.data() + base, std::min<std::int64_t>(rbl::kBlockSize, size - base));
        }
        if (!in)
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * file.Size());
}
BENCHMARK(BM_ReadFileBytes)->Unit(benchmark::kMillisecond);

// File Open: a new center, the members read into it, everything evaluated; the center of
// the previous round is destroyed as the next open does.
void BM_ReadAndEvaluate(benchmark::State& state)
{
    const CLargeFile& file = LargeFile();
    for (auto _ : state) {
        CGJDataCenterRC center = EmptyCenter();
        if (!SerializeDataFile(file.Path(), false, center).IsOk())
            state.SkipWithError("read failed");
        EvaluateDataCenter(center);
        benchmark::DoNotOptimize(center.vecGJData.data());
    }
    state.SetBytesProcessed(state.iterations() * file.Size());
}
BENCHMARK(BM_ReadAndEvaluate)->Unit(benchmark::kMillisecond);

// The two halves of the above, to see where the time goes.
void BM_ReadDataFile(benchmark::State& state)
{
    const CLargeFile& file = LargeFile();
    for (auto _ : state) {
        CGJDataCenterRC center = EmptyCenter();
        if (!SerializeDataFile(file.Path(), false, center).IsOk())
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(center.vecGJData.data());
    }
    state.SetBytesProcessed(state.iterations() * file.Size());
}
BENCHMARK(BM_ReadDataFile)->Unit(benchmark::kMillisecond);

void BM_EvaluateDataCenter(benchmark::State& state)
{
    const CLargeFile& file = LargeFile();
    CGJDataCenterRC read = EmptyCenter();
    SerializeDataFile(file.Path(), false, read);
    for (auto _ : state) {
        state.PauseTiming();
        CGJDataCenterRC center = read;
        state.ResumeTiming();
        EvaluateDataCenter(center);
        benchmark::DoNotOptimize(center.vecGJData.data());
        state.PauseTiming();
        { const CGJDataCenterRC discard = std::move(center); }
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * file.Size());
}
BENCHMARK(BM_EvaluateDataCenter)->Unit(benchmark::kMillisecond);

// Save: the evaluated center written through a temporary file and renamed over the target.
void BM_WriteDataFile(benchmark::State& state)
{
    const CLargeFile& file = LargeFile();
    CGJDataCenterRC center = EmptyCenter();
    SerializeDataFile(file.Path(), false, center);
    EvaluateDataCenter(center);
    std::filesystem::path target = file.Path();
    target += ".saved";
    for (auto _ : state) {
        if (!SerializeDataFile(target, true, center).IsOk())
            state.SkipWithError("write failed");
    }
    state.SetBytesProcessed(state.iterations() * file.Size());
    std::error_code ec;
    std::filesystem::remove(target, ec);
}
BENCHMARK(BM_WriteDataFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
