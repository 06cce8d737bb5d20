// The scene painter's own operations, split into the parts the tests look at.
#pragma once

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "plot_geometry.h"
#include "plot_settings.h"
#include "recording.h"

namespace wavemix::scene_calls {

struct Vertex {
    int x;
    int y;
    bool operator==(const Vertex&) const = default;
};

using Operations = std::vector<Operation>;

// The operations after the axes, from the wedge's brush on. The sum curve is
// pulled out: `beforeCurve` ends with the curve's MoveTo, `curve` holds its
// LineTo vertices in order and `afterCurve` starts with the chain's pen.
struct SceneCalls {
    Operations beforeCurve;
    std::vector<Vertex> curve;
    Operations afterCurve;
};

// Splits a whole picture's recording. Fails the current test (and returns
// what it found) if the recording does not have the painter's shape.
SceneCalls SplitSceneCalls(const Recording& recording);

// Records a picture of width x height and splits it.
SceneCalls PaintSceneCalls(const PlotSettings& settings, int width = kPlotWidth,
                           int height = kPlotHeight);

// The operations as trace lines, for comparing whole sequences.
OperationTrace Lines(const Operations& operations);

template <class Kind>
int Count(const Operations& operations) {
    return static_cast<int>(
        std::count_if(operations.begin(), operations.end(),
                      [](const Operation& o) { return std::holds_alternative<Kind>(o); }));
}

// The first SetPenColor of `color`, or end().
Operations::const_iterator FindPen(const Operations& operations, Color color);

// Where a MoveTo or LineTo goes; fails the current test for other operations.
Vertex EndOf(const Operation& operation);

}  // namespace wavemix::scene_calls
