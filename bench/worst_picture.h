// The most expensive picture of the window, shared by the picture benchmarks
// of either extended type.
#pragma once

#include <benchmark/benchmark.h>

#include "plot_geometry.h"
#include "scene.h"

namespace wavemix {

// The smallest radius gives the longest curve (778 columns), type 1 at 16
// terms the highest frequencies, and the curve flag draws all of it.
inline PlotSettings WorstSettings() {
    PlotSettings s;
    s.functionType = 1;
    s.termCount = kTermCountRange.maximum;
    s.radius = kRadiusRange.minimum;
    s.angle = kAngleRange.maximum - 1;
    s.showCurve = true;
    return s;
}

inline void PaintPictures(benchmark::State& state, const PlotSettings& settings) {
    for (auto _ : state) {
        DrawingSurface picture = PaintPicture(kPlotWidth, kPlotHeight, settings);
        benchmark::DoNotOptimize(picture.Pixels());
    }
}

}  // namespace wavemix
