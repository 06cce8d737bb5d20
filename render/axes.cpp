#include "axes.h"

#include <string>

#include "arrow.h"
#include "basics.h"
#include "format_real.h"

namespace wavemix {

void DrawAxes(Painter& painter, const PlotGeometry& geometry) {
    const int width = geometry.width;
    const int height = geometry.height;
    const int R = geometry.R;
    const int cy = geometry.cy;
    const int cx = geometry.cx;
    const int x0 = geometry.x0;

    painter.SetFontName(kLabelFont);
    painter.SetFontSize(9);

    // Pointer diagram, then graph; each horizontal axis before its vertical.
    DrawArrow(painter, 10, cy, 4 * R + 20, cy);
    DrawArrow(painter, cx, cy + cx, cx, cy - cx);
    DrawArrow(painter, 4 * R + 40, cy, geometry.lastColumn, cy);
    DrawArrow(painter, x0, height - 10, x0, 10);

    painter.TextOut(4 * R + 25, cy + 6, "x");
    painter.TextOut(cx + 7, cy - cx + 4, "y");
    painter.TextOut(width - 24, cy - 17, "x");
    painter.TextOut(4 * R + 60, 12, "y");
    // Where the first circle crosses the pointer diagram's horizontal axis.
    painter.TextOut(cx + R + 2, cy + 4, "1");

    // The graph's y scale in units of R, as many as fit above and below the
    // axis with 20 pixels to spare, from the bottom up.
    const int units = (cy - 20) / R;
    for (int n = -units; n <= units; ++n) {
        const int y = cy - n * R;
        painter.MoveTo(x0 - 4, y);
        painter.LineTo(x0 + 4, y);
        painter.TextOut(x0 + 4, y - 17, std::to_string(n));
    }

    // Degree ticks every 90°. The product with the stored scale and the sum
    // with x0 are exact in extended precision, so a tick on an exact half goes
    // to the side on which the stored scale lies, or to the even neighbour
    // when the scale is exact; plain doubles would move some of them a pixel.
    for (int i = 1; i <= 8; ++i) {
        const int a = 90 * i;
        const long double offset = static_cast<long double>(a) * geometry.scale;
        const int x = RoundHalfEven(offset + x0);
        painter.MoveTo(x, cy + 4);
        painter.LineTo(x, cy - 4);
        painter.TextOut(RoundHalfEven(offset + (x0 - 2)), cy + 5, FormatReal(a, 1, 0) + "\u00B0");
    }
}

}  // namespace wavemix
