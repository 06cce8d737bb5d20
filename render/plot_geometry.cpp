#include "plot_geometry.h"

namespace wavemix {
namespace {

// Half the length of every tick.
constexpr int kTickReach = 4;

}  // namespace

PlotGeometry ComputePlotGeometry(int width, int height, int radius) {
    PlotGeometry g;
    g.width = width;
    g.height = height;
    g.R = radius;
    g.cy = height / 2;
    g.cx = 2 * radius + 20;
    g.x0 = 4 * radius + 50;
    g.lastColumn = width - 20;
    // The angle range spans x0 (0°) to width - 30. The integer span is exact
    // in a double, so the division is the only rounding.
    g.scale = static_cast<double>((width - 30) - g.x0) / kAngleRange.maximum;
    // As many units as fit above and below the axis with 20 pixels to spare.
    g.unitTicks = (g.cy - 20) / radius;

    const int R = radius;
    const int cx = g.cx;
    const int cy = g.cy;
    g.pointerXAxis = {{10, cy}, {4 * R + 20, cy}};
    g.pointerYAxis = {{cx, cy + cx}, {cx, cy - cx}};
    g.graphXAxis = {{4 * R + 40, cy}, {g.lastColumn, cy}};
    g.graphYAxis = {{g.x0, height - 10}, {g.x0, 10}};
    g.pointerXLabel = {4 * R + 25, cy + 6};
    g.pointerYLabel = {cx + 7, cy - cx + 4};
    g.graphXLabel = {width - 24, cy - 17};
    g.graphYLabel = {4 * R + 60, 12};
    g.unitLabel = {cx + R + 2, cy + 4};
    return g;
}

Frame PointerFrame(const PlotGeometry& g) {
    return {static_cast<double>(g.cx), static_cast<double>(g.cy), static_cast<double>(g.R),
            -static_cast<double>(g.R)};
}

double ColumnDegrees(const PlotGeometry& g, int j) {
    return static_cast<double>(Extended(j) / Extended(g.scale));
}

int AngleColumns(const PlotGeometry& g, double degrees) {
    return RoundHalfEven(Extended(degrees) * Extended(g.scale));
}

int GraphColumn(const PlotGeometry& g, double degrees) {
    return RoundHalfEven(Extended(g.x0) + Extended(degrees) * Extended(g.scale));
}

Tick UnitTick(const PlotGeometry& g, int n) {
    const int y = g.cy - n * g.R;
    return {{g.x0 - kTickReach, y}, {g.x0 + kTickReach, y}, {g.x0 + 4, y - 17}};
}

Tick DegreeTick(const PlotGeometry& g, int degrees) {
    // The product with the stored scale and the sum with x0 are exact in
    // extended precision, so a tick on an exact half goes to the side on
    // which the stored scale lies, or to the even neighbour when the scale is
    // exact; plain doubles would move some of them a pixel.
    const Extended offset = Extended(degrees) * Extended(g.scale);
    const int x = RoundHalfEven(offset + Extended(g.x0));
    return {{x, g.cy + kTickReach},
            {x, g.cy - kTickReach},
            {RoundHalfEven(offset + Extended(g.x0 - 2)), g.cy + 5}};
}

}  // namespace wavemix
