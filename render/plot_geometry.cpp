#include "plot_geometry.h"

#include "plot_settings.h"

namespace wavemix {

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
    return g;
}

}  // namespace wavemix
