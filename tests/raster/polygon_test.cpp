#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "canvas.h"
#include "raster.h"

namespace wavemix {
namespace {

using testing::Canvas;
using testing::kBackground;
using testing::kBrush;
using testing::kClear;
using testing::kPen;
using testing::kSolid;
using testing::PixelSet;

// An outer square of side 20 with a square hole of side 10, as one polygon:
// the bridge between them is walked there and back, so by the even-odd rule
// it cancels out. Filled and outlined it covers the 21 x 21 pixels of the
// outer square less the 9 x 9 pixels strictly inside the hole's outline.
TEST(RasterPolygonTest, EvenOddLeavesTheHoleOfNestedSquares) {
    const int o = 3;  // offset from the canvas edge
    const std::vector<Point> ring = {
        {o, o},         {o + 20, o},     {o + 20, o + 20}, {o, o + 20},     {o, o},
        {o + 5, o + 5}, {o + 5, o + 15}, {o + 15, o + 15}, {o + 15, o + 5}, {o + 5, o + 5},
    };
    Canvas canvas(27, 27);
    RasterPolygon(canvas.View(), ring, kPen, kSolid);
    EXPECT_EQ(canvas.Touched().size(), 21u * 21u - 9u * 9u) << canvas.Picture();
    for (int y = o + 6; y <= o + 14; ++y)
        for (int x = o + 6; x <= o + 14; ++x)
            ASSERT_EQ(canvas.At(x, y), kBackground) << "hole filled at (" << x << ", " << y << ")";
    EXPECT_EQ(canvas.At(o + 2, o + 10), kBrush);
    EXPECT_EQ(canvas.At(o + 18, o + 10), kBrush);
}

// A five-pointed star drawn in one stroke crosses itself: its centre is
// enclosed twice and stays empty, its points once and are filled.
TEST(RasterPolygonTest, EvenOddLeavesTheCentreOfAStar) {
    const std::vector<Point> star = {{50, 10}, {74, 82}, {12, 37}, {88, 37}, {26, 82}};
    Canvas canvas(100, 100);
    RasterPolygon(canvas.View(), star, kPen, kSolid);
    EXPECT_EQ(canvas.At(50, 50), kBackground) << canvas.Picture();
    EXPECT_EQ(canvas.At(50, 25), kBrush) << "top point";
    EXPECT_EQ(canvas.At(25, 40), kBrush) << "left point";
    EXPECT_EQ(canvas.At(68, 70), kBrush) << "lower right point";
}

// The outline is exactly the edges drawn with the line routine, the fill
// only the inside, and every vertex is covered.
TEST(RasterPolygonTest, OutlineIsTheEdgesAndFillTheInside) {
    const std::vector<Point> head = {{283, 278}, {300, 282}, {283, 286}};  // an axis arrow head
    Canvas polygon(320, 300), edges(320, 300);
    RasterPolygon(polygon.View(), head, kPen, kSolid);
    for (std::size_t i = 0; i < head.size(); ++i)
        RasterLine(edges.View(), head[i], head[(i + 1) % head.size()], kPen);
    EXPECT_EQ(polygon.Where(kPen), edges.Where(kPen));
    for (const Point& p : head) EXPECT_EQ(polygon.At(p.x, p.y), kPen);
    EXPECT_EQ(polygon.At(290, 282), kBrush);
    EXPECT_EQ(polygon.At(286, 282), kBrush);
    for (auto [x, y] : polygon.Where(kBrush)) {
        // Inside the triangle: right of x = 283 and between its slanted edges.
        EXPECT_GT(x, 283);
        EXPECT_LE(4 * (x - 283), 17 * (y - 278)) << "(" << x << ", " << y << ")";
        EXPECT_LE(4 * (x - 283), 17 * (286 - y)) << "(" << x << ", " << y << ")";
    }

    Canvas clear(320, 300);
    RasterPolygon(clear.View(), head, kPen, kClear);
    EXPECT_EQ(clear.Touched(), edges.Where(kPen));
}

TEST(RasterPolygonTest, DegeneratePolygons) {
    Canvas canvas(10, 10);
    // Reason: no points, or one, is no edge at all.
    RasterPolygon(canvas.View(), {}, kPen, kSolid);
    const Point one[] = {{4, 4}};
    RasterPolygon(canvas.View(), one, kPen, kSolid);
    EXPECT_TRUE(canvas.Touched().empty());
    // Two points are an edge there and back: a line with both ends.
    const Point two[] = {{1, 2}, {5, 2}};
    RasterPolygon(canvas.View(), two, kPen, kSolid);
    EXPECT_EQ(canvas.Touched(), (PixelSet{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}}));
}

// Must not hang: a triangle spanning the whole coordinate range costs only
// the rows of the surface, which lies deep inside it.
TEST(RasterPolygonTest, HugePolygonFillsOnlyTheSurface) {
    const Point huge[] = {{INT_MIN, INT_MIN}, {INT_MAX, INT_MIN}, {0, INT_MAX}};
    Canvas canvas(40, 30);
    RasterPolygon(canvas.View(), huge, kPen, kSolid);
    EXPECT_EQ(canvas.Where(kBrush).size(), 40u * 30u);

    // And one whose edges cross the surface: a window onto it equals the
    // whole where they overlap.
    const Point crossing[] = {{-500, -480}, {520, 540}, {4000, -3500}};
    Canvas window(40, 30);
    RasterPolygon(window.View(), crossing, kPen, kSolid);
    Canvas shifted(80, 60);
    const Point moved[] = {{-480, -465}, {540, 555}, {4020, -3485}};
    RasterPolygon(shifted.View(), moved, kPen, kSolid);
    EXPECT_EQ(testing::WindowMismatch(window, shifted, 20, 15), "");
    EXPECT_FALSE(window.Where(kPen).empty());
    EXPECT_FALSE(window.Where(kBrush).empty());
}

}  // namespace
}  // namespace wavemix
