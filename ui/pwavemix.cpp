// Start-up: one window, then the event loop until it is closed.
#include <QApplication>

#include "uwavemix.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Tphyf2 phyf2;
    phyf2.show();
    return app.exec();
}
