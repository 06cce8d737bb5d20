#include "window_fixture.h"

#include <QTest>

namespace wavemix {

void WindowTest::SetUp() {
    window_ = std::make_unique<Tphyf2>();
    Rx2 = Find<NumericField>("Rx2");
    Rx3 = Find<NumericField>("Rx3");
    Rx4 = Find<NumericField>("Rx4");
    CB1 = Find<QCheckBox>("CB1");
    D10 = Find<QPushButton>("D10");
    RG2 = Find<RadioGroup>("RG2");
    Timer1 = Find<QTimer>("Timer1");
    PB3 = Find<PlotArea>("PB3");
    ASSERT_TRUE(Rx2 && Rx3 && Rx4 && CB1 && D10 && RG2 && Timer1 && PB3);
    QObject::connect(PB3, &PlotArea::Painted, [this] {
        ++paints_;
        lastPainted_ = window_->ReadPlotSettings();
    });
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    // The window system's first paint request is not what the tests count.
    QCoreApplication::processEvents();
    paints_ = 0;
}

void WindowTest::TearDown() {
    window_.reset();
}

}  // namespace wavemix
