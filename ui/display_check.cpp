#include "display_check.h"

#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QList>
#include <algorithm>

namespace wavemix {
namespace {

// The platforms Qt tries in turn: those QT_QPA_PLATFORM lists (each name
// without its ":options"), or by default X11, Wayland in a Wayland session.
QList<QByteArray> PlatformsQtTries() {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (chosen.isEmpty()) {
        return {qgetenv("XDG_SESSION_TYPE") == "wayland" ? QByteArray("wayland")
                                                         : QByteArray("xcb")};
    }
    QList<QByteArray> platforms;
    for (const QByteArray& entry : chosen.split(';')) platforms.append(entry.split(':').front());
    return platforms;
}

}  // namespace

bool DisplayReachable() {
    const QList<QByteArray> platforms = PlatformsQtTries();
    if (std::any_of(platforms.begin(), platforms.end(),
                    [](const QByteArray& name) { return name != "xcb"; })) {
        return true;
    }
    // The same connection Qt's X11 platform would open, to DISPLAY.
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

QString NoDisplayMessage() {
    return QCoreApplication::translate(
        "StartOptions",
        "kein Bildschirm ließ sich öffnen: DISPLAY setzen, für einen Test xvfb-run verwenden");
}

}  // namespace wavemix
