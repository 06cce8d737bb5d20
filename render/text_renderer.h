// Text on our own raster, rendered with FreeType from a face found with
// fontconfig. Faces are loaded once per process.
#pragma once

#include <cstdint>
#include <string_view>

#include "pixel_view.h"

namespace wavemix {

// Character (em) height in pixels for a size in points at 96 pixels per inch,
// halves away from zero: 12 for 9 points.
int EmPixelsForPoints(int points);

struct TextExtent {
    int width;   // advance of the whole text
    int height;  // height of the text cell
};

TextExtent MeasureText(std::string_view fontName, int emPixels, std::string_view utf8);

// Draws utf8 with the top-left of its cell at (x, y): the cell's background in
// `background` when enabled, then the glyphs blended in `textPixel`.
// Returns the text's advance width.
int RenderText(PixelView target, int x, int y, std::string_view fontName, int emPixels,
               std::string_view utf8, std::uint32_t textPixel, Fill background);

}  // namespace wavemix
