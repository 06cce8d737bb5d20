#include "star_icon.h"

#include <gtest/gtest.h>

#include <set>

namespace wavemix {
namespace {

TEST(StarIconTest, IsAShadedOrangeStarIn256ColoursOnATransparentGround) {
    const QImage icon = MakeStarIcon();
    ASSERT_EQ(icon.size(), QSize(64, 64));
    EXPECT_EQ(icon.format(), QImage::Format_Indexed8);
    EXPECT_LE(icon.colorCount(), 256);

    // The corners are the ground; the centre is star.
    for (const QPoint corner : {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63)}) {
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << "corner " << corner.x() << ", " << corner.y();
    }
    int opaque = 0;
    std::set<QRgb> shades;
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 0) continue;
            EXPECT_EQ(qAlpha(pixel), 255) << "at " << x << ", " << y;
            // Orange: red above green above blue.
            EXPECT_TRUE(qRed(pixel) > qGreen(pixel) && qGreen(pixel) > qBlue(pixel))
                << "at " << x << ", " << y << ": " << std::hex << pixel;
            ++opaque;
            shades.insert(pixel);
        }
    }
    EXPECT_EQ(qAlpha(icon.pixel(32, 32)), 255) << "centre";
    // A five-pointed star of radius 30 with notches at 12.5 covers about
    // 5 * 30 * 12.5 * sin 36 = 1100 pixels.
    EXPECT_GT(opaque, 900);
    EXPECT_LT(opaque, 1400);
    EXPECT_GE(shades.size(), 10u) << "facets shaded, not one flat colour";
}

}  // namespace
}  // namespace wavemix
