// Text on our own raster, from the glyphs of a glyph source.
#pragma once

#include <cstdint>
#include <string_view>

#include "glyph_source.h"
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

TextExtent MeasureText(const GlyphSource& glyphs, std::string_view fontName, int emPixels,
                       std::string_view utf8);

// Draws the laid-out text with the top-left of its cell at `cell`: the cell's
// background in `background` when enabled, then the glyphs blended in
// `textPixel` by their coverage. Everything is clipped to target.
void DrawTextLayout(PixelView target, Point cell, const TextLayout& layout, std::uint32_t textPixel,
                    Fill background);

}  // namespace wavemix
