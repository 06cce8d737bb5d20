#pragma once

#include "painter.h"
#include "plot_geometry.h"

namespace wavemix {

// The family of every text in the picture.
inline constexpr char kLabelFont[] = "Verdana";

// Both coordinate systems: arrows, letters, the unit mark and both scales.
// Sets the font to kLabelFont 9 pt and leaves the brush clear and white.
void DrawAxes(Painter& painter, const PlotGeometry& geometry);

}  // namespace wavemix
