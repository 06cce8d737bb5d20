// The partial sum as a tone on the system's sound server. The stream's own
// thread does everything that can wait on the server; the window's thread
// only says what it wants and looks every moment whether the tone has failed.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "tone.h"
#include "tone_stream.h"

namespace wavemix {

class TonePlayer : public QObject {
    Q_OBJECT

  public:
    explicit TonePlayer(QObject* parent = nullptr);

    // Plays `series` from now on; if it cannot, Failed says why soon after.
    void Start(ToneSeries series);
    void Stop();
    // The playing tone fades over to `series`.
    void SetSeries(ToneSeries series);

  signals:
    // The tone has stopped on its own: no sound server, or it failed or
    // stalled.
    void Failed(const QString& why);

  private:
    void Watch();

    ToneStream stream_;
    QTimer watchTimer_;
};

}  // namespace wavemix
