// Faces found with fontconfig and loaded with FreeType, once per process.
//
// The registry, the faces and the glyph cache are shared mutable state: hold
// FontLock() while using any of them. A rendered glyph never changes after it
// is cached, so reading its coverage needs no lock.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace wavemix {

// Whole-pixel distances from the baseline at one em size.
struct LineMetrics {
    int ascent;   // baseline below the top of the text cell
    int descent;  // bottom of the cell below the baseline
};

// One rendered glyph: 8-bit coverage rows plus where they go relative to the
// pen position on the baseline.
struct GlyphImage {
    int left = 0;  // first column, right of the pen position
    int top = 0;   // first row, above the baseline
    int width = 0;
    int rows = 0;
    int advance = 0;                     // whole pixels to the next pen position
    unsigned index = 0;                  // the glyph's index in its face
    std::vector<std::uint8_t> coverage;  // rows × width, 0 = none, 255 = full
};

class FontFace {
  public:
    explicit FontFace(FT_FaceRec_* face) : face_(face) {}
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // emPixels must be positive.
    LineMetrics Metrics(int emPixels);
    // Renders the glyph afresh; callers cache it. A code point the face lacks
    // gives the face's missing-glyph box; a failure gives an empty image.
    GlyphImage RenderGlyph(int emPixels, char32_t codePoint);
    // The FreeType face, for a device that draws its glyphs itself (cairo).
    // The borrower may change the face's size and transform; this class sets
    // its own again before it next renders.
    FT_FaceRec_* Lend() const { return face_; }

  private:
    bool SelectSize(int emPixels);

    FT_FaceRec_* face_;
    int selectedEm_ = 0;
    // The face's scales that selecting selectedEm_ set.
    long selectedScaleX_ = 0;
    long selectedScaleY_ = 0;
    std::unordered_map<int, LineMetrics> metrics_;
};

// The face of the family asked for, if fontconfig has exactly that family
// (case and blanks ignored, as fontconfig compares families); otherwise, and
// for an empty name, DejaVu Sans. Never the face fontconfig would substitute,
// so that the picture is the same on every machine with the same fonts.
// Returns nullptr when even DejaVu Sans is missing; text then draws nothing.
FontFace* FaceForName(std::string_view family);

// Empty when FaceForName(family) finds a face; otherwise one line for a
// warning that names the fonts that are missing, or says why none can load.
// Takes FontLock() itself.
std::string MissingFaceReason(std::string_view family);

// The one lock of the faces and the glyph cache, for painting on several
// threads (the window's picture while an export runs).
std::mutex& FontLock();

}  // namespace wavemix
