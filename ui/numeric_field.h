// A numeric field: a whole number that the user can only step, never type,
// shown left-aligned with a stepping button at its right end. The button is a
// square split by its diagonal from the bottom left to the top right corner:
// the upper-left half steps up, the lower-right half steps down. To assistive
// technology it is a spin box named by the label whose buddy it is.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "auto_repeat.h"
#include "repeat_clock.h"
#include "step_value.h"

namespace wavemix {

class NumericField : public QWidget {
    Q_OBJECT

  public:
    enum class Half { None, Up, Down };

    NumericField(int minimum, int maximum, int initial, QWidget* parent = nullptr);
    ~NumericField() override;

    // The number shown, as a real number.
    double Value() const { return step_.Value(); }
    int Minimum() const { return step_.Minimum(); }
    int Maximum() const { return step_.Maximum(); }
    // Clamps, rounds halves to even and shows the result; reports a change
    // when the number shown changes.
    void SetValue(double value);

    // The square of the stepping button, in the field's coordinates.
    QRect StepButtonRect() const;
    // The half of the stepping button at `pos`, or None off the button.
    Half HalfAt(QPoint pos) const;

    // Replaces the sound of a refused key (the system's beep by default).
    void SetBeep(std::function<void()> beep) { beep_ = std::move(beep); }
    // Replaces the clock that times the steps of a held button.
    void SetRepeatClock(std::unique_ptr<RepeatClock> clock);

  signals:
    // The number shown has changed; Value() already gives the new number.
    void Changed();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void StepBy(int delta);
    // Shows the new number and reports the change, when there is one.
    void ShowIfChanged(bool changed);
    void StepTowards(Half half) { StepBy(half == Half::Up ? 1 : -1); }
    void ScheduleRepeatWake();
    void OnRepeatWake();
    // Whether the left button that pressed the stepping button is still down
    // and this field still receives its release.
    bool ButtonStillHeld() const;
    void StopRepeat();

    StepValue step_;
    AutoRepeat repeat_;
    std::unique_ptr<RepeatClock> clock_;
    std::function<void()> beep_;
    Half pressedHalf_ = Half::None;  // the half that the held mouse button went down on
    Half pointerHalf_ = Half::None;  // the half under the pointer while it is held
};

}  // namespace wavemix
