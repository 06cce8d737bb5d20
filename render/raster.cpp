#include "raster.h"

namespace wavemix {

// Placeholder bodies; the real primitives are being written.
void RasterLine(PixelView, Point, Point, std::uint32_t) {}
void RasterEllipse(PixelView, int, int, int, int, std::uint32_t, Fill) {}
void RasterPie(PixelView, int, int, int, int, Point, Point, std::uint32_t, Fill) {}
void RasterPolygon(PixelView, std::span<const Point>, std::uint32_t, Fill) {}

}  // namespace wavemix
