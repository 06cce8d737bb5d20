// Rendered glyphs kept for the whole process, so that a frame's text costs a
// hash lookup per character instead of a FreeType load and render.
//
// Callers hold FontLock(), as for the faces it holds glyphs of.
#pragma once

#include "font_face.h"

namespace wavemix {

// The glyph of codePoint in face at emPixels (positive), rendered on first
// use. The reference stays valid for the rest of the process.
const GlyphImage& CachedGlyph(FontFace& face, int emPixels, char32_t codePoint);

}  // namespace wavemix
