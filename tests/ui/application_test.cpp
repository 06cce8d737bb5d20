// An exception that escapes an event handler is shown in the standard
// critical message box, and the event loop goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "message_box_closer.h"
#include "wavemix_application.h"

namespace wavemix {
namespace {

// Desktops match the running window to its launcher, and so to its icon, by
// this name: it must be that of the desktop file the build installs.
TEST(ApplicationTest, NamesTheInstalledDesktopFile) {
    const QFileInfo desktopFile(QStringLiteral(WAVEMIX_DESKTOP_FILE));
    ASSERT_TRUE(desktopFile.exists()) << WAVEMIX_DESKTOP_FILE;
    EXPECT_EQ(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"),
              desktopFile.fileName());
}

TEST(ApplicationTest, ErrorOutsideTheHandlersIsShownByTheApplication) {
    MessageBoxCloser closer;
    bool laterEventRan = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("Division durch Null"); });
    QTimer::singleShot(1, [] { throw 42; });
    QTimer::singleShot(2, [&] { laterEventRan = true; });
    // Both boxes must have come and gone before the test ends: a box that
    // opened later would wait for a user.
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.Texts().size() == 2; }, 10'000));
    EXPECT_TRUE(laterEventRan) << "the event loop went on after the errors";
    // Either error may come while the other's box is open.
    EXPECT_THAT(closer.Texts(),
                testing::UnorderedElementsAre("Division durch Null", "Unbekannter Fehler"));
    EXPECT_THAT(closer.Icons(), testing::Each(QMessageBox::Critical));
}

TEST(ApplicationTest, ErrorInAHandlerIsShownAfterItsEventAndTheButtonStaysUsable) {
    MessageBoxCloser closer;
    QPushButton button(QStringLiteral("Simulation"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        RunHandler([&] {
            if (++clicks == 1) throw std::runtime_error("Fehler beim ersten Klick");
        });
    });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));

    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_TRUE(closer.Texts().empty()) << "no box inside the click's own event";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.Texts().empty(); }, 10'000));
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_THAT(closer.Texts(), testing::ElementsAre("Fehler beim ersten Klick"));
}

}  // namespace
}  // namespace wavemix
