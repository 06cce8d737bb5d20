#include "scene_trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "scene.h"

namespace wavemix::scene_calls {

std::vector<int> NumbersOf(const std::string& line) {
    std::istringstream in(line);
    std::string name;
    in >> name;
    std::vector<int> numbers;
    int value;
    while (in >> value) numbers.push_back(value);
    return numbers;
}

SceneCalls SplitSceneCalls(const OperationTrace& trace) {
    SceneCalls calls;
    // DrawAxes never sets the pale yellow brush; the wedge's step always does.
    auto line = std::find(trace.begin(), trace.end(), "SetBrushColor 0xA0FFFF");
    if (line == trace.end()) {
        ADD_FAILURE() << "no wedge brush in the trace";
        return calls;
    }
    // The curve's blue pen is the one followed by a MoveTo (the circles'
    // blue pen is followed by an Ellipse).
    for (; line != trace.end(); ++line) {
        calls.beforeCurve.push_back(*line);
        if (*line == "SetPenColor 0xFF0000" && line + 1 != trace.end() &&
            (line + 1)->starts_with("MoveTo")) {
            calls.beforeCurve.push_back(*++line);
            ++line;
            break;
        }
    }
    for (; line != trace.end() && line->starts_with("LineTo"); ++line) {
        const std::vector<int> xy = NumbersOf(*line);
        calls.curve.push_back({xy.at(0), xy.at(1)});
    }
    calls.afterCurve.assign(line, trace.end());
    if (calls.afterCurve.empty() || calls.afterCurve.front() != "SetPenColor 0x000000") {
        ADD_FAILURE() << "the curve is not followed by the chain's black pen";
    }
    return calls;
}

SceneCalls PaintSceneCalls(const PlotSettings& settings, int width, int height) {
    OperationTrace trace;
    PaintPicture(width, height, settings, &trace);
    return SplitSceneCalls(trace);
}

SceneCalls PaintSceneCallsOn(DrawingSurface& surface, const PlotSettings& settings) {
    OperationTrace trace;
    surface.RecordTo(&trace);
    PaintScene(surface, settings);
    surface.RecordTo(nullptr);
    return SplitSceneCalls(trace);
}

}  // namespace wavemix::scene_calls
