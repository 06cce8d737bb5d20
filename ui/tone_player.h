// The partial sum as a tone on the system's default sound device. The window's
// own event loop pushes the samples, so the generator never meets another
// thread.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>
#include <optional>

#include "tone.h"

class QAudioSink;
class QIODevice;

namespace wavemix {

class TonePlayer : public QObject {
    Q_OBJECT

  public:
    explicit TonePlayer(QObject* parent = nullptr);
    // Stops the tone at once.
    ~TonePlayer() override;

    // Plays `series`. False when no device can play it; `why` then says so.
    bool Start(ToneSeries series, QString& why);
    void Stop();
    // The playing tone fades over to `series`.
    void SetSeries(ToneSeries series);

  signals:
    // The device stopped playing on its own (unplugged, server gone).
    void Failed(const QString& why);

  private:
    // Tops the device's buffer up.
    void Feed();
    void OnStateChanged();

    std::optional<ToneGenerator> tone_;
    std::unique_ptr<QAudioSink> sink_;
    QIODevice* device_ = nullptr;
    QTimer feedTimer_;
};

}  // namespace wavemix
