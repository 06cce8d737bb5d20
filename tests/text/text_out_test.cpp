// Text drawn through the surface: face choice, background box, current
// position, blending and clipping. The face is DejaVu Sans wherever Verdana is
// missing, so the checks are properties of the drawing, not fixed glyph shapes.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "test_surface.h"
#include "text_renderer.h"

namespace wavemix {
namespace {

constexpr int kLabelPoints = 9;
constexpr int kLabelEm = 12;  // EmPixelsForPoints(9)
constexpr std::uint32_t kWhitePixel = ToPixel(clWhite);
constexpr std::uint32_t kYellowPixel = ToPixel(clYellow);

// Every text that the picture draws.
const char* const kLabels[] = {"x", "y",   "1",    "-3",   "-2",   "-1",   "0",    "1",    "2",
                               "3", "90°", "180°", "270°", "360°", "450°", "540°", "630°", "720°"};

unsigned Red(std::uint32_t p) {
    return (p >> 16) & 0xFFu;
}
unsigned Green(std::uint32_t p) {
    return (p >> 8) & 0xFFu;
}
unsigned Blue(std::uint32_t p) {
    return p & 0xFFu;
}

std::uint32_t PixelAt(const DrawingSurface& s, int x, int y) {
    return s.Pixels()[static_cast<std::size_t>(y) * s.Width() + x];
}

std::vector<std::uint32_t> PixelsOf(const DrawingSurface& s) {
    return {s.Pixels(), s.Pixels() + static_cast<std::size_t>(s.Width()) * s.Height()};
}

int CountNot(const DrawingSurface& s, std::uint32_t pixel) {
    int count = 0;
    for (std::uint32_t p : PixelsOf(s)) count += p != pixel;
    return count;
}

// "720°" with the top-left of its cell at `at`, in the label size on a
// yellow brush: the text of the clipping tests.
void YellowDegreesAt(test::TestSurface& surface, Point at) {
    surface.SetFontSize(kLabelPoints);
    surface.SetBrushColor(clYellow);
    surface.TextOut(at.x, at.y, "720°");
}

// The text at (2, 2) in the given face at 9 points, clear background.
std::vector<std::uint32_t> TextPicture(std::string_view fontName, std::string_view text) {
    test::TestSurface surface(90, 24);
    surface.SetFontName(std::string(fontName));
    surface.SetFontSize(kLabelPoints);
    surface.SetBrushStyle(BrushStyle::bsClear);
    surface.TextOut(2, 2, text);
    return PixelsOf(surface);
}

TEST(TextFace, FamiliesNotInstalledFallBackToDejaVuSans) {
    const std::vector<std::uint32_t> dejaVu = TextPicture("DejaVu Sans", "Verdana 720°");
    ASSERT_NE(dejaVu, TextPicture("DejaVu Sans", "")) << "DejaVu Sans drew nothing";

    // "Arial": fontconfig itself would substitute another face (Nimbus Sans or
    // Liberation Sans), which must not be taken.
    for (const char* name : {"Verdana", "Arial", "", "dejavu sans", "No Such Family 123"}) {
        EXPECT_EQ(TextPicture(name, "Verdana 720°"), dejaVu)
            << "face \"" << name << "\" draws other pixels than DejaVu Sans";
    }
    // An installed family is honoured; this also shows the comparison can fail.
    EXPECT_NE(TextPicture("DejaVu Serif", "Verdana 720°"), dejaVu)
        << "DejaVu Serif draws the same pixels as DejaVu Sans";
}

TEST(TextOut, SolidBrushPaintsTheCellBehindTheGlyphs) {
    test::TestSurface surface(40, 30);
    surface.SetFontSize(kLabelPoints);
    surface.SetBrushColor(clYellow);
    surface.TextOut(5, 6, "x");
    const TextExtent cell = MeasureText(FreeTypeGlyphs(), "", kLabelEm, "x");
    ASSERT_GT(cell.width, 0);
    ASSERT_GT(cell.height, 0);

    int yellow = 0;
    int dark = 0;
    for (int y = 0; y < surface.Height(); ++y) {
        for (int x = 0; x < surface.Width(); ++x) {
            const std::uint32_t p = PixelAt(surface, x, y);
            const bool inCell = x >= 5 && x < 5 + cell.width && y >= 6 && y < 6 + cell.height;
            if (!inCell) {
                ASSERT_EQ(p, kWhitePixel) << "outside the cell at (" << x << ", " << y << ")";
                continue;
            }
            // Black over yellow: red and green fall together, blue stays 0.
            ASSERT_TRUE(Red(p) == Green(p) && Blue(p) == 0 && p >> 24 == 0xFF)
                << std::hex << "pixel 0x" << p << " at (" << std::dec << x << ", " << y
                << ") is not a blend of yellow and black";
            yellow += p == kYellowPixel;
            dark += Red(p) < 0x80;
        }
    }
    EXPECT_GT(yellow, 0) << "no background left in the cell";
    EXPECT_GT(dark, 0) << "no glyph in the cell";
}

TEST(TextOut, ClearBrushKeepsThePixelsAroundTheGlyphs) {
    // A yellow box from a solid-brush run of spaces, which have no ink.
    test::TestSurface surface(60, 20);
    surface.SetFontSize(kLabelPoints);
    surface.SetBrushColor(clYellow);
    surface.TextOut(0, 0, "          ");
    surface.SetBrushStyle(BrushStyle::bsClear);
    surface.TextOut(0, 0, "x1");

    // The same text on white shows where its ink is.
    test::TestSurface onWhite(60, 20);
    onWhite.SetFontSize(kLabelPoints);
    onWhite.SetBrushStyle(BrushStyle::bsClear);
    onWhite.TextOut(0, 0, "x1");

    const TextExtent box = MeasureText(FreeTypeGlyphs(), "", kLabelEm, "          ");
    ASSERT_GE(box.width, MeasureText(FreeTypeGlyphs(), "", kLabelEm, "x1").width);
    int ink = 0;
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            const bool inked = PixelAt(onWhite, x, y) != kWhitePixel;
            ink += inked;
            const std::uint32_t p = PixelAt(surface, x, y);
            EXPECT_EQ(p != kYellowPixel, inked)
                << std::hex << "pixel 0x" << p << " at (" << std::dec << x << ", " << y << ")";
        }
    }
    EXPECT_GT(ink, 0);
}

