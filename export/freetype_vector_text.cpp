// The vector outputs' text where the program has font files: the FreeType
// glyph source's, which the native programs draw with. The page, which has
// neither, gives its own fonts instead.
#include "cairo_device.h"
#include "freetype_glyph_source.h"
#include "vector_export.h"

namespace wavemix {

CairoFonts::CairoFonts() : CairoFonts(FreeTypeGlyphs(), {}) {}

bool WriteVectorPicture(const PlotSettings& settings, int width, int height, VectorFormat format,
                        ByteSink& sink, std::string& error) {
    CairoFonts fonts;
    return WriteVectorPicture(settings, width, height, format, sink, error, fonts);
}

bool WriteSheet(const SheetRequest& request, VectorFormat format, ByteSink& sink,
                std::string& error) {
    CairoFonts fonts;
    return WriteSheet(request, format, sink, error, fonts);
}

}  // namespace wavemix
