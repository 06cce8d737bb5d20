// A plain pixel buffer for driving the raster primitives directly.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "pixel_view.h"

namespace wavemix::testing {

inline constexpr std::uint32_t kBackground = 0xFFFFFFFF;
inline constexpr std::uint32_t kPen = 0xFF000001;
inline constexpr std::uint32_t kBrush = 0xFF000002;
inline constexpr Fill kSolid{true, kBrush};
inline constexpr Fill kClear{false, 0};

using PixelSet = std::set<std::pair<int, int>>;  // (x, y)

class Canvas {
  public:
    Canvas(int width, int height)
        : width_(width),
          height_(height),
          pixels_(static_cast<std::size_t>(width) * height, kBackground) {}

    PixelView View() { return {pixels_.data(), width_, height_}; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t At(int x, int y) const {
        return pixels_[static_cast<std::size_t>(y) * width_ + x];
    }
    const std::vector<std::uint32_t>& Pixels() const { return pixels_; }

    // The pixels of the given word, or of any word but the background.
    PixelSet Where(std::uint32_t pixel) const {
        return Select([&](std::uint32_t p) { return p == pixel; });
    }
    PixelSet Touched() const {
        return Select([](std::uint32_t p) { return p != kBackground; });
    }

    // Rows of '.' background, '#' pen, 'o' brush and '?' anything else.
    std::string Picture() const {
        std::string text = "\n";
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const std::uint32_t p = At(x, y);
                text += p == kBackground ? '.' : p == kPen ? '#' : p == kBrush ? 'o' : '?';
            }
            text += '\n';
        }
        return text;
    }

  private:
    template <typename Predicate>
    PixelSet Select(Predicate predicate) const {
        PixelSet set;
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x)
                if (predicate(At(x, y))) set.insert({x, y});
        return set;
    }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

// Empty when `window` equals the part of `whole` with its top-left at (left,
// top); otherwise where they first differ.
inline std::string WindowMismatch(const Canvas& window, const Canvas& whole, int left, int top) {
    for (int y = 0; y < window.Height(); ++y)
        for (int x = 0; x < window.Width(); ++x)
            if (window.At(x, y) != whole.At(x + left, y + top))
                return "differs at (" + std::to_string(x) + ", " + std::to_string(y) + ")" +
                       window.Picture();
    return "";
}

}  // namespace wavemix::testing
