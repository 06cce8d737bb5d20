#include "basics.h"

#include <gtest/gtest.h>

#include <climits>

#include "extended_long_double.h"

namespace wavemix {
namespace {

TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
    struct Case {
        Extended value;
        int want;
    };
    // One unit in the last place of an extended value between 2 and 4.
    const Extended ulp = ExtendedFromBits(1, -62);
    const Case cases[] = {
        {2.5, 2},
        {-2.5, -2},
        {3.5, 4},
        {-3.5, -4},
        {0.5, 0},
        {-0.5, 0},
        {247.5, 248},
        {182.5, 182},
        // Neighbours of a half, as doubles and as extended values: only the
        // exact half is a tie.
        {std::nextafter(2.5, 0.0), 2},
        {std::nextafter(2.5, 3.0), 3},
        {Extended(3.5) - ulp, 3},
        {Extended(3.5) + ulp, 4},
        // 5 degrees times the default scale 0.9 at extended precision lies just
        // above 4.5; rounding it to double first would give the tie.
        {Extended(5.0) * Extended(0.9), 5},
        {static_cast<double>(Extended(5.0) * Extended(0.9)), 4},
        {1e12, INT_MAX},
        {-1e12, INT_MIN},
        // What the x87's integer indefinite cut to an int gives.
        {Extended(0.0) / Extended(0.0), 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.want)
            << "RoundHalfEven(" << static_cast<double>(c.value) << ")";
    }
}

TEST(DegToRadTest, IsPiOver180InExtendedPrecision) {
    EXPECT_EQ(static_cast<double>(DegToRad), 0.017453292519943295);
#if defined(__x86_64__)
    // pi/180 to 34 digits, rounded by the compiler to the x87's 64-bit significand.
    EXPECT_EQ(test::ToLongDouble(DegToRad), 0.0174532925199432957692369076848861L);
#endif
}

}  // namespace
}  // namespace wavemix
