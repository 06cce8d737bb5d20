// The layout of the picture in pixels, derived from the plot size and radius:
// the one home of the plot sizes, the diagrams' anchors, the axes, their
// labels and ticks, and the mapping of the plain partial sum to pixels.
#pragma once

#include "partial_sum.h"
#include "pixel_view.h"
#include "plot_settings.h"

namespace wavemix {

// The window's plot area in pixels.
inline constexpr int kPlotWidth = 1008;
inline constexpr int kPlotHeight = 564;

// The graph's degree scale has a tick every this many degrees.
inline constexpr int kDegreeTickStep = 90;

// An axis arrow from its tail to its tip.
struct AxisArrow {
    Point tail;
    Point tip;
};

// A tick across an axis, and the top left of its label.
struct Tick {
    Point from;
    Point to;
    Point label;
};

struct PlotGeometry {
    int width;
    int height;
    int R;           // pixels per unit of amplitude
    int cy;          // row of the common horizontal axis
    int cx;          // column of the pointer diagram's anchor
    int x0;          // column of the graph's origin (0 degrees)
    int lastColumn;  // the graph's last column: the tip of its x axis arrow
    double scale;    // graph pixels per degree
    int unitTicks;   // the graph's y scale runs from -unitTicks to unitTicks units

    AxisArrow pointerXAxis;
    AxisArrow pointerYAxis;
    AxisArrow graphXAxis;
    AxisArrow graphYAxis;
    // Top left of each axis letter, and of the "1" where the first circle
    // crosses the pointer diagram's horizontal axis.
    Point pointerXLabel;
    Point pointerYLabel;
    Point graphXLabel;
    Point graphYLabel;
    Point unitLabel;
};

PlotGeometry ComputePlotGeometry(int width, int height, int radius);

// The pointer diagram's frame: anchor (cx, cy), R pixels per unit, rows
// growing downward. The sum curve's rows use it too.
Frame PointerFrame(const PlotGeometry& g);

// The angle of graph column x0 + j, stored as a double.
double ColumnDegrees(const PlotGeometry& g, int j);

// The graph's columns from x0 to an angle, the product rounded once: at 5
// degrees and R = 70 it is 4.5000000000000001, which must give 5, not the 4
// of a double product.
int AngleColumns(const PlotGeometry& g, double degrees);

// The graph's column of an angle, x0 + degrees * scale rounded once.
int GraphColumn(const PlotGeometry& g, double degrees);

// Tick n of the graph's y scale, n units of R above the axis.
Tick UnitTick(const PlotGeometry& g, int n);

// The tick of the graph's degree scale at `degrees`.
Tick DegreeTick(const PlotGeometry& g, int degrees);

}  // namespace wavemix
