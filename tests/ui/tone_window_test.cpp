// The menu's tone, played through a real sound server that the test starts,
// and its answer where there is none.
#include <gtest/gtest.h>

#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "message_box_closer.h"
#include "sound_server.h"
#include "window_fixture.h"

namespace wavemix {
namespace {

// What the window says when the tone stops on its own.
const std::string kStopped = "Die Wiedergabe des Tons ist abgebrochen.";

QAction* ToneAction(QWidget& window) {
    for (QAction* action : window.actions()) {
        if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_T)) return action;
    }
    return nullptr;
}

// The strongest partial of a recording, which the tone of the window's series
// has at its pitch, 220 Hz.
int Fundamental(const std::vector<std::int16_t>& samples) {
    return StrongestFrequency(samples, 100, 400);
}

double Rms(const std::vector<std::int16_t>& samples) {
    double squares = 0;
    for (const std::int16_t s : samples) squares += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(squares / samples.size());
}

// The server must run before the window first asks for sound devices.
class ToneWindowTest : public WindowTest {
  protected:
    void SetUp() override {
        if (!server_.Problem().isEmpty()) GTEST_SKIP() << server_.Problem().toStdString();
        WindowTest::SetUp();
    }
    // Lets the window's event loop feed the sink while `seconds` are recorded.
    std::vector<std::int16_t> Record(double seconds) {
        QTest::qWait(300);  // the new sound reaches the sink
        return server_.Record(seconds);
    }
    SoundServer server_;
};

TEST_F(ToneWindowTest, PlaysThePartialSumAndFollowsTheTerms) {
    QAction* tone = ToneAction(*window_);
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->text(), "Ton abspielen");
    ASSERT_TRUE(tone->isCheckable());
    QTest::keyClick(window_.get(), Qt::Key_T, Qt::ControlModifier);
    ASSERT_TRUE(tone->isChecked());

    // The start series, sin x + 1/2 sin 2x, has no 16th harmonic; with 16
    // terms it has one of amplitude 1/16 (-24 dB). The bounds leave room for
    // a dropout of a busy test machine, whose click spreads over the spectrum
    // and whose jump in phase can move a one-second peak to the next hertz.
    const std::vector<std::int16_t> two = Record(1.0);
    EXPECT_NEAR(StrongestFrequency(two, 100, 400), 220, 1);
    EXPECT_LT(LevelAgainst(two, 16 * 220, 220), -45);

    Rx3->SetValue(16);
    const std::vector<std::int16_t> sixteen = Record(1.0);
    EXPECT_NEAR(StrongestFrequency(sixteen, 100, 400), 220, 1);
    EXPECT_NEAR(LevelAgainst(sixteen, 16 * 220, 220), 20 * std::log10(1.0 / 16), 6);

    window_->close();
    EXPECT_LT(Rms(Record(0.3)), 1) << "the tone outlived its window";
}

TEST_F(ToneWindowTest, QuickTogglesEndInTheStateOfTheLastPress) {
    MessageBoxCloser closer;
    QAction* tone = ToneAction(*window_);
    ASSERT_NE(tone, nullptr);
    // An odd count of presses, 10 ms apart: starts and stops overtake one
    // another in the stream's thread, and the last one must win.
    for (int press = 0; press < 199; ++press) {
        QTest::keyClick(window_.get(), Qt::Key_T, Qt::ControlModifier);
        QTest::qWait(10);
    }
    ASSERT_TRUE(tone->isChecked());
    EXPECT_NEAR(Fundamental(Record(1.0)), 220, 1);
    QTest::keyClick(window_.get(), Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(tone->isChecked());
    EXPECT_LT(Rms(Record(0.3)), 1) << "the tone went on after the last press stopped it";
    EXPECT_TRUE(closer.Texts().empty());
}

TEST_F(ToneWindowTest, ServerThatDiesEndsTheToneWithOneMessageAndARestartPlaysAgain) {
    MessageBoxCloser closer;
    QAction* tone = ToneAction(*window_);
    ASSERT_NE(tone, nullptr);
    tone->trigger();
    EXPECT_NEAR(Fundamental(Record(0.5)), 220, 1);

    server_.Kill();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.Texts().empty(); }, 10'000));
    QTest::qWait(300);  // a second message would come now
    EXPECT_EQ(closer.Texts(), std::vector<std::string>{kStopped});
    EXPECT_FALSE(tone->isChecked());

    server_.Restart();
    ASSERT_TRUE(server_.Problem().isEmpty()) << server_.Problem().toStdString();
    tone->trigger();
    ASSERT_TRUE(tone->isChecked());
    EXPECT_NEAR(Fundamental(Record(0.5)), 220, 1);
    EXPECT_EQ(closer.Texts().size(), 1u);
}

TEST_F(ToneWindowTest, ServerThatStopsAnsweringLeavesTheWindowAnsweringAndPlaysOnceItDoes) {
    MessageBoxCloser closer;
    QAction* tone = ToneAction(*window_);
    ASSERT_NE(tone, nullptr);
    server_.Pause();
    tone->trigger();
    // The window goes on painting while the stream waits for the server.
    Rx2->SetValue(45);
    EXPECT_EQ(TakePaints(), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.Texts().empty(); }, 10'000));
    EXPECT_EQ(closer.Texts(), std::vector<std::string>{kStopped});
    EXPECT_FALSE(tone->isChecked());
    // Asked again while the server still sleeps, the tone gives up again, once
    // the server has had its time to answer.
    tone->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closer.Texts().size() == 2; }, 10'000));

    server_.Resume();
    tone->trigger();
    ASSERT_TRUE(tone->isChecked());
    EXPECT_NEAR(Fundamental(Record(0.5)), 220, 1);
    EXPECT_EQ(closer.Texts().size(), 2u);
}

TEST_F(WindowTest, ToneWithoutASoundServerSaysWhyAndTheWindowGoesOn) {
    QTemporaryDir nowhere;
    qputenv("PULSE_SERVER", ("unix:" + nowhere.filePath(QStringLiteral("none"))).toLocal8Bit());
    MessageBoxCloser closer;
    QAction* tone = ToneAction(*window_);
    ASSERT_NE(tone, nullptr);
    tone->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.Texts().empty(); }, 10'000));
    EXPECT_FALSE(tone->isChecked());
    EXPECT_EQ(closer.Texts().size(), 1u);

    Rx2->SetValue(45);
    EXPECT_EQ(TakePaints(), 1);
    ExpectPlotShows(window_->ReadPlotSettings());
}

}  // namespace
}  // namespace wavemix
