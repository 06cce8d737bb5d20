// The picture with the FreeType glyph source, for every program that has it.
#include "freetype_glyph_source.h"
#include "scene.h"

namespace wavemix {

DrawingSurface PaintPicture(int width, int height, const PlotSettings& settings,
                            OperationTrace* trace) {
    return PaintPicture(width, height, settings, FreeTypeGlyphs(), trace);
}

Recording RecordPicture(int width, int height, const PlotSettings& settings) {
    return RecordPicture(width, height, settings, FreeTypeGlyphs());
}

}  // namespace wavemix
