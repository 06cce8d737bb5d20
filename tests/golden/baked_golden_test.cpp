// The stored pictures painted with the baked glyphs in a program that links
// nothing of FreeType or fontconfig: the core and the baked source alone.
#include <gtest/gtest.h>

#include "baked_glyph_source.h"
#include "golden_cases.h"
#include "png_image.h"
#include "scene.h"

// The baked source must build where FreeType is not installed.
#if __has_include(<ft2build.h>)
#error "FreeType's headers are on the include path of a test that must do without them"
#endif

namespace wavemix {
namespace {

TEST(BakedGolden, StoredPicturesWithoutFreeType) {
    for (const GoldenCase& c : kGoldenCases) {
        SCOPED_TRACE(c.name);
        test::RgbImage want;
        ASSERT_TRUE(test::ReadPng(std::string(WAVEMIX_GOLDEN_DIR) + "/" + c.name + ".png", want));
        const test::RgbImage got =
            ToRgb(PaintPicture(c.width, c.height, c.settings, BakedGlyphs()));
        ASSERT_EQ(got.width, want.width);
        ASSERT_EQ(got.height, want.height);
        EXPECT_TRUE(got.rgb == want.rgb) << "the picture differs from " << c.name << ".png";
    }
}

}  // namespace
}  // namespace wavemix
