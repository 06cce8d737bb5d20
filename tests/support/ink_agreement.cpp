/*
 * Scores how well two pictures agree on where their ink lies, allowing a shift of one pixel in any
 * direction, diagonals included. Surfaces and RGB data are first brought into one colour layout,
 * then a single pass over the raster counts line pixels, matches and strays.
 */
#include "ink_agreement.h"

#include <algorithm>
#include <functional>

namespace wavemix::test {
namespace {

bool IsPenColor(Color c) {
    return c == clBlack || c == clBlue || c == clRed;
}

// Whether some pixel of `image` within one pixel of (x, y) passes `test`.
bool Near(const ColorImage& image, int x, int y, const std::function<bool(Color)>& test) {
    // Clamping keeps the search inside the image, so a corner pixel has four candidates instead of
    // nine.
    for (int ny = std::max(y - 1, 0); ny <= std::min(y + 1, image.height - 1); ++ny) {
        for (int nx = std::max(x - 1, 0); nx <= std::min(x + 1, image.width - 1); ++nx) {
            if (test(image.At(nx, ny))) return true;
        }
    }
    return false;
}

}  // namespace

ColorImage FromSurface(const DrawingSurface& surface) {
    ColorImage image{surface.Width(), surface.Height(), {}};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.colors.push_back(surface.ColorAt(x, y));
    }
    return image;
}

ColorImage FromRgb(const RgbImage& rgb) {
    ColorImage image{rgb.width, rgb.height, {}};
    for (std::size_t i = 0; i + 2 < rgb.rgb.size(); i += 3) {
        // Red goes into the low byte: the bytes 255, 128, 0 become 0x0080FF.
        image.colors.push_back(rgb.rgb[i] | (rgb.rgb[i + 1] << 8) | (rgb.rgb[i + 2] << 16));
    }
    return image;
}

// The raster's coordinates index both images, so other must be at least as wide and as high.
InkAgreement CompareInk(const ColorImage& raster, const ColorImage& other, bool sameColour) {
    InkAgreement agreement;
    const auto inked = [](Color c) { return c != clWhite; };
    for (int y = 0; y < raster.height; ++y) {
        for (int x = 0; x < raster.width; ++x) {
            const Color want = raster.At(x, y);
            if (IsPenColor(want)) {
                ++agreement.linePixels;
                const auto like = [&](Color c) { return sameColour ? c == want : inked(c); };
                if (Near(other, x, y, like)) ++agreement.matched;
            }
            // Any raster ink excuses a stray, not just the pen colours that count as lines.
            if (inked(other.At(x, y)) && !Near(raster, x, y, inked)) ++agreement.strays;
        }
    }
    return agreement;
}

}  // namespace wavemix::test
