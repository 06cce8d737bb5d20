#include "arrow.h"

#include <array>

#include "basics.h"
#include "extended_trig.h"

namespace wavemix {
namespace {

// Length of each side of the head in pixels, and its angle to the shaft.
constexpr Extended kHeadSide = 18;
constexpr Extended kHeadAngle = ExtendedFromBits(0xf5c28f5c28f5c28f, -66);  // 0.24

}  // namespace

void DrawArrow(Painter& painter, int x1, int y1, int x2, int y2) {
    painter.MoveTo(x1, y1);
    painter.LineTo(x2, y2);
    if (x2 == x1 && y2 == y1) return;  // no direction, so no head; brush untouched

    // θ points from the tip back along the shaft for x2 > x1 and forward for
    // x2 < x1 (turned round below), counter-clockwise with y pointing up.
    // The differences are taken in 64 bits so that far-apart ends keep their
    // direction.
    const long long dxShaft = static_cast<long long>(x2) - x1;
    const long long dyShaft = static_cast<long long>(y2) - y1;
    double theta;
    if (dxShaft != 0) {
        theta = static_cast<double>(kPi - AtanExtended(Extended(dyShaft) / Extended(dxShaft)));
    } else {
        // pi/2 as a double.
        theta = dyShaft > 0 ? 0x1.921fb54442d18p0 : -0x1.921fb54442d18p0;
    }

    std::array<Point, 3> head;
    const Extended sides[2] = {Extended(theta) - kHeadAngle, Extended(theta) + kHeadAngle};
    for (int side = 0; side < 2; ++side) {
        long long dx = RoundHalfEven(kHeadSide * CosExtended(sides[side]));
        long long dy = RoundHalfEven(kHeadSide * SinExtended(sides[side]));
        if (x1 > x2) {
            dx = -dx;
            dy = -dy;
        }
        // A head point near the edge of the int range would wrap to the far
        // side and turn the head into a polygon across the whole plane.
        head[side == 0 ? 0 : 2] = {SaturatedInt(x2 + dx), SaturatedInt(y2 - dy)};
    }
    head[1] = {x2, y2};

    painter.SetBrushColor(painter.PenColor());
    painter.Polygon(head);
    painter.SetBrushStyle(BrushStyle::bsClear);
}

}  // namespace wavemix
