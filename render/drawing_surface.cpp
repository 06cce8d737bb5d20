/*
 * Turns drawing operations into pixels held in one row-major array. Apply picks the rasteriser by
 * the operation's kind and gives it the array together with colours from the state, converted from
 * 0xBBGGRR to pixel words. Images go through Draw instead, which clips them and copies their words
 * unchanged.
 */
#include "drawing_surface.h"

#include <algorithm>
#include <cassert>

#include "raster.h"
#include "text_renderer.h"

namespace wavemix {
namespace {

Fill BrushFill(const DrawingState& state) {
    return {state.brushStyle == BrushStyle::bsSolid, ToPixel(state.brush)};
}

}  // namespace

// Negative sizes become 0 before the product, since cast to size_t they would ask for a huge
// array. pixels_ is sized from width_ and height_, so it must stay declared after them.
DrawingSurface::DrawingSurface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              ToPixel(clWhite)) {}

Color DrawingSurface::ColorAt(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    return FromPixel(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

void DrawingSurface::Apply(const Operation& operation, const DrawingState& state) {
    std::visit(
        Overloaded{
            StateOnly{},
            [&](const op::LineTo& o) { RasterLine(Target(), o.from, o.to, ToPixel(state.pen)); },
            [&](const op::Ellipse& o) {
                const Box b = BoxOf(o.corner1, o.corner2);
                RasterEllipse(Target(), b.left, b.top, b.right, b.bottom, ToPixel(state.pen),
                              BrushFill(state));
            },
            [&](const op::Pie& o) {
                const Box b = BoxOf(o.corner1, o.corner2);
                RasterPie(Target(), b.left, b.top, b.right, b.bottom, o.start, o.end,
                          ToPixel(state.pen), BrushFill(state));
            },
            [&](const op::Polygon& o) {
                RasterPolygon(Target(), o.points, ToPixel(state.pen), BrushFill(state));
            },
            [&](const op::TextOut& o) {
                DrawTextLayout(Target(), o.cell, o.layout, ToPixel(clWindowText), BrushFill(state));
            },
            [&](const op::Draw& o) { Draw(o.at.x, o.at.y, o.Source()); },
        },
        operation);
}

void DrawingSurface::Draw(int x, int y, ConstPixelView source) {
    // Only the rows and columns where both surfaces overlap are copied.
    const long long left = std::max<long long>(0, x);
    const long long top = std::max<long long>(0, y);
    // Summed in long long because x + source.width can exceed int when x is near its limit.
    const long long right = std::min<long long>(width_, static_cast<long long>(x) + source.width);
    const long long bottom =
        std::min<long long>(height_, static_cast<long long>(y) + source.height);
    // Without an overlap the pointers below would fall outside the arrays.
    if (left >= right || top >= bottom) return;
    for (long long row = top; row < bottom; ++row) {
        // With x = -3, a source 10 wide and a surface 8 wide, left is 0 and right is 7: seven
        // words are copied, from source column 3 on.
        const std::uint32_t* from = source.pixels + (row - y) * source.width + (left - x);
        std::copy(from, from + (right - left), pixels_.data() + row * width_ + left);
    }
}

}  // namespace wavemix
