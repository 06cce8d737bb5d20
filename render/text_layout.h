// The one way a glyph source turns a text into a layout, whatever it keeps
// its glyphs in.
#pragma once

#include <string_view>

#include "glyph_source.h"
#include "utf8_decode.h"

namespace wavemix {

// utf8 in `face`, glyph by glyph: glyphOf(codePoint) returns the glyph to
// use, which must outlive the layout.
template <class GlyphOf>
TextLayout LayOutCodePoints(const FontFile& face, LineMetrics metrics, std::string_view utf8,
                            GlyphOf&& glyphOf) {
    TextLayout layout;
    layout.face = &face;
    layout.metrics = metrics;
    layout.glyphs.reserve(utf8.size());
    for (std::size_t offset = 0; offset < utf8.size();) {
        const GlyphImage& glyph = glyphOf(NextCodePoint(utf8, offset));
        layout.glyphs.push_back(&glyph);
        layout.width += glyph.advance;
    }
    return layout;
}

}  // namespace wavemix
