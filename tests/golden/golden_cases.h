// The settings of the stored pictures, for every test that compares with them.
#pragma once

#include <cstdint>
#include <ostream>

#include "drawing_surface.h"
#include "plot_geometry.h"
#include "plot_settings.h"
#include "png_image.h"

namespace wavemix {

struct GoldenCase {
    const char* name;  // the PNG's file name without ".png"; letters, digits and _
    PlotSettings settings;
    int width = kPlotWidth;
    int height = kPlotHeight;
};

inline void PrintTo(const GoldenCase& c, std::ostream* out) {
    *out << c.name;
}

inline const GoldenCase kGoldenCases[] = {
    {"start", {}},
    {"type4_16_terms_r100_137deg_curve",
     {.angle = 137, .termCount = 16, .radius = 100, .functionType = 4, .showCurve = true}},
    // Terms 3 and 5 of type 3 have negative amplitudes: their circles come
    // with swapped corners.
    {"type3_6_terms_negative_circles",
     {.angle = 200, .termCount = 6, .radius = 80, .functionType = 3, .showCurve = true}},
    {"r40_359deg", {.angle = 359, .radius = 40}},
    {"small_300x200", {.angle = 90, .termCount = 4, .radius = 40, .showCurve = true}, 300, 200},
};

inline test::RgbImage ToRgb(const DrawingSurface& surface) {
    test::RgbImage image{surface.Width(), surface.Height(), {}};
    image.rgb.reserve(static_cast<std::size_t>(image.width) * image.height * 3);
    const std::uint32_t* pixels = surface.Pixels();
    for (std::size_t i = 0; i < static_cast<std::size_t>(image.width) * image.height; ++i) {
        image.rgb.push_back(static_cast<std::uint8_t>(pixels[i] >> 16));
        image.rgb.push_back(static_cast<std::uint8_t>(pixels[i] >> 8));
        image.rgb.push_back(static_cast<std::uint8_t>(pixels[i]));
    }
    return image;
}

}  // namespace wavemix
