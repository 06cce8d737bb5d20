// The zoom's steps as the option writes them, the step that fits a screen,
// and the word said when the window does not fit.
#include "window_zoom.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "message_box_closer.h"
#include "screen_zoom.h"
#include "uwavemix.h"

namespace wavemix {
namespace {

TEST(WindowZoomTest, ReadsTheStepsAndAutoAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<Zoom> want;
    };
    const Case cases[] = {
        {"1", Zoom{4, false}},
        {"1.25", Zoom{5, false}},
        {"1.5", Zoom{6, false}},
        {"1.50", Zoom{6, false}},
        {"1.75", Zoom{7, false}},
        {"2", Zoom{8, false}},
        {"2.0", Zoom{8, false}},
        {"3.75", Zoom{15, false}},
        {"4", Zoom{16, false}},
        {"4.00", Zoom{16, false}},
        {"auto", Zoom{4, true}},
        // Between the steps, outside 1 to 4, or not written as a step.
        {"1.3", std::nullopt},
        {"1.125", std::nullopt},
        {"0.75", std::nullopt},
        {"0", std::nullopt},
        {"4.25", std::nullopt},
        {"5", std::nullopt},
        {"10", std::nullopt},
        {"1,5", std::nullopt},
        {"1.", std::nullopt},
        {".5", std::nullopt},
        {"+1.5", std::nullopt},
        {"-1", std::nullopt},
        {" 1.5", std::nullopt},
        {"1.5 ", std::nullopt},
        {"1e0", std::nullopt},
        {"", std::nullopt},
        {"Auto", std::nullopt},
        {"x", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseZoom(c.text), c.want);
    }
    // Every step reads back from the text that names it.
    for (int quarters = kZoomQuartersMinimum; quarters <= kZoomQuartersMaximum; ++quarters) {
        EXPECT_EQ(ParseZoom(ZoomText(quarters)), (Zoom{quarters, false})) << ZoomText(quarters);
    }
}

TEST(WindowZoomTest, AutoTakesTheLargestStepThatFits) {
    // The window's client area at zoom 1 is 1008 × 707; at a step each side
    // is rounded as Qt rounds it: 707 × 1.5 = 1060.5 to 1061, but
    // 707 × 1.75 = 1237.25 to 1237.
    const PixelSize window{1008, 707};
    struct Case {
        PixelSize available;
        std::optional<int> want;  // quarters
    };
    const Case cases[] = {
        {{1920, 1080}, 6},   // 1512 × 1061
        {{1920, 1060}, 5},   // 1.5 needs 1061 rows
        {{1920, 1040}, 5},   // 1260 × 884
        {{1600, 1200}, 6},   // 1.75 needs 1764 columns
        {{1920, 1237}, 7},   // 1764 × 1237
        {{2772, 1944}, 11},  // 2772 × 1944
        {{1280, 1024}, 5},   // 1260 × 884
        {{1366, 768}, 4},    // 1.25 needs 884 rows
        {{2560, 1600}, 9},   // 2268 × 1591
        {{3840, 2160}, 12},  // 3024 × 2121
        {{9999, 9999}, 16},  // no step beyond 4
        {{1008, 707}, 4},    // exactly the window
        {{1007, 707}, std::nullopt},
        {{1008, 706}, std::nullopt},
        {{800, 600}, std::nullopt},
        {{0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.available.width << "x" << c.available.height);
        EXPECT_EQ(FittingZoomQuarters(window, c.available), c.want);
    }
}

TEST(WindowZoomTest, AWindowLargerThanTheScreenSaysWhichStepFits) {
    // The German lines, as the program says them without a translation.
    struct Case {
        int quarters;
        QSize available;
        const char* want;
    };
    const Case cases[] = {
        {4, {1920, 1080}, ""},
        {6, {1920, 1080}, ""},
        {8,
         {1920, 1040},
         "das Fenster (2016 × 1414 Pixel) ist größer als der freie Bereich des Bildschirms "
         "(1920 × 1040); --zoom 1.25 passt"},
        {8,
         {1600, 1200},
         "das Fenster (2016 × 1414 Pixel) ist größer als der freie Bereich des Bildschirms "
         "(1600 × 1200); --zoom 1.5 passt"},
        {7,
         {1600, 1200},
         "das Fenster (1764 × 1237 Pixel) ist größer als der freie Bereich des Bildschirms "
         "(1600 × 1200); --zoom 1.5 passt"},
        {11,
         {1920, 1080},
         "das Fenster (2772 × 1944 Pixel) ist größer als der freie Bereich des Bildschirms "
         "(1920 × 1080); --zoom 1.5 passt"},
        {4,
         {800, 600},
         "das Fenster (1008 × 707 Pixel) ist größer als der freie Bereich des Bildschirms "
         "(800 × 600); keine Stufe von --zoom passt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quarters);
        EXPECT_EQ(ZoomMisfitMessage(Tphyf2::kClientSize, c.quarters, c.available).toStdString(),
                  c.want);
    }
}

// Started from a menu, nobody reads standard error: the window says it too,
// without keeping the window from going on.
TEST(WindowZoomTest, AMisfitIsSaidInAMessageBoxOverTheWindow) {
    QWidget window;
    window.show();
    MessageBoxCloser closer;
    ShowZoomMisfit(&window, {});
    ShowZoomMisfit(&window, ZoomMisfitMessage(Tphyf2::kClientSize, 8, {1920, 1040}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.Texts().empty(); }, 5000));
    QTest::qWait(100);
    EXPECT_EQ(closer.Texts(),
              std::vector<std::string>{
                  "Das Fenster (2016 × 1414 Pixel) ist größer als der freie Bereich des "
                  "Bildschirms (1920 × 1040); --zoom 1.25 passt."});
}

}  // namespace
}  // namespace wavemix
