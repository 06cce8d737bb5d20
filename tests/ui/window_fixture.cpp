/*
 * Builds a fresh window for each test, waits until it is shown and active, and compares its plot
 * with a picture painted directly from settings. A handler on the plot area counts paints and
 * keeps the settings of the last one, which tests read after changing a control.
 */
#include "window_fixture.h"

#include <QScreen>
#include <QTest>

#include "plot_geometry.h"
#include "scene.h"

namespace wavemix {

void ExpectSameSettings(const PlotSettings& got, const PlotSettings& want) {
    EXPECT_EQ(got.angle, want.angle) << "angle";
    EXPECT_EQ(got.termCount, want.termCount) << "term count";
    EXPECT_EQ(got.radius, want.radius) << "radius";
    EXPECT_EQ(got.functionType, want.functionType) << "function type";
    EXPECT_EQ(got.showCurve, want.showCurve) << "show curve";
}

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
    // Find only records a missing control, so every missing name is reported before this line
    // stops the test ahead of the first use of a null pointer.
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

// Members of a derived fixture are destroyed before window_, so the window is closed here, while a
// member such as a test's sound server still exists.
void WindowTest::TearDown() {
    window_.reset();
}

void WindowTest::ExpectPlotShows(const PlotSettings& settings) {
    const QImage shown = window_->screen()
                             ->grabWindow(window_->winId(), 0, 1, kPlotWidth, kPlotHeight)
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    // The loops below index by these sizes, so a grab of another size must end the comparison
    // here.
    ASSERT_EQ(shown.size(), QSize(kPlotWidth, kPlotHeight));
    const DrawingSurface want = PaintPicture(kPlotWidth, kPlotHeight, settings);
    int differing = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < kPlotHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
        for (int x = 0; x < kPlotWidth; ++x) {
            // The top byte is forced to 0xFF, so only the colours of the grab are compared; the
            // painter's words must carry 0xFF there.
            if ((row[x] | 0xFF000000u) == want.Pixels()[y * kPlotWidth + x]) continue;
            if (differing++ == 0) first = QPoint(x, y);
        }
    }
    EXPECT_EQ(differing, 0) << "pixels differing from PaintPicture, the first at (" << first.x()
                            << ", " << first.y() << ")";
}

}  // namespace wavemix
