// The window tests need one application object for the whole run; without a
// display they run on Qt's offscreen platform.
#include <gtest/gtest.h>

#include "wavemix_application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    testing::InitGoogleTest(&argc, argv);
    wavemix::WavemixApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
