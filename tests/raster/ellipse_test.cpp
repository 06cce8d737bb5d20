#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "canvas.h"
#include "raster.h"

namespace wavemix {
namespace {

// The canvas, its pixel words and its fills.
using namespace testing;

struct Box {
    int left, top, right, bottom;
};

std::string Describe(const char* what, Box b) {
    return std::string(what) + "(" + std::to_string(b.left) + ", " + std::to_string(b.top) + ", " +
           std::to_string(b.right) + ", " + std::to_string(b.bottom) + ")";
}

// Box sizes that stress the rounding: odd and even, round and flat, the
// smallest ones, and those of the picture's circles and dots.
const std::pair<int, int> kSizes[] = {{1, 1},   {2, 2},   {3, 3},   {1, 5},    {5, 1},
                                      {2, 7},   {7, 2},   {4, 4},   {9, 9},    {8, 10},
                                      {10, 10}, {30, 7},  {7, 30},  {100, 2},  {2, 100},
                                      {100, 3}, {61, 61}, {71, 70}, {141, 141}};

// The outline stays in the box, reaches each of its four sides, is symmetric
// about the box's centre lines, and closes around the fill: no brush pixel
// has a 4-neighbour outside the shape.
TEST(RasterEllipseTest, OutlineTouchesEverySideAndStaysInTheBox) {
    for (auto [width, height] : kSizes) {
        const Box box{3, 4, 3 + width, 4 + height};
        SCOPED_TRACE(Describe("RasterEllipse", box));
        Canvas canvas(width + 6, height + 8);
        RasterEllipse(canvas.View(), box.left, box.top, box.right, box.bottom, kPen, kSolid);
        bool top = false, bottom = false, left = false, right = false;
        for (int y = 0; y < canvas.Height(); ++y) {
            for (int x = 0; x < canvas.Width(); ++x) {
                const std::uint32_t p = canvas.At(x, y);
                const bool inBox = x >= box.left && x < box.right && y >= box.top && y < box.bottom;
                if (!inBox) {
                    ASSERT_EQ(p, kBackground)
                        << "outside the box at (" << x << ", " << y << ")" << canvas.Picture();
                    continue;
                }
                const int mirrorX = box.left + box.right - 1 - x;
                const int mirrorY = box.top + box.bottom - 1 - y;
                ASSERT_EQ(p, canvas.At(mirrorX, y)) << "left-right asymmetry" << canvas.Picture();
                ASSERT_EQ(p, canvas.At(x, mirrorY)) << "top-bottom asymmetry" << canvas.Picture();
                if (p == kPen) {
                    top |= y == box.top;
                    bottom |= y == box.bottom - 1;
                    left |= x == box.left;
                    right |= x == box.right - 1;
                }
                if (p == kBrush) {
                    for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
                        ASSERT_NE(canvas.At(nx, ny), kBackground)
                            << "fill leaks at (" << x << ", " << y << ")" << canvas.Picture();
                }
            }
        }
        EXPECT_TRUE(top && bottom && left && right) << canvas.Picture();
        if (width >= 3 && height >= 3) {
            EXPECT_FALSE(canvas.Where(kBrush).empty()) << "no inside" << canvas.Picture();
        }
    }
}

TEST(RasterEllipseTest, ClearBrushDrawsTheSameOutlineAndLeavesTheInside) {
    for (auto [width, height] : kSizes) {
        const Box box{2, 2, 2 + width, 2 + height};
        SCOPED_TRACE(Describe("RasterEllipse", box));
        Canvas filled(width + 4, height + 4), clear(width + 4, height + 4);
        RasterEllipse(filled.View(), box.left, box.top, box.right, box.bottom, kPen, kSolid);
        RasterEllipse(clear.View(), box.left, box.top, box.right, box.bottom, kPen, kClear);
        EXPECT_EQ(clear.Where(kPen), filled.Where(kPen));
        EXPECT_EQ(clear.Touched(), clear.Where(kPen)) << clear.Picture();
    }
}

// A circle with box width 2r + 1 has its outline where the distance from the
// centre is within half a pixel of r: outline pixels are inside the circle of
// radius r + 1/2 and have a neighbour outside it.
TEST(RasterEllipseTest, CircleOutlineLiesWithinHalfAPixelOfTheRadius) {
    for (int r : {4, 30, 70, 100}) {
        SCOPED_TRACE("radius " + std::to_string(r));
        Canvas canvas(2 * r + 1, 2 * r + 1);
        RasterEllipse(canvas.View(), 0, 0, 2 * r + 1, 2 * r + 1, kPen, kClear);
        for (auto [x, y] : canvas.Where(kPen)) {
            const double distance = std::hypot(x - r, y - r);
            EXPECT_LE(distance, r + 0.5) << "(" << x << ", " << y << ")";
            EXPECT_GT(distance, r - 0.5) << "(" << x << ", " << y << ")";
        }
    }
}

TEST(RasterEllipseTest, EmptyBoxDrawsNothing) {
    for (Box box : {Box{5, 5, 5, 12}, Box{5, 5, 12, 5}, Box{5, 5, 5, 5}}) {
        SCOPED_TRACE(Describe("RasterEllipse", box));
        Canvas canvas(20, 20);
        RasterEllipse(canvas.View(), box.left, box.top, box.right, box.bottom, kPen, kSolid);
        RasterPie(canvas.View(), box.left, box.top, box.right, box.bottom, {0, 5}, {5, 0}, kPen,
                  kSolid);
        EXPECT_TRUE(canvas.Touched().empty()) << canvas.Picture();
    }
}

// As for lines: a window onto a shape shows the pixels of the whole shape.
TEST(RasterEllipseTest, ClippedShapesMatchUnclippedWhereVisible) {
    const int windowX = 50, windowY = 40;
    // Each box reaches across an edge of the window at (50, 40), 31 x 19.
    const Box boxes[] = {{60, 30, 120, 90}, {30, 50, 70, 70}, {75, 20, 90, 45}, {0, 35, 200, 50}};
    for (const Box& b : boxes) {
        SCOPED_TRACE(Describe("box", b));
        Canvas whole(200, 200), window(31, 19);
        Canvas wholePie(200, 200), windowPie(31, 19);
        const Point start{b.right + 7, b.top}, end{b.left, b.bottom + 3};
        auto shifted = [&](Point p) { return Point{p.x - windowX, p.y - windowY}; };
        RasterEllipse(whole.View(), b.left, b.top, b.right, b.bottom, kPen, kSolid);
        RasterEllipse(window.View(), b.left - windowX, b.top - windowY, b.right - windowX,
                      b.bottom - windowY, kPen, kSolid);
        RasterPie(wholePie.View(), b.left, b.top, b.right, b.bottom, start, end, kPen, kSolid);
        RasterPie(windowPie.View(), b.left - windowX, b.top - windowY, b.right - windowX,
                  b.bottom - windowY, shifted(start), shifted(end), kPen, kSolid);
        EXPECT_EQ(testing::WindowMismatch(window, whole, windowX, windowY), "") << "ellipse";
        EXPECT_EQ(testing::WindowMismatch(windowPie, wholePie, windowX, windowY), "") << "pie";
    }
}

// Must not hang: a radius of about 2^30 costs only the rows and columns on
// the surface. The circle's left side runs down column 10, straight as far
// as the surface can show.
TEST(RasterEllipseTest, HugeEllipseDrawsOnlyTheVisiblePart) {
    const int big = 1 << 30;
    Canvas canvas(40, 40);
    RasterEllipse(canvas.View(), 10, 20 - big, INT_MAX - 100, 20 + big, kPen, kSolid);
    for (int y = 0; y < canvas.Height(); ++y) {
        ASSERT_EQ(canvas.At(9, y), kBackground) << canvas.Picture();
        ASSERT_EQ(canvas.At(10, y), kPen) << canvas.Picture();
        ASSERT_EQ(canvas.At(11, y), kBrush) << canvas.Picture();
        ASSERT_EQ(canvas.At(39, y), kBrush) << canvas.Picture();
    }

    // The whole coordinate range: the surface lies deep inside.
    Canvas inside(30, 20);
    RasterEllipse(inside.View(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, kPen, kSolid);
    EXPECT_EQ(inside.Where(kBrush).size(), 30u * 20u);
    // Its start radius runs down the diagonal of the surface.
    RasterPie(inside.View(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, {INT_MAX, INT_MAX}, {0, INT_MIN},
              kPen, kClear);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(inside.At(i, i), kPen) << inside.Picture();
    EXPECT_EQ(inside.Where(kPen).size(), 20u) << inside.Picture();
}

// --- Pie ---------------------------------------------------------------------

// The centre of a box 0..41 is pixel (20, 20). Directions from it on screen.
constexpr int kC = 20;
constexpr Box kPieBox{0, 0, 2 * kC + 1, 2 * kC + 1};
const Point kRight{2 * kC, kC}, kUp{kC, 0}, kLeft{0, kC}, kDown{kC, 2 * kC};
const Point kUpRight{2 * kC, 0}, kUpLeft{0, 0}, kDownLeft{0, 2 * kC}, kDownRight{2 * kC, 2 * kC};

Canvas DrawPie(Point start, Point end, Fill fill = kSolid) {
    Canvas canvas(2 * kC + 1, 2 * kC + 1);
    RasterPie(canvas.View(), kPieBox.left, kPieBox.top, kPieBox.right, kPieBox.bottom, start, end,
              kPen, fill);
    return canvas;
}

Canvas DrawEllipse(Fill fill = kSolid) {
    Canvas canvas(2 * kC + 1, 2 * kC + 1);
    RasterEllipse(canvas.View(), kPieBox.left, kPieBox.top, kPieBox.right, kPieBox.bottom, kPen,
                  fill);
    return canvas;
}

// Sectors counter-clockwise as seen on the screen (y downward), each checked
// at points halfway out along directions that must be inside and outside.
TEST(RasterPieTest, SectorRunsCounterClockwiseOnScreen) {
    struct Case {
        const char* name;
        Point start, end;
        std::vector<Point> inside, outside;
    };
    const Case cases[] = {
        {"right quarter", kDownRight, kUpRight, {{30, 20}}, {{20, 10}, {10, 20}, {20, 30}}},
        {"upper quarter", kUpRight, kUpLeft, {{20, 10}}, {{30, 20}, {10, 20}, {20, 30}}},
        {"left quarter", kUpLeft, kDownLeft, {{10, 20}}, {{30, 20}, {20, 10}, {20, 30}}},
        {"lower quarter", kDownLeft, kDownRight, {{20, 30}}, {{30, 20}, {20, 10}, {10, 20}}},
        {"+x to up", kRight, kUp, {{27, 13}}, {{13, 13}, {13, 27}, {27, 27}}},
        {"up to +x: three quarters", kUp, kRight, {{13, 13}, {13, 27}, {27, 27}}, {{27, 13}}},
        {"+x to down: three quarters", kRight, kDown, {{27, 13}, {13, 13}, {13, 27}}, {{27, 27}}},
        {"half turn", kRight, kLeft, {{20, 10}, {27, 13}, {13, 13}}, {{20, 30}, {27, 27}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Canvas canvas = DrawPie(c.start, c.end);
        for (Point p : c.inside)
            EXPECT_EQ(canvas.At(p.x, p.y), kBrush)
                << "(" << p.x << ", " << p.y << ") not filled" << canvas.Picture();
        for (Point p : c.outside)
            EXPECT_EQ(canvas.At(p.x, p.y), kBackground)
                << "(" << p.x << ", " << p.y << ") filled" << canvas.Picture();
    }
}

// Positive when b lies counter-clockwise from a on screen (y downward).
long long CounterClockwise(long long ax, long long ay, long long bx, long long by) {
    return ay * bx - ax * by;
}

// The fill of a quarter lies within its two rays, and the four quarters
// together cover the ellipse exactly: no cracks along the rays, no pixel
// outside the ellipse.
TEST(RasterPieTest, QuartersCoverTheEllipseWithinTheirRays) {
    const Point corners[] = {kDownRight, kUpRight, kUpLeft, kDownLeft, kDownRight};
    const PixelSet ellipse = DrawEllipse().Touched();
    PixelSet united;
    for (int i = 0; i < 4; ++i) {
        const Point start = corners[i], end = corners[i + 1];
        SCOPED_TRACE("quarter " + std::to_string(i));
        const Canvas canvas = DrawPie(start, end);
        for (auto [x, y] : canvas.Where(kBrush)) {
            EXPECT_GE(CounterClockwise(start.x - kC, start.y - kC, x - kC, y - kC), 0)
                << "(" << x << ", " << y << ") before the start ray" << canvas.Picture();
            EXPECT_GE(CounterClockwise(x - kC, y - kC, end.x - kC, end.y - kC), 0)
                << "(" << x << ", " << y << ") beyond the end ray" << canvas.Picture();
        }
        const PixelSet touched = canvas.Touched();
        for (const auto& p : touched)
            EXPECT_TRUE(ellipse.count(p)) << "(" << p.first << ", " << p.second << ") outside";
        united.insert(touched.begin(), touched.end());
    }
    EXPECT_EQ(united, ellipse);
}

TEST(RasterPieTest, SameRayGivesTheWholeEllipse) {
    const Canvas ellipse = DrawEllipse();
    const PixelSet outline = ellipse.Where(kPen);
    struct Case {
        const char* name;
        Point start, end;
    };
    const Case cases[] = {
        {"same point", kRight, kRight},
        {"same direction, other distance", {kC + 3, kC - 1}, {kC + 300, kC - 100}},
        {"same point, up-left", kUpLeft, kUpLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Canvas pie = DrawPie(c.start, c.end);
        EXPECT_EQ(pie.Touched(), ellipse.Touched()) << pie.Picture();
        const PixelSet pen = pie.Where(kPen);
        for (const auto& p : outline) EXPECT_TRUE(pen.count(p)) << "arc pixel missing";
    }
}

TEST(RasterPieTest, OutlinesArcAndBothRadii) {
    const Canvas canvas = DrawPie(kRight, kUp, kClear);
    EXPECT_TRUE(canvas.Where(kBrush).empty());
    for (int i = 0; i <= kC; ++i) {
        EXPECT_EQ(canvas.At(kC + i, kC), kPen) << "radius along +x" << canvas.Picture();
        EXPECT_EQ(canvas.At(kC, kC - i), kPen) << "radius upward" << canvas.Picture();
    }
    EXPECT_EQ(canvas.At(kC + 14, kC - 14), kPen) << "arc at 45 degrees" << canvas.Picture();
    EXPECT_EQ(canvas.At(kC - 14, kC - 14), kBackground) << canvas.Picture();
    EXPECT_EQ(canvas.At(kC + 8, kC - 8), kBackground) << "inside left untouched";
}

// The picture's angle wedge at 30 degrees: a disc of radius 30 about
// (160, 282) from +x counter-clockwise to the ray through (221, 247).
TEST(RasterPieTest, PictureWedgeAtThirtyDegrees) {
    Canvas canvas(260, 340);
    RasterPie(canvas.View(), 130, 252, 191, 313, {230, 282}, {221, 247}, kPen, kSolid);
    for (auto [x, y] : canvas.Where(kBrush)) {
        ASSERT_LE(y, 282) << "below the start ray at (" << x << ", " << y << ")";
        ASSERT_GE(CounterClockwise(x - 160, y - 282, 221 - 160, 247 - 282), 0)
            << "beyond the end ray at (" << x << ", " << y << ")";
    }
    EXPECT_EQ(canvas.At(179, 277), kBrush) << "15 degrees";
    EXPECT_EQ(canvas.At(174, 268), kBackground) << "45 degrees";
    EXPECT_EQ(canvas.At(179, 287), kBackground) << "-15 degrees";
    EXPECT_EQ(canvas.At(190, 282), kPen) << "arc and radius meet at the right side";
    EXPECT_EQ(canvas.At(160, 282), kPen) << "radii meet at the centre";
    EXPECT_EQ(canvas.At(185, 268), kPen) << "end radius";
    EXPECT_EQ(canvas.At(130, 282), kBackground) << "left side lies outside the sector";
}

TEST(RasterPieTest, SmallBoxesStayInTheirBox) {
    for (auto [width, height] : {std::pair{1, 1}, {2, 2}, {1, 4}, {3, 1}, {3, 3}}) {
        const Box box{2, 2, 2 + width, 2 + height};
        SCOPED_TRACE(Describe("RasterPie", box));
        Canvas canvas(8, 8);
        RasterPie(canvas.View(), box.left, box.top, box.right, box.bottom, {7, 2}, {2, 0}, kPen,
                  kSolid);
        EXPECT_FALSE(canvas.Touched().empty());
        for (auto [x, y] : canvas.Touched())
            EXPECT_TRUE(x >= box.left && x < box.right && y >= box.top && y < box.bottom)
                << canvas.Picture();
    }
}

}  // namespace
}  // namespace wavemix
