// The cost of one picture against a naive floor: what a picture must at least
// cost with the C library's sine and a fresh surface.
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "basics.h"
#include "partial_sum.h"
#include "worst_picture.h"

namespace wavemix {
namespace {

constexpr int kWidth = kPlotWidth;
constexpr int kHeight = kPlotHeight;

PlotGeometry WorstGeometry() {
    return ComputePlotGeometry(kWidth, kHeight, WorstSettings().radius);
}

void BM_PictureStart(benchmark::State& state) {
    PaintPictures(state, PlotSettings{});
}
BENCHMARK(BM_PictureStart)->Unit(benchmark::kMicrosecond);

void BM_PictureWorst(benchmark::State& state) {
    PaintPictures(state, WorstSettings());
}
BENCHMARK(BM_PictureWorst)->Unit(benchmark::kMicrosecond);

// The same settings with type 4, whose falling amplitudes give small circles,
// so that the curve's sines are nearly all of the cost.
void BM_PictureWorstType4(benchmark::State& state) {
    PlotSettings settings = WorstSettings();
    settings.functionType = 4;
    PaintPictures(state, settings);
}
BENCHMARK(BM_PictureWorstType4)->Unit(benchmark::kMicrosecond);

// The sum curve's values and pixel rows alone, table and tips included.
void BM_CurveWorst(benchmark::State& state) {
    const PlotSettings s = WorstSettings();
    const PlotGeometry g = WorstGeometry();
    for (auto _ : state) {
        const PartialSum sum(s.functionType, s.termCount, PointerFrame(g));
        benchmark::DoNotOptimize(sum.TipsAt(s.angle));
        int rows = 0;
        for (int j = 1; j <= g.lastColumn - g.x0; ++j) {
            rows += RoundHalfEven(sum.ValueAt(ColumnDegrees(g, j)));
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_CurveWorst)->Unit(benchmark::kMicrosecond);

// A new white surface, one copy of it, and 778 x 16 = 12,448 sines of the
// worst case's arguments through the C library's sinl.
void BM_NaiveFloor(benchmark::State& state) {
    const PlotGeometry g = WorstGeometry();
    DrawingSurface screen(kWidth, kHeight);
    for (auto _ : state) {
        DrawingSurface picture(kWidth, kHeight);
        screen.Draw(0, 0, picture);
        // The floor is the platform's long double, whatever Extended is.
        constexpr long double kDegToRad = std::numbers::pi_v<long double> / 180;
        long double sum = 0;
        for (int j = 1; j <= g.lastColumn - g.x0; ++j) {
            const double x = j / static_cast<long double>(g.scale);
            for (int k = 1; k <= kTermCountRange.maximum; ++k) {
                const double frequency = 2 * k - 1;  // type 1
                sum += sinl(frequency * x * kDegToRad);
            }
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(screen.Pixels());
    }
}
BENCHMARK(BM_NaiveFloor)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wavemix
