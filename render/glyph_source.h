// Where text gets its glyphs: bitmaps and metrics of a face at a pixel size.
// Every source is safe to use from several threads at once and locks what it
// needs itself; a glyph it has handed out never changes or moves for the
// source's lifetime.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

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

// The font file a face was made from, for devices that draw glyphs themselves
// by index (cairo).
struct FontFile {
    std::string path;
    int index = 0;  // the face's index within the file
};

// A text as the raster draws it: the pen starts at the cell's left on the
// baseline, ascent below the cell's top, and moves by each glyph's advance.
struct TextLayout {
    const FontFile* face = nullptr;  // nullptr: the text draws nothing
    LineMetrics metrics{0, 0};
    long long width = 0;
    std::vector<const GlyphImage*> glyphs;
};

class GlyphSource {
  public:
    // The face named if the source has it, otherwise (and for an empty name)
    // DejaVu Sans. Without a face, or for a size that is not positive, the
    // layout is empty: the text draws nothing and has width 0. Invalid UTF-8
    // gives U+FFFD.
    virtual TextLayout LayOut(std::string_view family, int emPixels,
                              std::string_view utf8) const = 0;

  protected:
    ~GlyphSource() = default;
};

}  // namespace wavemix
