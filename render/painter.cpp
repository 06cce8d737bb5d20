/*
 * Turns drawing calls into operation values and passes each to the device together with the
 * current drawing state. Setters change the state before they call Apply, so the device sees the
 * new values. The current position is not part of that state, which is why a line carries its own
 * start point.
 */
#include "painter.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <utility>

#include "basics.h"
#include "text_renderer.h"

namespace wavemix {

Painter::Painter(Device& device, const GlyphSource& glyphs) : device_(device), glyphs_(glyphs) {
    // No operation announces this starting size; the device learns of it only through the state.
    state_.emPixels = EmPixelsForPoints(9);
}

void Painter::SetPenColor(Color color) {
    state_.pen = color;
    Apply(op::SetPenColor{color});
}

void Painter::SetBrushColor(Color color) {
    state_.brush = color;
    // The operation carries only the colour, so the change to a solid brush reaches the device
    // through the state.
    state_.brushStyle = BrushStyle::bsSolid;
    Apply(op::SetBrushColor{color});
}

void Painter::SetBrushStyle(wavemix::BrushStyle style) {
    state_.brushStyle = style;
    if (style == BrushStyle::bsClear) state_.brush = clWhite;
    Apply(op::SetBrushStyle{style});
}

void Painter::SetFontName(std::string name) {
    // The state takes its copy first, since the next line moves the string away.
    state_.fontName = name;
    Apply(op::SetFontName{std::move(name)});
}

void Painter::SetFontSize(int points) {
    state_.emPixels = EmPixelsForPoints(points);
    Apply(op::SetFontSize{points});
}

void Painter::MoveTo(int x, int y) {
    position_ = {x, y};
    Apply(op::MoveTo{position_});
}

void Painter::LineTo(int x, int y) {
    // The old position is the line's start, so it is sent before being replaced.
    Apply(op::LineTo{position_, {x, y}});
    position_ = {x, y};
}

void Painter::Ellipse(int x1, int y1, int x2, int y2) {
    Apply(op::Ellipse{{x1, y1}, {x2, y2}});
}

void Painter::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    Apply(op::Pie{{x1, y1}, {x2, y2}, {x3, y3}, {x4, y4}});
}

void Painter::Polygon(std::span<const Point> points) {
    Apply(op::Polygon{{points.begin(), points.end()}});
}

void Painter::TextOut(int x, int y, std::string_view text) {
    TextLayout layout = glyphs_.LayOut(state_.fontName, state_.emPixels, text);
    // Text far out at the right edge of the coordinate range keeps the
    // position at the range's end rather than wrapping around.
    const long long end = static_cast<long long>(x) + SaturatedInt(layout.width);
    Apply(op::TextOut{{x, y}, std::string(text), std::move(layout)});
    position_ = {static_cast<int>(std::min<long long>(end, INT_MAX)), y};
}

TextExtent Painter::MeasureText(std::string_view text) const {
    return wavemix::MeasureText(glyphs_, state_.fontName, state_.emPixels, text);
}

void Painter::Draw(int x, int y, ConstPixelView source) {
    // A negative side counts as 0, so no pixels are copied; cast directly to size_t it would
    // become a huge count. The source rows must lie without gaps, as they are copied in one run.
    const std::size_t count = static_cast<std::size_t>(std::max(source.width, 0)) *
                              static_cast<std::size_t>(std::max(source.height, 0));
    Apply(op::Draw{{x, y}, source.width, source.height, {source.pixels, source.pixels + count}});
}

}  // namespace wavemix
