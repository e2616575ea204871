// Printing a 500-member job to PDF: pages per second, and pagination alone.

#include "GuiBenchSupport.h"
#include "LargeDataFile.h"

#include "evaluation/Evaluation.h"
#include "output/PrintPagination.h"
#include "render/PrintDocument.h"
#include "render/QtChartSurface.h"
#include "settings/SettingsIo.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

using namespace ferrolens;

namespace {

constexpr std::size_t kMembers = 500;

// Takes the center by value, sets the default print and option settings and evaluates it, so both
// jobs print with the same settings.
CGJDataCenterRC WithPrintDefaults(CGJDataCenterRC center)
{
    center.stPrintSetInfo = DefaultPrintSetInfo();
    center.stOptionInfo = DefaultOptionInfo();
    EvaluateDataCenter(center);
    return center;
}

// Typical: the demo job's members of all four detection types, repeated.
CGJDataCenterRC TypicalJob()
{
    return WithPrintDefaults(bench::RepeatedDemoJob(kMembers));
}

// Dense: members whose blocks are full of dots, so data pages dominate.
CGJDataCenterRC DenseJob()
{
    return WithPrintDefaults(bench::MakeLargeDataCenter(kMembers));
}

void PrintToPdf(benchmark::State& state, CGJDataCenterRC center)
{
    // The page layout is made once outside the loop; the dereference requires the print settings
    // to give a layout.
    const QPageLayout pageLayout = *PrintPageLayout(center.stPrintSetInfo);
    std::int64_t nPages = 0;
    std::int64_t nBytes = 0;
    for (auto _ : state) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            writer.setResolution(kPrintResolution);
            writer.setPageLayout(pageLayout);
            nPages += PaintPrintJob(writer, center).nPagesDrawn;
        }
        nBytes += buffer.size();
    }
    state.SetItemsProcessed(nPages);  // pages per second
    state.SetBytesProcessed(nBytes);
    // Pages per round: e.g. 1500 pages over 3 rounds gives 500.
    state.counters["pages"] = static_cast<double>(nPages) / static_cast<double>(state.iterations());
}

void BM_PrintPdf_Typical(benchmark::State& state)
{
    PrintToPdf(state, TypicalJob());
}

void BM_PrintPdf_Dense(benchmark::State& state)
{
    PrintToPdf(state, DenseJob());
}

void BM_Paginate_Dense(benchmark::State& state)
{
    const CGJDataCenterRC center = DenseJob();
    // The 1×1 image only gives the surface a painter at print resolution; pagination runs on it
    // without drawing pages.
    QImage image(1, 1, QImage::Format_RGB32);
    QPainter painter(&image);
    CQtChartSurface surface(painter, kPrintResolution);
    for (auto _ : state)
        benchmark::DoNotOptimize(PaginatePrint(surface, 4961, 7016, center));
}

BENCHMARK(BM_PrintPdf_Typical)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintPdf_Dense)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paginate_Dense)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return ferrolens::bench::RunBenchmarksWithQt(argc, argv);
}
