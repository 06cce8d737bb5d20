// Start-up: the platform, the one window, then the event loop until the
// window is closed.
#include "uwavemix.h"
#include "wavemix_application.h"

int main(int argc, char* argv[]) {
    wavemix::WavemixApplication application(argc, argv);
    Tphyf2 phyf2;
    phyf2.show();
    return application.exec();
}
