/*
 * Drives a numeric field with keys, set values and mouse events, and checks its number, its beeps
 * and its change reports. Most tests share a fixture whose field is never shown; the last builds
 * real windows, because hiding, activation and mouse grabs need them. Steps of a held button run
 * on a FakeClock, installed before the press: Advance calls the pending wake-up directly, so no
 * test sits through a real repeat interval.
 */
#include "numeric_field.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <functional>
#include <memory>

#include "fake_clock.h"

namespace wavemix {
namespace {

// A field of the term count's range, with its beeps and changes counted.
class NumericFieldTest : public testing::Test {
  protected:
    void SetUp() override {
        // At 57 by 19 the step button is the square from x = 57 - 19 = 38 to the right edge; the
        // mouse positions below depend on this size.
        field_.resize(57, 19);
        field_.SetBeep([this] { ++beeps_; });
        QObject::connect(&field_, &NumericField::Changed, [this] { ++changes_; });
    }

    NumericField field_{2, 16, 9};
    int beeps_ = 0;
    int changes_ = 0;
};

TEST_F(NumericFieldTest, KeysOnlyStepOrBeep) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int wantValue;
        int wantBeeps;
    };
    const Case cases[] = {
        {"digit", Qt::Key_5, Qt::NoModifier, 9, 1},
        {"letter", Qt::Key_A, Qt::NoModifier, 9, 1},
        {"minus", Qt::Key_Minus, Qt::NoModifier, 9, 1},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, 9, 1},
        {"Delete", Qt::Key_Delete, Qt::NoModifier, 9, 0},
        {"paste", Qt::Key_V, Qt::ControlModifier, 9, 0},
        {"Up", Qt::Key_Up, Qt::NoModifier, 10, 0},
        {"Down", Qt::Key_Down, Qt::NoModifier, 8, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        field_.SetValue(9);
        // Cleared after SetValue, not before: when the Up row has left 10, going back to 9 is
        // itself a reported change and would be counted for the next key.
        beeps_ = changes_ = 0;
        QTest::keyClick(&field_, c.key, c.modifiers);
        EXPECT_EQ(field_.Value(), c.wantValue);
        EXPECT_EQ(beeps_, c.wantBeeps);
        EXPECT_EQ(changes_, c.wantValue != 9 ? 1 : 0);
    }
}

TEST_F(NumericFieldTest, ReportsAChangeExactlyWhenTheNumberShownChanges) {
    // value set -> number shown and whether a change is reported; the field
    // starts at 9 and each row continues from the one before.
    struct Case {
        double set;
        int want;
        bool wantChange;
    };
    // Halves go to the even neighbour, so 10.5 shows 10 but 11.5 shows 12. Values outside 2 to 16
    // are clamped first to last: 99 shows 16, and 17 right after it changes nothing, as 1 does
    // after -3 has shown 2.
    const Case cases[] = {
        {9, 9, false},  {9.4, 9, false}, {10.5, 10, true}, {11.5, 12, true},
        {99, 16, true}, {17, 16, false}, {-3, 2, true},    {1, 2, false},
    };
    for (const Case& c : cases) {
        // Outside the range 2 to 16, so it cannot pass for a number the field reported.
        int valueAtChange = -1;
        const auto connection = QObject::connect(&field_, &NumericField::Changed,
                                                 [&] { valueAtChange = field_.Value(); });
        changes_ = 0;
        field_.SetValue(c.set);
        // The lambda holds a reference to this row's valueAtChange, so the connection must not
        // outlive the row.
        QObject::disconnect(connection);
        EXPECT_EQ(field_.Value(), c.want) << "SetValue(" << c.set << ")";
        EXPECT_EQ(changes_, c.wantChange ? 1 : 0) << "changes for SetValue(" << c.set << ")";
        // The new number is in place when the change is reported.
        if (c.wantChange) {
            EXPECT_EQ(valueAtChange, c.want) << "SetValue(" << c.set << ")";
        }
    }
}

