#include "tone_player.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QIODevice>
#include <QMediaDevices>
#include <vector>

namespace wavemix {
namespace {

// 40 ms of buffer, topped up every 5 ms: a change of series starts to sound
// within 50 ms, and a busy moment of the window does not starve the device.
constexpr int kBufferBytes = kToneSampleRate / 25 * sizeof(std::int16_t);
constexpr int kFeedIntervalMs = 5;

QAudioFormat ToneFormat() {
    QAudioFormat format;
    format.setSampleRate(kToneSampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

}  // namespace

TonePlayer::TonePlayer(QObject* parent) : QObject(parent) {
    feedTimer_.setTimerType(Qt::PreciseTimer);
    feedTimer_.setInterval(kFeedIntervalMs);
    connect(&feedTimer_, &QTimer::timeout, this, &TonePlayer::Feed);
}

TonePlayer::~TonePlayer() { Stop(); }

bool TonePlayer::Start(ToneSeries series, QString& why) {
    Stop();
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    if (output.isNull()) {
        why = tr("Es gibt kein Audiogerät, auf dem der Ton spielen könnte.");
        return false;
    }
    sink_ = std::make_unique<QAudioSink>(output, ToneFormat());
    sink_->setBufferSize(kBufferBytes);
    device_ = sink_->start();
    if (!device_ || sink_->error() != QAudio::NoError) {
        Stop();
        why = tr("Das Audiogerät „%1“ spielt den Ton nicht ab.").arg(output.description());
        return false;
    }
    connect(sink_.get(), &QAudioSink::stateChanged, this, &TonePlayer::OnStateChanged);
    tone_.emplace(series);
    Feed();
    feedTimer_.start();
    return true;
}

void TonePlayer::Stop() {
    feedTimer_.stop();
    if (sink_) {
        sink_->disconnect(this);
        sink_->reset();  // drops what is buffered, so the tone ends at once
    }
    sink_.reset();
    device_ = nullptr;
    tone_.reset();
}

void TonePlayer::SetSeries(ToneSeries series) {
    if (tone_) tone_->SetSeries(series);
}

void TonePlayer::Feed() {
    std::vector<std::int16_t> samples(sink_->bytesFree() / sizeof(std::int16_t));
    if (samples.empty()) return;
    tone_->Generate(samples);
    device_->write(reinterpret_cast<const char*>(samples.data()),
                   static_cast<qint64>(samples.size() * sizeof(std::int16_t)));
}

void TonePlayer::OnStateChanged() {
    // Idle only means the buffer ran dry for a moment; the next feed fills it.
    if (sink_->error() == QAudio::NoError || sink_->error() == QAudio::UnderrunError) return;
    Stop();
    emit Failed(tr("Die Wiedergabe des Tons ist abgebrochen."));
}

}  // namespace wavemix
