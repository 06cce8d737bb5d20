// The partial sum as a sound: one turn (360°) of the sum is one period of the
// tone. Every series and term count plays at the same loudness, and a change
// of series or terms fades over from the old wave to the new one, so that it
// never clicks. Terms beyond hearing are left out: sampled, they would fold
// back into the audible range as partials that the series does not have.
#pragma once

#include <cstdint>
#include <span>

#include "basics.h"
#include "partial_sum.h"

namespace wavemix {

struct ToneSeries {
    FunctionType type;
    int terms;

    bool operator==(const ToneSeries&) const = default;
};

inline constexpr int kToneSampleRate = 48000;

// A range of real values and the value taken when none is given.
struct RealRange {
    double minimum;
    double maximum;
    double start;
};

inline constexpr RealRange kPitchRange{20, 2000, 220};  // hertz
inline constexpr double kDefaultPitch = kPitchRange.start;
inline constexpr RealRange kToneSecondsRange{0.1, 600, 3};
// Terms whose partial lies at or above this are not played. It is the top of
// hearing, and far enough below the Nyquist frequency (24 kHz) that every
// played partial is sampled cleanly.
inline constexpr double kHighestPartial = 20000;  // hertz
// 10 ms: short enough that a change is heard at once, long enough that the
// fade between two waves makes no click.
inline constexpr int kToneFadeSamples = kToneSampleRate / 100;

class ToneGenerator {
  public:
    ToneGenerator(ToneSeries series, double pitch = kDefaultPitch,
                  int sampleRate = kToneSampleRate);

    // The new series fades in over the next kToneFadeSamples samples. A change
    // during a fade waits for it to end, so the newest series follows within
    // two fades.
    void SetSeries(ToneSeries series);

    // Fills `samples` with the next samples of the tone, as signed 16-bit PCM.
    void Generate(std::span<std::int16_t> samples);

  private:
    // A series ready to play: the sum of its terms below kHighestPartial and
    // the gain that gives them the tone's loudness.
    struct Voice {
        Voice(ToneSeries series, double pitch);
        double At(double degrees) const;

        ToneSeries series;  // as asked for, all its terms
        PartialSum sum;
        double gain;
    };

    void StartFade();

    double pitch_;
    double phaseStep_;
    double phase_ = 0;  // in turns, 0 <= phase_ < 1
    Voice current_;
    Voice next_;
    ToneSeries wanted_;
    int fadeDone_ = 0;  // samples of the running fade, 0 when none runs
};

// The series' leading terms whose partials lie below kHighestPartial at
// `pitch`: the terms' frequencies rise with k, so these are all it plays.
ToneSeries PlayedTerms(ToneSeries series, double pitch);

// The factor that gives the series' sum the tone's loudness: every series
// and term count gets the same mean square, low enough that no sum of up to
// 16 terms reaches full scale.
double ToneGain(ToneSeries series);

}  // namespace wavemix
