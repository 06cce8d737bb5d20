#include "window_placement.h"

#include <gtest/gtest.h>

namespace wavemix {
namespace {

TEST(CentredPositionTest, HalfTheRoomTruncatedAndNeverNegative) {
    struct Case {
        QRect screen;
        QSize window;
        QPoint want;
    };
    const Case cases[] = {
        // 1920 - 1016 = 904, 1080 - 737 = 343 -> 171 (div truncates).
        {QRect(0, 0, 1920, 1080), QSize(1016, 737), QPoint(452, 171)},
        {QRect(0, 0, 1008, 707), QSize(1008, 707), QPoint(0, 0)},
        // A screen smaller than the window: raised to the screen's edge.
        {QRect(0, 0, 800, 600), QSize(1008, 707), QPoint(0, 0)},
        {QRect(0, 0, 1024, 600), QSize(1008, 707), QPoint(8, 0)},
        // A second screen to the right of the first.
        {QRect(1920, 0, 1280, 1024), QSize(1008, 707), QPoint(1920 + 136, 158)},
    };
    for (const Case& c : cases) {
        const QPoint got = CentredPosition(c.screen, c.window);
        EXPECT_EQ(got, c.want) << "screen " << c.screen.width() << "x" << c.screen.height()
                               << ", window " << c.window.width() << "x" << c.window.height()
                               << ": got (" << got.x() << ", " << got.y() << ")";
    }
}

}  // namespace
}  // namespace wavemix
