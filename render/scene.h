// The whole picture: axes, angle wedge, circles, pointers, dots, sum curve
// and projection line, painted from the settings alone.
#pragma once

#include <span>

#include "drawing_surface.h"
#include "plot_settings.h"

namespace wavemix {

// Paints the complete picture for `settings` on `surface`, whose size is the
// plot area's.
void PaintScene(DrawingSurface& surface, const PlotSettings& settings);

// The colours the picture's shapes and text are drawn in, its white ground
// included; anti-aliased text adds blends of text and ground.
std::span<const Color> SceneDrawingColors();

// A new white surface of width x height with the picture painted on it.
// `trace`, when given, records every operation of the painting.
DrawingSurface PaintPicture(int width, int height, const PlotSettings& settings,
                            OperationTrace* trace = nullptr);

}  // namespace wavemix
