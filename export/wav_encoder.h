// A tone as a WAV file: mono, signed 16-bit PCM.
#pragma once

#include "byte_sink.h"
#include "tone.h"

namespace wavemix {

// Writes `sampleCount` samples of the series' tone at `pitch` Hz, 48 kHz,
// fading out over the last 10 ms so that the end does not click (every sum of
// sines starts at 0, so the beginning needs no fade). False when the sink
// refused the bytes; the sink's owner knows why.
bool EncodeToneWav(ToneSeries series, double pitch, long sampleCount, ByteSink& sink);

}  // namespace wavemix
