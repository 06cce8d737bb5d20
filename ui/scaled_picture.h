// The picture for a plot area whose device pixel ratio is not a whole
// number: drawn at that scale by the vector device, so that every line keeps
// one width and the text is set at its size, instead of the raster's pixels
// enlarged unevenly.
#pragma once

#include <QImage>
#include <QSize>

#include "plot_settings.h"

namespace wavemix {

class CairoFonts;

// The picture of `settings` for a plot area of `size` at `ratio`, with that
// device pixel ratio set, so that a painter draws it pixel for pixel.
QImage ScaledPicture(const PlotSettings& settings, QSize size, qreal ratio, CairoFonts& fonts);

}  // namespace wavemix
