// The picture with the baked glyph source, for builds without FreeType; the
// same pixels as the FreeType source gives.
#include "baked_glyph_source.h"
#include "scene.h"

namespace wavemix {

DrawingSurface PaintPicture(int width, int height, const PlotSettings& settings,
                            OperationTrace* trace) {
    return PaintPicture(width, height, settings, BakedGlyphs(), trace);
}

Recording RecordPicture(int width, int height, const PlotSettings& settings) {
    return RecordPicture(width, height, settings, BakedGlyphs());
}

}  // namespace wavemix
