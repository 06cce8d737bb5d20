// Glyphs rendered by FreeType from faces found with fontconfig. The faces and
// every rendered glyph are kept for the source's lifetime, so that a frame's
// text costs a hash lookup per character instead of a FreeType load.
#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "glyph_source.h"

namespace wavemix {

class FontRegistry;

class FreeTypeGlyphSource final : public GlyphSource {
  public:
    FreeTypeGlyphSource();
    ~FreeTypeGlyphSource();
    FreeTypeGlyphSource(const FreeTypeGlyphSource&) = delete;
    FreeTypeGlyphSource& operator=(const FreeTypeGlyphSource&) = delete;

    TextLayout LayOut(std::string_view family, int emPixels, std::string_view utf8) const override;

    // The face that text in `family` is drawn with (see LayOut), or nullptr
    // when there is none. Two names that resolve to the same file give the
    // same face.
    const FontFile* Face(std::string_view family) const;
    // Empty when Face(family) finds a face; otherwise one line for a warning
    // that names the fonts that are missing, or says why none can load.
    std::string MissingFaceReason(std::string_view family) const;

  private:
    struct Faces;
    // FreeType is not safe to use from two threads at once.
    mutable std::mutex lock_;
    std::unique_ptr<Faces> faces_;
};

// The source of the process: a font is not part of a picture, and faces are
// found and loaded once.
const FreeTypeGlyphSource& FreeTypeGlyphs();

// FreeTypeGlyphs().MissingFaceReason(family).
std::string MissingFaceReason(std::string_view family);

}  // namespace wavemix
