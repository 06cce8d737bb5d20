#include "tone.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "memory_sink.h"
#include "partial_sum.h"
#include "series_catalog.h"
#include "wav_encoder.h"

namespace wavemix {
namespace {

// 2400 samples at 48 kHz are a whole number of periods at every pitch below
// that is a multiple of 20 Hz, so each partial, and each that folds back from
// beyond 24 kHz, falls on a 20 Hz bin of the DFT of its own and leaks into no
// other bin.
constexpr int kWindow = 2400;
constexpr int kBinHertz = kToneSampleRate / kWindow;

std::vector<std::int16_t> Play(ToneSeries series, int count, double pitch = kDefaultPitch) {
    ToneGenerator tone(series, pitch);
    std::vector<std::int16_t> samples(count);
    tone.Generate(samples);
    return samples;
}

// Magnitudes of bins 0 .. N/2 of the samples' DFT.
std::vector<double> Spectrum(const std::vector<std::int16_t>& samples) {
    const int n = static_cast<int>(samples.size());
    std::vector<double> magnitudes(n / 2 + 1);
    for (int bin = 0; bin <= n / 2; ++bin) {
        double re = 0, im = 0;
        for (int i = 0; i < n; ++i) {
            const double angle = 2 * std::numbers::pi * ((static_cast<long>(bin) * i) % n) / n;
            re += samples[i] * std::cos(angle);
            im -= samples[i] * std::sin(angle);
        }
        magnitudes[bin] = std::hypot(re, im);
    }
    return magnitudes;
}

double Rms(const std::vector<std::int16_t>& samples) {
    double squares = 0;
    for (const std::int16_t s : samples) squares += static_cast<double>(s) * s;
    return std::sqrt(squares / samples.size());
}

// The tone's spectrum is the term table below 20 kHz: a peak at each such
// term's partial, in the ratio of the amplitudes, and nothing else within
// 60 dB of the fundamental.
void ExpectPlayedPartialsAndNothingElse(ToneSeries series, int pitch) {
    SCOPED_TRACE(testing::Message() << "type " << series.type << ", " << series.terms
                                    << " terms at " << pitch << " Hz");
    const std::vector<double> spectrum = Spectrum(Play(series, kWindow, pitch));
    const double fundamental = spectrum[pitch / kBinHertz];
    const PartialSum sum(series.type, series.terms);
    std::vector<double> expected(spectrum.size(), 0);
    for (int k = 1; k <= sum.TermCount(); ++k) {
        const Term term = sum.TermAt(k);
        const int hertz = static_cast<int>(term.frequency) * pitch;
        if (hertz < kHighestPartial) expected[hertz / kBinHertz] = std::fabs(term.amplitude);
    }
    for (std::size_t bin = 0; bin < spectrum.size(); ++bin) {
        const double ratio = spectrum[bin] / fundamental;
        if (expected[bin] > 0)
            EXPECT_NEAR(ratio, expected[bin], 2e-4) << "partial at " << bin * kBinHertz << " Hz";
        else
            EXPECT_LT(20 * std::log10(ratio + 1e-300), -60)
                << "stray energy at " << bin * kBinHertz << " Hz";
    }
}

TEST(ToneTest, SpectrumHasTheTermsPartialsAndNothingElse) {
    const ToneSeries cases[] = {{2, 2}, {6, 8},  {0, 16}, {1, 16},
                                {3, 9}, {5, 12}, {9, 16}, {10, 16}};
    for (const ToneSeries& series : cases)
        ExpectPlayedPartialsAndNothingElse(series, kDefaultPitch);
}

// Up to 31 times the pitch, partials of high tones reach far beyond 24 kHz,
// where they would fold back into the audible range.
TEST(ToneTest, NoPartialFoldsBackAtAnyPitch) {
    for (const int pitch : {20, 220, 1000, 2000}) {
        for (const FunctionType type : {0, 1, 6})
            ExpectPlayedPartialsAndNothingElse({type, 16}, pitch);
    }
}

TEST(ToneTest, EveryPlayedSetOfPartialsIsEquallyLoud) {
    const double reference = Rms(Play({2, 2}, kWindow));
    for (const int pitch : {1000, 2000}) {
        for (const FunctionType type : {0, 1, 6}) {
            SCOPED_TRACE(testing::Message() << "type " << type << " at " << pitch << " Hz");
            EXPECT_NEAR(Rms(Play({type, 16}, kWindow, pitch)) / reference, 1, 1e-3);
        }
    }
}

TEST(ToneTest, EverySeriesIsEquallyLoudAndNeverReachesFullScale) {
    const double reference = Rms(Play({2, 2}, kWindow));
    for (int type = 0; type < kSeriesCount; ++type) {
        for (int terms = 2; terms <= 16; ++terms) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", " << terms << " terms");
            const std::vector<std::int16_t> samples = Play({type, terms}, kWindow);
            EXPECT_NEAR(Rms(samples) / reference, 1, 1e-3);
            const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
            EXPECT_GT(*low, -32767);
            EXPECT_LT(*high, 32767);
        }
    }
}

