// Start-up: the platform, the one window, then the event loop until the
// window is closed.
#include <QtGlobal>

#include "axes.h"
#include "font_face.h"
#include "uwavemix.h"
#include "wavemix_application.h"

int main(int argc, char* argv[]) {
    wavemix::WavemixApplication application(argc, argv);
    if (const std::string reason = wavemix::MissingFaceReason(wavemix::kLabelFont);
        !reason.empty()) {
        qWarning("wavemix: warning: %s", reason.c_str());
    }
    Tphyf2 phyf2;
    phyf2.show();
    return application.exec();
}
