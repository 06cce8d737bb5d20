// The zoom of the whole window, set before the window exists: the step asked
// for, or for "auto" the largest that fits the screen; a word on standard
// error when the window will not fit.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

#include "window_zoom.h"

namespace wavemix {

// Scales everything Qt draws from now on by the zoom's factor, for a window
// whose client area at zoom 1 is `clientSize`, on the screen that new windows
// open on. Call after the application object exists and before any window.
// Returns the factor set.
double ApplyZoom(const Zoom& zoom, QSize clientSize);

// The line said when the window at `quarters` is larger than `available`:
// it names the largest step that would fit, or says that none does. Empty
// when the window fits.
QString ZoomMisfitMessage(QSize clientSize, int quarters, QSize available);

}  // namespace wavemix