TEST(TextOut, MovesTheCurrentPositionByTheSumOfTheAdvances) {
    struct Case {
        std::string_view text;
        std::vector<std::string_view> characters;
    };
    const Case cases[] = {
        {"", {}},
        {"x", {"x"}},
        {"-3", {"-", "3"}},
        {"720°", {"7", "2", "0", "°"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        int sum = 0;
        for (std::string_view ch : c.characters) {
            const int w = MeasureText(FreeTypeGlyphs(), "Verdana", kLabelEm, ch).width;
            EXPECT_GT(w, 0) << "character " << ch;
            sum += w;
        }
        EXPECT_EQ(MeasureText(FreeTypeGlyphs(), "Verdana", kLabelEm, c.text).width, sum);

        test::TestSurface surface(100, 30);
        surface.SetFontName("Verdana");
        surface.SetFontSize(kLabelPoints);
        surface.MoveTo(50, 50);
        surface.TextOut(7, 9, c.text);
        EXPECT_EQ(surface.CurrentPosition().x, 7 + sum);
        EXPECT_EQ(surface.CurrentPosition().y, 9);
    }
}

TEST(TextOut, PiecesDrawnAtTheCurrentPositionJoinSeamlessly) {
    // The width that moves the position must be the one the glyphs are laid
    // out with, boxes included.
    test::TestSurface whole(80, 30);
    whole.SetFontSize(kLabelPoints);
    whole.SetBrushColor(clYellow);
    whole.TextOut(7, 9, "720°");

    test::TestSurface pieces(80, 30);
    pieces.SetFontSize(kLabelPoints);
    pieces.SetBrushColor(clYellow);
    pieces.MoveTo(7, 9);
    for (const char* piece : {"7", "2", "0", "°"}) {
        pieces.TextOut(pieces.CurrentPosition().x, 9, piece);
    }
    EXPECT_EQ(PixelsOf(pieces), PixelsOf(whole));
    EXPECT_EQ(pieces.CurrentPosition().x, whole.CurrentPosition().x);
}

TEST(TextOut, LabelsAreGreyBlendsInsideTheirCell) {
    bool anyPartialCoverage = false;
    for (const char* label : kLabels) {
        SCOPED_TRACE(label);
        test::TestSurface surface(70, 40);
        surface.SetFontName("Verdana");
        surface.SetFontSize(kLabelPoints);
        surface.SetBrushStyle(BrushStyle::bsClear);
        surface.TextOut(10, 10, label);
        const TextExtent cell = MeasureText(FreeTypeGlyphs(), "Verdana", kLabelEm, label);

        int ink = 0;
        for (int y = 0; y < surface.Height(); ++y) {
            for (int x = 0; x < surface.Width(); ++x) {
                const std::uint32_t p = PixelAt(surface, x, y);
                if (p == kWhitePixel) continue;
                ++ink;
                EXPECT_TRUE(x >= 10 && x < 10 + cell.width && y >= 10 && y < 10 + cell.height)
                    << "ink at (" << x << ", " << y << ") outside the cell";
                EXPECT_TRUE(Red(p) == Green(p) && Green(p) == Blue(p) && p >> 24 == 0xFF)
                    << std::hex << "pixel 0x" << p << " is not grey";
                anyPartialCoverage |= Red(p) != 0;
            }
        }
        EXPECT_GT(ink, 0) << "no ink";
    }
    EXPECT_TRUE(anyPartialCoverage) << "text is not anti-aliased";
}

TEST(TextOut, DecodesUtf8) {
    const std::vector<std::uint32_t> blank = TextPicture("", "");
    const std::vector<std::uint32_t> replacement = TextPicture("", "\xEF\xBF\xBD");  // U+FFFD
    for (const char* text : {"°", "²"}) {
        const std::vector<std::uint32_t> picture = TextPicture("", text);
        EXPECT_NE(picture, blank) << text << " drew nothing";
        EXPECT_NE(picture, replacement) << text << " drew the replacement character";
    }
    // Each stray byte becomes one U+FFFD, never a crash or a skipped glyph.
    EXPECT_EQ(TextPicture("", "\xB0\xFF"), TextPicture("", "\xEF\xBF\xBD\xEF\xBF\xBD"));
}

TEST(TextOut, ClippedTextEqualsTheVisiblePartOfUnclippedText) {
    // Reference: the text well inside a large surface, with a solid box so that
    // the box is clipped too.
    constexpr int kRefX = 40;
    constexpr int kRefY = 25;
    test::TestSurface reference(100, 60);
    YellowDegreesAt(reference, {kRefX, kRefY});

    const Point positions[] = {{-7, -5}, {-7, 10}, {15, -9}, {22, 12}, {0, 0}};
    for (const Point at : positions) {
        SCOPED_TRACE(testing::Message() << "text at (" << at.x << ", " << at.y << ")");
        test::TestSurface clipped(30, 20);
        YellowDegreesAt(clipped, at);
        for (int y = 0; y < clipped.Height(); ++y) {
            for (int x = 0; x < clipped.Width(); ++x) {
                const std::uint32_t want = PixelAt(reference, x + kRefX - at.x, y + kRefY - at.y);
                ASSERT_EQ(PixelAt(clipped, x, y), want) << "at (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(TextOut, FarOffTheSurfaceDrawsNothing) {
    const int width = MeasureText(FreeTypeGlyphs(), "", kLabelEm, "720°").width;
    // Each case lies entirely off a 50 × 30 surface; the extreme ones would
    // wrap into the surface if positions were formed in 32 bits.
    const Point positions[] = {
        {-40, 5},  // ends just left of the surface
        {5, -20},  // ends just above
        {50, 5},   // starts at the right edge
        {5, 30},   // starts at the bottom edge
        {-1000000000, -1000000000},
        {1000000000, 1000000000},
        {INT_MIN, INT_MIN},
        {INT_MIN, 5},
    };
    for (const Point at : positions) {
        SCOPED_TRACE(testing::Message() << "text at (" << at.x << ", " << at.y << ")");
        test::TestSurface surface(50, 30);
        YellowDegreesAt(surface, at);
        EXPECT_EQ(CountNot(surface, kWhitePixel), 0);
        EXPECT_EQ(surface.CurrentPosition().x, at.x + width);
    }

    // Near INT_MAX, x + width does not fit in an int: the current position
    // stops at the end of the coordinate range.
    test::TestSurface surface(50, 30);
    surface.SetFontSize(kLabelPoints);
    surface.TextOut(INT_MAX - 3, INT_MAX, "720°");
    EXPECT_EQ(CountNot(surface, kWhitePixel), 0);
    EXPECT_EQ(surface.CurrentPosition().x, INT_MAX);
}

TEST(TextOut, DegenerateSurfacesAndSizesDrawNothing) {
    const int width = MeasureText(FreeTypeGlyphs(), "", kLabelEm, "720°").width;
    ASSERT_GT(width, 0);
    // Zero-size surfaces have no pixels at all; the position still moves.
    for (const auto& [w, h] : {std::pair{0, 0}, std::pair{0, 20}, std::pair{20, 0}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        test::TestSurface surface(w, h);
        YellowDegreesAt(surface, {0, 0});
        EXPECT_EQ(surface.CurrentPosition().x, width);
    }
    // A size of 0 points has no em height: nothing, and no advance.
    for (int points : {0, -1}) {
        SCOPED_TRACE(testing::Message() << points << " points");
        test::TestSurface surface(40, 20);
        surface.SetFontSize(points);
        surface.SetBrushColor(clYellow);
        surface.TextOut(3, 4, "720°");
        EXPECT_EQ(CountNot(surface, kWhitePixel), 0);
        EXPECT_EQ(surface.CurrentPosition().x, 3);
    }
}

}  // namespace
}  // namespace wavemix
