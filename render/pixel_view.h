// The plain pixel-level types shared by the surface and its primitives.
#pragma once

#include <cstdint>

namespace wavemix {

struct Point {
    int x;
    int y;
};

// A fill pixel word, or nothing when the brush is clear.
struct Fill {
    bool enabled;
    std::uint32_t pixel;
};

// A writable window onto a surface's pixel words.
struct PixelView {
    std::uint32_t* pixels;  // row-major, width words per row
    int width;
    int height;

    bool Contains(long long x, long long y) const {
        return x >= 0 && y >= 0 && x < width && y < height;
    }
};

// A read-only window onto a surface's pixel words.
struct ConstPixelView {
    const std::uint32_t* pixels;  // row-major, width words per row
    int width;
    int height;
};

}  // namespace wavemix
