// Bitmap export of a 200-member job: drawing and encoding apart from writing the files.

#include "GuiBenchSupport.h"
#include "LargeDataFile.h"

#include "common/AtomicFile.h"
#include "evaluation/Evaluation.h"
#include "output/MemberBitmap.h"
#include "render/QtRasterImage.h"


#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

using namespace ferrolens;

namespace {

constexpr std::size_t kMembers = 200;

// Dense: every member fills its block with dots (a thousand marks per chart).
CGJDataCenterRC DenseJob()
{
    CGJDataCenterRC center = bench::MakeLargeDataCenter(kMembers);
    EvaluateDataCenter(center);
    return center;
}

// Typical: the demo job's members of all four detection types, repeated.
CGJDataCenterRC TypicalJob()
{
    return bench::RepeatedDemoJob(kMembers);
}

void DrawAndEncode(benchmark::State& state, CGJDataCenterRC center)
{
    const RasterImageFactory factory = QtRasterImageFactory();
    for (auto _ : state) {
        for (const St_GJData& member : center.vecGJData)
            benchmark::DoNotOptimize(RenderMemberBitmap(center, member, factory));
    }
    // Members per second; the time per member is its inverse.
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * center.vecGJData.size()));
}

void BM_DrawAndEncodeBitmaps_Typical(benchmark::State& state)
{
    DrawAndEncode(state, TypicalJob());
}

void BM_DrawAndEncodeBitmaps_Dense(benchmark::State& state)
{
    DrawAndEncode(state, DenseJob());
}

// Only the disk: 200 encoded bitmaps written as files (each to a temporary file renamed
// into place).
void BM_WriteBitmapFiles(benchmark::State& state)
{
    CGJDataCenterRC center = TypicalJob();
    const std::string bytes = RenderMemberBitmap(center, center.vecGJData.front(), QtRasterImageFactory());
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ferrolens-bitmap-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        for (std::size_t i = 0; i < kMembers; ++i)
            WriteFileAtomically(folder / ("member-" + std::to_string(i) + ".bmp"), bytes);
    }
    std::filesystem::remove_all(folder);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kMembers));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kMembers * bytes.size()));
}

BENCHMARK(BM_DrawAndEncodeBitmaps_Typical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawAndEncodeBitmaps_Dense)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBitmapFiles)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return ferrolens::bench::RunBenchmarksWithQt(argc, argv);
}
