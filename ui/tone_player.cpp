#include "tone_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <mutex>

namespace wavemix {

// Endless samples of the tone for the audio sink, which may read them on a
// thread of its own: the generator is guarded, since the window changes its
// series meanwhile.
class ToneSource final : public QIODevice {
  public:
    explicit ToneSource(ToneSeries series) : tone_(series) { open(QIODevice::ReadOnly); }

    void SetSeries(ToneSeries series) {
        const std::lock_guard lock(mutex_);
        tone_.SetSeries(series);
    }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override { return kChunkBytes + QIODevice::bytesAvailable(); }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const auto count = static_cast<std::size_t>(maxSize / sizeof(std::int16_t));
        const std::lock_guard lock(mutex_);
        tone_.Generate(std::span(reinterpret_cast<std::int16_t*>(data), count));
        return static_cast<qint64>(count * sizeof(std::int16_t));
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    static constexpr qint64 kChunkBytes = 4096;
    std::mutex mutex_;
    ToneGenerator tone_;
};

namespace {

// The sink's buffer: 20 ms, so that a change of series is heard within 50 ms
// together with the generator's fade.
constexpr int kBufferBytes = kToneSampleRate / 50 * sizeof(std::int16_t);

QAudioFormat ToneFormat() {
    QAudioFormat format;
    format.setSampleRate(kToneSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

TonePlayer::TonePlayer(QObject* parent) : QObject(parent) {}

TonePlayer::~TonePlayer() { Stop(); }

bool TonePlayer::Start(ToneSeries series, QString& why) {
    Stop();
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) {
        why = tr("Es gibt kein Audiogerät, auf dem der Ton spielen könnte.");
        return false;
    }
    source_ = std::make_unique<ToneSource>(series);
    sink_ = std::make_unique<QAudioSink>(device, ToneFormat());
    sink_->setBufferSize(kBufferBytes);
    sink_->start(source_.get());
    if (sink_->error() != QAudio::NoError || sink_->state() == QAudio::StoppedState) {
        Stop();
        why = tr("Das Audiogerät „%1“ spielt den Ton nicht ab.").arg(device.description());
        return false;
    }
    connect(sink_.get(), &QAudioSink::stateChanged, this, &TonePlayer::OnStateChanged);
    return true;
}

void TonePlayer::Stop() {
    if (sink_) {
        sink_->disconnect(this);
        sink_->reset();  // drops what is buffered, so the tone ends at once
    }
    sink_.reset();
    source_.reset();
}

void TonePlayer::SetSeries(ToneSeries series) {
    if (source_) source_->SetSeries(series);
}

void TonePlayer::OnStateChanged() {
    if (!sink_ || sink_->error() == QAudio::NoError) return;
    Stop();
    emit Failed(tr("Die Wiedergabe des Tons ist abgebrochen."));
}

}  // namespace wavemix
