#include "cairo_device.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>
#include <vector>

#include "scene_painter.h"

namespace wavemix {
namespace {

void SetColor(cairo_t* cr, Color color) {
    cairo_set_source_rgb(cr, (color & 0xFF) / 255.0, ((color >> 8) & 0xFF) / 255.0,
                         ((color >> 16) & 0xFF) / 255.0);
}

// Fills the current path with the brush when it is solid, then strokes it
// with the pen, 1 unit wide.
void FillAndOutline(cairo_t* cr, const DrawingState& state) {
    if (state.brushStyle == BrushStyle::bsSolid) {
        SetColor(cr, state.brush);
        cairo_fill_preserve(cr);
    }
    SetColor(cr, state.pen);
    cairo_stroke(cr);
}

// The ellipse through the centres of the box's outermost pixels; its 1-unit
// outline then reaches the box's edges, as the raster's ellipse does.
struct EllipseBox {
    double centreX;
    double centreY;
    double radiusX;
    double radiusY;
};

EllipseBox EllipseIn(const Box& b) {
    const Point topLeft{b.left, b.top};
    const Point bottomRight{b.right, b.bottom};
    return {(static_cast<double>(topLeft.x) + bottomRight.x) / 2,
            (static_cast<double>(topLeft.y) + bottomRight.y) / 2,
            (static_cast<double>(bottomRight.x) - topLeft.x - 1) / 2,
            (static_cast<double>(bottomRight.y) - topLeft.y - 1) / 2};
}

// A box one pixel thin is all outline, in the raster as here. Returns false
// when the box is empty or thin, having drawn what there is.
bool DrawThinBox(cairo_t* cr, const Box& b, const DrawingState& state) {
    const Point topLeft{b.left, b.top};
    const Point bottomRight{b.right, b.bottom};
    const double width = static_cast<double>(bottomRight.x) - topLeft.x;
    const double height = static_cast<double>(bottomRight.y) - topLeft.y;
    if (width <= 0 || height <= 0) return false;
    if (width > 1 && height > 1) return true;
    cairo_rectangle(cr, topLeft.x, topLeft.y, width, height);
    SetColor(cr, state.pen);
    cairo_fill(cr);
    return false;
}

void DrawEllipse(cairo_t* cr, const op::Ellipse& ellipse, const DrawingState& state) {
    const Box b = BoxOf(ellipse.corner1, ellipse.corner2);
    if (!DrawThinBox(cr, b, state)) return;
    const EllipseBox box = EllipseIn(b);
    cairo_save(cr);
    cairo_translate(cr, box.centreX, box.centreY);
    cairo_scale(cr, box.radiusX, box.radiusY);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_close_path(cr);
    cairo_restore(cr);
    FillAndOutline(cr, state);
}

// Rays in the same direction give the whole ellipse and one radius. A ray
// through the centre itself points along +x.
void DrawPie(cairo_t* cr, const op::Pie& pie, const DrawingState& state) {
    const Box b = BoxOf(pie.corner1, pie.corner2);
    if (!DrawThinBox(cr, b, state)) return;
    const EllipseBox box = EllipseIn(b);
    const auto angle = [&box](Point p) {
        const double dx = p.x + 0.5 - box.centreX;
        const double dy = p.y + 0.5 - box.centreY;
        if (dx == 0 && dy == 0) return 0.0;
        return std::atan2(dy / box.radiusY, dx / box.radiusX);
    };
    // Doubled directions from the centre, exact in integers.
    const long long doubledX = static_cast<long long>(b.left) + b.right;
    const long long doubledY = static_cast<long long>(b.top) + b.bottom;
    // A ray through the centre itself has no direction; as the raster does,
    // it is taken as +x, where `angle` puts it too.
    const auto direction = [&](Point p) -> std::pair<long long, long long> {
        const long long dx = 2LL * p.x + 1 - doubledX;
        const long long dy = 2LL * p.y + 1 - doubledY;
        if (dx == 0 && dy == 0) return {1, 0};
        return {dx, dy};
    };
    const auto [sx, sy] = direction(pie.start);
    const auto [ex, ey] = direction(pie.end);
    const bool sameRay = sx * ey - sy * ex == 0 && sx * ex + sy * ey >= 0;
    const double start = angle(pie.start);
    const double end = sameRay ? start - 2 * std::numbers::pi : angle(pie.end);
    cairo_save(cr);
    cairo_translate(cr, box.centreX, box.centreY);
    cairo_scale(cr, box.radiusX, box.radiusY);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_arc_negative(cr, 0, 0, 1, start, end);
    cairo_close_path(cr);
    cairo_restore(cr);
    FillAndOutline(cr, state);
}

void DrawPolygon(cairo_t* cr, const op::Polygon& polygon, const DrawingState& state) {
    if (polygon.points.empty()) return;
    cairo_new_path(cr);
    for (const Point& p : polygon.points) cairo_line_to(cr, p.x + 0.5, p.y + 0.5);
    cairo_close_path(cr);
    FillAndOutline(cr, state);
}

// Glyph by glyph at the raster's whole-pixel pen positions.
void DrawText(cairo_t* cr, const op::TextOut& text, const DrawingState& state, CairoFonts& fonts) {
    const TextLayout& layout = text.layout;
    if (!layout.face) return;
    cairo_font_face_t* face = fonts.For(*layout.face);
    if (!face) return;
    const Point cell = text.cell;
    if (state.brushStyle == BrushStyle::bsSolid) {
        cairo_rectangle(cr, cell.x, cell.y, static_cast<double>(layout.width),
                        layout.metrics.ascent + layout.metrics.descent);
        SetColor(cr, state.brush);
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
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, state.emPixels);
    SetColor(cr, clWindowText);
    cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
}

// A face with the FreeType library it was opened by, freed together.
struct OwnedFace {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    static void Free(void* owned) {
        auto* self = static_cast<OwnedFace*>(owned);
        if (self->face) FT_Done_Face(self->face);
        if (self->library) FT_Done_FreeType(self->library);
        delete self;
    }
};

const cairo_user_data_key_t kOwnedFaceKey{};

}  // namespace

CairoFonts::CairoFonts(const GlyphSource& glyphs, FontBytes embedded)
    : glyphs_(glyphs), embedded_(std::move(embedded)) {}

CairoFonts::~CairoFonts() {
    for (const auto& [file, cairoFace] : faces_) {
        if (cairoFace) cairo_font_face_destroy(cairoFace);
    }
}

cairo_font_face_t* CairoFonts::For(const FontFile& file) {
    const auto [it, added] = faces_.try_emplace({file.path, file.index}, nullptr);
    if (!added) return it->second;
    auto* owned = new OwnedFace;
    const std::span<const std::uint8_t> bytes =
        embedded_ ? embedded_(file) : std::span<const std::uint8_t>();
    const auto open = [&] {
        if (bytes.empty()) {
            return FT_New_Face(owned->library, file.path.c_str(), file.index, &owned->face);
        }
        return FT_New_Memory_Face(owned->library, bytes.data(), static_cast<FT_Long>(bytes.size()),
                                  file.index, &owned->face);
    };
    if (FT_Init_FreeType(&owned->library) != 0 || open() != 0) {
        OwnedFace::Free(owned);
        return nullptr;
    }
    cairo_font_face_t* face =
        cairo_ft_font_face_create_for_ft_face(owned->face, FT_LOAD_DEFAULT | FT_LOAD_TARGET_NORMAL);
    if (cairo_font_face_set_user_data(face, &kOwnedFaceKey, owned, OwnedFace::Free) !=
        CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        OwnedFace::Free(owned);
        return nullptr;
    }
    it->second = face;
    return face;
}

CairoDevice::CairoDevice(cairo_t* cr, int width, int height, CairoFonts& fonts)
    : cr_(cr), width_(width), height_(height), fonts_(fonts) {
    cairo_save(cr_);
    cairo_rectangle(cr_, 0, 0, width_, height_);
    cairo_clip_preserve(cr_);
    SetColor(cr_, clWhite);
    cairo_fill(cr_);
    cairo_set_line_width(cr_, 1);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_fill_rule(cr_, CAIRO_FILL_RULE_EVEN_ODD);
}

void CairoDevice::Apply(const Operation& operation, const DrawingState& state) {
    // Setters and moves draw nothing and leave a polyline open.
    std::visit(Overloaded{
                   StateOnly{},
                   [&](const op::LineTo& o) { AddLine(o, state.pen); },
                   [&](const op::Ellipse& o) {
                       FinishPolyline();
                       DrawEllipse(cr_, o, state);
                   },
                   [&](const op::Pie& o) {
                       FinishPolyline();
                       DrawPie(cr_, o, state);
                   },
                   [&](const op::Polygon& o) {
                       FinishPolyline();
                       DrawPolygon(cr_, o, state);
                   },
                   [&](const op::TextOut& o) {
                       FinishPolyline();
                       DrawText(cr_, o, state, fonts_);
                   },
                   // A picture's pixels have no vectors to give; none of the
                   // vector outputs draws one.
                   [](const op::Draw&) {},
               },
               operation);
}

// The raster sets the pixels from a line's start up to, not including, its
// end, one per step along the major axis; the path runs through the pixel
// centres and stops half a step short of the last end, where its round cap
// reaches that pixel's centre.
void CairoDevice::AddLine(const op::LineTo& line, Color pen) {
    const Point from = line.from;
    const Point to = line.to;
    const double dx = static_cast<double>(to.x) - from.x;
    const double dy = static_cast<double>(to.y) - from.y;
    const double steps = std::max(std::abs(dx), std::abs(dy));
    if (steps == 0) return;
    Polyline& p = polyline_;
    if (p.open && from.x == p.end.x && from.y == p.end.y && pen == p.pen) {
        cairo_line_to(cr_, p.end.x + 0.5, p.end.y + 0.5);
    } else {
        FinishPolyline();
        cairo_move_to(cr_, from.x + 0.5, from.y + 0.5);
        p.open = true;
        p.pen = pen;
    }
    p.end = to;
    p.stopX = to.x + 0.5 - 0.5 * dx / steps;
    p.stopY = to.y + 0.5 - 0.5 * dy / steps;
}

void CairoDevice::FinishPolyline() {
    if (!polyline_.open) return;
    cairo_line_to(cr_, polyline_.stopX, polyline_.stopY);
    SetColor(cr_, polyline_.pen);
    cairo_stroke(cr_);
    polyline_.open = false;
}

CairoDevice::~CairoDevice() {
    FinishPolyline();
    cairo_restore(cr_);
}

void PaintVectorPicture(cairo_t* cr, int width, int height, const PlotSettings& settings,
                        CairoFonts& fonts) {
    CairoDevice device(cr, width, height, fonts);
    Painter painter(device, fonts.Glyphs());
    PaintScene(painter, settings);
}

}  // namespace wavemix
