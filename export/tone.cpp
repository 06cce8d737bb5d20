#include "tone.h"

#include <algorithm>
#include <cmath>

#include "plot_settings.h"

namespace wavemix {
namespace {

// Full scale of a 16-bit sample.
constexpr double kFullScale = 32767;

// A sum of terms with amplitudes a_k has the mean square sum(a_k^2) / 2 (the
// frequencies differ) and a peak of at most sum(|a_k|) <= sqrt(n * sum(a_k^2)).
// Scaled to this RMS, its peak stays below 0.9 of full scale for n <= 16.
constexpr double kMaxTerms = kTermCountRange.maximum;
const double kToneRms = 0.9 / std::sqrt(2 * kMaxTerms);

}  // namespace

double ToneGain(ToneSeries series) {
    const PartialSum sum(series.type, series.terms);
    double squares = 0;
    double magnitudes = 0;
    for (int k = 1; k <= sum.TermCount(); ++k) {
        const double a = sum.TermAt(k).amplitude;
        squares += a * a;
        magnitudes += std::fabs(a);
    }
    // The second bound only matters beyond the window's 16 terms.
    return std::min(kToneRms / std::sqrt(squares / 2), 0.9 / magnitudes);
}

ToneSeries PlayedTerms(ToneSeries series, double pitch) {
    const PartialSum sum(series.type, series.terms);
    int played = 1;  // the fundamental, at most 2000 Hz
    while (played < series.terms && sum.TermAt(played + 1).frequency * pitch < kHighestPartial)
        ++played;
    return {series.type, played};
}

ToneGenerator::Voice::Voice(ToneSeries series, double pitch)
    : series(series),
      sum(series.type, PlayedTerms(series, pitch).terms),
      gain(ToneGain({series.type, sum.TermCount()})) {}

// Double precision is plenty for sound: a 16-bit sample resolves 1/32768 of
// full scale, and the picture's extended-precision rules buy nothing here.
double ToneGenerator::Voice::At(double degrees) const {
    return gain * sum.ValueAt(degrees);
}

ToneGenerator::ToneGenerator(ToneSeries series, double pitch, int sampleRate)
    : pitch_(pitch),
      phaseStep_(pitch / sampleRate),
      current_(series, pitch),
      next_(series, pitch),
      wanted_(series) {}

void ToneGenerator::SetSeries(ToneSeries series) {
    wanted_ = series;
    if (fadeDone_ == 0) StartFade();
}

void ToneGenerator::StartFade() {
    if (wanted_ == current_.series) return;
    next_ = Voice(wanted_, pitch_);
    fadeDone_ = 1;
}

void ToneGenerator::Generate(std::span<std::int16_t> samples) {
    for (std::int16_t& sample : samples) {
        const double degrees = phase_ * 360;
        double value = current_.At(degrees);
        if (fadeDone_ > 0) {
            const double w = static_cast<double>(fadeDone_) / kToneFadeSamples;
            value += w * (next_.At(degrees) - value);
            if (++fadeDone_ > kToneFadeSamples) {
                current_ = next_;
                fadeDone_ = 0;
                StartFade();
            }
        }
        phase_ += phaseStep_;
        if (phase_ >= 1) phase_ -= 1;
        sample = static_cast<std::int16_t>(std::lround(value * kFullScale));
    }
}

}  // namespace wavemix
