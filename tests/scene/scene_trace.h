// The scene painter's own calls, split into the parts the tests look at.
#pragma once

#include <string>
#include <vector>

#include "drawing_surface.h"
#include "plot_geometry.h"

namespace wavemix::scene_calls {

struct Vertex {
    int x;
    int y;
    bool operator==(const Vertex&) const = default;
};

// The calls after the axes, from the wedge's brush on. The sum curve is
// pulled out: `beforeCurve` ends with the curve's MoveTo, `curve` holds its
// LineTo vertices in order and `afterCurve` starts with the chain's pen.
struct SceneCalls {
    std::vector<std::string> beforeCurve;
    std::vector<Vertex> curve;
    std::vector<std::string> afterCurve;
};

// Splits a whole picture's trace. Fails the current test (and returns what it
// found) if the trace does not have the painter's shape.
SceneCalls SplitSceneCalls(const OperationTrace& trace);

// Paints a picture of width x height and splits its trace.
SceneCalls PaintSceneCalls(const PlotSettings& settings, int width = kPlotWidth,
                           int height = kPlotHeight);

// Paints over whatever `surface` holds and splits the painter's trace. Saves
// making a new surface per picture where only the calls matter.
SceneCalls PaintSceneCallsOn(DrawingSurface& surface, const PlotSettings& settings);

// The four coordinates of an "Ellipse" or the points of a "Pie" line.
std::vector<int> NumbersOf(const std::string& line);

}  // namespace wavemix::scene_calls
