// Whole pictures from PaintPicture compared pixel for pixel with PNGs made by
// this test. They catch what the operation traces cannot: a raster or text
// primitive that puts different pixels for the same calls.
//
// To rewrite the pictures on purpose, after a change that is meant to move
// pixels:  WAVEMIX_UPDATE_GOLDEN=1 build/tests/golden/golden_tests
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "freetype_glyph_source.h"
#include "golden_cases.h"
#include "plot_geometry.h"
#include "png_image.h"
#include "scene.h"

namespace wavemix {
namespace {

namespace fs = std::filesystem;

std::string Hex(const std::uint8_t* rgb) {
    std::ostringstream text;
    text << '#' << std::hex;
    for (int i = 0; i < 3; ++i) text << (rgb[i] < 16 ? "0" : "") << int{rgb[i]};
    return text.str();
}

// Whether the pixels that start at byte i of two pictures of one size agree.
bool SamePixel(const test::RgbImage& a, const test::RgbImage& b, std::size_t i) {
    return a.rgb[i] == b.rgb[i] && a.rgb[i + 1] == b.rgb[i + 1] && a.rgb[i + 2] == b.rgb[i + 2];
}

// Differing pixels red on a copy of the expected picture faded towards white.
test::RgbImage DifferencePicture(const test::RgbImage& want, const test::RgbImage& got) {
    test::RgbImage diff = want;
    for (std::size_t i = 0; i < diff.rgb.size(); i += 3) {
        const bool differs = !SamePixel(want, got, i);
        for (int c = 0; c < 3; ++c) {
            diff.rgb[i + c] = differs ? (c == 0 ? 255 : 0)
                                      : static_cast<std::uint8_t>((want.rgb[i + c] + 3 * 255) / 4);
        }
    }
    return diff;
}

bool UpdateRequested() {
    const char* value = std::getenv("WAVEMIX_UPDATE_GOLDEN");
    return value != nullptr && std::string(value) == "1";
}

class GoldenPicture : public ::testing::TestWithParam<GoldenCase> {
  protected:
    // The axes ask for Verdana (axes.h); the stored pictures were drawn with
    // DejaVu Sans standing in for it, so any other face must fail loudly.
    void SetUp() override {
        const FontFile* dejaVu = FreeTypeGlyphs().Face("DejaVu Sans");
        ASSERT_NE(dejaVu, nullptr) << "the font DejaVu Sans is not installed (Debian package "
                                      "fonts-dejavu-core); the golden pictures need it";
        ASSERT_EQ(FreeTypeGlyphs().Face("Verdana"), dejaVu)
            << "Verdana is installed, but the golden pictures were drawn with DejaVu Sans in "
               "its place";
    }
};

TEST_P(GoldenPicture, MatchesStoredPicture) {
    const GoldenCase& c = GetParam();
    const fs::path goldenPath = fs::path(WAVEMIX_GOLDEN_DIR) / (std::string(c.name) + ".png");
    const fs::path failures = WAVEMIX_GOLDEN_FAILURES_DIR;
    const fs::path actualPath = failures / (std::string(c.name) + "-actual.png");
    const fs::path diffPath = failures / (std::string(c.name) + "-diff.png");
    fs::remove(actualPath);
    fs::remove(diffPath);

    const test::RgbImage got = ToRgb(PaintPicture(c.width, c.height, c.settings));
    std::string error;
    if (UpdateRequested()) {
        ASSERT_TRUE(test::WritePng(goldenPath, got, error)) << error;
        std::cout << "wrote " << goldenPath << "\n";
    }

    test::RgbImage want;
    const bool readable = test::ReadPng(goldenPath, want);
    const bool sameSize = readable && want.width == got.width && want.height == got.height;
    std::size_t count = 0;
    std::size_t first = 0;
    if (sameSize) {
        for (std::size_t i = 0; i < got.rgb.size(); i += 3) {
            if (!SamePixel(want, got, i) && count++ == 0) first = i;
        }
        if (count == 0) return;
    }

    fs::create_directories(failures);
    ASSERT_TRUE(test::WritePng(actualPath, got, error)) << error;
    if (!readable) {
        FAIL() << "cannot read " << goldenPath << "; the picture drawn now is " << actualPath
               << "; WAVEMIX_UPDATE_GOLDEN=1 writes the stored pictures anew";
    }
    if (!sameSize) {
        FAIL() << goldenPath << " is " << want.width << " x " << want.height << ", the picture is "
               << got.width << " x " << got.height << "; actual: " << actualPath;
    }
    ASSERT_TRUE(test::WritePng(diffPath, DifferencePicture(want, got), error)) << error;
    const std::size_t pixel = first / 3;
    ADD_FAILURE() << count << " of " << got.rgb.size() / 3 << " pixels differ from " << goldenPath
                  << "; the first at (" << pixel % got.width << ", " << pixel / got.width << ") is "
                  << Hex(&got.rgb[first]) << ", want " << Hex(&want.rgb[first])
                  << "\n  actual:     " << actualPath << "\n  difference: " << diffPath
                  << " (differing pixels red)";
}

INSTANTIATE_TEST_SUITE_P(Pictures, GoldenPicture, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wavemix
