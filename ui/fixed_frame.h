// The window manager's hints for a window whose size cannot change.
#pragma once

class QWindow;

namespace wavemix {

// On X11, asks the window manager for a single border without resize handles,
// with a title bar, its menu and a minimise button, and for the move, minimise
// and close functions only. Qt's own Motif hints offer resizing whatever the
// window's flags and size limits say; these replace them. Call once the
// native window exists, before it is mapped. Elsewhere does nothing.
void RequestFixedFrame(const QWindow& window);

}  // namespace wavemix
