// The window's zoom: 1 to 4 in quarter steps, or the largest step whose
// window fits the screen. Plain numbers, so that the rules are tested
// without a screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wavemix {

// Quarters: 4 is zoom 1, 6 is zoom 1.5, 16 is zoom 4.
inline constexpr int kZoomQuartersMinimum = 4;
inline constexpr int kZoomQuartersMaximum = 16;

struct Zoom {
    int quarters = kZoomQuartersMinimum;
    bool fit = false;  // "auto": the largest step that fits; quarters unused

    double Factor() const { return quarters / 4.0; }
    // Whole zooms draw each pixel of the picture as N × N equal pixels.
    bool Whole() const { return quarters % 4 == 0; }
    bool operator==(const Zoom&) const = default;
};

// "auto", or a step written in decimal: "1", "1.25", "1.5", "2.0", "3.75".
// Nothing else: no sign, no exponent, no comma, no blanks.
std::optional<Zoom> ParseZoom(std::string_view text);

// The step as the options write it: "1", "1.25", "1.5", "4".
std::string ZoomText(int quarters);

struct PixelSize {
    int width;
    int height;
};

// The size of a window of `size` at zoom 1 when drawn at `quarters`: each
// side rounded to the nearest whole pixel, halves up, as Qt scales a size.
PixelSize ZoomedSize(PixelSize size, int quarters);

// The largest step whose window of `size` at zoom 1 fits into `available`;
// none when not even zoom 1 fits.
std::optional<int> FittingZoomQuarters(PixelSize size, PixelSize available);

}  // namespace wavemix
