#include <gtest/gtest.h>

#include "text_renderer.h"

namespace wavemix {
namespace {

TEST(EmPixelsForPoints, RoundsPointsAt96PixelsPerInch) {
    // Expected values: points × 96 / 72 worked by hand. A third never ends in
    // exactly one half, so the rows pin rounding up and down on both signs.
    struct Case {
        int points;
        int want;
    };
    const Case cases[] = {
        {9, 12},                   // 12 exactly: the picture's labels
        {0, 0},                    //
        {1, 1},                    // 1.33 rounds down
        {2, 3},                    // 2.67 rounds up
        {3, 4},                    // 4 exactly
        {6, 8},                    //
        {8, 11},                   // 10.67 rounds up
        {10, 13},                  // 13.33 rounds down
        {15, 20},                  //
        {72, 96},                  // one inch
        {-1, -1},                  // -1.33: magnitude rounds down
        {-2, -3},                  // -2.67: magnitude rounds up, away from zero
        {-9, -12},                 //
        {2147483647, 2147483647},  // 2863311529.33 saturates instead of wrapping
        {-2147483647 - 1, -2147483647 - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EmPixelsForPoints(c.points), c.want)
            << "EmPixelsForPoints(" << c.points << ") = " << EmPixelsForPoints(c.points)
            << ", want " << c.want;
    }
}

}  // namespace
}  // namespace wavemix
