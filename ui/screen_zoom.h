// The zoom of the whole window, chosen before the application object exists:
// the step asked for, or for "auto" the largest that fits the screen; a word
// on standard error and in the window when the window will not fit.
#pragma once

#include <QSize>
#include <QString>

#include "window_zoom.h"

class QWidget;

namespace wavemix {

// The step the window opens at, and the free area of the screen that new
// windows open on, in device pixels.
struct ScreenZoom {
    int quarters = kZoomQuartersMinimum;
    QSize available;
};

// Reads the free area of the screen through a short-lived application object
// of its own, and chooses the step for a window whose client area at zoom 1
// is `clientSize`. Call before the program's application object, which then
// starts at that step; `programName` is argv[0].
ScreenZoom ChooseZoom(const Zoom& zoom, QSize clientSize, char* programName);

// Writes ZoomMisfitMessage's line for the chosen step to standard error and
// returns it. Needs the application object, for the translation.
QString ReportZoomMisfit(const ScreenZoom& zoom, QSize clientSize);

// Says `misfit` in a message box over `window`, without waiting for it to
// be read; nothing when it is empty.
void ShowZoomMisfit(QWidget* window, const QString& misfit);

// The line said when the window at `quarters` is larger than `available`:
// it names the largest step that would fit, or says that none does. Empty
// when the window fits.
QString ZoomMisfitMessage(QSize clientSize, int quarters, QSize available);

}  // namespace wavemix
