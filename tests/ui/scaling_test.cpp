// The window is drawn in device pixels: the variables that a desktop sets for
// its display scaling change neither its size nor a single pixel of it.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace wavemix {
namespace {

// Runs window_grab in `environment` and returns the grab it saved as `file`.
QImage GrabWindow(const QString& file, const QProcessEnvironment& environment) {
    QProcess grab;
    grab.setProcessEnvironment(environment);
    grab.setProcessChannelMode(QProcess::ForwardedChannels);
    grab.start(QStringLiteral(WINDOW_GRAB_PATH), {file});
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

}  // namespace
}  // namespace wavemix
