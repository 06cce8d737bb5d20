// Vector output: the worksheet of all eleven series as PDF (goal: under 1 s)
// and the worst-case picture as SVG (goal: under 10 ms). The file sizes are
// reported as counters.
#include <benchmark/benchmark.h>

#include <string>

#include "memory_sink.h"
#include "plot_geometry.h"
#include "vector_export.h"

namespace wavemix {
namespace {

// The request is filled before the timed loop, so the figure covers the writing and each
// iteration's new sink, not this setup.
void BM_SheetAllSeries(benchmark::State& state) {
    SheetRequest request;
    for (FunctionType type = 0; type < kSeriesCount; ++type) request.series.push_back(type);
    // Lives outside the loop to reach the counters; each iteration overwrites it, so they report
    // one file's size, not a sum.
    std::size_t bytes = 0;
    for (auto _ : state) {
        MemorySink sink;
        std::string error;
        if (!WriteSheet(request, VectorFormat::kPdf, sink, error)) {
            state.SkipWithError(error.c_str());
        }
        bytes = sink.Bytes().size();
        // Keeps the compiler from treating the written bytes as unused.
        benchmark::DoNotOptimize(sink.Bytes().data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    // The divisor is the number of series requested, so this is a mean page size only while each
    // series takes one page.
    state.counters["bytesPerPage"] = static_cast<double>(bytes) / kSeriesCount;
}
BENCHMARK(BM_SheetAllSeries)->Unit(benchmark::kMillisecond);

// Both formats get the same settings and size, so their times and byte counts can be compared
// directly.
void PictureAs(benchmark::State& state, VectorFormat format) {
    const PlotSettings settings{
        .angle = 137, .termCount = 16, .radius = 100, .functionType = 4, .showCurve = true};
    std::size_t bytes = 0;
    for (auto _ : state) {
        MemorySink sink;
        std::string error;
        if (!WriteVectorPicture(settings, kPlotWidth, kPlotHeight, format, sink, error)) {
            state.SkipWithError(error.c_str());
        }
        bytes = sink.Bytes().size();
        benchmark::DoNotOptimize(sink.Bytes().data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_PictureAsSvg(benchmark::State& state) {
    PictureAs(state, VectorFormat::kSvg);
}
BENCHMARK(BM_PictureAsSvg)->Unit(benchmark::kMillisecond);

void BM_PictureAsPdf(benchmark::State& state) {
    PictureAs(state, VectorFormat::kPdf);
}
BENCHMARK(BM_PictureAsPdf)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wavemix
