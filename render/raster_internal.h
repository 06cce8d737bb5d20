// Helpers shared by the raster primitives: exact wide integer division and
// clipped row fills.
#pragma once

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>

#include "pixel_view.h"

namespace wavemix::raster_detail {

// Products of two coordinate differences need up to 68 bits.
using Wide = __int128;

inline Wide FloorDiv(Wide n, Wide d) {
    Wide q = n / d;
    if (n % d != 0 && ((n < 0) != (d < 0))) --q;
    return q;
}

inline Wide CeilDiv(Wide n, Wide d) {
    Wide q = n / d;
    if (n % d != 0 && ((n < 0) == (d < 0))) ++q;
    return q;
}

// Far beyond any surface yet safe to add small numbers to.
inline constexpr long long kFar = 1LL << 62;

inline long long ClampToFar(Wide v) {
    return static_cast<long long>(std::clamp<Wide>(v, -kFar, kFar));
}

// An inclusive run of columns; empty when first > last.
struct Span {
    long long first;
    long long last;

    bool Empty() const { return first > last; }
};

inline constexpr Span kEmptySpan{1, 0};

inline Span Intersect(Span a, Span b) {
    return {std::max(a.first, b.first), std::min(a.last, b.last)};
}

// Sets the columns of `span` that lie on the surface in row y, which must be
// a row of the surface.
inline void FillSpan(PixelView target, long long y, Span span, std::uint32_t pixel) {
    assert(y >= 0 && y < target.height);
    const long long first = std::max<long long>(span.first, 0);
    const long long last = std::min<long long>(span.last, target.width - 1LL);
    if (first > last) return;
    std::uint32_t* row = target.pixels + static_cast<std::size_t>(y) * target.width;
    std::fill(row + first, row + last + 1, pixel);
}

inline void SetPixel(PixelView target, long long x, long long y, std::uint32_t pixel) {
    if (!target.Contains(x, y)) return;
    target.pixels[static_cast<std::size_t>(y) * target.width + x] = pixel;
}

}  // namespace wavemix::raster_detail
