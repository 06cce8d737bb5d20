// The vector device against the raster at 1:1: cairo rasterises the
// painter's operations without anti-aliasing, and the lines, outlines and text
// must land where the raster's do.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <regex>
#include <thread>
#include <vector>

#include "axes.h"
#include "cairo_device.h"
#include "freetype_glyph_source.h"
#include "ink_agreement.h"
#include "memory_sink.h"
#include "plot_geometry.h"
#include "scene.h"
#include "series_catalog.h"
#include "test_surface.h"
#include "text_renderer.h"
#include "vector_export.h"

namespace wavemix {
namespace {

// What `paint` draws with cairo on a white image, aliased.
test::ColorImage RasteriseWithCairo(int width, int height,
                                    const std::function<void(cairo_t*, CairoFonts&)>& paint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(surface);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    {
        CairoFonts fonts;
        paint(cr, fonts);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
    }
    test::ColorImage image{width, height, {}};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < image.width; ++x) image.colors.push_back(FromPixel(row[x]));
    }
    cairo_surface_destroy(surface);
    return image;
}

test::ColorImage RasteriseWithCairo(int width, int height, const PlotSettings& settings) {
    return RasteriseWithCairo(width, height, [&](cairo_t* cr, CairoFonts& fonts) {
        PaintVectorPicture(cr, width, height, settings, fonts);
    });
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
        const test::InkAgreement agreement =
            test::CompareInk(test::FromSurface(raster),
                             RasteriseWithCairo(kPlotWidth, kPlotHeight, c.settings), true);
        std::printf("%s: %lld of %lld line pixels matched (%.2f%%), %lld strays\n", c.name,
                    agreement.matched, agreement.linePixels, 100 * agreement.MatchedShare(),
                    agreement.strays);
        EXPECT_GT(agreement.linePixels, 1000);
        EXPECT_GE(agreement.MatchedShare(), 0.99);
        EXPECT_EQ(agreement.strays, 0);
    }
}

// A ray through the centre pixel has no direction: both devices take it as
// +x, so the sector of such a pie is the same on both, not the whole ellipse.
TEST(VectorPictureTest, PieWithARayFromTheCentreIsTheSameSectorOnBothDevices) {
    // The box 10..51 has its centre pixel at (30, 30).
    const struct {
        const char* name;
        Point start;
        Point end;
    } cases[] = {
        {"start at the centre", {30, 30}, {30, 10}},
        {"end at the centre", {30, 50}, {30, 30}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto paint = [&](Painter& painter) {
            painter.SetBrushColor(clYellow);
            painter.Pie(10, 10, 51, 51, c.start.x, c.start.y, c.end.x, c.end.y);
        };
        DrawingSurface raster(60, 60);
        {
            Painter painter(raster, FreeTypeGlyphs());
            paint(painter);
        }
        const test::ColorImage vectors =
            RasteriseWithCairo(60, 60, [&](cairo_t* cr, CairoFonts& fonts) {
                CairoDevice device(cr, 60, 60, fonts);
                Painter painter(device, FreeTypeGlyphs());
                paint(painter);
            });
        const test::InkAgreement agreement =
            test::CompareInk(test::FromSurface(raster), vectors, true);
        EXPECT_GT(agreement.linePixels, 50);
        EXPECT_GE(agreement.MatchedShare(), 0.99);
        EXPECT_EQ(agreement.strays, 0);
    }
}

// Every operation reaches the recording with the state it is drawn with; the
// trace is printed from the same operations.
TEST(VectorPictureTest, RecordingKeepsEachOperationWithItsState) {
    const PlotSettings settings{.angle = 30, .termCount = 3, .functionType = 2};
    OperationTrace trace;
    PaintPicture(kPlotWidth, kPlotHeight, settings, &trace);
    const Recording recording = RecordPicture(kPlotWidth, kPlotHeight, settings);
    EXPECT_EQ(TraceOf(recording), trace);

    const auto& operations = recording.Operations();
    const auto wedge = std::find_if(operations.begin(), operations.end(), [](const auto& r) {
        return std::holds_alternative<op::Pie>(r.operation);
    });
    ASSERT_NE(wedge, operations.end());
    EXPECT_EQ(wedge->state.brushStyle, BrushStyle::bsSolid);
    EXPECT_EQ(wedge->state.brush, 0xA0FFFFu) << "pale yellow";
    int texts = 0;
    for (const RecordedOperation& r : operations) {
        if (!std::holds_alternative<op::TextOut>(r.operation)) continue;
        ++texts;
        EXPECT_EQ(r.state.fontName, kLabelFont) << TraceLine(r.operation);
        EXPECT_EQ(r.state.emPixels, EmPixelsForPoints(9)) << TraceLine(r.operation);
    }
    EXPECT_GT(texts, 10);
}

// A series number outside the catalogue is refused before anything is
// written, whichever page it would be.
TEST(VectorPictureTest, SheetRefusesUnknownSeries) {
    const std::vector<FunctionType> lists[] = {{11}, {-1}, {2, 11}, {kSeriesCount}};
    for (const auto& series : lists) {
        SCOPED_TRACE(testing::PrintToString(series));
        MemorySink sink;
        std::string error;
        EXPECT_FALSE(WriteSheet({.series = series}, VectorFormat::kPdf, sink, error));
        EXPECT_NE(error.find("no series " + std::to_string(series.back())), std::string::npos)
            << error;
        EXPECT_TRUE(sink.Bytes().empty());
    }
}

// cairo draws text from faces of its own, and the raster's glyph source locks
// itself: a worksheet written while another thread paints pictures comes out
// as when written alone, and so do the pictures.
TEST(VectorPictureTest, WorksheetWhilePicturesArePainted) {
    const SheetRequest request{.series = {4}};
    // cairo numbers its surfaces across the process, and the SVG names them.
    const auto sheet = [&request] {
        MemorySink sink;
        std::string error;
        EXPECT_TRUE(WriteSheet(request, VectorFormat::kSvg, sink, error)) << error;
        const std::string text(sink.Bytes().begin(), sink.Bytes().end());
        return std::regex_replace(text, std::regex("surface[0-9]+"), "surface");
    };
    const PlotSettings settings{.angle = 137, .termCount = 16, .radius = 100, .functionType = 4};
    const auto pixels = [&settings] {
        const DrawingSurface picture = PaintPicture(kPlotWidth, kPlotHeight, settings);
        return std::vector<std::uint32_t>(picture.Pixels(),
                                          picture.Pixels() + kPlotWidth * kPlotHeight);
    };
    const auto sheetAlone = sheet();
    const auto pictureAlone = pixels();

    std::vector<std::vector<std::uint32_t>> painted;
    std::thread painter([&] {
        for (int i = 0; i < 8; ++i) painted.push_back(pixels());
    });
    const auto sheetMeanwhile = sheet();
    painter.join();
    EXPECT_TRUE(sheetMeanwhile == sheetAlone) << "the worksheet changed";
    for (const auto& picture : painted) EXPECT_TRUE(picture == pictureAlone);
}

}  // namespace
}  // namespace wavemix
