// One turn of the worst-case picture as an animated GIF, at 1° steps (360
// frames) and at the default step; the file size and the number of distinct
// colours are reported as counters.
#include <benchmark/benchmark.h>

#include <string>

#include "animation_export.h"
#include "memory_sink.h"

namespace wavemix {
namespace {

AnimationRequest WorstTurn(int step) {
    AnimationRequest request;
    request.settings.functionType = 4;
    request.settings.termCount = kTermCountRange.maximum;
    request.settings.radius = kRadiusRange.minimum;
    request.settings.showCurve = true;
    request.timing.step = step;
    return request;
}

void ExportTurn(benchmark::State& state, int step) {
    const AnimationRequest request = WorstTurn(step);
    std::size_t bytes = 0;
    GifSummary summary;
    for (auto _ : state) {
        MemorySink sink;
        std::string error;
        if (!WriteGifAnimation(request, sink, nullptr, error, &summary)) {
            state.SkipWithError(error.c_str());
        }
        bytes = sink.Bytes().size();
        benchmark::DoNotOptimize(sink.Bytes().data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["colors"] = summary.colors;
}

void BM_ExportGifTurn(benchmark::State& state) {
    ExportTurn(state, 1);
}
BENCHMARK(BM_ExportGifTurn)->Unit(benchmark::kMillisecond);

void BM_ExportGifTurnDefaultStep(benchmark::State& state) {
    ExportTurn(state, kStepRange.start);
}
BENCHMARK(BM_ExportGifTurnDefaultStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wavemix
