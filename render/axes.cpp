#include "axes.h"

#include <string>

#include "arrow.h"
#include "basics.h"
#include "format_real.h"

namespace wavemix {

void DrawAxes(DrawingSurface& surface, const PlotGeometry& geometry) {
    const int width = geometry.width;
    const int height = geometry.height;
    const int R = geometry.R;
    const int cy = geometry.cy;
    const int cx = geometry.cx;
    const int x0 = geometry.x0;

    surface.SetFontName(kLabelFont);
    surface.SetFontSize(9);

    // Pointer diagram, then graph; each horizontal axis before its vertical.
    DrawArrow(surface, 10, cy, 4 * R + 20, cy);
    DrawArrow(surface, cx, cy + cx, cx, cy - cx);
    DrawArrow(surface, 4 * R + 40, cy, geometry.lastColumn, cy);
    DrawArrow(surface, x0, height - 10, x0, 10);

    surface.TextOut(4 * R + 25, cy + 6, "x");
    surface.TextOut(cx + 7, cy - cx + 4, "y");
    surface.TextOut(width - 24, cy - 17, "x");
    surface.TextOut(4 * R + 60, 12, "y");
    // Where the first circle crosses the pointer diagram's horizontal axis.
    surface.TextOut(cx + R + 2, cy + 4, "1");

    // The graph's y scale in units of R, as many as fit above and below the
    // axis with 20 pixels to spare, from the bottom up.
    const int units = (cy - 20) / R;
    for (int n = -units; n <= units; ++n) {
        const int y = cy - n * R;
        surface.MoveTo(x0 - 4, y);
        surface.LineTo(x0 + 4, y);
        surface.TextOut(x0 + 4, y - 17, std::to_string(n));
    }

    // Degree ticks every 90°. The product with the stored scale and the sum
    // with x0 are exact in extended precision, so a tick on an exact half goes
    // to the side on which the stored scale lies, or to the even neighbour
    // when the scale is exact; plain doubles would move some of them a pixel.
    for (int i = 1; i <= 8; ++i) {
        const int a = 90 * i;
        const long double offset = static_cast<long double>(a) * geometry.scale;
        const int x = RoundHalfEven(offset + x0);
        surface.MoveTo(x, cy + 4);
        surface.LineTo(x, cy - 4);
        surface.TextOut(RoundHalfEven(offset + (x0 - 2)), cy + 5, FormatReal(a, 1, 0) + "\u00B0");
    }
}

}  // namespace wavemix
