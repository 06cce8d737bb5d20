#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <random>
#include <vector>

#include "canvas.h"
#include "raster.h"

namespace wavemix {
namespace {

using testing::Canvas;
using testing::kPen;
using testing::PixelSet;

std::string Describe(Point from, Point to) {
    return "RasterLine((" + std::to_string(from.x) + ", " + std::to_string(from.y) + ") to (" +
           std::to_string(to.x) + ", " + std::to_string(to.y) + "))";
}

// Expected pixels worked out by hand from the rule: one pixel per step along
// the longer axis, start included and end excluded, the other coordinate the
// nearest integer to the exact line with halves toward the larger value.
// Every slope 1/2 and 2 meets such halves, so the table pins the tie rule in
// all eight octants as well as the end pixel.
TEST(RasterLineTest, PixelsInEveryOctantAndAxis) {
    struct Case {
        int dx, dy;
        std::vector<std::pair<int, int>> pixels;  // relative to the start
    };
    const Case cases[] = {
        {4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}}},          // octant 1: x-major, down-right
        {2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}}},          // octant 2: y-major, down-right
        {-2, 4, {{0, 0}, {0, 1}, {-1, 2}, {-1, 3}}},       // octant 3: y-major, down-left
        {-4, 2, {{0, 0}, {-1, 1}, {-2, 1}, {-3, 2}}},      // octant 4: x-major, down-left
        {-4, -2, {{0, 0}, {-1, 0}, {-2, -1}, {-3, -1}}},   // octant 5: x-major, up-left
        {-2, -4, {{0, 0}, {0, -1}, {-1, -2}, {-1, -3}}},   // octant 6: y-major, up-left
        {2, -4, {{0, 0}, {1, -1}, {1, -2}, {2, -3}}},      // octant 7: y-major, up-right
        {4, -2, {{0, 0}, {1, 0}, {2, -1}, {3, -1}}},       // octant 8: x-major, up-right
        {5, 2, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 2}}},  // no halves
        {3, 0, {{0, 0}, {1, 0}, {2, 0}}},
        {0, 3, {{0, 0}, {0, 1}, {0, 2}}},
        {-3, 0, {{0, 0}, {-1, 0}, {-2, 0}}},
        {0, -3, {{0, 0}, {0, -1}, {0, -2}}},
        {2, 2, {{0, 0}, {1, 1}}},
        {-2, 2, {{0, 0}, {-1, 1}}},
        {-2, -2, {{0, 0}, {-1, -1}}},
        {2, -2, {{0, 0}, {1, -1}}},
        {1, 0, {{0, 0}}},
        {0, -1, {{0, 0}}},
        {0, 0, {}},  // a line to its own start draws nothing
    };
    const Point start{8, 8};
    for (const Case& c : cases) {
        const Point end{start.x + c.dx, start.y + c.dy};
        SCOPED_TRACE(Describe(start, end));
        Canvas canvas(17, 17);
        RasterLine(canvas.View(), start, end, kPen);
        PixelSet want;
        for (auto [x, y] : c.pixels) want.insert({start.x + x, start.y + y});
        EXPECT_EQ(canvas.Where(kPen), want) << canvas.Picture();
    }
}

// Any line drawn backwards sets the same pixels, apart from which end is set.
TEST(RasterLineTest, ReversedLineDiffersOnlyInItsEnds) {
    const unsigned seed = 20240611;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coordinate(0, 39);
    for (int i = 0; i < 1000; ++i) {
        const Point a{coordinate(random), coordinate(random)};
        const Point b{coordinate(random), coordinate(random)};
        if (a.x == b.x && a.y == b.y) continue;
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + Describe(a, b));
        Canvas forward(40, 40), backward(40, 40);
        RasterLine(forward.View(), a, b, kPen);
        RasterLine(backward.View(), b, a, kPen);
        PixelSet forwardPixels = forward.Where(kPen), backwardPixels = backward.Where(kPen);
        EXPECT_EQ(forwardPixels.count({b.x, b.y}), 0u);
        forwardPixels.insert({b.x, b.y});
        backwardPixels.insert({a.x, a.y});
        ASSERT_EQ(forwardPixels, backwardPixels) << forward.Picture() << backward.Picture();
    }
}

