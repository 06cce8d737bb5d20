// The vector device: the painter's operations drawn by cairo, for SVG and PDF
// files, the worksheet, and the window's picture at a zoom between whole steps.
#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <utility>

#include "device.h"
#include "plot_settings.h"

namespace wavemix {

// cairo's faces for the glyph sources' font files. Each face is opened by a
// FreeType library of its own that cairo alone uses and frees when it lets go
// of the face, so drawing text needs no lock.
class CairoFonts {
  public:
    CairoFonts() = default;
    CairoFonts(const CairoFonts&) = delete;
    CairoFonts& operator=(const CairoFonts&) = delete;
    ~CairoFonts();

    // nullptr when the file cannot be opened.
    cairo_font_face_t* For(const FontFile& file);

  private:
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

// The scene of `settings` on a CairoDevice of width x height, painted with the
// FreeType glyph source.
void PaintVectorPicture(cairo_t* cr, int width, int height, const PlotSettings& settings,
                        CairoFonts& fonts);

}  // namespace wavemix
