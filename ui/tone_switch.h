// The plot area's menu entry "Ton abspielen": a checkable action that plays
// the window's partial sum as a tone while it is checked.
#pragma once

#include <QObject>
#include <functional>

#include "tone_player.h"

class QAction;
class QWidget;

namespace wavemix {

class ToneSwitch : public QObject {
    Q_OBJECT

  public:
    // `readSeries` gives the series and term count the window shows now.
    ToneSwitch(QWidget* window, std::function<ToneSeries()> readSeries);

    QAction* Action() const { return action_; }
    // The window's series or term count has changed.
    void FollowWindow();

  private:
    void OnToggled(bool on);
    // Says why in a message box and unchecks the entry.
    void GiveUp(const QString& why);

    QWidget* window_;
    std::function<ToneSeries()> readSeries_;
    QAction* action_;
    TonePlayer player_;
};

}  // namespace wavemix
