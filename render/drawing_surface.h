// The raster that the picture is drawn on: pixels plus pen, brush, font and
// current position, with the exact pixel rules the picture relies on.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "colors.h"
#include "pixel_view.h"

namespace wavemix {

enum class BrushStyle { bsSolid, bsClear };

// One line of text per operation, in call order, for tests and the render tool.
using OperationTrace = std::vector<std::string>;

// What an operation is drawn with. Text is drawn in clWindowText on a
// background of the brush colour when the brush is solid.
struct DrawingState {
    Color pen;
    BrushStyle brushStyle;
    Color brush;
    std::string_view fontName;  // empty: the default face
    int emPixels;
};

// Receives every shape and text that the surface draws, with the state it is
// drawn with, in call order: for devices that draw the picture again, such as
// vector files. Boxes arrive normalised (left <= right, top <= bottom); the
// pixel rules are those of the surface's methods of the same names. Draw()
// copies pixels and is not observed.
class DrawingObserver {
  public:
    virtual void OnLine(Point from, Point to, const DrawingState& state) = 0;
    virtual void OnEllipse(int left, int top, int right, int bottom, const DrawingState& state) = 0;
    virtual void OnPie(int left, int top, int right, int bottom, Point start, Point end,
                       const DrawingState& state) = 0;
    virtual void OnPolygon(std::span<const Point> points, const DrawingState& state) = 0;
    virtual void OnText(int x, int y, std::string_view text, const DrawingState& state) = 0;

  protected:
    ~DrawingObserver() = default;
};

class DrawingSurface {
  public:
    // A white surface; a zero width or height is valid and draws nothing.
    DrawingSurface(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Row-major 0xFFRRGGBB words, Width() per row (QImage::Format_RGB32).
    const std::uint32_t* Pixels() const { return pixels_.data(); }
    // The colour 0xBBGGRR at (x, y), which must lie on the surface.
    Color ColorAt(int x, int y) const;

    // Starts (or, with nullptr, stops) recording every operation into trace.
    void RecordTo(OperationTrace* trace) { trace_ = trace; }
    // Starts (or, with nullptr, stops) telling observer of every operation.
    void ObserveWith(DrawingObserver* observer) { observer_ = observer; }

    void SetPenColor(Color color);
    Color PenColor() const { return state_.penColor; }
    // Also makes a clear brush solid.
    void SetBrushColor(Color color);
    // Setting bsClear also resets the brush colour to white.
    // The type is named in full inside the class: the getter below shares its name.
    void SetBrushStyle(wavemix::BrushStyle style);
    wavemix::BrushStyle BrushStyle() const { return state_.brushStyle; }
    Color BrushColor() const { return state_.brushColor; }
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
    // Text with the top-left of its cell at (x, y), UTF-8.
    void TextOut(int x, int y, std::string_view text);
    // Copies every pixel of source with its top-left at (x, y).
    void Draw(int x, int y, const DrawingSurface& source);

    Point CurrentPosition() const { return state_.position; }

  private:
    struct State {
        Color penColor = clBlack;
        Color brushColor = clWhite;
        wavemix::BrushStyle brushStyle = wavemix::BrushStyle::bsSolid;
        std::string fontName;  // empty: the default face
        int fontPoints = 9;
        Point position{0, 0};
        // Pixel words of the colours, converted once when a colour is set.
        std::uint32_t penPixel = ToPixel(clBlack);
        std::uint32_t brushPixel = ToPixel(clWhite);
    };

    void Record(std::string line);
    DrawingState CurrentState() const;
    PixelView View();
    Fill BrushFill() const {
        return {state_.brushStyle == wavemix::BrushStyle::bsSolid, state_.brushPixel};
    }
    // The face asked for, or the default face before any name was set.
    std::string_view FontName() const { return state_.fontName; }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    State state_;
    OperationTrace* trace_ = nullptr;
    DrawingObserver* observer_ = nullptr;
};

}  // namespace wavemix
