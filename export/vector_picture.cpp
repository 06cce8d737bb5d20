#include "vector_picture.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "scene.h"
#include "text_renderer.h"

namespace wavemix {
namespace {

using Kind = VectorOperation::Kind;

void SetColor(cairo_t* cr, Color color) {
    cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                         ((color >> 16) & 0xFF) / 255.0);
}

// Fills the current path with the brush when it is solid, then strokes it
// with the pen, 1 unit wide.
void FillAndOutline(cairo_t* cr, const VectorOperation& op) {
    if (op.brushStyle == BrushStyle::bsSolid) {
        SetColor(cr, op.brush);
        cairo_fill_preserve(cr);
    }
    SetColor(cr, op.pen);
    cairo_stroke(cr);
}

// Consecutive lines of one colour, each from where the last one ended, as
// one stroked path. The raster sets the pixels from a line's start up to, not
// including, its end, one per step along the major axis; the path runs
// through the pixel centres and stops half a step short of the last end, where
// its round cap reaches that pixel's centre.
class Polyline {
  public:
    void Add(cairo_t* cr, const VectorOperation& op) {
        const Point from = op.points[0];
        const Point to = op.points[1];
        const double dx = static_cast<double>(to.x) - from.x;
        const double dy = static_cast<double>(to.y) - from.y;
        const double steps = std::max(std::abs(dx), std::abs(dy));
        if (steps == 0) return;
        if (open_ && from.x == end_.x && from.y == end_.y && op.pen == pen_) {
            cairo_line_to(cr, end_.x + 0.5, end_.y + 0.5);
        } else {
            Finish(cr);
            cairo_move_to(cr, from.x + 0.5, from.y + 0.5);
            open_ = true;
            pen_ = op.pen;
        }
        end_ = to;
        stopX_ = to.x + 0.5 - 0.5 * dx / steps;
        stopY_ = to.y + 0.5 - 0.5 * dy / steps;
    }

    void Finish(cairo_t* cr) {
        if (!open_) return;
        cairo_line_to(cr, stopX_, stopY_);
        SetColor(cr, pen_);
        cairo_stroke(cr);
        open_ = false;
    }

