#pragma once

#include "drawing_surface.h"
#include "plot_geometry.h"

namespace wavemix {

// Both coordinate systems: arrows, letters, the unit mark and both scales.
// Sets the font to Verdana 9 pt and leaves the brush clear and white.
void DrawAxes(DrawingSurface& surface, const PlotGeometry& geometry);

}  // namespace wavemix
