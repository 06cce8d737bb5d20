/*
 * Writes single pictures and multi-page worksheets as SVG or PDF. Each public function wraps its
 * drawing in a callback and passes it to WriteDocument, which creates the cairo surface, runs the
 * callback, finishes the file and turns cairo's status into the result. Cairo sends its output to
 * the sink through WriteToSink while this goes on. The callbacks draw in pixels at 96 per inch and
 * set a scale first where the document counts in points.
 */
#include "vector_export.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <functional>
#include <string>
#include <string_view>

#include "cairo_device.h"
#include "series_catalog.h"
#include "series_limit.h"
#include "sheet_layout.h"
#include "sheet_page.h"

namespace wavemix {
namespace {

constexpr double kPointsPerInch = 72;
// 72 / 96 = 0.75 points per pixel.
constexpr double kPointsPerPixel = kPointsPerInch / 96;
constexpr double kPointsPerMillimetre = kPointsPerInch / 25.4;

// A4 landscape; the worksheet's layout fits it in pixels at 96 per inch.
constexpr double kPageWidth = 297 * kPointsPerMillimetre;
// About 595.3 points, or 793.7 pixels; the width is about 841.9 points, or 1122.5 pixels.
constexpr double kPageHeight = 210 * kPointsPerMillimetre;

// A write error returned here stays in the surface's status, where WriteDocument finds it at the
// end.
cairo_status_t WriteToSink(void* closure, const unsigned char* data, unsigned int length) {
    return static_cast<ByteSink*>(closure)->Write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                : CAIRO_STATUS_WRITE_ERROR;
}

// Makes a cairo document of pages width x height points on `sink`, has
// drawPages draw on it (ending each page but the last with cairo_show_page)
// and finishes it.
bool WriteDocument(VectorFormat format, double width, double height, cairo_svg_unit_t svgUnit,
                   const std::function<void(cairo_t*)>& drawPages, ByteSink& sink,
                   std::string& error) {
    // Cairo returns an error surface rather than null, and drawing on it does nothing, so one
    // status check at the end is enough.
    cairo_surface_t* surface =
        format == VectorFormat::kSvg
            ? cairo_svg_surface_create_for_stream(WriteToSink, &sink, width, height)
            : cairo_pdf_surface_create_for_stream(WriteToSink, &sink, width, height);
    if (format == VectorFormat::kSvg) cairo_svg_surface_set_document_unit(surface, svgUnit);
    cairo_t* cr = cairo_create(surface);
    drawPages(cr);
    cairo_destroy(cr);
    // Finishing writes what is still outstanding, so the status must be read after it, and before
    // the surface is destroyed.
    cairo_surface_finish(surface);
    const cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status == CAIRO_STATUS_SUCCESS) return true;
    // When the sink refused the bytes, `error` stays as the caller passed it.
    if (status != CAIRO_STATUS_WRITE_ERROR) error = cairo_status_to_string(status);
    return false;
}

// `pattern` with %1, %2, ... replaced by the values in order.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // One digit counts: "%12" is the first value followed by a 2. A character below '0' wraps
        // to a huge number and a final % gives 0; both fail the range check and the % is copied as
        // text.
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

// One page's texts: the titles filled in, the panels' labels and the
// decimal separator.
SheetPageText PageText(const SheetTitles& titles, FunctionType type, double angle) {
    SheetPageText text;
    // `type` indexes kSeries directly, so it must be a known series; WriteSheet checks that
    // beforehand.
    text.title = FillIn(titles.page, {std::to_string(type), std::string(kSeries[type].caption)});
    text.subtitle = FillIn(titles.subtitle, {std::to_string(kTermCountRange.minimum),
                                             std::to_string(kTermCountRange.maximum),
                                             std::to_string(static_cast<int>(angle))});
    text.note = HasLimit(type) ? titles.limit : titles.noLimit;
    text.decimalSeparator = titles.decimalSeparator;
    // Labels go in by rising term count, so the first belongs to kTermCountRange.minimum.
    for (int n = kTermCountRange.minimum; n <= kTermCountRange.maximum; ++n) {
        text.panelLabels.push_back(FillIn(titles.panel, {std::to_string(n)}));
    }
    return text;
}

}  // namespace

bool WriteVectorPicture(const PlotSettings& settings, int width, int height, VectorFormat format,
                        ByteSink& sink, std::string& error, CairoFonts& fonts) {
    // SVG counts in pixels, PDF in points.
    const double scale = format == VectorFormat::kSvg ? 1 : kPointsPerPixel;
    // A picture 800 pixels wide makes a PDF page of 600 points, yet it is still painted as 800
    // units wide.
    const auto draw = [&](cairo_t* cr) {
        cairo_scale(cr, scale, scale);
        PaintVectorPicture(cr, width, height, settings, fonts);
    };
    return WriteDocument(format, width * scale, height * scale, CAIRO_SVG_UNIT_PX, draw, sink,
                         error);
}

bool WriteSheet(const SheetRequest& request, VectorFormat format, ByteSink& sink,
                std::string& error, CairoFonts& fonts) {
    // All checks come before WriteDocument, so a rejected request leaves the sink untouched.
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
    const auto draw = [&](cairo_t* cr) {
        // Set once for the whole document, since cairo_show_page keeps the transformation.
        cairo_scale(cr, kPointsPerPixel, kPointsPerPixel);
        for (std::size_t page = 0; page < request.series.size(); ++page) {
            // Ends the previous page, so none is ended after the last one; finishing the surface
            // does that.
            if (page > 0) cairo_show_page(cr);
            const FunctionType type = request.series[page];
            // Device and painter are new for each page, while `cr` and `fonts` serve them all.
            CairoDevice device(cr, kSheetPageWidth, kSheetPageHeight, fonts);
            Painter painter(device, fonts.Glyphs());
            PaintSheetPage(painter, type, request.angle,
                           PageText(request.titles, type, request.angle));
        }
    };
    return WriteDocument(format, kPageWidth, kPageHeight, CAIRO_SVG_UNIT_PT, draw, sink, error);
}

}  // namespace wavemix
