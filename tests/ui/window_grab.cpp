// Starts the program's application and window as the program does, grabs the
// shown window from the screen and saves the grab as a PNG file. The scaling
// tests run it once per environment, because Qt reads the scaling variables
// only when the application starts. Usage: window_grab FILE.png
#include <QScreen>
#include <QTest>

#include "uwavemix.h"
#include "wavemix_application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    wavemix::WavemixApplication application(argc, argv);
    if (argc != 2) return 2;
    Tphyf2 window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QCoreApplication::processEvents();
    const QImage grab = window.screen()
                            ->grabWindow(window.winId(), 0, 0, window.width(), window.height())
                            .toImage();
    return grab.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
