// Glyphs compiled into the program, for platforms without FreeType: the
// FreeType source's bitmaps of the faces and the sizes the picture's and the
// worksheet's text use, baked at build time by wavemix-bake-glyphs. Text drawn with them is
// the FreeType source's pixel for pixel. Other sizes draw nothing; code points
// that were not baked draw the face's missing-glyph box.
#pragma once

#include <string_view>
#include <vector>

#include "glyph_source.h"

namespace wavemix {

class BakedGlyphSource final : public GlyphSource {
  public:
    BakedGlyphSource();

    TextLayout LayOut(std::string_view family, int emPixels, std::string_view utf8) const override;

  private:
    struct Face {
        int file;
        int emPixels;
        LineMetrics metrics;
        std::vector<char32_t> codePoints;  // ascending
        std::vector<GlyphImage> glyphs;    // one per code point
        GlyphImage missing;
    };

    const GlyphImage& GlyphOf(const Face& face, char32_t codePoint) const;

    std::vector<FontFile> files_;
    std::vector<Face> faces_;
};

// The baked source of the process; it never changes, so it needs no lock.
const BakedGlyphSource& BakedGlyphs();

}  // namespace wavemix
