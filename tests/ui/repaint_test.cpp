// What repaints the plot area, and the animation.
#include <gmock/gmock.h>

#include <QTest>
#include <functional>
#include <stdexcept>

#include "fake_clock.h"
#include "message_box_closer.h"
#include "window_fixture.h"

namespace wavemix {
namespace {

// The rows mix changes that must paint with inputs that must not: a step against a limit, a value
// set again, a typed digit. They depend on their order, because "Rx3 Up at 16" only tests the
// limit after the row before has gone from 15 to 16.
TEST_F(WindowTest, EachChangeRepaintsOnceBeforeItsEventEnds) {
    // Each row continues from the state the one before left.
    struct Case {
        const char* action;
        std::function<void()> act;
        int wantPaints;
    };
    const Case cases[] = {
        {"Rx3 set to 15", [&] { Rx3->SetValue(15); }, 1},
        {"Rx3 Up from 15", [&] { QTest::keyClick(Rx3, Qt::Key_Up); }, 1},
        {"Rx3 Up at 16", [&] { QTest::keyClick(Rx3, Qt::Key_Up); }, 0},
        {"Rx4 set to 40", [&] { Rx4->SetValue(40); }, 1},
        {"Rx4 Down at 40", [&] { QTest::keyClick(Rx4, Qt::Key_Down); }, 0},
        {"Rx2 Down at 0", [&] { QTest::keyClick(Rx2, Qt::Key_Down); }, 0},
        {"Rx2 Up", [&] { QTest::keyClick(Rx2, Qt::Key_Up); }, 1},
        {"Rx2 set to the number shown", [&] { Rx2->SetValue(1); }, 0},
        {"digit typed into Rx2", [&] { QTest::keyClick(Rx2, Qt::Key_7); }, 0},
        {"RG2 item 5 clicked", [&] { QTest::mouseClick(RG2->Item(5), Qt::LeftButton); }, 1},
        {"RG2 item 5 clicked again", [&] { QTest::mouseClick(RG2->Item(5), Qt::LeftButton); }, 0},
        {"RG2 Up key",
         [&] {
             RG2->Item(5)->setFocus();
             QTest::keyClick(RG2->Item(5), Qt::Key_Up);
         },
         1},
        {"CB1 clicked", [&] { QTest::mouseClick(CB1, Qt::LeftButton); }, 1},
        {"CB1 clicked again", [&] { QTest::mouseClick(CB1, Qt::LeftButton); }, 1},
        {"CB1 Space", [&] { QTest::keyClick(CB1, Qt::Key_Space); }, 1},
        {"tick", [&] { window_->Timer1Timer(Timer1); }, 1},
    };
    // Rx2 gets a beep that does nothing, ahead of the rows that press Down at 0 and type a digit
    // into it.
    Rx2->SetBeep([] {});
    // Taking the count also resets it, so paints from before the table are not charged to the
    // first row.
    TakePaints();
    for (const Case& c : cases) {
        c.act();
        // No event loop has run since the action, so a repaint merely queued for later would count
        // as 0 here.
        EXPECT_EQ(TakePaints(), c.wantPaints) << c.action;
        // The paint saw what the controls hold now.
        if (c.wantPaints > 0) {
            // Rows that want no paint are left out because lastPainted_ would still describe an
            // earlier one.
            const PlotSettings now = window_->ReadPlotSettings();
            EXPECT_EQ(lastPainted_.angle, now.angle) << c.action;
            EXPECT_EQ(lastPainted_.termCount, now.termCount) << c.action;
            EXPECT_EQ(lastPainted_.radius, now.radius) << c.action;
            EXPECT_EQ(lastPainted_.functionType, now.functionType) << c.action;
            EXPECT_EQ(lastPainted_.showCurve, now.showCurve) << c.action;
        }
    }
    // The rows add up to this state: the angle goes 0, 1 by the Up key and 2 by the tick, so the
    // typed 7 never became a value. RG2 goes to 5 and back to 4, and three toggles of CB1 from off
    // leave it on.
    const PlotSettings end = window_->ReadPlotSettings();
    EXPECT_EQ(end.angle, 2.0);
    EXPECT_EQ(end.termCount, 16);
    EXPECT_EQ(end.radius, 40);
    EXPECT_EQ(end.functionType, 4);
    EXPECT_TRUE(end.showCurve);
    // Nothing was left over for later.
    QCoreApplication::processEvents();
    EXPECT_EQ(TakePaints(), 0);
}

TEST_F(WindowTest, ClickAnywhereInAControlsRectangleChangesTheSettingAndRepaintsOnce) {
    // Points of the control panel beyond the indicators and texts: the right
    // end of CB1 (x 192 to 320), the right end of item 1's slot in the left
    // column (x 351 to 661) and the bottom right corner of item 10's slot in
    // the right column (x 662 to 972, y 93 to 108). Each row continues from
    // the state the one before left.
    struct Case {
        const char* where;
        QPoint point;
        QWidget* want;
        bool wantShowCurve;
        int wantFunctionType;
    };
    // The first row leaves RG2 alone, so it expects the initial type 2; the later rows keep the
    // curve that the first one switched on.
    const Case cases[] = {
        {"right end of CB1", {320, 23}, CB1, true, 2},
        {"right end of item 1's slot", {661, 52}, RG2->Item(1), true, 1},
        {"bottom right corner of item 10's slot", {972, 108}, RG2->Item(10), true, 10},
    };
    QWidget* P18 = Find<QWidget>("P18");
    ASSERT_NE(P18, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        QWidget* target = P18->childAt(c.point);
        // Stopping here on a mismatch also keeps a null result of childAt from being used below.
        ASSERT_EQ(target, c.want) << "the control at (" << c.point.x() << ", " << c.point.y()
                                  << ")";
        // The click needs the control's own coordinates: with CB1 starting at x 192, the panel's x
        // 320 becomes 128.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(P18, c.point));
        EXPECT_EQ(TakePaints(), 1);
        EXPECT_EQ(lastPainted_.showCurve, c.wantShowCurve);
        EXPECT_EQ(lastPainted_.functionType, c.wantFunctionType);
    }
}

TEST_F(WindowTest, HoldingUpOnTermCountRepeatsAfter400ThenEvery100Ms) {
    auto clock = std::make_unique<FakeClock>();
    // The reference is taken before the move, since the field owns the clock afterwards while the
    // test still has to advance it.
    FakeClock& time = *clock;
    Rx3->SetRepeatClock(std::move(clock));
    std::vector<double> shown;
    QObject::connect(Rx3, &NumericField::Changed, [&] { shown.push_back(Rx3->Value()); });
    const QPoint upperLeft = Rx3->StepButtonRect().topLeft() + QPoint(3, 3);

    QTest::mousePress(Rx3, Qt::LeftButton, Qt::NoModifier, upperLeft);
    EXPECT_EQ(shown, std::vector<double>{3}) << "at once";
    EXPECT_EQ(QApplication::focusWidget(), Rx3) << "a press gives the field the focus";
    time.Advance(399);
    EXPECT_EQ(shown.size(), 1u) << "before 400 ms";
    time.Advance(1);
    EXPECT_EQ(shown.back(), 4) << "at 400 ms";
    // Time is advanced in 99 + 1 ms so that a step that comes early fails as well as one that
    // comes late. The value is 4 at 400 ms, 5 at 500 ms and 16 at 1600 ms.
    for (int want = 5; want <= 16; ++want) {
        time.Advance(99);
        EXPECT_EQ(shown.back(), want - 1) << "99 ms after the step to " << want - 1;
        time.Advance(1);
        EXPECT_EQ(shown.back(), want) << "100 ms after the step to " << want - 1;
    }
    // The button stays down for ten more repeat periods at the limit, which must add neither a
    // change nor a paint.
    time.Advance(1000);
    QTest::mouseRelease(Rx3, Qt::LeftButton, Qt::NoModifier, upperLeft);
    // One change, and one repaint, for each of 3..16; none at 16.
    EXPECT_EQ(shown.size(), 14u);
    EXPECT_EQ(TakePaints(), 14);
    EXPECT_EQ(Rx3->Value(), 16);
}

// 720 is itself shown before the wrap, so the tick from 720 gives 0 and not 1. The handler is
// called directly, which makes the number of ticks exact.
TEST_F(WindowTest, TicksAdvanceTheAngleAndWrapAfter720) {
    struct Case {
        double start;
        std::vector<double> want;
    };
    const Case cases[] = {
        {718, {719, 720, 0, 1}},
        {720, {0}},
        {0, {1, 2}},
    };
    for (const Case& c : cases) {
        Rx2->SetValue(c.start);
        // Setting the start value may paint by itself, as going from 1 to 720 does, and that paint
        // must not count for the first tick.
        TakePaints();
        for (const double want : c.want) {
            window_->Timer1Timer(Timer1);
            EXPECT_EQ(Rx2->Value(), want) << "tick to " << want << " from " << c.start;
            EXPECT_EQ(TakePaints(), 1) << "tick to " << want << " from " << c.start;
        }
    }
}

// The command line's --simulate: started once, it runs; asked again, it does
// not stop as a second click would.
TEST_F(WindowTest, StartSimulationStartsTheTicksOnce) {
    for (int call = 1; call <= 2; ++call) {
        window_->StartSimulation();
        EXPECT_TRUE(Timer1->isActive()) << "call " << call;
        EXPECT_EQ(D10->text(), QStringLiteral("Abbruch")) << "call " << call;
    }
    // One click has to be enough to stop, which shows that the button treats a run begun by
    // StartSimulation like one begun by a click.
    QTest::mouseClick(D10, Qt::LeftButton);
    EXPECT_FALSE(Timer1->isActive()) << "the button still stops it";
}

TEST_F(WindowTest, SimulationButtonStartsAndStopsTheTicks) {
    // Three ticks reach 703. The comparisons with >= further down need an angle that has not
    // wrapped, and from 700 the wrap to 0 comes with the 21st tick.
    Rx2->SetValue(700);
    QTest::mouseClick(D10, Qt::LeftButton);
    EXPECT_EQ(D10->text(), QStringLiteral("Abbruch"));
    EXPECT_TRUE(Timer1->isActive());
    EXPECT_EQ(Timer1->interval(), 5);
    // Real 5 ms ticks from the event loop, each one degree.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Rx2->Value() >= 703; }, 5000));

    QTest::mouseClick(D10, Qt::LeftButton);
    EXPECT_EQ(D10->text(), QStringLiteral("Simulation"));
    EXPECT_FALSE(Timer1->isActive());
    // The angle is read and not assumed to be 703, because more ticks may have come before the
    // wait noticed. The 30 ms after it would hold about six ticks if the timer still ran.
    const double stoppedAt = Rx2->Value();
    QTest::qWait(30);
    EXPECT_EQ(Rx2->Value(), stoppedAt) << "the angle stays where it was stopped";
    // The pointers have turned with the angle.
    PlotSettings turned;
    // Only the angle is set, as this test has left the other controls at their initial values.
    turned.angle = stoppedAt;
    ExpectPlotShows(turned);

    // Starting again goes on from there; a step by hand meanwhile is taken up.
    QTest::keyClick(D10, Qt::Key_Return);
    EXPECT_EQ(D10->text(), QStringLiteral("Abbruch"));
    window_->Timer1Timer(Timer1);
    // A lower bound and not an exact value, because the real timer is running beside the tick made
    // by hand.
    EXPECT_GE(Rx2->Value(), stoppedAt + 1);
    QTest::keyClick(Rx2, Qt::Key_Down);
    const double stepped = Rx2->Value();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Rx2->Value() != stepped; }, 5000));
    EXPECT_GE(Rx2->Value(), stepped + 1);
    window_->D10C(D10);
    EXPECT_EQ(D10->text(), QStringLiteral("Simulation"));
}

// A slot that throws during the paint must not escape through the key press, and its text has to
// reach a message box. Rx3 keeps the step, so it stands at 3 when the second press makes it 4.
TEST_F(WindowTest, ErrorWhilePaintingIsShownAndTheNextChangeRepaints) {
    MessageBoxCloser closer;
    const auto failing =
        QObject::connect(PB3, &PlotArea::Paint, [] { throw std::runtime_error("Zeichenfehler"); });
    QTest::keyClick(Rx3, Qt::Key_Up);
    // This has to come before the event loop runs below: another paint with the slot still
    // connected would throw again and could add a second message.
    QObject::disconnect(failing);
    EXPECT_EQ(TakePaints(), 1);
    // The wait runs the event loop, which lets the box open and the closer record its text and
    // dismiss it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !closer.Texts().empty(); }, 10'000));
    EXPECT_THAT(closer.Texts(), testing::ElementsAre("Zeichenfehler"));

    QTest::keyClick(Rx3, Qt::Key_Up);
    EXPECT_EQ(TakePaints(), 1);
    EXPECT_EQ(lastPainted_.termCount, 4);
}

}  // namespace
}  // namespace wavemix
