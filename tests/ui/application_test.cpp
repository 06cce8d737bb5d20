// An exception that escapes an event handler is shown in the standard
// critical message box, and the event loop goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

namespace wavemix {
namespace {

// Records and closes every message box that opens while it exists.
class MessageBoxCloser {
  public:
    MessageBoxCloser() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            texts_.push_back(box->text().toStdString());
            icons_.push_back(box->icon());
            box->done(QMessageBox::Ok);
        });
        timer_.start();
    }
    const std::vector<std::string>& Texts() const { return texts_; }
    const std::vector<QMessageBox::Icon>& Icons() const { return icons_; }

  private:
    QTimer timer_;
    std::vector<std::string> texts_;
    std::vector<QMessageBox::Icon> icons_;
};

TEST(ApplicationTest, ErrorInAHandlerIsShownAndTheLoopGoesOn) {
    MessageBoxCloser closer;
    QEventLoop loop;
    bool laterEventRan = false;
    QTimer::singleShot(0, [] { throw std::runtime_error("Division durch Null"); });
    QTimer::singleShot(1, [] { throw 42; });
    QTimer::singleShot(20, [&] {
        laterEventRan = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);  // the test must not hang
    loop.exec();

    EXPECT_TRUE(laterEventRan) << "the event loop went on after the errors";
    // The second error comes while the first box is open, so its box closes first.
    EXPECT_THAT(closer.Texts(),
                testing::UnorderedElementsAre("Division durch Null", "Unbekannter Fehler"));
    EXPECT_THAT(closer.Icons(), testing::Each(QMessageBox::Critical));
}

TEST(ApplicationTest, ErrorInAClickHandlerLeavesTheButtonUsable) {
    MessageBoxCloser closer;
    QPushButton button(QStringLiteral("Simulation"));
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        if (++clicks == 1) throw std::runtime_error("Fehler beim ersten Klick");
    });
    button.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&button));
    // The message box runs its own loop inside the click and is closed there.
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(closer.Texts().size(), 1u);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(closer.Texts().size(), 1u);
    EXPECT_EQ(closer.Texts()[0], "Fehler beim ersten Klick");
}

}  // namespace
}  // namespace wavemix
