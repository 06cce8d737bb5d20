// The scene painter: the whole picture (axes, angle wedge, circles, pointers,
// dots, sum curve and projection line) painted from the settings alone, onto
// whatever device the painter has.
#pragma once

#include "painter.h"
#include "plot_settings.h"
#include "scene_palette.h"

namespace wavemix {

// Paints the complete picture for `settings` with `painter`, whose device's
// size is the plot area's.
void PaintScene(Painter& painter, const PlotSettings& settings);

}  // namespace wavemix
