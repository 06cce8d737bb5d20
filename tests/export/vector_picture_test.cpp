// The vector picture against the raster at 1:1: cairo rasterises the
// recorded operations without anti-aliasing, and the lines, outlines and text
// must land where the raster's do.
#include "vector_picture.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <mutex>

#include "axes.h"
#include "ink_agreement.h"
#include "memory_sink.h"
#include "plot_geometry.h"
#include "scene.h"
#include "vector_export.h"

namespace wavemix {
namespace {

// The vector picture drawn by cairo on a white image, aliased.
test::ColorImage RasteriseWithCairo(const VectorPicture& picture) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, picture.Width(), picture.Height());
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    {
        const std::lock_guard<std::mutex> lock(FontLock());
        CairoFonts fonts;
        DrawVectorPicture(cr, picture, fonts);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    test::ColorImage image{picture.Width(), picture.Height(), {}};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < image.width; ++x) image.colors.push_back(FromPixel(row[x]));
    }
    cairo_surface_destroy(surface);
    return image;
}

struct AgreementCase {
    const char* name;
    PlotSettings settings;
};

// The settings of the golden pictures that show every kind of operation:
// swapped circle corners (type 3's negative amplitudes), the wedge nearly
// empty and nearly full, sixteen terms with the whole curve.
const AgreementCase kCases[] = {
    {"start settings", {}},
    {"type 4, 16 terms, R 100, curve",
     {.angle = 137, .termCount = 16, .radius = 100, .functionType = 4, .showCurve = true}},
    {"type 3, negative-amplitude circles",
     {.angle = 40, .termCount = 6, .radius = 70, .functionType = 3}},
    {"wedge at 1 degree", {.angle = 1, .termCount = 3, .radius = 40, .functionType = 2}},
    {"wedge at 359 degrees", {.angle = 359, .termCount = 3, .radius = 40, .functionType = 2}},
};

TEST(VectorPictureTest, AtOneToOneTheVectorsCoverTheRaster) {
    for (const AgreementCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const DrawingSurface raster = PaintPicture(kPlotWidth, kPlotHeight, c.settings);
        const VectorPicture vectors = RecordPicture(kPlotWidth, kPlotHeight, c.settings);
        const test::InkAgreement agreement =
            test::CompareInk(test::FromSurface(raster), RasteriseWithCairo(vectors), true);
        std::printf("%s: %lld of %lld line pixels matched (%.2f%%), %lld strays\n", c.name,
                    agreement.matched, agreement.linePixels, 100 * agreement.MatchedShare(),
                    agreement.strays);
        EXPECT_GT(agreement.linePixels, 1000);
        EXPECT_GE(agreement.MatchedShare(), 0.99);
        EXPECT_EQ(agreement.strays, 0);
    }
}

// Every operation reaches the recording, with its state: the count and
// kinds follow the trace, which lists the same calls.
TEST(VectorPictureTest, RecordsWhatTheTraceLists) {
    const PlotSettings settings{.angle = 30, .termCount = 3, .functionType = 2};
    OperationTrace trace;
    PaintPicture(kPlotWidth, kPlotHeight, settings, &trace);
    const VectorPicture picture = RecordPicture(kPlotWidth, kPlotHeight, settings);
    std::vector<std::string> drawn;
    for (const std::string& line : trace) {
        const std::string verb = line.substr(0, line.find(' '));
        if (verb == "LineTo" || verb == "Ellipse" || verb == "Pie" || verb == "Polygon" ||
            verb == "TextOut") {
            drawn.push_back(verb);
        }
    }
    const char* kNames[] = {"LineTo", "Ellipse", "Pie", "Polygon", "TextOut"};
    ASSERT_EQ(picture.Operations().size(), drawn.size());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        EXPECT_EQ(kNames[static_cast<int>(picture.Operations()[i].kind)], drawn[i]) << i;
    }
    const VectorOperation& wedge = *std::find_if(
        picture.Operations().begin(), picture.Operations().end(),
        [](const VectorOperation& op) { return op.kind == VectorOperation::Kind::kPie; });
    EXPECT_EQ(wedge.brushStyle, BrushStyle::bsSolid);
    EXPECT_EQ(wedge.brush, 0xA0FFFFu) << "pale yellow";
}

// cairo sets its own size and transform on the faces it is lent; a glyph
// that the raster renders afterwards must come out as it did before.
TEST(VectorPictureTest, FacesLentToCairoRenderAsBefore) {
    FontFace* face = nullptr;
    GlyphImage before;
    {
        const std::lock_guard<std::mutex> lock(FontLock());
        face = FaceForName(kLabelFont);
        ASSERT_NE(face, nullptr);
        before = face->RenderGlyph(12, U'g');
    }
    MemorySink sink;
    std::string error;
    ASSERT_TRUE(WriteSheet({.series = {4}}, VectorFormat::kPdf, sink, error)) << error;
    const std::lock_guard<std::mutex> lock(FontLock());
    const GlyphImage after = face->RenderGlyph(12, U'g');
    EXPECT_EQ(after.width, before.width);
    EXPECT_EQ(after.rows, before.rows);
    EXPECT_EQ(after.advance, before.advance);
    EXPECT_EQ(after.coverage, before.coverage);
}

}  // namespace
}  // namespace wavemix
