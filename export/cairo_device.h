// The vector device: the painter's operations drawn by cairo, for SVG and PDF
// files, the worksheet, and the window's picture at a zoom between whole steps.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "device.h"
#include "glyph_source.h"
#include "plot_settings.h"

namespace wavemix {

// The bytes of a font file that the program carries inside itself, for a
// platform without font files; empty for a file it does not carry. The bytes
// stay valid for the program's lifetime.
using FontBytes = std::function<std::span<const std::uint8_t>(const FontFile&)>;

// A glyph source, which lays text out, and cairo's faces for its font files,
// which draw it. Each face is opened by a FreeType library of its own that
// cairo alone uses and frees when it lets go of the face, so drawing text
// needs no lock.
class CairoFonts {
  public:
    // The FreeType glyph source's, opened from its files.
    CairoFonts();
    // `glyphs`' faces, each opened from the bytes that `embedded` gives for
    // its file, or from the file where it gives none.
    CairoFonts(const GlyphSource& glyphs, FontBytes embedded);
    CairoFonts(const CairoFonts&) = delete;
    CairoFonts& operator=(const CairoFonts&) = delete;
    ~CairoFonts();

    const GlyphSource& Glyphs() const { return glyphs_; }
    // nullptr when the file cannot be opened.
    cairo_font_face_t* For(const FontFile& file);

  private:
    const GlyphSource& glyphs_;
    FontBytes embedded_;
    std::map<std::pair<std::string, int>, cairo_font_face_t*> faces_;
};

// Draws in cr's user space, one unit per pixel, with the picture's top-left at
// the origin and clipped to width x height, on a white ground. Lines are
// 1-unit strokes through pixel centres; text is cairo text of the glyph
// source's face at the raster's glyph positions. The device's end ends the
// drawing and gives cr back as it was.
class CairoDevice final : public Device {
  public:
    CairoDevice(cairo_t* cr, int width, int height, CairoFonts& fonts);
    ~CairoDevice();
    CairoDevice(const CairoDevice&) = delete;
    CairoDevice& operator=(const CairoDevice&) = delete;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Apply(const Operation& operation, const DrawingState& state) override;

  private:
    // Consecutive lines of one colour, each from where the last one ended, as
    // one stroked path.
    struct Polyline {
        bool open = false;
        Point end{0, 0};
        Color pen = clBlack;
        double stopX = 0;
        double stopY = 0;
    };

    void AddLine(const op::LineTo& line, Color pen);
    void FinishPolyline();

    cairo_t* cr_;
    int width_;
    int height_;
    CairoFonts& fonts_;
    Polyline polyline_;
};

// The scene of `settings` on a CairoDevice of width x height, its text laid
// out by the fonts' glyph source.
void PaintVectorPicture(cairo_t* cr, int width, int height, const PlotSettings& settings,
                        CairoFonts& fonts);

}  // namespace wavemix
