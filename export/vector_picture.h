// The picture as drawing operations, recorded from the scene painter and
// drawn again by cairo as vectors: for SVG and PDF files and the worksheet.
#pragma once

#include <cairo.h>

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing_surface.h"
#include "font_face.h"
#include "plot_settings.h"

namespace wavemix {

// One operation of a DrawingSurface with the state it was drawn with.
struct VectorOperation {
    enum class Kind { kLine, kEllipse, kPie, kPolygon, kText };
    Kind kind;
    // kLine: from, to. kEllipse: top-left, bottom-right (exclusive).
    // kPie: those two, then the start and end rays' points. kPolygon: the
    // vertices. kText: the top-left of the text cell.
    std::vector<Point> points;
    std::string text;
    Color pen;
    BrushStyle brushStyle;
    Color brush;
    std::string fontName;
    int emPixels;
};

class VectorPicture final : public DrawingObserver {
  public:
    VectorPicture(int width, int height) : width_(width), height_(height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<VectorOperation>& Operations() const { return operations_; }

    void OnLine(Point from, Point to, const DrawingState& state) override;
    void OnEllipse(int left, int top, int right, int bottom, const DrawingState& state) override;
    void OnPie(int left, int top, int right, int bottom, Point start, Point end,
               const DrawingState& state) override;
    void OnPolygon(std::span<const Point> points, const DrawingState& state) override;
    void OnText(int x, int y, std::string_view text, const DrawingState& state) override;

  private:
    void Add(VectorOperation::Kind kind, std::vector<Point> points, std::string_view text,
             const DrawingState& state);

    int width_;
    int height_;
    std::vector<VectorOperation> operations_;
};

// The scene of `settings` on a width x height surface, as the raster draws it.
VectorPicture RecordPicture(int width, int height, const PlotSettings& settings);

// cairo's faces for our FreeType faces, made on first use. Use and destroy
// it, and finish every cairo surface it drew on, with FontLock() held:
// cairo reads the faces until then.
class CairoFonts {
  public:
    CairoFonts() = default;
    CairoFonts(const CairoFonts&) = delete;
    CairoFonts& operator=(const CairoFonts&) = delete;
    ~CairoFonts();

    cairo_font_face_t* For(FontFace& face);

  private:
    std::map<FontFace*, cairo_font_face_t*> faces_;
};

// Draws the picture in cr's user space, one unit per pixel, with its
// top-left at the origin and clipped to its size, on a white ground. Lines
// are 1-unit strokes through pixel centres; text is cairo text of the
// raster's face at the raster's glyph positions. Needs FontLock() held.
void DrawVectorPicture(cairo_t* cr, const VectorPicture& picture, CairoFonts& fonts);

}  // namespace wavemix