// A small surface showing a window of a large one gets exactly the pixels of
// the large one in that window: clipping never bends the line.
TEST(RasterLineTest, ClippedLineMatchesUnclippedWhereVisible) {
    const unsigned seed = 7;
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> coordinate(-60, 360);
    const int windowX = 130, windowY = 110, windowWidth = 37, windowHeight = 23;
    Canvas whole(421, 421), window(windowWidth, windowHeight);
    for (int i = 0; i < 1500; ++i) {
        const Point a{coordinate(random), coordinate(random)};
        const Point b{coordinate(random), coordinate(random)};
        SCOPED_TRACE("seed " + std::to_string(seed) + ": " + Describe(a, b));
        // Shifted by 60 so that every pixel of the line is on the large canvas.
        const Point wholeFrom{a.x + 60, a.y + 60}, wholeTo{b.x + 60, b.y + 60};
        const Point shift{windowX - 60, windowY - 60};
        const Point windowFrom{a.x - shift.x, a.y - shift.y},
            windowTo{b.x - shift.x, b.y - shift.y};
        RasterLine(whole.View(), wholeFrom, wholeTo, kPen);
        RasterLine(window.View(), windowFrom, windowTo, kPen);
        ASSERT_EQ(testing::WindowMismatch(window, whole, windowX, windowY), "");
        // Drawing the same lines in the background colour clears the canvases.
        RasterLine(whole.View(), wholeFrom, wholeTo, testing::kBackground);
        RasterLine(window.View(), windowFrom, windowTo, testing::kBackground);
    }
}

// The pixel of the line in one column (or row, for a steep line), from the
// closed form of the rule, in 128-bit integers. Independent of the stepping
// and clipping, it checks lines whose ends lie billions of pixels away.
bool OnLine(Point from, Point to, long long x, long long y) {
    using Wide = __int128;
    const long long dx = static_cast<long long>(to.x) - from.x;
    const long long dy = static_cast<long long>(to.y) - from.y;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const long long major = xMajor ? x - from.x : y - from.y;  // offset from the start
    const long long minor = xMajor ? y - from.y : x - from.x;
    const long long length = xMajor ? dx : dy;
    const long long slope = xMajor ? dy : dx;
    // Within the half-open run of steps from the start.
    if (length > 0 ? (major < 0 || major >= length) : (major > 0 || major <= length)) return false;
    // The nearest integer to major * slope / length, halves up: the floor of
    // (2 major slope + length) / (2 length) for a positive length.
    Wide numerator = Wide{2} * major * slope + length;
    Wide denominator = Wide{2} * length;
    if (denominator < 0) numerator = -numerator, denominator = -denominator;
    Wide quotient = numerator / denominator;
    if (numerator % denominator != 0 && numerator < 0) --quotient;
    return quotient == minor;
}

TEST(RasterLineTest, HugeCoordinatesDrawOnlyTheVisiblePart) {
    struct Case {
        Point from, to;
    };
    const Case cases[] = {
        {{0, 0}, {INT_MIN, INT_MAX}},  // from the surface into the far corner
        {{INT_MIN, INT_MAX}, {0, 0}},
        {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}},  // the main diagonal through the surface
        {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN}},
        {{INT_MIN, 5}, {INT_MAX, 7}},   // nearly flat across the surface
        {{3, INT_MIN}, {40, INT_MAX}},  // nearly vertical across the surface
        {{-1000000007, -999999937}, {1000000009, 1000000021}},  // odd slope through the window
        {{INT_MIN, INT_MIN}, {INT_MIN + 10, INT_MAX}},          // never on the surface
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.from, c.to));
        Canvas canvas(64, 48);
        RasterLine(canvas.View(), c.from, c.to, kPen);
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                ASSERT_EQ(canvas.At(x, y) == kPen, OnLine(c.from, c.to, x, y))
                    << "at (" << x << ", " << y << ")" << canvas.Picture();
    }
}

TEST(RasterLineTest, SurfaceWithoutPixelsTakesNothing) {
    // Reason: a zero width or height must not be read as a row or column.
    for (auto [width, height] : {std::pair{0, 0}, {0, 5}, {5, 0}}) {
        const PixelView empty{nullptr, width, height};
        RasterLine(empty, {-3, -3}, {10, 10}, kPen);
        RasterLine(empty, {0, 0}, {0, 3}, kPen);
    }
}

}  // namespace
}  // namespace wavemix
