// Where one frame differs from the one before.
#pragma once

#include "drawing_surface.h"

namespace wavemix {

// A rectangle of pixels; empty when either side is 0.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
};

// The smallest rectangle that holds every pixel in which `now` differs from
// `before`; both must have the same size.
PixelRect ChangedArea(const DrawingSurface& before, const DrawingSurface& now);

}  // namespace wavemix
