#include "basics.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace wavemix {
namespace {

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        long double value;
        int want;
    };
    const Case cases[] = {
        {2.5L, 2},
        {-2.5L, -2},
        {3.5L, 4},
        {-3.5L, -4},
        {0.5L, 0},
        {-0.5L, 0},
        {247.5L, 248},
        {182.5L, 182},
        // Neighbours of a half, as doubles and as extended values: only the
        // exact half is a tie.
        {std::nextafter(2.5, 0.0), 2},
        {std::nextafter(2.5, 3.0), 3},
        {std::nextafter(3.5L, 0.0L), 3},
        {std::nextafter(3.5L, 4.0L), 4},
        // 5 degrees times the default scale 0.9 at extended precision lies just
        // above 4.5; rounding it to double first would give the tie.
        {5.0L * 0.9, 5},
        {static_cast<double>(5.0L * 0.9), 4},
        {1e12L, INT_MAX},
        {-1e12L, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.want)
            << "RoundHalfEven(" << static_cast<double>(c.value) << ")";
    }
}

TEST(DegToRadTest, IsPiOver180InExtendedPrecision) {
    EXPECT_EQ(static_cast<double>(DegToRad), 0.017453292519943295);
    // pi/180 to 34 digits, rounded by the compiler to a 64-bit significand.
    EXPECT_EQ(DegToRad, 0.0174532925199432957692369076848861L);
}

}  // namespace
}  // namespace wavemix
