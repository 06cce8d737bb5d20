// With no face installed at all, text is invisible and has no width; nothing
// crashes. fontconfig is given an empty configuration before any text is
// measured, which is why this runs in its own executable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "freetype_glyph_source.h"
#include "test_surface.h"
#include "text_renderer.h"

namespace wavemix {
namespace {

TEST(TextWithoutFonts, NoFaceMeansNoTextAndNoWidth) {
    EXPECT_EQ(FreeTypeGlyphs().Face("Verdana"), nullptr);
    EXPECT_EQ(FreeTypeGlyphs().Face("DejaVu Sans"), nullptr);
    for (const char* name : {"Verdana", "DejaVu Sans", ""}) {
        const TextExtent extent = MeasureText(FreeTypeGlyphs(), name, 12, "720°");
        EXPECT_EQ(extent.width, 0) << name;
        EXPECT_EQ(extent.height, 0) << name;
    }

    test::TestSurface surface(40, 20);
    surface.SetFontName("Verdana");
    surface.SetFontSize(9);
    surface.SetBrushColor(clYellow);
    surface.TextOut(3, 4, "720°");
    EXPECT_EQ(surface.CurrentPosition().x, 3);
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            ASSERT_EQ(surface.ColorAt(x, y), clWhite) << "at (" << x << ", " << y << ")";
        }
    }
}

// The warning of the tool and of the window names what to install.
TEST(TextWithoutFonts, ReasonNamesTheMissingFonts) {
    const std::string reason = MissingFaceReason("Verdana");
    for (const char* part : {"Verdana", "DejaVu Sans", "fonts-dejavu-core"}) {
        EXPECT_NE(reason.find(part), std::string::npos) << reason;
    }
    EXPECT_EQ(reason.find('\n'), std::string::npos) << reason;
}

}  // namespace
}  // namespace wavemix

int main(int argc, char** argv) {
    setenv("FONTCONFIG_FILE", WAVEMIX_NO_FONTS_CONFIG, 1);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
