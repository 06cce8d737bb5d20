// A tone as a WAV file: mono, signed 16-bit PCM.
#pragma once

#include <string>

#include "animation_export.h"
#include "byte_sink.h"
#include "tone.h"

namespace wavemix {

// Writes `sampleCount` samples of the series' tone at `pitch` Hz, 48 kHz,
// fading out over the last 10 ms so that the end does not click (every sum of
// sines starts at 0, so the beginning needs no fade). `progress`, if given, is
// told of every tenth of a second written. False when the sink refused the
// bytes (`error` stays empty: the sink's owner knows why) or when `progress`
// stopped the work.
bool EncodeToneWav(ToneSeries series, double pitch, long sampleCount, ByteSink& sink,
                   const ExportProgress& progress, std::string& error);

}  // namespace wavemix
