#include "text_renderer.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>

#include "basics.h"
#include "raster_internal.h"

namespace wavemix {
namespace {

// The box left..right-1, top..bottom-1, clipped to the target.
void FillBox(PixelView target, long long left, long long top, long long right, long long bottom,
             std::uint32_t pixel) {
    const long long endRow = std::min<long long>(bottom, target.height);
    for (long long y = std::max(top, 0LL); y < endRow; ++y) {
        raster_detail::FillSpan(target, y, {left, right - 1}, pixel);
    }
}

// Channel by channel dst + (src − dst) × coverage / 255, rounded to nearest.
std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, unsigned coverage) {
    const unsigned keep = 255 - coverage;
    std::uint32_t result = 0xFF000000u;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned d = (dst >> shift) & 0xFFu;
        const unsigned s = (src >> shift) & 0xFFu;
        result |= ((d * keep + s * coverage + 127) / 255) << shift;
    }
    return result;
}

// The glyph's top-left pixel goes to (left, top); only the part on the
// target is visited.
void BlendGlyph(PixelView target, long long left, long long top, const GlyphImage& glyph,
                std::uint32_t pixel) {
    const long long x0 = std::max(left, 0LL);
    const long long y0 = std::max(top, 0LL);
    const long long x1 = std::min<long long>(left + glyph.width, target.width);
    const long long y1 = std::min<long long>(top + glyph.rows, target.height);
    if (x0 >= x1 || y0 >= y1) return;
    for (long long y = y0; y < y1; ++y) {
        const std::uint8_t* coverage = glyph.coverage.data() + (y - top) * glyph.width;
        std::uint32_t* row = target.pixels + y * target.width;
        for (long long x = x0; x < x1; ++x) {
            const unsigned c = coverage[x - left];
            if (c == 255) {
                row[x] = pixel | 0xFF000000u;
            } else if (c != 0) {
                row[x] = Blend(row[x], pixel, c);
            }
        }
    }
}

}  // namespace

int EmPixelsForPoints(int points) {
    // points × 96 / 72, rounded to nearest with halves away from zero.
    const long long scaled = static_cast<long long>(points) * 96;
    const long long magnitude = (std::llabs(scaled) + 36) / 72;
    return SaturatedInt(scaled < 0 ? -magnitude : magnitude);
}

TextExtent MeasureText(const GlyphSource& glyphs, std::string_view fontName, int emPixels,
                       std::string_view utf8) {
    const TextLayout layout = glyphs.LayOut(fontName, emPixels, utf8);
    return {SaturatedInt(layout.width), layout.metrics.ascent + layout.metrics.descent};
}

void DrawTextLayout(PixelView target, Point cell, const TextLayout& layout, std::uint32_t textPixel,
                    Fill background) {
    // Positions are formed in 64 bits: a cell near the int limits must clip,
    // not wrap around onto the surface.
    const long long left = cell.x;
    const long long top = cell.y;
    if (background.enabled) {
        FillBox(target, left, top, left + layout.width,
                top + layout.metrics.ascent + layout.metrics.descent, background.pixel);
    }
    const long long baseline = top + layout.metrics.ascent;
    long long pen = left;
    for (const GlyphImage* glyph : layout.glyphs) {
        BlendGlyph(target, pen + glyph->left, baseline - glyph->top, *glyph, textPixel);
        pen += glyph->advance;
    }
}

}  // namespace wavemix
