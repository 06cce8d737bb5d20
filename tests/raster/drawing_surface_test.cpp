/*
 * Draws on small surfaces and reads the result back, mostly as colours through ColorAt and in
 * places as the raw words behind Pixels. Pen, brush and current position stay set on a surface
 * from one call to the next, so the order of the setup calls decides what a later shape looks
 * like. The tests build their own surfaces and share no state, only the Paint helper and a colour.
 * Two tests use a recording instead: one turns it into text with TraceOf, the other replays it
 * onto a surface and checks the pixels.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "test_surface.h"

namespace wavemix {
namespace {

using test::TestSurface;

// Red is the low byte, so this is red 0xFF, green 0xFF, blue 0xA0. It must stay different from the
// white of a new surface, or a fill in this colour could not be seen.
constexpr Color kPaleYellow = 0xA0FFFF;

// Covers the surface's rows top..bottom-1 with lines of the colour.
void Paint(TestSurface& surface, int top, int bottom, Color color) {
    // The pen keeps this colour and the current position ends on the last row, so a caller that
    // needs another pen must set it afterwards.
    surface.SetPenColor(color);
    for (int y = top; y < bottom; ++y) {
        surface.MoveTo(0, y);
        // A line leaves out its end pixel, so it has to run to Width() to cover column Width() -
        // 1.
        surface.LineTo(surface.Width(), y);
    }
}

TEST(DrawingSurfaceTest, BrushColourMakesTheBrushSolid) {
    TestSurface surface(4, 4);
    // A new brush is already solid; clearing it first makes the solid style below the work of
    // SetBrushColor.
    surface.SetBrushStyle(BrushStyle::bsClear);
    surface.SetBrushColor(clYellow);
    EXPECT_EQ(surface.BrushStyle(), BrushStyle::bsSolid);
    EXPECT_EQ(surface.BrushColor(), clYellow);
}

TEST(DrawingSurfaceTest, ClearBrushForgetsItsColour) {
    TestSurface surface(4, 4);
    // A new brush is already white, so without another colour here the white expected below would
    // say nothing about clearing.
    surface.SetBrushColor(clYellow);
    surface.SetBrushStyle(BrushStyle::bsClear);
    EXPECT_EQ(surface.BrushStyle(), BrushStyle::bsClear);
    EXPECT_EQ(surface.BrushColor(), clWhite);
    // Solid again without a new colour: the white that clearing left.
    surface.SetBrushStyle(BrushStyle::bsSolid);
    EXPECT_EQ(surface.BrushColor(), clWhite);
}

// A new surface's brush is solid white: an ellipse on a red background gets a
// white inside. After clearing the brush, the inside keeps its red; after
// choosing a colour, it takes that colour.
TEST(DrawingSurfaceTest, EllipseFillFollowsTheBrush) {
    struct Case {
        const char* name;
        void (*setBrush)(TestSurface&);
        Color inside;
    };
    const Case cases[] = {
        {"new surface", [](TestSurface&) {}, clWhite},
        {"cleared", [](TestSurface& s) { s.SetBrushStyle(BrushStyle::bsClear); }, clRed},
        {"cleared, then coloured",
         [](TestSurface& s) {
             s.SetBrushStyle(BrushStyle::bsClear);
             s.SetBrushColor(kPaleYellow);
         },
         kPaleYellow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSurface surface(12, 12);
        Paint(surface, 0, 12, clRed);
        c.setBrush(surface);
        // Paint left the pen red. Blue tells the outline from both the background and the fills.
        surface.SetPenColor(clBlue);
        surface.Ellipse(0, 0, 10, 10);
        // The box 0..10 covers pixels 0 to 9: (5, 5) lies inside, (0, 5) on the outline's left
        // side, and column 10 and row 10 just beyond it.
        EXPECT_EQ(surface.ColorAt(5, 5), c.inside);
        EXPECT_EQ(surface.ColorAt(0, 5), clBlue);
        EXPECT_EQ(surface.ColorAt(10, 5), clRed) << "right bound is exclusive";
        EXPECT_EQ(surface.ColorAt(5, 10), clRed) << "bottom bound is exclusive";
    }
}

TEST(DrawingSurfaceTest, PixelsAreScreenWordsOfTheColours) {
    TestSurface surface(3, 1);
    EXPECT_EQ(surface.Pixels()[0], 0xFFFFFFFFu);
    surface.SetPenColor(clRed);  // 0x0000FF: red in the low byte
    surface.MoveTo(0, 0);
    surface.LineTo(3, 0);
    // Red moves from the low byte of the colour to bits 16 to 23 of the word, under a top byte of
    // 0xFF. Pixel 2 is the last one the line to x = 3 covers.
    EXPECT_EQ(surface.Pixels()[2], 0xFFFF0000u);
    EXPECT_EQ(surface.ColorAt(2, 0), clRed);
}

TEST(DrawingSurfaceTest, OnlyLineToMovesTheCurrentPosition) {
    TestSurface surface(20, 20);
    surface.MoveTo(0, 0);
    surface.LineTo(3, 0);
    EXPECT_EQ(surface.ColorAt(2, 0), clBlack);
    EXPECT_EQ(surface.ColorAt(3, 0), clWhite);
    EXPECT_EQ(surface.CurrentPosition().x, 3);
    surface.Ellipse(5, 5, 9, 9);
    surface.Pie(5, 5, 9, 9, 9, 7, 7, 5);
    // No corner is (3, 0), so a Polygon that left the position at one of its points would show
    // below.
    const Point triangle[] = {{1, 1}, {4, 1}, {1, 4}};
    surface.Polygon(triangle);
    EXPECT_EQ(surface.CurrentPosition().x, 3);
    EXPECT_EQ(surface.CurrentPosition().y, 0);
    surface.LineTo(3, 0);  // to the current position: nothing
    EXPECT_EQ(surface.ColorAt(3, 0), clWhite);
}

// Corners given in any order describe the same box.
TEST(DrawingSurfaceTest, SwappedCornersDrawTheSameShape) {
    auto ellipse = [](int x1, int y1, int x2, int y2) {
        TestSurface surface(40, 40);
        surface.Ellipse(x1, y1, x2, y2);
        // The pixels are copied because the surface ends with the lambda.
        return std::vector<std::uint32_t>(surface.Pixels(), surface.Pixels() + 40 * 40);
    };
    auto pie = [](int x1, int y1, int x2, int y2) {
        TestSurface surface(40, 40);
        // On a white surface the default white fill would be invisible; the yellow lets the
        // comparison see which sector was filled, not just its outline.
        surface.SetBrushColor(kPaleYellow);
        // Only the box corners vary between calls. The ray points (35, 20) and (20, 3) stay fixed,
        // since exchanging them would ask for the complementary sector.
        surface.Pie(x1, y1, x2, y2, 35, 20, 20, 3);
        return std::vector<std::uint32_t>(surface.Pixels(), surface.Pixels() + 40 * 40);
    };
    const auto ellipseWant = ellipse(3, 5, 34, 29);
    EXPECT_EQ(ellipse(34, 29, 3, 5), ellipseWant);
    EXPECT_EQ(ellipse(3, 29, 34, 5), ellipseWant);
    EXPECT_EQ(ellipse(34, 5, 3, 29), ellipseWant);
    const auto pieWant = pie(3, 5, 34, 29);
    EXPECT_EQ(pie(34, 29, 3, 5), pieWant);
    EXPECT_EQ(pie(3, 29, 34, 5), pieWant);
}

TEST(DrawingSurfaceTest, TraceRecordsOperationsButNotQueries) {
    test::TestRecording surface(400, 400);
    surface.SetPenColor(clBlue);
    surface.SetBrushColor(kPaleYellow);
    surface.SetBrushStyle(BrushStyle::bsClear);
    surface.SetFontName("Verdana");
    surface.SetFontSize(9);
    surface.MoveTo(10, -282);
    surface.LineTo(300, 282);
    surface.Ellipse(90, 212, 231, 353);
    surface.Pie(130, 252, 191, 313, 230, 282, 221, 247);
    const Point head[] = {{283, 278}, {300, 282}, {283, 286}};
    surface.Polygon(head);
    surface.TextOut(305, 288, "x");
    (void)surface.PenColor();
    (void)surface.CurrentPosition();
    (void)surface.BrushColor();
    const DrawingSurface other(2, 2);
    surface.Draw(0, 0, other.View());
    const OperationTrace trace = TraceOf(surface);
    // Blue is the high byte, hence 0xFF0000 for clBlue. Polygon lists its points as plain x y
    // pairs, Draw gives only the offset, and the three getter calls add no line.
    const std::vector<std::string> want = {
        "SetPenColor 0xFF0000",
        "SetBrushColor 0xA0FFFF",
        "SetBrushStyle bsClear",
        "SetFontName Verdana",
        "SetFontSize 9",
        "MoveTo 10 -282",
        "LineTo 300 282",
        "Ellipse 90 212 231 353",
        "Pie 130 252 191 313 230 282 221 247",
        "Polygon 283 278 300 282 283 286",
        "TextOut 305 288 x",
        "Draw 0 0",
    };
    EXPECT_EQ(trace, want);
}

// Draw puts the source's top-left pixel at the offset and copies only where
// the two surfaces overlap.
TEST(DrawingSurfaceTest, DrawCopiesWithOffsetAndClips) {
    TestSurface source(5, 4);
    for (int y = 0; y < 4; ++y) {
        // Gives the 20 source pixels distinct colours, none of them white: row 0 runs from
        // 0x100000 to 0x100004, row 3 from 0x400000 to 0x400004. A copy shifted by even one pixel
        // therefore shows.
        source.SetPenColor(static_cast<Color>(0x100000 * (y + 1)));
        for (int x = 0; x < 5; ++x) {
            source.MoveTo(x, y);
            // With the end pixel left out, this draws the single pixel x.
            source.LineTo(x + 1, y);
            source.SetPenColor(source.PenColor() + 1);
        }
    }
    // The first four offsets overlap the 8 x 6 target; (5, 5), for example, leaves only source
    // pixels 0 to 2 of row 0 visible. The next three place the source exactly against an edge,
    // where an off-by-one would copy a column or row. The extremes would overflow int if an offset
    // were negated or added to a size carelessly.
    const Point offsets[] = {{0, 0},       {-2, 3},
                             {6, -1},      {5, 5},
                             {-5, 0},      {8, 0},
                             {0, 6},       {INT_MIN, INT_MIN},
                             {INT_MAX, 0}, {INT_MIN, INT_MAX}};
    for (const Point& at : offsets) {
        SCOPED_TRACE("Draw at (" + std::to_string(at.x) + ", " + std::to_string(at.y) + ")");
        TestSurface target(8, 6);
        target.Draw(at.x, at.y, source);
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 8; ++x) {
                // Widened before subtracting: 7 - INT_MIN does not fit in an int.
                const long long sx = static_cast<long long>(x) - at.x;
                const long long sy = static_cast<long long>(y) - at.y;
                const bool covered = sx >= 0 && sy >= 0 && sx < 5 && sy < 4;
                const Color want =
                    covered ? source.ColorAt(static_cast<int>(sx), static_cast<int>(sy)) : clWhite;
                ASSERT_EQ(target.ColorAt(x, y), want) << "at (" << x << ", " << y << ")";
            }
    }
}

// A recording keeps what a Draw copies, so that it replays the same pixels
// after the picture it was drawn from is gone.
TEST(DrawingSurfaceTest, RecordedDrawReplaysAfterItsPictureIsGone) {
    test::TestRecording recording(4, 3);
    {
        // The inner scope destroys the picture before Replay runs, so a recording that kept only a
        // view would read freed pixels.
        TestSurface picture(2, 2);
        Paint(picture, 0, 2, clRed);
        recording.Draw(1, 1, picture.View());
    }
    DrawingSurface target(4, 3);
    recording.Replay(target);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            // The 2 x 2 picture at (1, 1) covers columns 1 and 2 and rows 1 and 2. Row 2 is the
            // target's last, so y needs no upper bound.
            const bool covered = x >= 1 && x < 3 && y >= 1;
            EXPECT_EQ(target.ColorAt(x, y), covered ? clRed : clWhite) << x << ", " << y;
        }
}

// Reason: a plot area can be zero wide or high; nothing may be read or
// written, and copying such a surface changes nothing.
TEST(DrawingSurfaceTest, SurfaceWithoutPixelsDrawsNothing) {
    // The triangle, like the shapes below, reaches across the origin, so clipping has to reject it
    // because the surface is empty, not because the shape lies elsewhere.
    const Point triangle[] = {{-5, -5}, {50, 2}, {3, 40}};
    for (auto [width, height] : {std::pair{0, 0}, {0, 7}, {7, 0}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        TestSurface empty(width, height);
        empty.MoveTo(-3, -3);
        empty.LineTo(20, 20);
        empty.Ellipse(-10, -10, 30, 30);
        empty.Pie(-10, -10, 30, 30, 30, 0, 0, -10);
        empty.Polygon(triangle);
        empty.TextOut(0, 0, "abc");
        TestSurface full(4, 4);
        // Copies both ways: into a surface with no room, then from one with nothing to give, which
        // must leave the white of `full` alone.
        empty.Draw(0, 0, full);
        full.Draw(0, 0, empty);
        EXPECT_EQ(full.ColorAt(0, 0), clWhite);
        EXPECT_EQ(empty.Width(), width);
        EXPECT_EQ(empty.Height(), height);
    }
}

}  // namespace
}  // namespace wavemix
