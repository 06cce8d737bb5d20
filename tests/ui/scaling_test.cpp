// The window is drawn in device pixels: the variables that a desktop sets for
// its display scaling change neither its size nor a single pixel of it.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "plot_geometry.h"
#include "plot_settings.h"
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
// grab it saved as `file`.
QImage GrabWindow(const QString& file, QProcessEnvironment environment,
                  const QStringList& options = {}, GrabScreen screen = GrabScreen::kEnvironment) {
    QString program = QStringLiteral(WINDOW_GRAB_PATH);
    QStringList arguments = QStringList{file} + options;
    if (screen == GrabScreen::kLargeXServer) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        // The X11 platform's libdbus leaves a buffer at exit (sanitizer builds).
        environment.insert(QStringLiteral("LSAN_OPTIONS"),
                           QStringLiteral("suppressions=" LSAN_SUPPRESSIONS));
        arguments = QStringList{QStringLiteral("--auto-servernum"),
                                QStringLiteral("--server-args=-screen 0 2560x1600x24"), program} +
                    arguments;
        program = QStringLiteral(XVFB_RUN);
    }
    QProcess grab;
    grab.setProcessEnvironment(environment);
    grab.setProcessChannelMode(QProcess::ForwardedChannels);
    grab.start(program, arguments);
    if (!grab.waitForFinished(60'000) || grab.exitStatus() != QProcess::NormalExit ||
        grab.exitCode() != 0) {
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

}  // namespace
}  // namespace wavemix
