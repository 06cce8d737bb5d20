// Text on our own raster, rendered with FreeType from a face found with
// fontconfig. Faces and rendered glyphs are kept for the whole process.
//
// Measuring and rendering take FontLock() themselves, so pictures may be
// painted on several threads at once.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "font_face.h"
#include "pixel_view.h"

namespace wavemix {

// Character (em) height in pixels for a size in points at 96 pixels per inch,
// halves away from zero: 12 for 9 points. The screen's own resolution is not
// used, so the picture is the same on every screen.
int EmPixelsForPoints(int points);

struct TextExtent {
    int width;   // advance of the whole text
    int height;  // height of the text cell: ascent + descent
};

// The face is the one named if it is installed, otherwise (and for an empty
// name) DejaVu Sans. If DejaVu Sans is missing too, or emPixels is not
// positive, text has no extent and draws nothing.
TextExtent MeasureText(std::string_view fontName, int emPixels, std::string_view utf8);

// A text as RenderText places it: the pen starts at the cell's left on the
// baseline, ascent below the cell's top, and moves by each glyph's advance.
struct TextLayout {
    FontFace* face = nullptr;  // nullptr: the text draws nothing
    LineMetrics metrics{0, 0};
    long long width = 0;
    std::vector<const GlyphImage*> glyphs;
};

// For devices that draw glyphs themselves; the caller holds FontLock().
TextLayout LayOutText(std::string_view fontName, int emPixels, std::string_view utf8);

// Draws utf8 with the top-left of its cell at (x, y): the cell's background in
// `background` when enabled, then the glyphs blended in `textPixel` by their
// coverage. Everything is clipped to target. Invalid UTF-8 draws U+FFFD.
// Returns the text's advance width.
int RenderText(PixelView target, int x, int y, std::string_view fontName, int emPixels,
               std::string_view utf8, std::uint32_t textPixel, Fill background);

}  // namespace wavemix
