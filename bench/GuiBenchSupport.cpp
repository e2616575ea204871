#include "GuiBenchSupport.h"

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

int RunBenchmarksWithQt(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace ferrolens::bench
