// The window's icon: an orange, shaded three-dimensional star, drawn here.
#pragma once

#include <QImage>

namespace wavemix {

// 64 x 64 pixels, 256 colours (QImage::Format_Indexed8); colour index 0 is
// the transparent ground.
QImage MakeStarIcon();

}  // namespace wavemix
