// Where a window goes to be centred on its screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace wavemix {

// The top left corner of a window of outer size `window` (frame and title bar
// included) centred on `screen`: half the difference, truncated toward zero,
// and never left of or above the screen's origin.
QPoint CentredPosition(const QRect& screen, const QSize& window);

}  // namespace wavemix