int LargestStep(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int largest = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

// A change of terms is heard within 50 ms and makes no step larger than the
// steepest slope of either wave alone.
TEST(ToneTest, ChangeOfSeriesFadesWithoutAStep) {
    const struct {
        ToneSeries from, to;
    } changes[] = {
        // Smooth waves that differ most where the change comes: only a fade
        // keeps their step small.
        {{2, 2}, {4, 2}},
        {{9, 2}, {3, 2}},
        // Steep edges, where a fade must not add to the steepest step.
        {{6, 2}, {6, 16}},
    };
    const std::size_t changeAt = 1234;  // mid-period, where the two waves differ most
    const std::size_t latency = kToneSampleRate / 20;
    for (const auto& change : changes) {
        SCOPED_TRACE(testing::Message() << "type " << change.from.type << "/" << change.from.terms
                                        << " to " << change.to.type << "/" << change.to.terms);
        ToneGenerator tone(change.from);
        std::vector<std::int16_t> samples(changeAt + latency + kWindow);
        tone.Generate(std::span(samples).first(changeAt));
        tone.SetSeries(change.to);
        tone.Generate(std::span(samples).subspan(changeAt));

        const std::vector<std::int16_t> before = Play(change.from, samples.size());
        const std::vector<std::int16_t> after = Play(change.to, samples.size());
        const int steepest =
            std::max(LargestStep(before, 0, before.size()), LargestStep(after, 0, after.size()));
        // A linear fade adds at most the two waves' difference spread over its length.
        EXPECT_LE(LargestStep(samples, changeAt - 1, changeAt + latency),
                  steepest + 2 * 32767 / kToneFadeSamples);
        EXPECT_TRUE(std::equal(samples.begin() + changeAt + latency, samples.end(),
                               after.begin() + changeAt + latency))
            << "the new series does not play 50 ms after the change";
    }
}

// Changes faster than a fade: the last one wins, still within 50 ms.
TEST(ToneTest, TheNewestOfQuickChangesPlays) {
    ToneGenerator tone({2, 2});
    std::vector<std::int16_t> samples(kToneSampleRate / 10);
    tone.Generate(std::span(samples).first(100));
    for (int terms = 3; terms <= 9; ++terms) {
        tone.SetSeries({2, terms});
        tone.Generate(std::span(samples).subspan(100 + (terms - 3) * 10, 10));
    }
    const std::size_t settled = 170 + kToneSampleRate / 20;
    tone.Generate(std::span(samples).subspan(170));
    const std::vector<std::int16_t> target = Play({2, 9}, samples.size());
    EXPECT_TRUE(std::equal(samples.begin() + settled, samples.end(), target.begin() + settled));
}

std::uint32_t LittleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

TEST(ToneTest, WavHoldsMono16BitPcmOfTheRequestedLengthAndEndsSilent) {
    MemorySink sink;
    const long count = 12345;
    std::string error;
    int reports = 0;
    const ExportProgress progress = [&reports](int done, int total) {
        EXPECT_EQ(done, ++reports);
        EXPECT_EQ(total, 3);  // tenths of a second, the last one short
        return true;
    };
    ASSERT_TRUE(EncodeToneWav({6, 8}, 220, count, sink, progress, error)) << error;
    EXPECT_EQ(reports, 3);
    const std::vector<unsigned char>& bytes = sink.Bytes();
    ASSERT_EQ(bytes.size(), 44u + 2 * count);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u);  // PCM
    EXPECT_EQ(LittleEndian(bytes, 22, 2), 1u);  // mono
    EXPECT_EQ(LittleEndian(bytes, 24, 4), 48000u);
    EXPECT_EQ(LittleEndian(bytes, 28, 4), 96000u);
    EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);
    EXPECT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    EXPECT_EQ(LittleEndian(bytes, 40, 4), 2u * count);

    std::vector<std::int16_t> samples(count);
    for (long i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(LittleEndian(bytes, 44 + 2 * i, 2));
    const std::vector<std::int16_t> tone = Play({6, 8}, count);
    const long fade = kToneFadeSamples;
    EXPECT_TRUE(std::equal(samples.begin(), samples.end() - fade, tone.begin()));
    EXPECT_LE(std::abs(samples.back()), std::abs(tone.back()) / fade + 1);
    EXPECT_LE(LargestStep(samples, count - fade - 1, count), LargestStep(tone, 0, count) + 16);
}

}  // namespace
}  // namespace wavemix
