// Closed polygons: even-odd scanline fill, then the outline.
#include <algorithm>
#include <vector>

#include "raster.h"
#include "raster_internal.h"

namespace wavemix {
namespace {

using raster_detail::CeilDiv;
using raster_detail::FillSpan;
using raster_detail::Wide;

// Vertices are pixel centres. A pixel is filled when its centre lies inside
// by the even-odd rule, counting an edge's upper end but not its lower end
// and a crossing's left side but not its right, so that two polygons sharing
// an edge never both fill a pixel of it.
void FillEvenOdd(PixelView target, std::span<const Point> points, std::uint32_t pixel) {
    long long top = points[0].y;
    long long bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min<long long>(top, p.y);
        bottom = std::max<long long>(bottom, p.y);
    }
    const long long firstRow = std::max<long long>(top, 0);
    const long long lastRow = std::min<long long>(bottom, target.height) - 1;
    if (firstRow > lastRow || target.width <= 0) return;

    // Per row, the first column at or right of each crossing.
    std::vector<long long> crossings;
    crossings.reserve(points.size());
    for (long long y = firstRow; y <= lastRow; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % points.size()];
            const long long upper = std::min(a.y, b.y);
            const long long lower = std::max(a.y, b.y);
            if (y < upper || y >= lower) continue;
            // x = a.x + (y - a.y) (b.x - a.x) / (b.y - a.y), taken up.
            const Wide run = static_cast<Wide>(y - a.y) * (static_cast<long long>(b.x) - a.x);
            const long long rise = static_cast<long long>(b.y) - a.y;
            crossings.push_back(a.x + static_cast<long long>(CeilDiv(run, rise)));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2)
            FillSpan(target, y, {crossings[i], crossings[i + 1] - 1}, pixel);
    }
}

}  // namespace

void RasterPolygon(PixelView target, std::span<const Point> points, std::uint32_t outline,
                   Fill fill) {
    if (points.empty()) return;
    if (fill.enabled) FillEvenOdd(target, points, fill.pixel);
    // Every vertex starts one edge, so the outline covers all of them.
    for (std::size_t i = 0; i < points.size(); ++i)
        RasterLine(target, points[i], points[(i + 1) % points.size()], outline);
}

}  // namespace wavemix
