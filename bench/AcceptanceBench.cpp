// Lot acceptance of a 1000-member job (about a million points): the class verdicts alone, and
// with the cover distribution of every class that `accept --json` adds, and the class
// histograms of the Distribution page.

#include "LargeDataFile.h"

#include "analysis/CoverDistribution.h"
#include "analysis/CoverHistogram.h"
#include "analysis/LotAcceptance.h"
#include "evaluation/Evaluation.h"

#include <benchmark/benchmark.h>

using namespace ferrolens;

namespace {

const CGJDataCenterRC& EvaluatedLargeJob()
{
    static const CGJDataCenterRC center = [] {
        CGJDataCenterRC job = bench::MakeLargeDataCenter();
        EvaluateDataCenter(job);
        return job;
    }();
    return center;
}

std::int64_t PointCount(const CGJDataCenterRC& center)
{
    std::int64_t nPoints = 0;
    for (const St_GJData& member : center.vecGJData)
        nPoints += static_cast<std::int64_t>(member.vecXPoints.size() + member.vecYPoints.size());
    return nPoints;
}

void BM_LotAcceptance(benchmark::State& state)
{
    const CGJDataCenterRC& center = EvaluatedLargeJob();
    for (auto _ : state)
        benchmark::DoNotOptimize(JudgeLotAcceptance(center));
    state.SetItemsProcessed(state.iterations() * PointCount(center));
}
BENCHMARK(BM_LotAcceptance)->Unit(benchmark::kMillisecond);

void BM_ClassCoverDistribution(benchmark::State& state)
{
    const CGJDataCenterRC& center = EvaluatedLargeJob();
    for (auto _ : state)
        benchmark::DoNotOptimize(DescribeClassCover(center));
    state.SetItemsProcessed(state.iterations() * PointCount(center));
}
BENCHMARK(BM_ClassCoverDistribution)->Unit(benchmark::kMillisecond);

// What the Distribution page counts when it shows a class: the sample, its figures and its
// histogram, here for every class in turn.
void BM_ClassHistograms(benchmark::State& state)
{
    const CGJDataCenterRC& center = EvaluatedLargeJob();
    for (auto _ : state)
        for (std::size_t i = 0; i < kMemberClassCount; ++i) {
            const CCoverSample sample = ClassCoverSample(center, static_cast<EMemberClass>(i));
            benchmark::DoNotOptimize(sample.Describe());
            benchmark::DoNotOptimize(MakeCoverHistogram(sample));
        }
    state.SetItemsProcessed(state.iterations() * PointCount(center));
}
BENCHMARK(BM_ClassHistograms)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
