/*
 * Streams a tone to a sink as a 44-byte header followed by 16-bit samples. The sizes in the header
 * are worked out from the sample count before any tone is generated, so the sink only has to
 * append. The samples then go in chunks of a tenth of a second through two reused buffers:
 * generated, faded near the end, laid out as bytes, written and reported to the progress callback,
 * which can stop the loop.
 */
#include "wav_encoder.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace wavemix {
namespace {

constexpr int kBytesPerSample = 2;
constexpr std::size_t kHeaderSize = 44;

// WAV stores every number little-endian, whatever the processor.
void PutLittleEndian(std::uint8_t* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::array<std::uint8_t, kHeaderSize> WavHeader(long sampleCount) {
    const auto dataSize = static_cast<std::uint32_t>(sampleCount * kBytesPerSample);
    std::array<std::uint8_t, kHeaderSize> header{'R', 'I', 'F', 'F', 0,   0,   0,   0,
                                                 'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    // The RIFF size leaves out the first 8 bytes of the file, so it is the other 36 header bytes
    // plus the data.
    PutLittleEndian(&header[4], 36 + dataSize, 4);
    PutLittleEndian(&header[16], 16, 4);  // size of the format chunk
    PutLittleEndian(&header[20], 1, 2);   // integer PCM
    PutLittleEndian(&header[22], 1, 2);   // mono
    PutLittleEndian(&header[24], kToneSampleRate, 4);
    PutLittleEndian(&header[28], kToneSampleRate * kBytesPerSample, 4);
    PutLittleEndian(&header[32], kBytesPerSample, 2);  // bytes per frame
    PutLittleEndian(&header[34], 8 * kBytesPerSample, 2);
    std::copy_n("data", 4, &header[36]);
    PutLittleEndian(&header[40], dataSize, 4);
    return header;
}

}  // namespace

bool EncodeToneWav(ToneSeries series, double pitch, long sampleCount, ByteSink& sink,
                   const ExportProgress& progress, std::string& error) {
    const auto header = WavHeader(sampleCount);
    if (!sink.Write(header.data(), header.size())) return false;

    ToneGenerator tone(series, pitch);
    // A tone shorter than the fade is faded from its first sample on.
    const long fadeStart = sampleCount - std::min<long>(sampleCount, kToneFadeSamples);
    std::vector<std::int16_t> samples(kToneSampleRate / 10);
    const long chunk = static_cast<long>(samples.size());
    // Rounded up, so that a shorter last chunk counts too: 10000 samples in chunks of 4800 make 3.
    const auto chunks = static_cast<int>((sampleCount + chunk - 1) / chunk);
    std::vector<std::uint8_t> bytes(samples.size() * kBytesPerSample);
    for (long done = 0; done < sampleCount;) {
        const auto count = static_cast<std::size_t>(
            std::min<long>(sampleCount - done, static_cast<long>(samples.size())));
        tone.Generate(std::span(samples).first(count));
        for (std::size_t i = 0; i < count; ++i) {
            const long index = done + static_cast<long>(i);
            int value = samples[i];
            // Falls in equal steps: over 480 samples, the first is scaled by 480/481 and the last
            // by 1/481.
            if (index >= fadeStart)
                value =
                    static_cast<int>(value * (sampleCount - index) / (sampleCount - fadeStart + 1));
            // The unsigned type keeps the two's complement bits: -2 becomes 0xFFFE, written as FE
            // FF.
            PutLittleEndian(&bytes[2 * i], static_cast<std::uint16_t>(value), 2);
        }
        if (!sink.Write(bytes.data(), count * kBytesPerSample)) return false;
        done += static_cast<long>(count);
        if (progress && !progress(static_cast<int>((done + chunk - 1) / chunk), chunks)) {
            error = "stopped";
            return false;
        }
    }
    return true;
}

}  // namespace wavemix
