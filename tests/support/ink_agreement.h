// How closely another rendering of the picture follows the raster: whether
// its lines and outlines are where the raster's are, and nothing else.
#pragma once

#include <vector>

#include "colors.h"
#include "drawing_surface.h"
#include "png_image.h"

namespace wavemix::test {

// Colours 0xBBGGRR, row-major.
struct ColorImage {
    int width = 0;
    int height = 0;
    std::vector<Color> colors;

    Color At(int x, int y) const { return colors[static_cast<std::size_t>(y) * width + x]; }
};

ColorImage FromSurface(const DrawingSurface& surface);
ColorImage FromRgb(const RgbImage& image);

struct InkAgreement {
    long long linePixels = 0;  // the raster's pixels in a pen colour (black, blue, red)
    long long matched = 0;     // of those, the ones with a like pixel within one pixel
    long long strays = 0;      // other's non-white pixels with no raster ink within one pixel

    double MatchedShare() const {
        return linePixels == 0 ? 1.0 : static_cast<double>(matched) / linePixels;
    }
};

// A like pixel is one of the same colour when `sameColour`, else any pixel
// that is not white (for a rendering with blended edges).
InkAgreement CompareInk(const ColorImage& raster, const ColorImage& other, bool sameColour);

}  // namespace wavemix::test
