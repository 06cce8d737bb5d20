#include "scaled_picture.h"

#include "scaled_vector_picture.h"

namespace wavemix {

QImage ScaledPicture(const PlotSettings& settings, QSize size, qreal ratio, CairoFonts& fonts) {
    // cairo's ARGB32 is QImage's premultiplied ARGB32 in the machine's order.
    const ScaledSize pixels = ScaledPictureSize(size.width(), size.height(), ratio);
    QImage picture(pixels.width, pixels.height, QImage::Format_ARGB32_Premultiplied);
    // The picture covers its last row and column only in part where the
    // scaled side is no whole number; the rest shows the plot area beneath,
    // not whatever the memory held.
    picture.fill(Qt::transparent);
    PaintScaledPicture(settings, size.width(), size.height(), ratio, fonts, picture.bits(),
                       static_cast<int>(picture.bytesPerLine()));
    picture.setDevicePixelRatio(ratio);
    return picture;
}

}  // namespace wavemix
