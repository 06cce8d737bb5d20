// Whether the program may create its application: the X11 platform needs an
// X server at DISPLAY, other platforms are Qt's affair.
#include "display_check.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <optional>

namespace wavemix {
namespace {

// Sets or removes an environment variable for one scope.
class ScopedVariable {
  public:
    ScopedVariable(const char* name, std::optional<QByteArray> value) : name_(name) {
        if (qEnvironmentVariableIsSet(name)) saved_ = qgetenv(name);
        if (value) {
            qputenv(name, *value);
        } else {
            qunsetenv(name);
        }
    }
    ~ScopedVariable() {
        if (saved_) {
            qputenv(name_, *saved_);
        } else {
            qunsetenv(name_);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<QByteArray> saved_;
};

TEST(DisplayCheckTest, OnlyAnUnreachableXServerStopsTheStart) {
    struct Case {
        std::optional<QByteArray> platform, display, session;
        bool want;
    };
    // Display :4095 has no server on any ordinary machine.
    const Case cases[] = {
        {"offscreen", std::nullopt, std::nullopt, true},
        {"offscreen:configfile=screen.json", std::nullopt, std::nullopt, true},
        {"wayland", std::nullopt, std::nullopt, true},
        {"xcb;offscreen", std::nullopt, std::nullopt, true},
        {"xcb", std::nullopt, std::nullopt, false},
        {"xcb", ":4095", std::nullopt, false},
        {"xcb", "", std::nullopt, false},
        {std::nullopt, std::nullopt, std::nullopt, false},
        {std::nullopt, std::nullopt, "x11", false},
        {std::nullopt, std::nullopt, "wayland", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "QT_QPA_PLATFORM=" << c.platform.value_or("(unset)").constData()
                     << " DISPLAY=" << c.display.value_or("(unset)").constData()
                     << " XDG_SESSION_TYPE=" << c.session.value_or("(unset)").constData());
        const ScopedVariable platform("QT_QPA_PLATFORM", c.platform);
        const ScopedVariable display("DISPLAY", c.display);
        const ScopedVariable session("XDG_SESSION_TYPE", c.session);
        EXPECT_EQ(DisplayReachable(), c.want);
    }
}

// Run under the virtual X server: its DISPLAY answers.
TEST(DisplayCheckTest, RunningXServerIsReachable) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs an X server; see the test ui_test_on_x11";
    }
    const ScopedVariable platform("QT_QPA_PLATFORM", "xcb");
    EXPECT_TRUE(DisplayReachable());
}

}  // namespace
}  // namespace wavemix
