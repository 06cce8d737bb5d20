/*
 * Takes a recorded picture apart so that tests can look at the sum curve separately from what is
 * painted before and after it. Splitting is one forward pass: it finds the wedge's brush, copies
 * operations up to the curve's MoveTo, turns the run of LineTo operations into vertices and keeps
 * the rest. It relies on the painter's order and colours; a recording that departs from them fails
 * the running test but still returns the parts found.
 */
#include "scene_trace.h"

#include <gtest/gtest.h>

#include "colors.h"
#include "scene.h"

namespace wavemix::scene_calls {
namespace {

bool IsPen(const Operation& operation, Color color) {
    const auto* pen = std::get_if<op::SetPenColor>(&operation);
    return pen && pen->color == color;
}

}  // namespace

OperationTrace Lines(const Operations& operations) {
    OperationTrace lines;
    for (const Operation& operation : operations) lines.push_back(TraceLine(operation));
    return lines;
}

Operations::const_iterator FindPen(const Operations& operations, Color color) {
    return std::find_if(operations.begin(), operations.end(),
                        [color](const Operation& o) { return IsPen(o, color); });
}

Vertex EndOf(const Operation& operation) {
    if (const auto* line = std::get_if<op::LineTo>(&operation)) return {line->to.x, line->to.y};
    if (const auto* move = std::get_if<op::MoveTo>(&operation)) return {move->to.x, move->to.y};
    // ADD_FAILURE does not leave the function, so a vertex still has to be returned.
    ADD_FAILURE() << "not a move or line: " << TraceLine(operation);
    return {0, 0};
}

SceneCalls SplitSceneCalls(const Recording& recording) {
    SceneCalls calls;
    Operations operations;
    for (const RecordedOperation& recorded : recording.Operations()) {
        operations.push_back(recorded.operation);
    }
    // DrawAxes never sets the pale yellow brush; the wedge's step always does.
    auto it = std::find_if(operations.begin(), operations.end(), [](const Operation& o) {
        const auto* brush = std::get_if<op::SetBrushColor>(&o);
        return brush && brush->color == 0xA0FFFF;
    });
    if (it == operations.end()) {
        ADD_FAILURE() << "no wedge brush among the operations";
        return calls;
    }
    // The curve's blue pen is the one followed by a MoveTo (the circles'
    // blue pen is followed by an Ellipse).
    for (; it != operations.end(); ++it) {
        calls.beforeCurve.push_back(*it);
        // The test against end() comes before *(it + 1) is read, so a blue pen as the last
        // operation is simply copied.
        if (IsPen(*it, clBlue) && it + 1 != operations.end() &&
            std::holds_alternative<op::MoveTo>(*(it + 1))) {
            // Copies the MoveTo too, then steps past it so that the next loop starts on the first
            // LineTo.
            calls.beforeCurve.push_back(*++it);
            ++it;
            break;
        }
    }
    for (; it != operations.end() && std::holds_alternative<op::LineTo>(*it); ++it) {
        calls.curve.push_back(EndOf(*it));
    }
    // If no curve was found, `it` is already at the end, so this part stays empty and the check
    // below reports it.
    calls.afterCurve.assign(it, operations.end());
    if (calls.afterCurve.empty() || !IsPen(calls.afterCurve.front(), clBlack)) {
        ADD_FAILURE() << "the curve is not followed by the chain's black pen";
    }
    return calls;
}

SceneCalls PaintSceneCalls(const PlotSettings& settings, int width, int height) {
    return SplitSceneCalls(RecordPicture(width, height, settings));
}

}  // namespace wavemix::scene_calls
