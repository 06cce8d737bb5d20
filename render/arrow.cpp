#include "arrow.h"

#include <array>
#include <cmath>
#include <numbers>

#include "basics.h"

namespace wavemix {
namespace {

// Length of each side of the head in pixels, and its angle to the shaft.
constexpr long double kHeadSide = 18;
constexpr long double kHeadAngle = 0.24L;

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
        theta = static_cast<double>(
            std::numbers::pi_v<long double> -
            std::atan(static_cast<long double>(dyShaft) / static_cast<long double>(dxShaft)));
    } else {
        theta = dyShaft > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    }

    std::array<Point, 3> head;
    const long double sides[2] = {theta - kHeadAngle, theta + kHeadAngle};
    for (int side = 0; side < 2; ++side) {
        long long dx = RoundHalfEven(kHeadSide * std::cos(sides[side]));
        long long dy = RoundHalfEven(kHeadSide * std::sin(sides[side]));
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
