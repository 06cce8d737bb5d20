/*
 * Plays a tone through the stream and polls it by timer from Start until Stop or a fault, which
 * goes out as a translated message.
 */
#include "tone_player.h"

namespace wavemix {
namespace {

// Often enough that a failure is said at once, seldom enough to cost nothing.
constexpr int kWatchIntervalMs = 100;

}  // namespace

TonePlayer::TonePlayer(QObject* parent) : QObject(parent) {
    watchTimer_.setInterval(kWatchIntervalMs);
    connect(&watchTimer_, &QTimer::timeout, this, &TonePlayer::Watch);
}

void TonePlayer::Start(ToneSeries series) {
    stream_.Play(series);
    watchTimer_.start();
}

void TonePlayer::Stop() {
    stream_.Stop();
    watchTimer_.stop();
}

// With no tone playing this only stores the series, which the next Start replaces.
void TonePlayer::SetSeries(ToneSeries series) {
    stream_.Follow(series);
}

void TonePlayer::Watch() {
    switch (stream_.TakeFault()) {
        case ToneFault::kNone:
            return;
        case ToneFault::kNoServer:
            // Stopped before the signal, whose handler may run an event loop that would keep
            // polling.
            watchTimer_.stop();
            emit Failed(tr("Es gibt kein Audiogerät, auf dem der Ton spielen könnte."));
            return;
        case ToneFault::kBroken:
            watchTimer_.stop();
            emit Failed(tr("Die Wiedergabe des Tons ist abgebrochen."));
            return;
    }
}

}  // namespace wavemix
