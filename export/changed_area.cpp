/*
 * Scans two surfaces of equal size row by row and grows a bounding box around the pixels that
 * differ; without a difference the result is the empty rectangle.
 */
#include "changed_area.h"

#include <algorithm>
#include <cassert>
#include <cstring>

namespace wavemix {

PixelRect ChangedArea(const DrawingSurface& before, const DrawingSurface& now) {
    assert(before.Width() == now.Width() && before.Height() == now.Height());
    const int width = now.Width();
    int top = -1;
    int bottom = -1;
    int left = width;
    int right = -1;
    for (int y = 0; y < now.Height(); ++y) {
        const std::uint32_t* a = before.Pixels() + static_cast<std::size_t>(y) * width;
        const std::uint32_t* b = now.Pixels() + static_cast<std::size_t>(y) * width;
        // Most rows are the same; a word compare finds that fastest.
        if (std::memcmp(a, b, static_cast<std::size_t>(width) * sizeof *a) == 0) continue;
        if (top < 0) top = y;
        bottom = y;
        // Neither scan needs a bound: the row is known to differ, so both stop at a differing
        // pixel, possibly the same one.
        int first = 0;
        while (a[first] == b[first]) ++first;
        int last = width - 1;
        while (a[last] == b[last]) --last;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0) return {};
    // Both edges are inclusive, hence the + 1: differences in columns 3 to 5 give a width of 3.
    return {left, top, right - left + 1, bottom - top + 1};
}

}  // namespace wavemix
