// The partial sum as a tone on the system's default sound device, fed from
// the tone generator as the device asks for samples.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "tone.h"

class QAudioSink;

namespace wavemix {

class ToneSource;

class TonePlayer : public QObject {
    Q_OBJECT

  public:
    explicit TonePlayer(QObject* parent = nullptr);
    // Stops the tone at once.
    ~TonePlayer() override;

    // Plays `series`. False when no device can play it; `why` then says so.
    bool Start(ToneSeries series, QString& why);
    void Stop();
    bool Playing() const { return sink_ != nullptr; }
    // The playing tone fades over to `series`.
    void SetSeries(ToneSeries series);

  signals:
    // The device stopped playing on its own (unplugged, server gone).
    void Failed(const QString& why);

  private:
    void OnStateChanged();

    std::unique_ptr<ToneSource> source_;
    std::unique_ptr<QAudioSink> sink_;
};

}  // namespace wavemix
