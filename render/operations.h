// The painter's operations as values, each as it was called: what a device
// receives and what a recording keeps.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "colors.h"
#include "glyph_source.h"
#include "pixel_view.h"

namespace wavemix {

enum class BrushStyle { bsSolid, bsClear };

// A box with left <= right and top <= bottom; right and bottom are exclusive.
struct Box {
    int left;
    int top;
    int right;
    int bottom;
};

// The box with corners a and b given in any order.
constexpr Box BoxOf(Point a, Point b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.x < b.x ? b.x : a.x,
            a.y < b.y ? b.y : a.y};
}

namespace op {

struct SetPenColor {
    Color color;
};
struct SetBrushColor {
    Color color;
};
struct SetBrushStyle {
    BrushStyle style;
};
struct SetFontName {
    std::string name;
};
struct SetFontSize {
    int points;
};
struct MoveTo {
    Point to;
};
// From the current position; the end pixel is not drawn.
struct LineTo {
    Point from;
    Point to;
};
// The ellipse in the box of the two corners, as given.
struct Ellipse {
    Point corner1;
    Point corner2;
};
// The sector from the ray through `start` counter-clockwise on screen to the
// ray through `end`; equal rays give the whole ellipse.
struct Pie {
    Point corner1;
    Point corner2;
    Point start;
    Point end;
};
// Closed, filled by the even-odd rule.
struct Polygon {
    std::vector<Point> points;
};
// The top-left of the text's cell, the text, and its glyphs from the
// painter's glyph source.
struct TextOut {
    Point cell;
    std::string text;
    TextLayout layout;
};
// Every pixel of a picture with its top-left at `at`. The operation holds a
// copy of the pixels, so that a recording can replay it after the picture
// is gone.
struct Draw {
    Point at;
    int width;
    int height;
    std::vector<std::uint32_t> pixels;  // row-major

    ConstPixelView Source() const { return {pixels.data(), width, height}; }
};

}  // namespace op

using Operation = std::variant<op::SetPenColor, op::SetBrushColor, op::SetBrushStyle,
                               op::SetFontName, op::SetFontSize, op::MoveTo, op::LineTo,
                               op::Ellipse, op::Pie, op::Polygon, op::TextOut, op::Draw>;

// For std::visit with one lambda per kind of operation.
template <class... Handlers>
struct Overloaded : Handlers... {
    using Handlers::operator()...;
};
// Spelled out for compilers without aggregate deduction (clang before 17,
// which the browser build uses).
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

}  // namespace wavemix
