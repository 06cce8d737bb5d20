#pragma once

#include "painter.h"

namespace wavemix {

// A line from (x1, y1) to (x2, y2) with a filled head at (x2, y2) in the pen
// colour. Leaves the brush clear and white after drawing a head, and the
// current position at the tip. A zero-length arrow has no head and leaves
// the brush as it was.
void DrawArrow(Painter& painter, int x1, int y1, int x2, int y2);

}  // namespace wavemix
