#include "drawing_surface.h"

#include <algorithm>
#include <cassert>
#include <climits>
#include <cstdio>
#include <utility>

#include "raster.h"
#include "text_renderer.h"

namespace wavemix {
namespace {

std::string HexColor(Color c) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(c & 0xFFFFFFu));
    return text;
}

std::string Numbers(std::initializer_list<int> values) {
    std::string text;
    for (int v : values) {
        text += ' ';
        text += std::to_string(v);
    }
    return text;
}

}  // namespace

DrawingSurface::DrawingSurface(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              ToPixel(clWhite)) {}

Color DrawingSurface::ColorAt(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width_ && y < height_);
    return FromPixel(pixels_[static_cast<std::size_t>(y) * width_ + x]);
}

PixelView DrawingSurface::View() {
    return {pixels_.data(), width_, height_};
}

void DrawingSurface::Record(std::string line) {
    trace_->push_back(std::move(line));
}

DrawingState DrawingSurface::CurrentState() const {
    return {state_.penColor, state_.brushStyle, state_.brushColor, FontName(),
            EmPixelsForPoints(state_.fontPoints)};
}

void DrawingSurface::SetPenColor(Color color) {
    if (trace_) Record("SetPenColor " + HexColor(color));
    state_.penColor = color;
    state_.penPixel = ToPixel(color);
}

void DrawingSurface::SetBrushColor(Color color) {
    if (trace_) Record("SetBrushColor " + HexColor(color));
    state_.brushColor = color;
    state_.brushPixel = ToPixel(color);
    state_.brushStyle = BrushStyle::bsSolid;
}

void DrawingSurface::SetBrushStyle(wavemix::BrushStyle style) {
    if (trace_)
        Record(style == BrushStyle::bsSolid ? "SetBrushStyle bsSolid" : "SetBrushStyle bsClear");
    state_.brushStyle = style;
    if (style == BrushStyle::bsClear) {
        state_.brushColor = clWhite;
        state_.brushPixel = ToPixel(clWhite);
    }
}

void DrawingSurface::SetFontName(std::string name) {
    if (trace_) Record("SetFontName " + name);
    state_.fontName = std::move(name);
}

void DrawingSurface::SetFontSize(int points) {
    if (trace_) Record("SetFontSize " + std::to_string(points));
    state_.fontPoints = points;
}

void DrawingSurface::MoveTo(int x, int y) {
    if (trace_) Record("MoveTo" + Numbers({x, y}));
    state_.position = {x, y};
}

void DrawingSurface::LineTo(int x, int y) {
    if (trace_) Record("LineTo" + Numbers({x, y}));
    RasterLine(View(), state_.position, {x, y}, state_.penPixel);
    if (observer_) observer_->OnLine(state_.position, {x, y}, CurrentState());
    state_.position = {x, y};
}

void DrawingSurface::Ellipse(int x1, int y1, int x2, int y2) {
    if (trace_) Record("Ellipse" + Numbers({x1, y1, x2, y2}));
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int right = std::max(x1, x2);
    const int bottom = std::max(y1, y2);
    RasterEllipse(View(), left, top, right, bottom, state_.penPixel, BrushFill());
    if (observer_) observer_->OnEllipse(left, top, right, bottom, CurrentState());
}

void DrawingSurface::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    if (trace_) Record("Pie" + Numbers({x1, y1, x2, y2, x3, y3, x4, y4}));
    const int left = std::min(x1, x2);
    const int top = std::min(y1, y2);
    const int right = std::max(x1, x2);
    const int bottom = std::max(y1, y2);
    RasterPie(View(), left, top, right, bottom, {x3, y3}, {x4, y4}, state_.penPixel, BrushFill());
    if (observer_) observer_->OnPie(left, top, right, bottom, {x3, y3}, {x4, y4}, CurrentState());
}

void DrawingSurface::Polygon(std::span<const Point> points) {
    if (trace_) {
        std::string line = "Polygon";
        for (const Point& p : points) line += Numbers({p.x, p.y});
        Record(std::move(line));
    }
    RasterPolygon(View(), points, state_.penPixel, BrushFill());
    if (observer_) observer_->OnPolygon(points, CurrentState());
}

void DrawingSurface::TextOut(int x, int y, std::string_view text) {
    if (trace_) Record("TextOut" + Numbers({x, y}) + " " + std::string(text));
    const int advance = RenderText(View(), x, y, FontName(), EmPixelsForPoints(state_.fontPoints),
                                   text, ToPixel(clWindowText), BrushFill());
    if (observer_) observer_->OnText(x, y, text, CurrentState());
    // Text far out at the right edge of the coordinate range keeps the
    // position at the range's end rather than wrapping around.
    const long long end = static_cast<long long>(x) + advance;
    state_.position = {static_cast<int>(std::min<long long>(end, INT_MAX)), y};
}

void DrawingSurface::Draw(int x, int y, const DrawingSurface& source) {
    if (trace_) Record("Draw" + Numbers({x, y}));
    // Only the rows and columns where both surfaces overlap are copied.
    const long long left = std::max<long long>(0, x);
    const long long top = std::max<long long>(0, y);
    const long long right = std::min<long long>(width_, static_cast<long long>(x) + source.width_);
    const long long bottom =
        std::min<long long>(height_, static_cast<long long>(y) + source.height_);
    if (left >= right || top >= bottom) return;
    for (long long row = top; row < bottom; ++row) {
        const std::uint32_t* from = source.pixels_.data() + (row - y) * source.width_ + (left - x);
        std::copy(from, from + (right - left), pixels_.data() + row * width_ + left);
    }
}

}  // namespace wavemix
