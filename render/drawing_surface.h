// The raster device: the pixels the picture is drawn on, with the exact
// pixel rules the picture relies on.
#pragma once

#include <cstdint>
#include <vector>

#include "colors.h"
#include "device.h"
#include "pixel_view.h"

namespace wavemix {

class DrawingSurface : public Device {
  public:
    // A white surface; a zero width or height is valid and draws nothing.
    DrawingSurface(int width, int height);

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // Row-major 0xFFRRGGBB words, Width() per row (QImage::Format_RGB32).
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    ConstPixelView View() const { return {pixels_.data(), width_, height_}; }
    // The colour 0xBBGGRR at (x, y), which must lie on the surface.
    Color ColorAt(int x, int y) const;

    void Apply(const Operation& operation, const DrawingState& state) override;
    // Copies every pixel of source with its top-left at (x, y).
    void Draw(int x, int y, ConstPixelView source);
    void Draw(int x, int y, const DrawingSurface& source) { Draw(x, y, source.View()); }

  private:
    PixelView Target() { return {pixels_.data(), width_, height_}; }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace wavemix
