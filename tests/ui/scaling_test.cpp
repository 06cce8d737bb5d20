// The window is drawn in device pixels: the variables that a desktop sets for
// its display scaling change neither its size nor a single pixel of it.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "cairo_device.h"
#include "plot_geometry.h"
#include "plot_settings.h"
#include "scaled_picture.h"
#include "scene.h"

namespace wavemix {
namespace {

// Where window_grab shows the window: on the platform that the environment
// names, or on an X server of its own whose screen holds a zoomed window.
// Qt 6.4's offscreen platform grabs a scaled window at its unscaled size, and
// a grab beyond the screen's edge is not the window's, so a zoomed window is
// grabbed from the large X server.
enum class GrabScreen { kEnvironment, kLargeXServer };

// Runs window_grab in `environment` with the start `options` and returns the
// grab it saved as `file`. On an X server of its own, its screen is
// `xScreen`; `errors`, when given, receives what the program wrote to
// standard error.
QImage GrabWindow(const QString& file, QProcessEnvironment environment,
                  const QStringList& options = {}, GrabScreen screen = GrabScreen::kEnvironment,
                  const QString& xScreen = QStringLiteral("2560x1600x24"),
                  QString* errors = nullptr) {
    QString program = QStringLiteral(WINDOW_GRAB_PATH);
    QStringList arguments = QStringList{file} + options;
    if (screen == GrabScreen::kLargeXServer) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The X11 platform's libdbus leaves a buffer at exit (sanitizer builds).
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           QStringLiteral("suppressions=" LSAN_SUPPRESSIONS));
        arguments = QStringList{QStringLiteral("--auto-servernum"),
                                QStringLiteral("--server-args=-screen 0 ") + xScreen, program} +
                    arguments;
        program = QStringLiteral(XVFB_RUN);
    }
    QProcess grab;
    grab.setProcessEnvironment(environment);
    grab.setProcessChannelMode(errors ? QProcess::ForwardedOutputChannel
                                      : QProcess::ForwardedChannels);
    grab.start(program, arguments);
    const bool finished = grab.waitForFinished(60'000);
    if (errors) *errors = QString::fromLocal8Bit(grab.readAllStandardError());
    if (!finished || grab.exitStatus() != QProcess::NormalExit || grab.exitCode() != 0) {
        ADD_FAILURE() << "window_grab failed for " << file.toStdString() << ": exit code "
                      << grab.exitCode();
        return {};
    }
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

TEST(ScalingTest, WindowLooksTheSameWhateverTheScalingVariablesSay) {
    // Desktops set the first two when their display scaling is on; the third
    // sets the font resolution, as the X resource Xft.dpi does.
    struct Case {
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"QT_SCALE_FACTOR", "2"},
        {"QT_SCREEN_SCALE_FACTORS", "2"},
        {"QT_FONT_DPI", "192"},
    };
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QImage want = GrabWindow(directory.filePath(QStringLiteral("unscaled.png")),
                                   QProcessEnvironment::systemEnvironment());
    ASSERT_EQ(want.size(), QSize(1008, 707));
    for (const Case& c : cases) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(c.name), QString::fromLatin1(c.value));
        const QImage got =
            GrabWindow(directory.filePath(QString::fromLatin1(c.name) + ".png"), environment);
        if (got.size() != want.size()) {
            ADD_FAILURE() << c.name << "=" << c.value << ": window " << got.width() << "x"
                          << got.height() << ", want 1008x707; the grabs are in "
                          << directory.path().toStdString();
            directory.setAutoRemove(false);
            continue;
        }
        int differing = 0;
        for (int y = 0; y < want.height(); ++y) {
            for (int x = 0; x < want.width(); ++x) differing += got.pixel(x, y) != want.pixel(x, y);
        }
        EXPECT_EQ(differing, 0)
            << c.name << "=" << c.value
            << ": pixels differing from the window without it; the grabs are in "
            << directory.path().toStdString();
        if (differing > 0) directory.setAutoRemove(false);
    }
}

