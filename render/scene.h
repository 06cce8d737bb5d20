// The whole picture on the raster, or as a recording of its operations.
#pragma once

#include "drawing_surface.h"
#include "glyph_source.h"
#include "plot_settings.h"
#include "recording.h"
#include "scene_painter.h"

namespace wavemix {

// A new white surface of width x height with the picture painted on it.
// `trace`, when given, receives every operation of the painting.
DrawingSurface PaintPicture(int width, int height, const PlotSettings& settings,
                            const GlyphSource& glyphs, OperationTrace* trace = nullptr);

// The picture's operations, for devices that draw it again.
Recording RecordPicture(int width, int height, const PlotSettings& settings,
                        const GlyphSource& glyphs);

// The same with the FreeType glyph source; defined in the library `render`,
// which the core without FreeType leaves out.
DrawingSurface PaintPicture(int width, int height, const PlotSettings& settings,
                            OperationTrace* trace = nullptr);
Recording RecordPicture(int width, int height, const PlotSettings& settings);

}  // namespace wavemix
