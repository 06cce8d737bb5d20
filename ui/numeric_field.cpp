#include "numeric_field.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "numeric_field_accessible.h"

namespace wavemix {
namespace {

const QColor kFieldBackground(0xF0, 0xF0, 0xF0);

}  // namespace

NumericField::NumericField(int minimum, int maximum, int initial, QWidget* parent)
    : QWidget(parent),
      step_(minimum, maximum, initial),
      clock_(MakeEventLoopClock()),
      beep_([] { QApplication::beep(); }) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Once per program, before assistive technology can ask for any field.
    static const bool accessible =
        (QAccessible::installFactory(&NumericFieldAccessible::Make), true);
    Q_UNUSED(accessible);
}

NumericField::~NumericField() = default;

void NumericField::SetValue(double value) {
    ShowIfChanged(step_.Set(value));
}

void NumericField::StepBy(int delta) {
    ShowIfChanged(step_.Step(delta));
}

void NumericField::ShowIfChanged(bool changed) {
    if (!changed) return;
    update();
    QAccessibleValueChangeEvent event(this, step_.Value());
    QAccessible::updateAccessibility(&event);
    emit Changed();
}

void NumericField::SetRepeatClock(std::unique_ptr<RepeatClock> clock) {
    clock_->Cancel();
    clock_ = std::move(clock);
    if (repeat_.Held()) ScheduleRepeatWake();
}

QRect NumericField::StepButtonRect() const {
    const int side = height();
    return QRect(width() - side, 0, side, side);
}

NumericField::Half NumericField::HalfAt(QPoint pos) const {
    const QRect button = StepButtonRect();
    if (!button.contains(pos)) return Half::None;
    // Pixel centres above the diagonal x + y = side, and those on it, step up.
    const int lx = pos.x() - button.left();
    const int ly = pos.y() - button.top();
    return lx + ly <= button.width() - 1 ? Half::Up : Half::Down;
}

void NumericField::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Up:
            StepBy(1);
            return;
        case Qt::Key_Down:
            StepBy(-1);
            return;
        case Qt::Key_Backspace:
            beep_();
            return;
        default:
            break;
    }
    // With Ctrl the key is a shortcut (paste, cut, ...), which has nothing to act on.
    const QString text = event->text();
    const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier);
    if (!shortcut && !text.isEmpty() && text.front().isPrint()) {
        beep_();
        return;
    }
    // Tab, arrows and shortcuts go on to the window; none of them alters the digits.
    QWidget::keyPressEvent(event);
}

void NumericField::mousePressEvent(QMouseEvent* event) {
    const Half half =
        event->button() == Qt::LeftButton ? HalfAt(event->position().toPoint()) : Half::None;
    if (half == Half::None) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressedHalf_ = half;
    pointerHalf_ = half;
    repeat_.Press(clock_->NowMs());
    update();
    StepTowards(half);
    if (repeat_.Held()) ScheduleRepeatWake();
}

void NumericField::mouseMoveEvent(QMouseEvent* event) {
    if (!repeat_.Held()) return;
    const Half half = HalfAt(event->position().toPoint());
    if (half == pointerHalf_) return;
    pointerHalf_ = half;
    update();
}

void NumericField::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && repeat_.Held()) StopRepeat();
}

// A release that goes elsewhere must not leave the field stepping on its own.
void NumericField::hideEvent(QHideEvent* event) {
    if (repeat_.Held()) StopRepeat();
    QWidget::hideEvent(event);
}

// Qt passes a window's deactivation on to every visible child as this event.
bool NumericField::event(QEvent* event) {
    if (event->type() == QEvent::WindowDeactivate && repeat_.Held()) StopRepeat();
    return QWidget::event(event);
}

bool NumericField::ButtonStillHeld() const {
    const QWidget* grabber = QWidget::mouseGrabber();
    const QWidget* popup = QApplication::activePopupWidget();
    return (QGuiApplication::mouseButtons() & Qt::LeftButton) && !window()->isMinimized() &&
           (grabber == nullptr || grabber == this) && (popup == nullptr || popup == window());
}

void NumericField::StopRepeat() {
    repeat_.Release();
    clock_->Cancel();
    pressedHalf_ = Half::None;
    pointerHalf_ = Half::None;
    update();
}

void NumericField::ScheduleRepeatWake() {
    clock_->WakeAt(repeat_.NextDueMs(), [this] { OnRepeatWake(); });
}

void NumericField::OnRepeatWake() {
    if (!repeat_.Held()) return;
    if (!ButtonStillHeld()) {
        StopRepeat();
        return;
    }
    const bool due = repeat_.TakeDue(clock_->NowMs());
    // Schedule first: a change handler that runs long must not shift the grid.
    ScheduleRepeatWake();
    if (due && pointerHalf_ == pressedHalf_) StepTowards(pressedHalf_);
}

void NumericField::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kFieldBackground);

    const QRect button = StepButtonRect();
    const QRect textArea(2, 0, button.left() - 2, height());
    const QString text = QString::number(step_.Value());
    if (hasFocus()) {
        // The digits appear selected while the field has the focus, as in a
        // read-only edit.
        QRect box = painter.boundingRect(textArea, Qt::AlignLeft | Qt::AlignVCenter, text);
        box.adjust(-1, 0, 1, 0);
        painter.fillRect(box, palette().color(QPalette::Highlight));
        painter.setPen(palette().color(QPalette::HighlightedText));
    } else {
        painter.setPen(palette().color(QPalette::WindowText));
    }
    painter.drawText(textArea, Qt::AlignLeft | Qt::AlignVCenter, text);

    // The stepping button: two triangles meeting on the diagonal, the held
    // half drawn pressed.
    const QPointF topLeft = button.topLeft();
    const QPointF topRight(button.right() + 1, button.top());
    const QPointF bottomLeft(button.left(), button.bottom() + 1);
    const QPointF bottomRight(button.right() + 1, button.bottom() + 1);
    const QColor face = palette().color(QPalette::Button);
    const QColor pressed = face.darker(125);
    const bool upPressed = pressedHalf_ == Half::Up && pointerHalf_ == Half::Up;
    const bool downPressed = pressedHalf_ == Half::Down && pointerHalf_ == Half::Down;
    QPainterPath upper;
    upper.moveTo(topLeft);
    upper.lineTo(topRight);
    upper.lineTo(bottomLeft);
    upper.closeSubpath();
    QPainterPath lower;
    lower.moveTo(topRight);
    lower.lineTo(bottomRight);
    lower.lineTo(bottomLeft);
    lower.closeSubpath();
    painter.fillPath(upper, upPressed ? pressed : face);
    painter.fillPath(lower, downPressed ? pressed : face);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    painter.drawLine(bottomLeft, topRight);

    // Small arrows: up in the upper-left half, down in the lower-right half.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::ButtonText));
    const qreal s = button.width();
    const QPointF upCentre = topLeft + QPointF(s * 0.32, s * 0.36);
    const QPointF downCentre = topLeft + QPointF(s * 0.68, s * 0.64);
    const qreal a = s * 0.14;
    const QPointF upArrow[3] = {upCentre + QPointF(0, -a), upCentre + QPointF(a, a * 0.6),
                                upCentre + QPointF(-a, a * 0.6)};
    const QPointF downArrow[3] = {downCentre + QPointF(0, a), downCentre + QPointF(a, -a * 0.6),
                                  downCentre + QPointF(-a, -a * 0.6)};
    painter.drawPolygon(upArrow, 3);
    painter.drawPolygon(downArrow, 3);
}

}  // namespace wavemix