  private:
    bool open_ = false;
    Point end_{0, 0};
    Color pen_ = clBlack;
    double stopX_ = 0;
    double stopY_ = 0;
};

// The ellipse through the centres of the box's outermost pixels; its 1-unit
// outline then reaches the box's edges, as the raster's ellipse does.
struct EllipseBox {
    double centreX;
    double centreY;
    double radiusX;
    double radiusY;
};

EllipseBox BoxOf(const VectorOperation& op) {
    const Point topLeft = op.points[0];
    const Point bottomRight = op.points[1];
    return {(static_cast<double>(topLeft.x) + bottomRight.x) / 2,
            (static_cast<double>(topLeft.y) + bottomRight.y) / 2,
            (static_cast<double>(bottomRight.x) - topLeft.x - 1) / 2,
            (static_cast<double>(bottomRight.y) - topLeft.y - 1) / 2};
}

// A box one pixel thin is all outline, in the raster as here. Returns false
// when the box is empty or thin, having drawn what there is.
bool DrawThinBox(cairo_t* cr, const VectorOperation& op) {
    const Point topLeft = op.points[0];
    const Point bottomRight = op.points[1];
    const double width = static_cast<double>(bottomRight.x) - topLeft.x;
    const double height = static_cast<double>(bottomRight.y) - topLeft.y;
    if (width <= 0 || height <= 0) return false;
    if (width > 1 && height > 1) return true;
    cairo_rectangle(cr, topLeft.x, topLeft.y, width, height);
    SetColor(cr, op.pen);
    cairo_fill(cr);
    return false;
}

void DrawEllipse(cairo_t* cr, const VectorOperation& op) {
    if (!DrawThinBox(cr, op)) return;
    const EllipseBox box = BoxOf(op);
    cairo_save(cr);
    cairo_translate(cr, box.centreX, box.centreY);
    cairo_scale(cr, box.radiusX, box.radiusY);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
    FillAndOutline(cr, op);
}

// The sector from the ray through op.points[2] counter-clockwise on screen
// to the ray through op.points[3]; rays in the same direction give the whole
// ellipse and one radius. A ray through the centre itself points along +x.
void DrawPie(cairo_t* cr, const VectorOperation& op) {
    if (!DrawThinBox(cr, op)) return;
    const EllipseBox box = BoxOf(op);
    const auto angle = [&box](Point p) {
        const double dx = p.x + 0.5 - box.centreX;
        const double dy = p.y + 0.5 - box.centreY;
        if (dx == 0 && dy == 0) return 0.0;
        return std::atan2(dy / box.radiusY, dx / box.radiusX);
    };
    // Doubled directions from the centre, exact in integers.
    const long long doubledX = static_cast<long long>(op.points[0].x) + op.points[1].x;
    const long long doubledY = static_cast<long long>(op.points[0].y) + op.points[1].y;
    const long long sx = 2LL * op.points[2].x + 1 - doubledX;
    const long long sy = 2LL * op.points[2].y + 1 - doubledY;
    const long long ex = 2LL * op.points[3].x + 1 - doubledX;
    const long long ey = 2LL * op.points[3].y + 1 - doubledY;
    const bool sameRay = sx * ey - sy * ex == 0 && sx * ex + sy * ey >= 0;
    const double start = angle(op.points[2]);
    const double end = sameRay ? start - 2 * std::numbers::pi : angle(op.points[3]);
    cairo_save(cr);
    cairo_translate(cr, box.centreX, box.centreY);
    cairo_scale(cr, box.radiusX, box.radiusY);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_arc_negative(cr, 0, 0, 1, start, end);
    cairo_close_path(cr);
    cairo_restore(cr);
    FillAndOutline(cr, op);
}

void DrawPolygon(cairo_t* cr, const VectorOperation& op) {
    if (op.points.empty()) return;
    cairo_new_path(cr);
    for (const Point& p : op.points) cairo_line_to(cr, p.x + 0.5, p.y + 0.5);
    cairo_close_path(cr);
    FillAndOutline(cr, op);
}

// Glyph by glyph at the raster's whole-pixel pen positions.
void DrawText(cairo_t* cr, const VectorOperation& op, CairoFonts& fonts) {
    const TextLayout layout = LayOutText(op.fontName, op.emPixels, op.text);
    if (!layout.face) return;
    const Point cell = op.points[0];
    if (op.brushStyle == BrushStyle::bsSolid) {
        cairo_rectangle(cr, cell.x, cell.y, static_cast<double>(layout.width),
                        layout.metrics.ascent + layout.metrics.descent);
        SetColor(cr, op.brush);
        cairo_fill(cr);
    }
    std::vector<cairo_glyph_t> glyphs;
    glyphs.reserve(layout.glyphs.size());
    double pen = cell.x;
    const double baseline = static_cast<double>(cell.y) + layout.metrics.ascent;
    for (const GlyphImage* glyph : layout.glyphs) {
        glyphs.push_back({glyph->index, pen, baseline});
        pen += glyph->advance;
    }
    cairo_set_font_face(cr, fonts.For(*layout.face));
    cairo_set_font_size(cr, op.emPixels);
    SetColor(cr, clWindowText);
    cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

}  // namespace

void VectorPicture::Add(Kind kind, std::vector<Point> points, std::string_view text,
                        const DrawingState& state) {
    operations_.push_back({kind, std::move(points), std::string(text), state.pen, state.brushStyle,
                           state.brush, std::string(state.fontName), state.emPixels});
}

void VectorPicture::OnLine(Point from, Point to, const DrawingState& state) {
    Add(Kind::kLine, {from, to}, {}, state);
}

void VectorPicture::OnEllipse(int left, int top, int right, int bottom, const DrawingState& state) {
    Add(Kind::kEllipse, {{left, top}, {right, bottom}}, {}, state);
}

void VectorPicture::OnPie(int left, int top, int right, int bottom, Point start, Point end,
                          const DrawingState& state) {
    Add(Kind::kPie, {{left, top}, {right, bottom}, start, end}, {}, state);
}

void VectorPicture::OnPolygon(std::span<const Point> points, const DrawingState& state) {
    Add(Kind::kPolygon, {points.begin(), points.end()}, {}, state);
}

void VectorPicture::OnText(int x, int y, std::string_view text, const DrawingState& state) {
    Add(Kind::kText, {{x, y}}, text, state);
}

VectorPicture RecordPicture(int width, int height, const PlotSettings& settings) {
    VectorPicture picture(width, height);
    DrawingSurface surface(width, height);
    surface.ObserveWith(&picture);
    PaintScene(surface, settings);
    return picture;
}

CairoFonts::~CairoFonts() {
    for (const auto& [face, cairoFace] : faces_) cairo_font_face_destroy(cairoFace);
}

cairo_font_face_t* CairoFonts::For(FontFace& face) {
    cairo_font_face_t*& cairoFace = faces_[&face];
    if (!cairoFace) {
        cairoFace = cairo_ft_font_face_create_for_ft_face(face.Lend(),
                                                          FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL);
    }
    return cairoFace;
}

void DrawVectorPicture(cairo_t* cr, const VectorPicture& picture, CairoFonts& fonts) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, picture.Width(), picture.Height());
    cairo_clip_preserve(cr);
    SetColor(cr, clWhite);
    cairo_fill(cr);
    cairo_set_line_width(cr, 1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Polyline polyline;
    for (const VectorOperation& op : picture.Operations()) {
        if (op.kind != Kind::kLine) polyline.Finish(cr);
        switch (op.kind) {
            case Kind::kLine:
                polyline.Add(cr, op);
                break;
            case Kind::kEllipse:
                DrawEllipse(cr, op);
                break;
            case Kind::kPie:
                DrawPie(cr, op);
                break;
            case Kind::kPolygon:
                DrawPolygon(cr, op);
                break;
            case Kind::kText:
                DrawText(cr, op, fonts);
                break;
        }
    }
    polyline.Finish(cr);
    cairo_restore(cr);
}

}  // namespace wavemix
