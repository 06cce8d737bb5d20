/*
 * Ties a checkable action to the player: checking starts the series read at that moment,
 * unchecking stops it, and a failure unchecks the action and shows why.
 */
#include "tone_switch.h"

#include <QAction>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QWidget>

namespace wavemix {

ToneSwitch::ToneSwitch(QWidget* window, std::function<ToneSeries()> readSeries)
    : QObject(window),
      window_(window),
      readSeries_(std::move(readSeries)),
      action_(new QAction(tr("Ton abspielen"), window)),
      player_(this) {
    action_->setCheckable(true);
    action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    action_->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works only once the action belongs to a widget.
    window->addAction(action_);
    connect(action_, &QAction::toggled, this, &ToneSwitch::OnToggled);
    connect(&player_, &TonePlayer::Failed, this, &ToneSwitch::GiveUp);
}

void ToneSwitch::FollowWindow() {
    player_.SetSeries(readSeries_());
}

void ToneSwitch::OnToggled(bool on) {
    if (on)
        player_.Start(readSeries_());
    else
        player_.Stop();
}

void ToneSwitch::GiveUp(const QString& why) {
    player_.Stop();
    {
        // Keeps the unchecking from reaching OnToggled; the scope ends before the message box
        // waits for the user.
        const QSignalBlocker blocker(action_);
        action_->setChecked(false);
    }
    QMessageBox::information(window_, tr("Ton abspielen"), why);
}

}  // namespace wavemix