TEST(ScalingTest, ZoomEnlargesTheWindowAndThePicturePixelForPixel) {
    // The desktop's factor is replaced by the zoom, not multiplied with it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("3"));
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString file = directory.filePath(QStringLiteral("zoom2.png"));
    const QImage got =
        GrabWindow(file, environment,
                   {QStringLiteral("--zoom"), QStringLiteral("2"), QStringLiteral("--terms"),
                    QStringLiteral("9"), QStringLiteral("--angle"), QStringLiteral("135")},
                   GrabScreen::kLargeXServer);
    ASSERT_EQ(got.size(), QSize(2016, 1414));
    // The plot area starts below the one-pixel strip, at y = 1 before the zoom.
    PlotSettings settings;
    settings.termCount = 9;
    settings.angle = 135;
    const DrawingSurface want = PaintPicture(kPlotWidth, kPlotHeight, settings);
    int differing = 0;
    for (int y = 0; y < 2 * kPlotHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(got.constScanLine(2 + y));
        for (int x = 0; x < 2 * kPlotWidth; ++x) {
            differing += (row[x] | 0xFF000000u) != want.Pixels()[(y / 2) * kPlotWidth + x / 2];
        }
    }
    EXPECT_EQ(differing, 0) << "pixels of the plot area that are not the picture's pixel "
                               "enlarged; the grab is "
                            << file.toStdString();
    if (differing > 0) directory.setAutoRemove(false);
}

// The lines of the X server's warnings aside, what the program said.
QStringList ProgramLines(const QString& errors) {
    QStringList lines;
    for (const QString& line : errors.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("wavemix:"))) lines.append(line);
    }
    return lines;
}

TEST(ScalingTest, ZoomInQuarterStepsDrawsThePictureAtThatScale) {
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    const QString file = directory.filePath(QStringLiteral("zoom1.5.png"));
    QString errors;
    const QImage got =
        GrabWindow(file, QProcessEnvironment::systemEnvironment(),
                   {QStringLiteral("--zoom"), QStringLiteral("1.5"), QStringLiteral("--terms"),
                    QStringLiteral("9"), QStringLiteral("--angle"), QStringLiteral("135")},
                   GrabScreen::kLargeXServer, QStringLiteral("2560x1600x24"), &errors);
    ASSERT_EQ(got.size(), QSize(1512, 1061));
    EXPECT_TRUE(ProgramLines(errors).isEmpty()) << errors.toStdString();
    // The vector device's picture at 1.5, pixel for pixel, where the plot
    // area starts: below the strip of 1.5 pixels, rounded to 2.
    PlotSettings settings;
    settings.termCount = 9;
    settings.angle = 135;
    CairoFonts fonts;
    const QImage want = ScaledPicture(settings, QSize(kPlotWidth, kPlotHeight), 1.5, fonts)
                            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(want.size(), QSize(1512, 846));
    int differing = 0;
    for (int y = 0; y < want.height(); ++y) {
        const auto* gotRow = reinterpret_cast<const std::uint32_t*>(got.constScanLine(2 + y));
        const auto* wantRow = reinterpret_cast<const std::uint32_t*>(want.constScanLine(y));
        for (int x = 0; x < want.width(); ++x) differing += (gotRow[x] | 0xFF000000u) != wantRow[x];
    }
    EXPECT_EQ(differing, 0) << "pixels of the plot area that are not the vector picture's; "
                               "the grab is "
                            << file.toStdString();
    // Even lines: every tick of the degree scale, one pixel wide at zoom 1,
    // carries the same ink across the row just below the x axis. Pixels
    // enlarged by 1.5 would make them one and two pixels wide in turn.
    const PlotGeometry geometry = ComputePlotGeometry(kPlotWidth, kPlotHeight, settings.radius);
    const int row = 2 + static_cast<int>((geometry.cy + 2) * 1.5);
    QList<int> inks;
    int ink = 0;
    // The tick at 720° lies under the arrow's head, which ends the row.
    const int end = static_cast<int>((geometry.lastColumn - 20) * 1.5);
    for (int x = static_cast<int>((geometry.x0 + 10) * 1.5); x < end; ++x) {
        const int dark = 255 - qGreen(got.pixel(x, row));
        if (dark > 0) {
            ink += dark;
        } else if (ink > 0) {
            inks.append(std::exchange(ink, 0));
        }
    }
    ASSERT_EQ(inks.size(), 7) << "ticks at 90° to 630° found on row " << row;
    for (int tick : inks) EXPECT_NEAR(tick, inks.front(), inks.front() / 10) << "ink of each tick";
    if (differing > 0) directory.setAutoRemove(false);
}

