// Faces found with fontconfig and loaded with FreeType: the inside of the
// FreeType glyph source, which holds its lock around every use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "glyph_source.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct _FcConfig;

namespace wavemix {

class FontFace {
  public:
    FontFace(FT_FaceRec_* face, FontFile file) : face_(face), file_(std::move(file)) {}
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FontFile& File() const { return file_; }
    // emPixels must be positive.
    LineMetrics Metrics(int emPixels);
    // Renders the glyph afresh; callers cache it. A code point the face lacks
    // gives the face's missing-glyph box; a failure gives an empty image.
    GlyphImage RenderGlyph(int emPixels, char32_t codePoint);

  private:
    bool SelectSize(int emPixels);

    FT_FaceRec_* face_;
    FontFile file_;
    int selectedEm_ = 0;
    std::unordered_map<int, LineMetrics> metrics_;
};

// The faces of one FreeType library, by family name and by file. It owns
// the library and the faces, and its faces are held by unique pointers, so it
// cannot be copied.
class FontRegistry {
  public:
    FontRegistry();
    ~FontRegistry();

    // The face of the family asked for, if fontconfig has exactly that family
    // (case and blanks ignored, as fontconfig compares families); otherwise,
    // and for an empty name, DejaVu Sans. Never the face fontconfig would
    // substitute, so that the picture is the same on every machine with the
    // same fonts. nullptr when even DejaVu Sans is missing.
    FontFace* ForName(std::string_view family);
    // Why ForName(family) found no face, as one line for a warning.
    std::string WhyNoFace(std::string_view family) const;

  private:
    FontFace* LoadFamily(const std::string& family);
    FontFace* LoadFile(const std::string& file, int index);

    FT_LibraryRec_* library_ = nullptr;
    _FcConfig* config_ = nullptr;
    std::unordered_map<std::string, FontFace*> byName_;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> byFile_;
    std::string unreadableFile_;  // the last font file that FreeType refused
};

}  // namespace wavemix
