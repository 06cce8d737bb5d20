/*
 * Draws the two coordinate systems at the points that PlotGeometry supplies; only the drawing
 * order and the label texts are decided here. DrawAxes sets the font before any text, then draws
 * the arrows, the letters and the two scales. The brush state it leaves behind comes from the
 * arrows, since nothing after them touches the brush.
 */
#include "axes.h"

#include <string>

#include "arrow.h"
#include "format_real.h"

namespace wavemix {
namespace {

void DrawAxisArrow(Painter& painter, const AxisArrow& arrow) {
    DrawArrow(painter, arrow.tail.x, arrow.tail.y, arrow.tip.x, arrow.tip.y);
}

void DrawTick(Painter& painter, const Tick& tick, const std::string& label) {
    painter.MoveTo(tick.from.x, tick.from.y);
    painter.LineTo(tick.to.x, tick.to.y);
    painter.TextOut(tick.label.x, tick.label.y, label);
}

}  // namespace

void DrawAxes(Painter& painter, const PlotGeometry& geometry) {
    painter.SetFontName(kLabelFont);
    painter.SetFontSize(9);

    // Pointer diagram, then graph; each horizontal axis before its vertical.
    DrawAxisArrow(painter, geometry.pointerXAxis);
    DrawAxisArrow(painter, geometry.pointerYAxis);
    DrawAxisArrow(painter, geometry.graphXAxis);
    DrawAxisArrow(painter, geometry.graphYAxis);

    painter.TextOut(geometry.pointerXLabel.x, geometry.pointerXLabel.y, "x");
    painter.TextOut(geometry.pointerYLabel.x, geometry.pointerYLabel.y, "y");
    painter.TextOut(geometry.graphXLabel.x, geometry.graphXLabel.y, "x");
    painter.TextOut(geometry.graphYLabel.x, geometry.graphYLabel.y, "y");
    painter.TextOut(geometry.unitLabel.x, geometry.unitLabel.y, "1");

    // The graph's y scale in units of R from the bottom up, then the degrees.
    for (int n = -geometry.unitTicks; n <= geometry.unitTicks; ++n) {
        // Zero is included: unitTicks of 2 gives the five labels -2, -1, 0, 1 and 2.
        DrawTick(painter, UnitTick(geometry, n), std::to_string(n));
    }
    // Starts one step in, so 0 degrees gets no tick; a tick that falls exactly on the maximum is
    // drawn.
    for (int a = kDegreeTickStep; a <= kAngleRange.maximum; a += kDegreeTickStep) {
        DrawTick(painter, DegreeTick(geometry, a), FormatReal(a, 1, 0) + "\u00B0");
    }
}

}  // namespace wavemix