TEST(ScalingTest, AutoZoomFitsTheScreenAndALargerWindowSaysWhichFits) {
    struct Case {
        const char* screen;
        QStringList options;
        QSize window;
        QStringList said;
    };
    const Case cases[] = {
        {"1920x1080x24", {QStringLiteral("--zoom"), QStringLiteral("auto")}, {1512, 1061}, {}},
        {"1600x1000x24", {QStringLiteral("--zoom"), QStringLiteral("auto")}, {1260, 884}, {}},
        // Not even zoom 1 fits: it opens at 1 and says so once.
        {"800x600x24",
         {QStringLiteral("--zoom"), QStringLiteral("auto")},
         {1008, 707},
         {QStringLiteral("wavemix: das Fenster (1008 × 707 Pixel) ist größer als der freie Bereich "
                         "des Bildschirms (800 × 600); keine Stufe von --zoom passt")}},
        {"800x600x24",
         {},
         {1008, 707},
         {QStringLiteral("wavemix: das Fenster (1008 × 707 Pixel) ist größer als der freie Bereich "
                         "des Bildschirms (800 × 600); keine Stufe von --zoom passt")}},
        {"1920x1080x24",
         {QStringLiteral("--zoom"), QStringLiteral("2")},
         {2016, 1414},
         {QStringLiteral(
             "wavemix: das Fenster (2016 × 1414 Pixel) ist größer als der freie Bereich "
             "des Bildschirms (1920 × 1080); --zoom 1.5 passt")}},
    };
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen << " " << c.options.join(' ').toStdString());
        QString errors;
        const QImage got =
            GrabWindow(directory.filePath(QStringLiteral("auto.png")),
                       QProcessEnvironment::systemEnvironment(), c.options,
                       GrabScreen::kLargeXServer, QString::fromLatin1(c.screen), &errors);
        EXPECT_EQ(got.size(), c.window);
        EXPECT_EQ(ProgramLines(errors), c.said) << errors.toStdString();
    }
}

// The screen is read by a first application object before the program's own
// starts; what Qt says as its platform starts is still said once, and all of
// it when the platform cannot start at all.
TEST(ScalingTest, WhatQtSaysAtTheStartIsSaidOnce) {
    const auto linesWith = [](const QString& errors, QLatin1String word) {
        return errors.split(u'\n').filter(word).size();
    };
    QTemporaryDir directory;
    ASSERT_TRUE(directory.isValid());
    // Without its runtime directory Qt warns as the platform starts.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QString errors;
    GrabWindow(directory.filePath(QStringLiteral("started.png")), environment, {},
               GrabScreen::kEnvironment, QStringLiteral("2560x1600x24"), &errors);
    EXPECT_EQ(linesWith(errors, QLatin1String("XDG_RUNTIME_DIR")), 1) << errors.toStdString();

    // A platform that does not exist ends the program in the first object:
    // the warning that names it comes before Qt's last word.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonexistent"));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(WAVEMIX_PATH), {});
    ASSERT_TRUE(program.waitForFinished(30'000));
    EXPECT_EQ(program.exitStatus(), QProcess::CrashExit);
    errors = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(linesWith(errors, QLatin1String("\"nonexistent\"")), 1) << errors.toStdString();
    EXPECT_EQ(linesWith(errors, QLatin1String("no Qt platform plugin")), 1) << errors.toStdString();
}

}  // namespace
}  // namespace wavemix
