// The worst picture at a scale between whole steps, drawn by the vector
// device as the window's plot area and the page on such a screen draw it,
// opaque RGBA as the page takes it. The argument is the scale in hundredths:
// 190 is about 1920 pixels wide, 90 a picture shrunk a little.
#include <benchmark/benchmark.h>

#include "cairo_device.h"
#include "plot_geometry.h"
#include "scaled_vector_picture.h"
#include "worst_picture.h"

namespace wavemix {
namespace {

void BM_ScaledPictureWorst(benchmark::State& state) {
    CairoFonts fonts;
    const double scale = static_cast<double>(state.range(0)) / 100;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            OpaqueScaledPicture(WorstSettings(), kPlotWidth, kPlotHeight, scale, fonts));
    }
}
BENCHMARK(BM_ScaledPictureWorst)->Arg(190)->Arg(90)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wavemix
