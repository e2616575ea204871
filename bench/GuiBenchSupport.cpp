/*
 * Helpers for the Qt benchmarks: a fresh in-memory settings store with the defaults, a job built
 * by cycling the demo job's members, and a runner that starts a QApplication before the benchmark
 * library takes over.
 */
#include "GuiBenchSupport.h"

#include "cli/DemoJobs.h"
#include "settings/SettingsIo.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace ferrolens::bench {

std::unique_ptr<CSettingsStore> MakeDefaultSettings()
{
    auto settings = std::make_unique<CMemorySettings>();
    WriteDefaultSettings(*settings);
    return settings;
}

CGJDataCenterRC RepeatedDemoJob(std::size_t nMembers)
{
    const CGJDataCenterRC demo = *cli::BuildDemoJob("demo");
    // Copying the whole demo center keeps its settings and job data; only the member list is
    // emptied and refilled.
    CGJDataCenterRC center = demo;
    center.vecGJData.clear();
    for (std::size_t i = 0; i < nMembers; ++i)
        center.vecGJData.push_back(demo.vecGJData[i % demo.vecGJData.size()]);
    return center;
}

int RunBenchmarksWithQt(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt is given only the program name, so every other argument is left for benchmark::Initialize
    // to parse.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace ferrolens::bench
