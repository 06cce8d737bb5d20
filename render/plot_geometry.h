// The layout shared by both diagrams, derived from the plot size and radius.
#pragma once

namespace wavemix {

struct PlotGeometry {
    int width;
    int height;
    int R;           // pixels per unit of amplitude
    int cy;          // row of the common horizontal axis
    int cx;          // column of the pointer diagram's anchor
    int x0;          // column of the graph's origin (0 degrees)
    int lastColumn;  // the graph's last column: the tip of its x axis arrow
    double scale;    // graph pixels per degree
};

PlotGeometry ComputePlotGeometry(int width, int height, int radius);

}  // namespace wavemix
