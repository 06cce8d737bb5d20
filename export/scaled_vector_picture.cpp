/*
 * Draws the vector picture through a cairo image surface straight into memory. Callers either
 * bring their own pixels or get a new RGBA buffer, which is painted by the same function and then
 * reordered. Both ways take their size from ScaledPictureSize, so buffer and surface agree.
 */
#include "scaled_vector_picture.h"

#include <cairo.h>

#include <cmath>

#include "cairo_device.h"

namespace wavemix {

ScaledSize ScaledPictureSize(int width, int height, double ratio) {
    // A side of 101 at ratio 1.25 is 126.25 long and gets 127 pixels.
    return {static_cast<int>(std::ceil(width * ratio)),
            static_cast<int>(std::ceil(height * ratio))};
}

void PaintScaledPicture(const PlotSettings& settings, int width, int height, double ratio,
                        CairoFonts& fonts, std::uint8_t* pixels, int stride) {
    const ScaledSize size = ScaledPictureSize(width, height, ratio);
    // The surface draws into `pixels` without a copy, so the memory must stay valid until the
    // surface is finished.
    cairo_surface_t* target = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32,
                                                                  size.width, size.height, stride);
    cairo_t* cr = cairo_create(target);
    // From here on cairo converts, so the painter works in unscaled picture units.
    cairo_scale(cr, ratio, ratio);
    PaintVectorPicture(cr, width, height, settings, fonts);
    cairo_destroy(cr);
    // Completes pending drawing and ends cairo's use of `pixels`.
    cairo_surface_finish(target);
    cairo_surface_destroy(target);
}

std::vector<std::uint8_t> OpaqueScaledPicture(const PlotSettings& settings, int width, int height,
                                              double ratio, CairoFonts& fonts) {
    const ScaledSize size = ScaledPictureSize(width, height, ratio);
    const std::size_t count = static_cast<std::size_t>(size.width) * size.height;
    std::vector<std::uint32_t> words(count, 0xFFFFFFFFu);
    PaintScaledPicture(settings, width, height, ratio, fonts,
                       reinterpret_cast<std::uint8_t*>(words.data()), size.width * 4);
    // Drawn over opaque white, every word is 0xFFRRGGBB: straight alpha.
    std::vector<std::uint8_t> rgba(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        // Taken by value, not by byte, so the machine's byte order does not matter: 0xFF102030
        // becomes 10, 20, 30, FF in hexadecimal.
        const std::uint32_t word = words[i];
        rgba[4 * i] = static_cast<std::uint8_t>(word >> 16);
        rgba[4 * i + 1] = static_cast<std::uint8_t>(word >> 8);
        rgba[4 * i + 2] = static_cast<std::uint8_t>(word);
        rgba[4 * i + 3] = static_cast<std::uint8_t>(word >> 24);
    }
    return rgba;
}

}  // namespace wavemix
