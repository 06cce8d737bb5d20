// The picture at a scale that is no whole number of device pixels per
// picture pixel, drawn by the vector device so that every line keeps one
// width and the text is set at its size, instead of the raster's pixels
// enlarged unevenly. The window's plot area at such a zoom and the page on
// such a screen both draw it.
#pragma once

#include <cstdint>
#include <vector>

#include "plot_settings.h"

namespace wavemix {

class CairoFonts;

struct ScaledSize {
    int width;
    int height;
};

// The device pixels that a picture of width x height covers at `ratio`:
// each side rounded up.
ScaledSize ScaledPictureSize(int width, int height, double ratio);

// Draws the picture of `settings`, width x height at `ratio`, over the
// ScaledPictureSize pixels at `pixels`: cairo's ARGB32, premultiplied, one
// 32-bit word per pixel in the machine's byte order, rows `stride` bytes
// apart. The last row and column are partly covered where a side's scaled
// length is no whole number, and keep part of what they held.
void PaintScaledPicture(const PlotSettings& settings, int width, int height, double ratio,
                        CairoFonts& fonts, std::uint8_t* pixels, int stride);

// The picture at `ratio` on a white ground, as R, G, B, A bytes row by row,
// every pixel opaque: where the picture covers its last row and column only
// in part, the rest is white.
std::vector<std::uint8_t> OpaqueScaledPicture(const PlotSettings& settings, int width, int height,
                                              double ratio, CairoFonts& fonts);

}  // namespace wavemix
