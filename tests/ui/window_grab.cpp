// Starts the program's application and window as the program does, grabs the
// shown window from the screen and saves the grab as a PNG file. The scaling
// tests run it once per environment and set of start options, because Qt
// reads the scaling variables only when the application starts.
// Usage: window_grab FILE.png [start options]
#include <QScreen>
#include <QTest>

#include "screen_zoom.h"
#include "start_options.h"
#include "uwavemix.h"
#include "wavemix_application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc < 2) return 2;
    QStringList options{QString::fromLocal8Bit(argv[0])};
    for (int i = 2; i < argc; ++i) options.append(QString::fromLocal8Bit(argv[i]));
    const wavemix::StartParse start = wavemix::ParseStartOptions(options);
    if (start.request != wavemix::StartRequest::kRun) return 2;
    const QString file = QString::fromLocal8Bit(argv[1]);
    const wavemix::ScreenZoom zoom =
        wavemix::ChooseZoom(start.options.zoom, Tphyf2::kClientSize, argv[0]);
    wavemix::WavemixApplication application(argc, argv, zoom.quarters / 4.0);
    wavemix::ReportZoomMisfit(zoom, Tphyf2::kClientSize);
    Tphyf2 window(start.options.settings);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QCoreApplication::processEvents();
    const QImage grab = window.screen()
                            ->grabWindow(window.winId(), 0, 0, window.width(), window.height())
                            .toImage();
    return grab.save(file, "PNG") ? 0 : 1;
}
