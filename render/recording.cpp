/*
 * Turns recorded operations back into use, either as calls on another device or as text. Replay
 * hands over each operation with the state stored beside it, while the trace is built from the
 * operations alone, one line each, so a state shows up there only through the setter operations.
 */
#include "recording.h"

#include <cstdio>

namespace wavemix {
namespace {

// The mask keeps the low 24 bits, so there are exactly six digits: 255 gives "0x0000FF".
std::string HexColor(Color c) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(c & 0xFFFFFFu));
    return text;
}

// Each number brings its own leading space, so callers append the result straight to the
// operation's name: (300, 282) gives " 300 282".
std::string Numbers(std::initializer_list<Point> points) {
    std::string text;
    for (const Point& p : points) {
        text += ' ' + std::to_string(p.x);
        text += ' ' + std::to_string(p.y);
    }
    return text;
}

}  // namespace

void Recording::Replay(Device& device) const {
    for (const RecordedOperation& recorded : operations_) {
        device.Apply(recorded.operation, recorded.state);
    }
}

std::string TraceLine(const Operation& operation) {
    // No generic fallback exists, so an operation type without a lambda here fails to compile.
    return std::visit(
        Overloaded{
            [](const op::SetPenColor& o) { return "SetPenColor " + HexColor(o.color); },
            [](const op::SetBrushColor& o) { return "SetBrushColor " + HexColor(o.color); },
            [](const op::SetBrushStyle& o) {
                // std::visit needs one return type from all lambdas; bare literals would return
                // const char*.
                return std::string(o.style == BrushStyle::bsSolid ? "SetBrushStyle bsSolid"
                                                                  : "SetBrushStyle bsClear");
            },
            [](const op::SetFontName& o) { return "SetFontName " + o.name; },
            [](const op::SetFontSize& o) { return "SetFontSize " + std::to_string(o.points); },
            [](const op::MoveTo& o) { return "MoveTo" + Numbers({o.to}); },
            [](const op::LineTo& o) { return "LineTo" + Numbers({o.to}); },
            [](const op::Ellipse& o) {
                return "Ellipse" + Numbers({o.corner1, o.corner2});
            },
            [](const op::Pie& o) {
                return "Pie" + Numbers({o.corner1, o.corner2, o.start, o.end});
            },
            [](const op::Polygon& o) {
                std::string line = "Polygon";
                for (const Point& p : o.points) line += Numbers({p});
                return line;
            },
            [](const op::TextOut& o) { return "TextOut" + Numbers({o.cell}) + " " + o.text; },
            [](const op::Draw& o) { return "Draw" + Numbers({o.at}); },
        },
        operation);
}

OperationTrace TraceOf(const Recording& recording) {
    OperationTrace trace;
    trace.reserve(recording.Operations().size());
    for (const RecordedOperation& recorded : recording.Operations()) {
        trace.push_back(TraceLine(recorded.operation));
    }
    return trace;
}

}  // namespace wavemix
