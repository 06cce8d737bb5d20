/*
 * Halves the spare width and height and adds the result to the screen's own corner, which need not
 * be (0, 0).
 */
#include "window_placement.h"

#include <algorithm>

namespace wavemix {

QPoint CentredPosition(const QRect& screen, const QSize& window) {
    const int left = std::max(0, (screen.width() - window.width()) / 2);
    const int top = std::max(0, (screen.height() - window.height()) / 2);
    return screen.topLeft() + QPoint(left, top);
}

}  // namespace wavemix
