#include "vector_export.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "axes.h"
#include "cairo_device.h"
#include "freetype_glyph_source.h"
#include "series_catalog.h"

namespace wavemix {
namespace {

constexpr double kPointsPerInch = 72;
constexpr double kPointsPerPixel = kPointsPerInch / 96;
constexpr double kPointsPerMillimetre = kPointsPerInch / 25.4;

// A4 landscape and the worksheet's layout on it, in points.
constexpr double kPageWidth = 297 * kPointsPerMillimetre;
constexpr double kPageHeight = 210 * kPointsPerMillimetre;
constexpr double kMargin = 10 * kPointsPerMillimetre;
constexpr double kTitleSize = 16;
constexpr double kSubtitleSize = 10;
constexpr double kLabelSize = 9;
constexpr double kGridTop = kMargin + 48;
constexpr int kColumns = 3;
constexpr int kRows = 5;
constexpr double kGutter = 6;
constexpr double kLabelHeight = 12;
constexpr double kFrameWidth = 0.5;

cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
    return static_cast<ByteSink*>(closure)->Write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                : CAIRO_STATUS_WRITE_ERROR;
}

// Makes a cairo document of pages width x height points on `sink`, has
// drawPages draw on it (ending each page but the last with cairo_show_page)
// and finishes it.
bool WriteDocument(VectorFormat format, double width, double height, cairo_svg_unit_t svgUnit,
                   const std::function<void(cairo_t*, CairoFonts&)>& drawPages, ByteSink& sink,
                   std::string& error) {
    CairoFonts fonts;
    cairo_surface_t* surface =
        format == VectorFormat::kSvg
            ? cairo_svg_surface_create_for_stream(WriteToSink, &sink, width, height)
            : cairo_pdf_surface_create_for_stream(WriteToSink, &sink, width, height);
    if (format == VectorFormat::kSvg) cairo_svg_surface_set_document_unit(surface, svgUnit);
    cairo_t* cr = cairo_create(surface);
    drawPages(cr, fonts);
    cairo_destroy(cr);
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    if (status != CAIRO_STATUS_WRITE_ERROR) error = cairo_status_to_string(status);
    return false;
}

// `pattern` with %1, %2, ... replaced by the values in order.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const std::size_t number = i + 1 < pattern.size() && pattern[i] == '%'
                                       ? static_cast<std::size_t>(pattern[i + 1] - '0')
                                       : 0;
        if (number >= 1 && number <= values.size()) {
            text += values.begin()[number - 1];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

// Real text in the label face at `size` points with its baseline's left end
// at (x, y); nothing when the face is missing.
void ShowText(cairo_t* cr, CairoFonts& fonts, double x, double y, double size,
              std::string_view text) {
    const FontFile* file = FreeTypeGlyphs().Face(kLabelFont);
    cairo_font_face_t* face = file ? fonts.For(*file) : nullptr;
    if (!face) return;
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, std::string(text).c_str());
}

// The picture scaled to fit the box and centred in it, in a thin grey frame.
void DrawPanel(cairo_t* cr, CairoFonts& fonts, const SheetRequest& request,
               const PlotSettings& settings, double left, double top, double width, double height) {
    const double scale = std::min(width / request.width, height / request.height);
    const double drawnWidth = request.width * scale;
    const double drawnHeight = request.height * scale;
    const double x = left + (width - drawnWidth) / 2;
    const double y = top + (height - drawnHeight) / 2;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    PaintVectorPicture(cr, request.width, request.height, settings, fonts);
    cairo_restore(cr);
    cairo_rectangle(cr, x, y, drawnWidth, drawnHeight);
    cairo_set_source_rgb(cr, 0.6, 0.6, 0.6);
    cairo_set_line_width(cr, kFrameWidth);
    cairo_stroke(cr);
}

// The titles and the fifteen partial sums of one series.
void DrawSheetPage(cairo_t* cr, CairoFonts& fonts, const SheetRequest& request, FunctionType type) {
    const std::string title =
        FillIn(request.titles.page, {std::to_string(type), std::string(kSeries[type].caption)});
    ShowText(cr, fonts, kMargin, kMargin + kTitleSize, kTitleSize, title);
    const std::string subtitle =
        FillIn(request.titles.subtitle,
               {std::to_string(kTermCountRange.minimum), std::to_string(kTermCountRange.maximum),
                std::to_string(static_cast<int>(request.angle))});
    ShowText(cr, fonts, kMargin, kMargin + kTitleSize + 8 + kSubtitleSize, kSubtitleSize, subtitle);
    const double cellWidth = (kPageWidth - 2 * kMargin) / kColumns;
    const double cellHeight = (kPageHeight - kMargin - kGridTop) / kRows;
    // n = 2 ... 16 with the whole curve.
    for (int n = kTermCountRange.minimum; n <= kTermCountRange.maximum; ++n) {
        const int i = n - kTermCountRange.minimum;
        const double left = kMargin + static_cast<double>(i % kColumns) * cellWidth;
        const double top = kGridTop + static_cast<double>(i / kColumns) * cellHeight;
        ShowText(cr, fonts, left, top + kLabelSize, kLabelSize, "n = " + std::to_string(n));
        const PlotSettings settings{.angle = request.angle,
                                    .termCount = n,
                                    .radius = request.radius,
                                    .functionType = type,
                                    .showCurve = true};
        DrawPanel(cr, fonts, request, settings, left, top + kLabelHeight, cellWidth - kGutter,
                  cellHeight - kLabelHeight - kGutter);
    }
}

}  // namespace

bool WriteVectorPicture(const PlotSettings& settings, int width, int height, VectorFormat format,
                        ByteSink& sink, std::string& error) {
    // SVG counts in pixels, PDF in points.
    const double scale = format == VectorFormat::kSvg ? 1 : kPointsPerPixel;
    const auto draw = [&](cairo_t* cr, CairoFonts& fonts) {
        cairo_scale(cr, scale, scale);
        PaintVectorPicture(cr, width, height, settings, fonts);
    };
    return WriteDocument(format, width * scale, height * scale, CAIRO_SVG_UNIT_PX, draw, sink,
                         error);
}

bool WriteSheet(const SheetRequest& request, VectorFormat format, ByteSink& sink,
                std::string& error) {
    for (FunctionType type : request.series) {
        if (!IsKnownFunctionType(type)) {
            error = "there is no series " + std::to_string(type) +
                    "; the series are numbered 0 to " + std::to_string(kSeriesCount - 1);
            return false;
        }
    }
    if (format == VectorFormat::kSvg && request.series.size() != 1) {
        error = "an SVG holds one page: name one series";
        return false;
    }
    const auto draw = [&](cairo_t* cr, CairoFonts& fonts) {
        for (std::size_t page = 0; page < request.series.size(); ++page) {
            if (page > 0) cairo_show_page(cr);
            DrawSheetPage(cr, fonts, request, request.series[page]);
        }
    };
    return WriteDocument(format, kPageWidth, kPageHeight, CAIRO_SVG_UNIT_PT, draw, sink, error);
}

}  // namespace wavemix
