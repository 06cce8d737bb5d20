// The one drawing API: pen, brush, font and current position with the rules
// of their setters, over a device that draws what it is told.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "device.h"
#include "glyph_source.h"
#include "text_renderer.h"

namespace wavemix {

class Painter {
  public:
    // Text takes its glyphs from `glyphs`; both must outlive the painter.
    Painter(Device& device, const GlyphSource& glyphs);

    int Width() const { return device_.Width(); }
    int Height() const { return device_.Height(); }
    const DrawingState& State() const { return state_; }

    void SetPenColor(Color color);
    Color PenColor() const { return state_.pen; }
    // Also makes a clear brush solid.
    void SetBrushColor(Color color);
    // Setting bsClear also resets the brush colour to white.
    // The type is named in full inside the class: the getter below shares its name.
    void SetBrushStyle(wavemix::BrushStyle style);
    wavemix::BrushStyle BrushStyle() const { return state_.brushStyle; }
    Color BrushColor() const { return state_.brush; }
    void SetFontName(std::string name);
    void SetFontSize(int points);

    void MoveTo(int x, int y);
    // 1-pixel line from the current position; the end pixel is not drawn.
    void LineTo(int x, int y);
    // The ellipse in the box (x1, y1)..(x2 - 1, y2 - 1); swapped corners are
    // normalised.
    void Ellipse(int x1, int y1, int x2, int y2);
    // The sector from the ray through (x3, y3) counter-clockwise on screen to
    // the ray through (x4, y4); equal rays give the whole ellipse.
    void Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    // Closed polygon, filled by the even-odd rule.
    void Polygon(std::span<const Point> points);
    // Text with the top-left of its cell at (x, y), UTF-8; the current
    // position moves to the cell's top-right.
    void TextOut(int x, int y, std::string_view text);
    // The cell TextOut would give the text in the current font.
    TextExtent MeasureText(std::string_view text) const;
    // Copies every pixel of source with its top-left at (x, y).
    void Draw(int x, int y, ConstPixelView source);

    Point CurrentPosition() const { return position_; }

  private:
    void Apply(const Operation& operation) { device_.Apply(operation, state_); }

    Device& device_;
    const GlyphSource& glyphs_;
    DrawingState state_;
    Point position_{0, 0};
};

}  // namespace wavemix
