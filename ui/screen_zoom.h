// The zoom of the whole window, set before the window exists: the step asked
// for, or for "auto" the largest that fits the screen; a word on standard
// error and in the window when the window will not fit.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

#include "window_zoom.h"

class QWidget;

namespace wavemix {

// Scales everything Qt draws from now on by the zoom's factor, for a window
// whose client area at zoom 1 is `clientSize`, on the screen that new windows
// open on. Call after the application object exists and before any window.
// Returns ZoomMisfitMessage's line, which it has also written to standard
// error.
QString ApplyZoom(const Zoom& zoom, QSize clientSize);

// Says `misfit` in a message box over `window`, without waiting for it to
// be read; nothing when it is empty.
void ShowZoomMisfit(QWidget* window, const QString& misfit);

// The line said when the window at `quarters` is larger than `available`:
// it names the largest step that would fit, or says that none does. Empty
// when the window fits.
QString ZoomMisfitMessage(QSize clientSize, int quarters, QSize available);

}  // namespace wavemix
