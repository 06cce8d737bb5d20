// Whether the window can be shown at all, asked before the application
// object exists: Qt ends the program with an abort when its platform cannot
// open the display.
#pragma once

#include <QString>

namespace wavemix {

// False when Qt would start its X11 platform and no X server answers at
// DISPLAY. Every other platform (offscreen for the tests, Wayland) is left to
// Qt.
bool DisplayReachable();

// The one line, without the program's name, for when it is not; in the
// language of the translations installed when it is called.
QString NoDisplayMessage();

}  // namespace wavemix
