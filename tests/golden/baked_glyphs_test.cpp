// The baked glyph source against the FreeType source it was baked from: the
// same pictures and the same text, pixel for pixel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "axes.h"
#include "baked_glyph_source.h"
#include "freetype_glyph_source.h"
#include "golden_cases.h"
#include "painter.h"
#include "scene.h"

namespace wavemix {
namespace {

std::vector<std::uint32_t> PixelsOf(const DrawingSurface& surface) {
    return {surface.Pixels(),
            surface.Pixels() + static_cast<std::size_t>(surface.Width()) * surface.Height()};
}

// Every series, angles from both ends of the range, the window's size, a
// small wide picture with the smallest radius and the stored pictures'
// settings.
TEST(BakedGlyphs, PicturesEqualTheFreeTypeOnes) {
    struct Case {
        PlotSettings settings;
        int width;
        int height;
    };
    std::vector<Case> cases;
    for (const GoldenCase& golden : kGoldenCases) {
        cases.push_back({golden.settings, golden.width, golden.height});
    }
    for (FunctionType type = 0; type < kSeriesCount; ++type) {
        cases.push_back({{.angle = 37.0 * type,
                          .termCount = 16,
                          .radius = 40 + 6 * type,
                          .functionType = type,
                          .showCurve = type % 2 == 0},
                         kPlotWidth,
                         kPlotHeight});
        cases.push_back({{.angle = 720,
                          .termCount = 2 + type,
                          .radius = kRadiusRange.minimum,
                          .functionType = type,
                          .showCurve = true},
                         620,
                         200});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "type " << c.settings.functionType << ", angle " << c.settings.angle << ", "
                     << c.width << " x " << c.height);
        EXPECT_EQ(PixelsOf(PaintPicture(c.width, c.height, c.settings, BakedGlyphs())),
                  PixelsOf(PaintPicture(c.width, c.height, c.settings, FreeTypeGlyphs())));
    }
}

// Each baked character, invalid UTF-8 (U+FFFD) and characters that were not
// baked, in every family name the picture can ask for and one it cannot.
// Not baked, a character draws the face's missing-glyph box, which FreeType
// draws too for characters the face lacks, such as U+10FFFD.
TEST(BakedGlyphs, TextEqualsTheFreeTypeText) {
    std::string ascii;
    for (char c = 0x20; c <= 0x7E; ++c) ascii += c;
    const std::string texts[] = {ascii, "-720\u00B0 x y", "bad \xFF\xC0 utf-8", "\U0010FFFD"};
    for (const char* family : {"Verdana", "DejaVu Sans", "", "dejavu sans", "No Such Family"}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(testing::Message() << "family \"" << family << "\", text " << text);
            const auto paint = [&](const GlyphSource& glyphs) {
                DrawingSurface surface(800, 20);
                Painter painter(surface, glyphs);
                painter.SetFontName(family);
                painter.SetFontSize(9);
                painter.SetBrushColor(clYellow);
                painter.TextOut(1, 2, text);
                EXPECT_GT(painter.CurrentPosition().x, 1);
                return PixelsOf(surface);
            };
            EXPECT_EQ(paint(BakedGlyphs()), paint(FreeTypeGlyphs()));
        }
    }
}

// The baked source knows one size: others draw nothing rather than a glyph
// of the wrong size.
TEST(BakedGlyphs, OtherSizesDrawNothing) {
    const TextLayout layout = BakedGlyphs().LayOut(kLabelFont, 13, "x");
    EXPECT_EQ(layout.face, nullptr);
    EXPECT_TRUE(layout.glyphs.empty());
    EXPECT_NE(BakedGlyphs().LayOut(kLabelFont, 12, "x").face, nullptr);
}

}  // namespace
}  // namespace wavemix
