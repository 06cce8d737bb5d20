// Aliased, clipped raster primitives. Callers need not clip: every primitive
// costs time in proportion to what is visible, not to its coordinate range.
#pragma once

#include <cstdint>
#include <span>

#include "pixel_view.h"

namespace wavemix {

// 1-pixel line from `from` to `to`: the start pixel is set, the end pixel not.
void RasterLine(PixelView target, Point from, Point to, std::uint32_t pixel);

// The ellipse inscribed in the box left..right-1, top..bottom-1 (already
// normalised so that left <= right and top <= bottom).
void RasterEllipse(PixelView target, int left, int top, int right, int bottom,
                   std::uint32_t outline, Fill fill);

// The sector of that ellipse from the ray through `start` counter-clockwise on
// screen to the ray through `end`; equal rays give the whole ellipse.
void RasterPie(PixelView target, int left, int top, int right, int bottom, Point start, Point end,
               std::uint32_t outline, Fill fill);

// Closed polygon; the inside filled by the even-odd rule.
void RasterPolygon(PixelView target, std::span<const Point> points, std::uint32_t outline,
                   Fill fill);

}  // namespace wavemix