TEST_F(NumericFieldTest, TheDiagonalSplitsTheStepButton) {
    const QRect button = field_.StepButtonRect();
    ASSERT_EQ(button, QRect(38, 0, 19, 19));
    struct Case {
        QPoint pos;
        NumericField::Half want;
    };
    // With x counted from the button's left edge, x + y up to 18 is the upper half and 19 or more
    // the lower: (39, 17) gives 1 + 17 = 18, Up; (40, 17) gives 19, Down. The corner pixels (56,
    // 0) and (56, 1) differ in the same way, and x = 37 is just off the button.
    const Case cases[] = {
        {{38, 0}, NumericField::Half::Up},    {{56, 18}, NumericField::Half::Down},
        {{38, 17}, NumericField::Half::Up},   {{39, 17}, NumericField::Half::Up},
        {{40, 17}, NumericField::Half::Down}, {{55, 0}, NumericField::Half::Up},
        {{56, 0}, NumericField::Half::Up},    {{56, 1}, NumericField::Half::Down},
        {{37, 5}, NumericField::Half::None},  {{10, 10}, NumericField::Half::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(field_.HalfAt(c.pos), c.want)
            << "HalfAt(" << c.pos.x() << ", " << c.pos.y() << ")";
    }
}

TEST_F(NumericFieldTest, HeldButtonStepsOnlyWhilePointerStaysOnItsHalf) {
    auto clock = std::make_unique<FakeClock>();
    // Taken before the move, since the field owns the clock afterwards and the pointer here is
    // then null.
    FakeClock& time = *clock;
    field_.SetRepeatClock(std::move(clock));
    const QPoint up(40, 3);
    const QPoint down(54, 16);

    QTest::mousePress(&field_, Qt::LeftButton, Qt::NoModifier, down);
    EXPECT_EQ(field_.Value(), 8) << "press on the lower half";
    time.Advance(400);
    EXPECT_EQ(field_.Value(), 7) << "400 ms later";

    // Off its half the held button waits; back on it, it goes on at the next tick.
    QMouseEvent moveUp(QEvent::MouseMove, up, field_.mapToGlobal(up), Qt::NoButton, Qt::LeftButton,
                       Qt::NoModifier);
    // Delivered at once, so the field knows the new position before the clock moves. The event
    // names no button as its cause but the left one as still held.
    QCoreApplication::sendEvent(&field_, &moveUp);
    time.Advance(300);
    EXPECT_EQ(field_.Value(), 7) << "pointer on the other half";
    QMouseEvent moveBack(QEvent::MouseMove, down, field_.mapToGlobal(down), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&field_, &moveBack);
    // Now 800 ms after the press, one period after the last advance: a single step from 7 to 6,
    // with none made up for the time spent off the half.
    time.Advance(100);
    EXPECT_EQ(field_.Value(), 6) << "pointer back on its half";

    QTest::mouseRelease(&field_, Qt::LeftButton, Qt::NoModifier, down);
    time.Advance(1000);
    EXPECT_EQ(field_.Value(), 6) << "after release";
}

TEST_F(NumericFieldTest, PressOffTheButtonStepsNothing) {
    QTest::mousePress(&field_, Qt::LeftButton, Qt::NoModifier, QPoint(10, 9));
    QTest::mouseRelease(&field_, Qt::LeftButton, Qt::NoModifier, QPoint(10, 9));
    // This point lies on the upper half, where a left click would step to 10; the right button
    // must not.
    QTest::mouseClick(&field_, Qt::RightButton, Qt::NoModifier, QPoint(40, 3));
    EXPECT_EQ(field_.Value(), 9);
    EXPECT_EQ(changes_, 0);
}

// The release of a held stepping button can go elsewhere: the window is hidden
// or minimised, loses the focus or the pointer, or another widget takes the
// release. The steps must end then, at once or at the next tick, instead of
// running on to the limit.
TEST(NumericFieldLostReleaseTest, StepsEndWhenTheButtonIsNoLongerHeld) {
    struct Case {
        const char* name;
        std::function<void(QWidget& window, QWidget& other)> lose;
    };
    const Case cases[] = {
        {"window hidden", [](QWidget& window, QWidget&) { window.hide(); }},
        {"window minimised", [](QWidget& window, QWidget&) { window.showMinimized(); }},
        {"window deactivated",
         [](QWidget&, QWidget& other) {
             // Activation comes through the window system, so the row waits for it; otherwise the
             // clock could advance while the first window is still active.
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         }},
        {"pointer grabbed by another window", [](QWidget&, QWidget& other) { other.grabMouse(); }},
        {"release delivered to another window",
         [](QWidget&, QWidget& other) { QTest::mouseRelease(&other, Qt::LeftButton); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New widgets for each row, so that no held state of a field carries over. The window
        // deletes the field, its child.
        QWidget window;
        window.resize(100, 40);
        auto* field = new NumericField(2, 16, 9, &window);
        field->setGeometry(0, 0, 57, 19);
        auto clock = std::make_unique<FakeClock>();
        FakeClock& time = *clock;
        field->SetRepeatClock(std::move(clock));
        QWidget other;
        other.resize(40, 40);
        other.show();
        window.show();
        window.activateWindow();
        // The window must really be active first, or the row that deactivates it would have
        // nothing to take away.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

        QTest::mousePress(field, Qt::LeftButton, Qt::NoModifier, QPoint(54, 16));
        ASSERT_EQ(field->Value(), 8) << "the press steps once";
        c.lose(window, other);
        // Long enough to show a runaway: with repeats from 400 ms on every 100 ms, the field would
        // fall from 8 to its limit 2 by 900 ms.
        time.Advance(2000);
        EXPECT_EQ(field->Value(), 8) << "steps after the release was lost";

        // Undoes what the row left behind outside its own widgets, the grab and the pressed left
        // button, so that the next row's press starts afresh.
        other.releaseMouse();
        QTest::mouseRelease(&other, Qt::LeftButton);
    }
}

}  // namespace
}  // namespace wavemix
