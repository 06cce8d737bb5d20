// X11 task bars tie a window to its launcher, and so to its icon, by the
// window's class: it must be the desktop file's id, which the desktop file
// names as StartupWMClass.
#include <xcb/xcb.h>

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "window_fixture.h"

namespace wavemix {
namespace {

QString DesktopFileId() {
    return QFileInfo(QStringLiteral(WAVEMIX_DESKTOP_FILE)).completeBaseName();
}

TEST(ApplicationTest, DesktopFileNamesTheWindowClass) {
    QFile desktopFile(QStringLiteral(WAVEMIX_DESKTOP_FILE));
    ASSERT_TRUE(desktopFile.open(QIODevice::ReadOnly | QIODevice::Text)) << WAVEMIX_DESKTOP_FILE;
    const QStringList lines = QString::fromUtf8(desktopFile.readAll()).split(u'\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("StartupWMClass=") + DesktopFileId()))
        << lines.join(u'\n').toStdString();
}

// WM_CLASS holds two strings, each ended by a zero byte: the instance's name
// and the class.
TEST_F(WindowTest, ClassIsTheDesktopId) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "the class is an X11 property; see the test ui_test_on_x11";
    }
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_NE(x11, nullptr);
    xcb_connection_t* connection = x11->connection();
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> property(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, static_cast<xcb_window_t>(window_->winId()),
                             XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 1024),
            nullptr),
        &std::free);
    ASSERT_TRUE(property && property->format == 8) << "no WM_CLASS";
    const QByteArray value(static_cast<const char*>(xcb_get_property_value(property.get())),
                           xcb_get_property_value_length(property.get()));
    const QList<QByteArray> names = value.split('\0');
    ASSERT_GE(names.size(), 2) << value.toStdString();
    EXPECT_EQ(QString::fromLatin1(names[1]), DesktopFileId());
}

}  // namespace
}  // namespace wavemix
