#include "scaled_picture.h"

#include <cairo.h>

#include <cmath>

#include "cairo_device.h"

namespace wavemix {

QImage ScaledPicture(const PlotSettings& settings, QSize size, qreal ratio, CairoFonts& fonts) {
    // cairo's ARGB32 is QImage's premultiplied ARGB32 in the machine's order.
    QImage picture(static_cast<int>(std::ceil(size.width() * ratio)),
                   static_cast<int>(std::ceil(size.height() * ratio)),
                   QImage::Format_ARGB32_Premultiplied);
    cairo_surface_t* target = cairo_image_surface_create_for_data(
        picture.bits(), CAIRO_FORMAT_ARGB32, picture.width(), picture.height(),
        static_cast<int>(picture.bytesPerLine()));
    cairo_t* cr = cairo_create(target);
    cairo_scale(cr, ratio, ratio);
    PaintVectorPicture(cr, size.width(), size.height(), settings, fonts);
    cairo_destroy(cr);
    cairo_surface_finish(target);
    cairo_surface_destroy(target);
    picture.setDevicePixelRatio(ratio);
    return picture;
}

}  // namespace wavemix
